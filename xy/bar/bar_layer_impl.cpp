/*
 * Holds the layer's gap, width, shape and colour settings and derives from them the cross-section
 * of a slot, the offset of a sub-bar from the slot's centre and the shading profile. A gap of
 * NoValue means that the pixel width counts instead. The constructor and addDataSet leave colours
 * at -2, and prepare later decides what that stands for.
 */
#include "xy/bar/bar_layer_impl.h"

#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "chart/saturate.h"
#include "core/arrays/shape_polygon.h"
#include "graphics/effect_codes.h"
#include "xy/bar/bar_pixels.h"
#include "xy/xy_chart.h"

BarLayerImpl::BarLayerImpl() { setBorderColor(-2, 0); }

BarLayerImpl::~BarLayerImpl() = default;

void BarLayerImpl::setBarGap(double barGap, double subBarGap) {
    barGap_ = barGap;
    if (subBarGap != NoValue) subBarGap_ = subBarGap;
}

void BarLayerImpl::setBarWidth(int barWidth, int subBarWidth) {
    barWidth_ = barWidth;
    // A set gap overrides the pixel width wherever widths are computed, so it is cleared here; the
    // sub-bar gap is kept unless a positive sub-bar width replaces it.
    barGap_ = NoValue;
    subBarWidth_ = subBarWidth;
    if (subBarWidth > 0) subBarGap_ = NoValue;
}

void BarLayerImpl::setBarShape2(IntArray polygon, int dataGroup, int dataItem) {
    barShapes_.set(dataGroup, dataItem, polygon);
}

void BarLayerImpl::setBarShape(int shape, int dataGroup, int dataItem) {
    IntArray polygon = ulm::getShapePolygon(shape);
    barShapes_.set(dataGroup, dataItem, polygon);
    ulm::freeIntArray(polygon);
}

IntArray BarLayerImpl::shapeFor(int dataSet, int h) const {
    if (dataSet < 0 || dataSet >= getDataSetCount()) return BarShapeMap::defaultRectangle();
    // In method 3 each data set has its own bar, so its index takes the group's place as the shape
    // key.
    const int group = combineMethod() == 3 ? dataSet : dataSets_[size_t(dataSet)]->getGroup();
    return barShapes_.find(group, h);
}

DataSet* BarLayerImpl::addDataSet(DoubleArray data, int color, const char* name) {
    DataSet* ds = LayerImpl::addDataSet(data, color, name);
    dataSets_.back()->setEdgeColor(-2);
    return ds;
}

void BarLayerImpl::prepare() {
    // Edges left at -2 follow the layer's border; without one they are
    // palette colour 1 on plain bars and a darker fill on shaped ones.
    for (auto& ds : dataSets_) {
        if (ds->edgeColor() != -2) continue;
        ds->setEdgeColor(borderColor());
        if (ds->edgeColor() == -2 && barShapes_.empty()) ds->setEdgeColor(-1);
    }
    // This waits for the loop: set earlier, the border colour would pass to the edges, and shaped
    // bars would lose their darker fill.
    if (borderColor() == -2) setBorderColor(int(0xffff0001u), borderEffect());
    LayerImpl::prepare();
}

int BarLayerImpl::subBarCount() const {
    return combineMethod() == 3 ? getDataSetCount() : getDataGroupCount();
}

int BarLayerImpl::getDataSetOffset(int t) {
    const int n = getPointCount(), m = subBarCount();
    if (n == 0 || m < 2 || !getChart()) return 0;
    // Steps from the slot's middle: -1, 0 and 1 for m = 3, or -0.5 and 0.5 for m = 2.
    const double e = (2.0 * t - m + 1) / 2;
    const double p = std::fabs(double(int64_t(getXCoor(getMaxX() + 0.5)) - getXCoor(getMinX() - 0.5))) / n;
    if (barGap_ == kTouchGap) return roundToInt(p * e / m);
    int64_t bw = barWidth_ < 2 ? 1 : barWidth_;
    if (barGap_ != NoValue) bw = ulm::barPixelWidth((1 - ulm::barGapValue(barGap_)) * p);
    if (subBarGap_ == kTouchGap) return roundToInt(double(bw) * e / m);
    int64_t c = subBarWidth_;
    const double sg = ulm::barGapValue(subBarGap_);
    // The m sub-bars and m - 1 gaps of sg sub-bar widths fill bw: 60 pixels with m = 3 and sg =
    // 0.2 give 60 / 3.4, about 17.6 before rounding. Adding the gap below turns c into the step
    // between sub-bars.
    if (subBarGap_ != NoValue) c = ulm::barPixelWidth(double(bw) / ((m - 1) * sg + m));
    if (m > 1 && sg != 0) c += ulm::barPixelOffset(double(bw - m * c) / (m - 1));
    return roundToInt(double(c) * e);
}

IntArray BarLayerImpl::shadingProfile(int a, int b) {
    if (shadingProfile_.empty()) {
        const int effect = borderEffect();
        const int code = ulm::isCylinderEffect(effect) ? effect : ulm::cylinderEffect(5, 0.5, 0.5, 0.75, 8);
        int buffer[256];
        const IntArray profile = ulm::cylinderShadingProfile(code, a, b, buffer);
        // The profile may lie in the local buffer, so it is copied to the member that the returned
        // array points into.
        shadingProfile_.assign(profile.data, profile.data + profile.len);
    }
    return IntArray(shadingProfile_.data(), int32_t(shadingProfile_.size()));
}
