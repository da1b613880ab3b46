// MultiChart: a chart that shows other charts, each rendered by itself and
// copied onto this chart's canvas at its position. The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include "chart/base_chart.h"

class MultiChart : public virtual BaseChart {
public:
    // A new multi-chart, sized and with its background set; the caller
    // destroys it through BaseChart::destroy.
    static MultiChart* create(int width, int height, int bgColor, int edgeColor,
                              int raisedEffect);

    // Refuses null, this chart itself and any chart that already contains
    // this one, however deeply; the same chart may be added twice.
    virtual void addChart(int x, int y, BaseChart* chart) = 0;
    // -1 gives the main chart.
    virtual BaseChart* getChart(int i) = 0;
    virtual int getChartCount() = 0;
    virtual void setMainChart(const BaseChart* chart) = 0;
    virtual int getChildOffsetX(const BaseChart* chart) = 0;
    virtual int getChildOffsetY(const BaseChart* chart) = 0;

protected:
    MultiChart() = default;
};
