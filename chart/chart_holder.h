// What a chart that holds other charts (a multi-chart) must hear when one of
// them dies first, so that it never walks a dangling pointer.
#pragma once

class BaseChart;

class ChartHolder {
public:
    virtual void forgetChart(const BaseChart* dying) = 0;

protected:
    ~ChartHolder() = default;
};
