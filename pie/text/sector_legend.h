// The legend entry of one sector: the legend's key template filled with the
// sector's fields by the chart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/legend_text.h"

class PieChart;
class PieChartImpl;
class SectorImpl;

class SectorLegend : public LegendText {
public:
    SectorLegend(PieChart* chart, int sectorNo) : chart_(chart), sectorNo_(sectorNo) {}
    const char* getText(const char* format, int escapeFlags) override;

private:
    PieChart* chart_;  // borrowed: the legend dies with the chart
    int sectorNo_;
    std::string text_;
};

namespace pie {

// One key per sector with a value and a label, in data order, in the
// sector's colour.
void addLegendKeys(PieChartImpl* chart, const std::vector<std::unique_ptr<SectorImpl>>& sectors);

}  // namespace pie
