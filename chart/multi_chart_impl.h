// The multi-chart: a full chart of its own whose content is the pictures of
// the charts it holds. The held charts are borrowed; either side may die
// first without leaving the other a dangling pointer.
#pragma once

#include <vector>

#include "chart/base_chart_impl.h"
#include "chart/chart_holder.h"
#include "chart/multi_chart.h"

class MultiChartImpl : public MultiChart, public BaseChartImpl, private ChartHolder {
public:
    MultiChartImpl() = default;
    ~MultiChartImpl() override;

    void addChart(int x, int y, BaseChart* chart) override;
    BaseChart* getChart(int i) override;
    int getChartCount() override { return int(charts_.size()); }
    void setMainChart(const BaseChart* chart) override;
    int getChildOffsetX(const BaseChart* chart) override;
    int getChildOffsetY(const BaseChart* chart) override;

    double getLayoutMetric(int code) override;
    void writeJsChartModel(ulm::JsonWriter* writer) override;

    // Whether the chart is this one or lies inside it, however deeply.
    bool containsChart(const BaseChart* chart);

protected:
    void layoutBeforeLegend() override;
    void layoutChart() override;
    void paintChart() override;
    const char* getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                 int offsetX, int offsetY) override;

private:
    struct Entry {
        int x, y;
        BaseChart* chart;
    };

    void forgetChart(const BaseChart* dying) override;
    const Entry* findEntry(const BaseChart* chart) const;
    // The absolute offset of a held chart along x (or y).
    int childOffset(const BaseChart* chart, bool alongX);

    std::vector<Entry> charts_;
    BaseChart* mainChart_ = nullptr;  // borrowed
    // One guard per walk: the walks may nest (a held chart asks its offset
    // while this chart paints), but none may re-enter itself through a cycle.
    bool offsetBusy_ = false;
    bool layoutBusy_ = false;
    bool paintBusy_ = false;
    bool mapBusy_ = false;
    bool metricBusy_ = false;
    bool jsonBusy_ = false;
    bool containsBusy_ = false;
};
