// A layer's legend entries and the legend icons hosts embed in texts.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "xy/layer/layer_icon.h"
#include "xy/layer/layer_impl.h"
#include "xy/layer/layer_legend_entry.h"
#include "xy/xy_chart.h"

namespace {

// 0x7fffffff is the legend's "sizing only" position: an order key never takes it.
constexpr int64_t kLargestOrderKey = 0x7ffffffe;

}  // namespace

// Gives each data set a legend order key, in steps of 10. For layer 0 without a legend order the
// base is 10000: in mode 0 data sets 0 and 1 get 10010 and 10020. In other modes the order is
// reversed, so with three data sets the first gets 10030 and the last 10010.
int LayerImpl::getDataSetZ(int dataSet) {
    const int64_t base = legendOrder_ != -1 ? int64_t(legendOrder_) : (int64_t(layerId_) + 1) * 10000;
    const int64_t key = legendOrderMode_ == 0 ? base + 10 * int64_t(dataSet) + 10
                                               : base + 10 * (int64_t(getDataSetCount()) - dataSet);
    // The key is computed in 64 bits, since a large legend order would overflow an int, and is
    // then limited.
    return int(std::clamp<int64_t>(key, INT32_MIN, kLargestOrderKey));
}

// A data set with neither a name nor an icon text gets no entry.
void LayerImpl::addLegendEntries() {
    for (int i = 0; i < getDataSetCount(); ++i) {
        const DataSetImpl& ds = *dataSets_[size_t(i)];
        if (ds.getDataName()[0] != '\0')
            addDataSetLegend(i);
        else if (!ds.legendIconText().empty())
            addDataSetLegend2(i);
    }
}

void LayerImpl::addDataSetLegend(int dataSet) {
    LegendBox* legend = chart_ ? chart_->getLegend() : nullptr;
    if (!legend || dataSet < 0 || dataSet >= getDataSetCount()) return;
    legend->addKey(getDataSetZ(dataSet), new LayerLegend(this, dataSet),
                   dataSets_[size_t(dataSet)]->dataColor(), 0, static_cast<ulm::Shape*>(nullptr));
}

int LayerImpl::createLegendIcon(int dataSet) {
    if (!drawArea_ || dataSet < 0 || dataSet >= getDataSetCount()) return -1;
    return drawArea_->addShape(new LayerIcon(this, dataSets_[size_t(dataSet)].get()));
}

// The returned text belongs to the data set and holds until its icon text is changed.
const char* LayerImpl::getLegendIcon(int dataSet) {
    if (dataSet < 0 || dataSet >= getDataSetCount()) return nullptr;
    DataSetImpl& ds = *dataSets_[size_t(dataSet)];
    if (ds.legendIconText().empty()) {
        // Made once: every call would otherwise register another shape.
        const int n = createLegendIcon(dataSet);
        // Nothing is stored on failure, so a later call can still make the icon once there is a
        // draw area.
        if (n < 0) return nullptr;
        char text[32];
        std::snprintf(text, sizeof text, "<*img=@@%d*>", n);
        ds.setLegendIconText(text);
    }
    return ds.legendIconText().c_str();
}
