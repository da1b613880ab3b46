/*
 * Puts one key per eligible sector into the chart's legend. A key holds no finished text: each
 * getText call hands the format back to the chart, which fills in the fields of the key's sector.
 */
#include "pie/text/sector_legend.h"

#include <algorithm>
#include <cstdint>

#include "chart/legend_box.h"
#include "core/text/label_template.h"
#include "pie/pie_chart_impl.h"

const char* SectorLegend::getText(const char* format, int escapeFlags) {
    ulm::LabelTemplate labelTemplate(format ? format : "", escapeFlags);
    const char* text = chart_->fillLabelFields(&labelTemplate, sectorNo_);
    text_ = text ? text : "";
    // The pointer lasts until the next getText on this entry, which overwrites text_.
    return text_.c_str();
}

namespace pie {

namespace {
// 0x7fffffff is the legend's "sizing only" position: an order key never takes it.
constexpr int64_t kLargestOrderKey = 0x7ffffffe;
}  // namespace

void addLegendKeys(PieChartImpl* chart, const std::vector<std::unique_ptr<SectorImpl>>& sectors) {
    LegendBox* legend = chart->getLegend();
    if (!legend) return;
    for (const auto& s : sectors) {
        if (s->isMissing() || s->label.empty()) continue;
        // Sector 0 gets 10000 and sector 1 gets 20000. The product is 64-bit because it passes the
        // int range from sector 214748 on, where the cap takes over.
        const int order = int(std::min<int64_t>(10000 * (int64_t(s->sectorNo) + 1), kLargestOrderKey));
        legend->addKey(order, new SectorLegend(chart, s->sectorNo), s->color, 0,
                       static_cast<ulm::Shape*>(nullptr));
    }
}

}  // namespace pie
