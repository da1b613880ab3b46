#include "xy/area/area_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "axis/axis.h"
#include "chart/saturate.h"
#include "xy/xy_chart.h"

const Axis* AreaLayerImpl::valueAxis() const {
    XYChart* chart = getChart();
    if (dataSets_.empty()) return chart ? chart->yAxis() : nullptr;
    // Any data set on the chart's first y axis puts unstacked data there.
    if (combineMethod() != 1 && chart) {
        for (const auto& ds : dataSets_)
            if (resolveYAxis(ds->ownYAxis()) == chart->yAxis()) return chart->yAxis();
    }
    return resolveYAxis(dataSets_.front()->ownYAxis());
}

int AreaLayerImpl::basePixel() const {
    // A NaN base line is off the axis like any missing value: it clamps to
    // an edge of the plot box instead of reaching the truncation.
    const double base = std::isnan(baseLine_) ? NoValue : baseLine_;
    double pixel = toYPixel(base, valueAxis());
    const double top = top_, bottom = double(top_) + height_;
    // A pixel the axis cannot place counts as the largest value.
    if (std::isnan(pixel)) pixel = swapXY_ ? bottom : top;
    return saturateToInt(std::clamp(pixel, std::min(top, bottom), std::max(top, bottom)));
}

std::vector<int> AreaLayerImpl::walkOrder() const {
    const int n = getPointCount();
    std::vector<int> order(size_t(std::max(n, 0)));
    const bool inverted = getChart() && getChart()->xAxis()->isInverted();
    for (int k = 0; k < n; ++k) order[size_t(k)] = inverted ? n - 1 - k : k;
    return order;
}

void AreaLayerImpl::depthStep(int xDepth, int yDepth, double& sx, double& sy) const {
    sx = swapXY_ ? -xDepth : xDepth;
    sy = swapXY_ ? -yDepth : yDepth;
}

void AreaLayerImpl::paint() {
    hotSpots_.clear();
    if (!drawArea_ || !getChart() || getPointCount() <= 0 || dataSets_.empty()) return;
    hotSpots_.resize(dataSets_.size());
    for (size_t d = 0; d < dataSets_.size(); ++d)
        hotSpots_[d].resize(size_t(std::max(dataSets_[d]->valueCount(), getPointCount())));
    const int method = combineMethod();
    if (method == 4 || (method == 1 && getDataSetCount() >= 2)) paintStacked();
    else paintOverlay();
}

namespace {

using Record = AreaLayerImpl::HotSpotRecord;

// Polygon points of a record, from its left half round to its right half
// and back along the lower edge; empty without its own column.
std::vector<int32_t> recordPolygon(const Record& r) {
    constexpr int32_t none = AreaLayerImpl::kNoPart;
    if (r.xMid == none || (r.xLeft == none && r.xRight == none)) return {};
    if (r.xLeft == none)
        return {r.xMid, r.yMidLow, r.xMid, r.yMidHigh, r.xRight, r.yRightHigh, r.xRight, r.yRightLow};
    if (r.xRight == none)
        return {r.xLeft, r.yLeftLow, r.xLeft, r.yLeftHigh, r.xMid, r.yMidHigh, r.xMid, r.yMidLow};
    return {r.xLeft, r.yLeftLow, r.xLeft, r.yLeftHigh, r.xMid,  r.yMidHigh,
            r.xRight, r.yRightHigh, r.xRight, r.yRightLow, r.xMid, r.yMidLow};
}

// Of two x parts on one side of a column, the one farther out; an inverted
// x axis has its "left" halves on the right.
int32_t outerPart(int32_t a, int32_t b, int32_t mid) {
    constexpr int32_t none = AreaLayerImpl::kNoPart;
    if (a == none) return b;
    if (b == none) return a;
    return std::llabs(int64_t(a) - mid) >= std::llabs(int64_t(b) - mid) ? a : b;
}

void widen(int32_t& low, int32_t& high, int32_t otherLow, int32_t otherHigh) {
    low = std::min(low, otherLow);
    high = std::max(high, otherHigh);
}

}  // namespace

std::vector<int32_t> AreaLayerImpl::getHotSpot(int dataSet, int i) {
    if (i < 0 || dataSet >= int(hotSpots_.size())) return {};
    Record r;
    if (dataSet >= 0) {
        const std::vector<Record>& records = hotSpots_[size_t(dataSet)];
        if (size_t(i) >= records.size()) return {};
        r = records[size_t(i)];
    } else {
        // The column over the whole stack: the outermost halves and the
        // widest y range of each part.
        bool first = true;
        for (const std::vector<Record>& records : hotSpots_) {
            if (size_t(i) >= records.size() || records[size_t(i)].xMid == kNoPart) continue;
            const Record& o = records[size_t(i)];
            if (first) {
                r = o;
                first = false;
                continue;
            }
            if (o.xLeft != kNoPart) {
                if (r.xLeft == kNoPart) r.yLeftLow = o.yLeftLow, r.yLeftHigh = o.yLeftHigh;
                r.xLeft = outerPart(r.xLeft, o.xLeft, r.xMid);
                widen(r.yLeftLow, r.yLeftHigh, o.yLeftLow, o.yLeftHigh);
            }
            if (o.xRight != kNoPart) {
                if (r.xRight == kNoPart) r.yRightLow = o.yRightLow, r.yRightHigh = o.yRightHigh;
                r.xRight = outerPart(r.xRight, o.xRight, r.xMid);
                widen(r.yRightLow, r.yRightHigh, o.yRightLow, o.yRightHigh);
            }
            widen(r.yMidLow, r.yMidHigh, o.yMidLow, o.yMidHigh);
        }
    }
    std::vector<int32_t> polygon = recordPolygon(r);
    if (swapXY_)
        for (size_t k = 0; k + 1 < polygon.size(); k += 2) std::swap(polygon[k], polygon[k + 1]);
    return polygon;
}
