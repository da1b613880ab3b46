/*
 * Keeps the settings of a line layer and owns its line objects, which getLine() makes on demand
 * and keeps until the layer goes. dataSetShift() spreads the data sets over the 3D depth, and
 * finishLine() moves the plot rectangle by the same shift before a line gets it. prepare() fills
 * in shadow colours before the base class runs.
 */
#include "xy/line/line_layer_impl.h"

#include <algorithm>
#include <cmath>

#include "graphics/draw_area.h"
#include "graphics/effect_codes.h"

LineLayerImpl::LineLayerImpl() { LayerImpl::setDataCombineMethod(0); }

// The lines announce their deaths before the data sets go.
LineLayerImpl::~LineLayerImpl() { lines_.clear(); }

void LineLayerImpl::setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY,
                                   ScaleType scaleTypeY) {
    auto store = [this](DoubleArray data, std::vector<double>& out) {
        const DoubleArray t = trimmed(data);
        out.assign(size_t(std::max(t.len, 0)), NoValue);
        for (int i = 0; i < t.len; ++i)
            if (!std::isnan(t.data[i])) out[size_t(i)] = t.data[i];
    };
    store(zDataX, zDataX_);
    store(zDataY, zDataY_);
    scaleTypeX_ = scaleTypeX;
    scaleTypeY_ = scaleTypeY;
}

void LineLayerImpl::setGapColor(int lineColor, int lineWidth) {
    gapColor_ = lineColor;
    gapLineWidth_ = lineWidth;
}

void LineLayerImpl::setImageMapWidth(int width) {
    // Half the width, rounded up: 5 gives 3 and 4 gives 2. The sum is taken in 64 bits, as the
    // largest int plus one would overflow.
    const int64_t half = (int64_t(width) + 1) / 2;
    imageMapHalfWidth_ = half > 0 ? int(half) : 0;
}

LineObj* LineLayerImpl::getLine(int dataSet) {
    if (dataSet < 0 || dataSet >= getDataSetCount()) return nullptr;
    while (int(lines_.size()) <= dataSet) lines_.emplace_back(createLine());
    return lines_[size_t(dataSet)].get();
}

MultiLine* LineLayerImpl::createLine() { return new MultiLine(); }

void LineLayerImpl::finishLine(int dx, int dy, MultiLine* line) {
    line->finish(dx + left_, top_ - dy, width_, height_);
}

void LineLayerImpl::prepare() {
    if (ulm::isCylinderEffect(borderEffect())) {
        for (auto& ds : dataSets_)
            if (ds->shadowColor() == -1) ds->setShadowColor(int(0xffff0007u));
    }
    LayerImpl::prepare();
}

void LineLayerImpl::dataSetShift(int i, int& dx, int& dy) const {
    const int n = getDataSetCount();
    // Whole pixels per data set: a depth of 10 over 3 sets gives 3, so set 2 shifts by 6 and set 0
    // not at all.
    const int64_t bx = n > 0 ? xDepth() / n : 0, by = n > 0 ? yDepth() / n : 0;
    int64_t sx = i * bx, sy = i * by;
    if (swapXY_) {
        sx = -sx;
        sy = -sy;
    }
    dx = int(std::clamp<int64_t>(sx, -1073741823, 1073741823));
    dy = int(std::clamp<int64_t>(sy, -1073741823, 1073741823));
}
