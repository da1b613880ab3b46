/*
 * Lays out and paints one figure per x position and builds its clickable rectangle. Both paths
 * first derive the pixels on either side of the centre from the gap or the fixed width, then place
 * the item in the axis frame; a swapped chart is handled by the canvas when drawing and by a final
 * exchange of coordinates in the hot spot. Painting hands each item to drawItem, then sets a label
 * against the extent left on the canvas.
 */
#include "xy/box/base_box_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "graphics/draw_area.h"
#include "xy/layer/coordinate.h"

namespace {

constexpr int64_t kPixelLimit = 1073741823;
// An item no wider than the pixel range, so its two halves and its centre
// stay inside an int.
constexpr double kMaxItemWidth = double(kPixelLimit);

int clampPixel(int64_t v) { return int(std::clamp(v, -kPixelLimit, kPixelLimit)); }

}  // namespace

void BaseBoxLayerImpl::setDataWidth(int width) {
    dataWidth_ = width;
    // NoValue in the gap marks the fixed-width mode, so a later setDataGap switches back by
    // overwriting it.
    dataGap_ = NoValue;
}

void BaseBoxLayerImpl::computeBoxHalfWidths() {
    if (dataGap_ == NoValue) {
        const int64_t w = int64_t(std::clamp(double(dataWidth_), 1.0, kMaxItemWidth));
        // The halves and the centre pixel add up to w: 10 gives 5 and 4, and 1 gives 0 and 0.
        halfLeft_ = int(w / 2);
        halfRight_ = int(w - w / 2 - 1);
        return;
    }
    // Half a unit beyond both ends gives the outer items a full slot: x from 0 to 4 spans five
    // slots for five points.
    const double a = getXCoor(getMinX() - 0.5), b = getXCoor(getMaxX() + 0.5);
    const double gap = std::isnan(dataGap_) ? 0.0 : dataGap_;
    const double span = (1 - gap) * std::fabs(b - a) / std::max(getPointCount(), 1);
    // NaN (an infinite gap times no span) falls to the smallest width.
    const int64_t w = int64_t(std::isnan(span) ? 1.0 : std::clamp(std::trunc(span), 1.0, kMaxItemWidth));
    // An even width is kept only when h is even: 10 gives 5 and 4, which with the centre is 10
    // pixels, while 8 gives 3 and 3, which is 7.
    const int64_t h = (w - 1) / 2;
    halfLeft_ = halfRight_ = int(h);
    if (h % 2 == 0 && w % 2 == 0) halfLeft_ = int(h + 1);
}

int BaseBoxLayerImpl::yPixel(double v) const {
    return getYCoor2(v, dataSets_.empty() ? nullptr : dataSets_[0]->ownYAxis());
}

int BaseBoxLayerImpl::offsetPixel(int xPixel, int64_t d) { return clampPixel(int64_t(xPixel) + d); }

void BaseBoxLayerImpl::setItemColor(int color) {
    if (drawArea_) drawArea_->setColorTable(&color, 1, 7);
}

int BaseBoxLayerImpl::dataColorOf(int dataSet) const {
    return dataSet >= 0 && dataSet < getDataSetCount() ? dataSets_[size_t(dataSet)]->dataColor() : -1;
}

int BaseBoxLayerImpl::edgeColorOf(int dataSet) const {
    return dataSet >= 0 && dataSet < getDataSetCount() ? dataSets_[size_t(dataSet)]->edgeColor() : -1;
}

void BaseBoxLayerImpl::paint() {
    if (!drawArea_ || !getChart() || getPointCount() < 1 || getDataSetCount() < 2) return;
    computeBoxHalfWidths();
    for (int i = 0; i < getPointCount(); ++i) {
        const double x = getXPosition(i);
        if (isMissing(x)) continue;
        const int xPixel = getXCoor(x);
        // A new canvas per item, so the extent the label reads covers this item alone.
        ItemCanvas canvas(drawArea_, swapXY_);
        drawItem(canvas, i, xPixel);
        paintItemLabel(canvas, i, xPixel);
    }
}

// The label sits against the item's drawn extent: its top, bottom or a side
// as the alignment asks, else its centre.
void BaseBoxLayerImpl::paintItemLabel(const ItemCanvas& canvas, int i, int xPixel) {
    TextBoxImpl* style = getDataLabelBox(0, i);
    if (!style || canvas.isEmpty()) return;
    int64_t x = xPixel, y = (int64_t(canvas.minY) + canvas.maxY) / 2;
    if (swapXY_) {
        x = (int64_t(canvas.minX) + canvas.maxX) / 2;
        y = xPixel;
    }
    const int a = style->getAlignment();
    if (a >= 1 && a <= 3) y = canvas.minY;
    else if (a >= 7 && a <= 9) y = canvas.maxY;
    else if (a == 4) x = canvas.minX;
    else if (a == 6) x = canvas.maxX;
    // The label shows the first value present in data set order, and the return keeps it to one
    // per item.
    for (int j = 0; j < getDataSetCount(); ++j) {
        const double v = getValue(j, i);
        if (isMissing(v)) continue;
        drawLabel(j, i, v, style, clampPixel(x), clampPixel(y), a, -1, -1);
        return;
    }
}

std::vector<int32_t> BaseBoxLayerImpl::getHotSpot(int, int i) {
    const double x = getXPosition(i);
    if (isMissing(x)) return {};
    double hi = -NoValue, lo = NoValue;
    bool any = false;
    for (int k = 0; k < getDataSetCount(); ++k) {
        const double v = getValue(k, i);
        if (isMissing(v)) continue;
        hi = std::max(hi, v);
        lo = std::min(lo, v);
        any = true;
    }
    if (!any) return {};
    const int xPixel = getXCoor(x);
    int64_t yHi = yPixel(hi), yLo = yPixel(lo);
    // The shortfall in pixels: with a minimum of 5 and values 2 pixels apart g is 3, so one side
    // moves by 1 and the other by 2.
    const int64_t g = int64_t(minImageMapSize_) - (yHi > yLo ? yHi - yLo : yLo - yHi);
    if (g > 0) {
        // Widen about the middle; the smaller coordinate moves by the
        // smaller half.
        int64_t& smaller = yHi < yLo ? yHi : yLo;
        int64_t& larger = yHi < yLo ? yLo : yHi;
        smaller -= g / 2;
        larger += g - g / 2;
    }
    // Computed again here so the area does not depend on an earlier paint.
    computeBoxHalfWidths();
    const int64_t x0 = std::max<int64_t>(int64_t(xPixel) - halfLeft_, left_);
    const int64_t x1 = std::min<int64_t>(int64_t(xPixel) + halfRight_, int64_t(left_) + width_);
    std::vector<int32_t> rect = {clampPixel(x0), clampPixel(yHi), clampPixel(x1), clampPixel(yLo)};
    if (swapXY_) {
        std::swap(rect[0], rect[1]);
        std::swap(rect[2], rect[3]);
    }
    return rect;
}

bool BaseBoxLayerImpl::substituteRoleField(ulm::LabelTemplate* t, const char* field, int i,
                                           const char* const* roles, int roleCount) {
    if (!field) return false;
    for (int k = 0; k < roleCount; ++k) {
        if (std::strcmp(field, roles[k]) != 0) continue;
        const double v = getValue(k, i);
        // A missing value becomes empty text but still returns true, so the caller does not try
        // its own fields.
        t->replaceField(isMissing(v) ? "" : ulm::formatValueSpec(formatter_, t->getFieldFormat(), v));
        return true;
    }
    return false;
}
