#include "xy/vector/vector_shape.h"

#include <algorithm>

#include "chart/saturate.h"
#include "xy/vector/arrow_style.h"

namespace ulm {

namespace {

// The length of a headless icon's arrow, that of the default style's icon.
constexpr int kHeadlessIconLength = 20;

}  // namespace

// Integer arithmetic truncating toward zero, in 64 bits so that any sizes a
// caller sets give an icon inside the int range.
VectorShape::VectorShape(const ArrowStyle* style, int lineWidth, int color, int edgeColor,
                         int stemColor, int stemEdgeColor)
    : style_(style), lineWidth_(lineWidth), color_(color), edgeColor_(edgeColor),
      stemColor_(stemColor), stemEdgeColor_(stemEdgeColor) {
    const ArrowStyle::Box& head = style->headBox();
    const ArrowStyle::Box& stemBox = style->stemBox();
    // A style without a head gives an icon without one: its size ratio
    // would divide by the head width.
    if (style->hasHead()) {
        scaleU_ = style->iconHeadSize() >= 1 ? style->iconHeadSize() : style->headWidth();
        scaleV_ = saturateToInt(int64_t(scaleU_) * style->headHeight() / style->headWidth());
    }
    int64_t length = style->iconLength();
    if (length <= 0)
        length = style->hasHead() ? int64_t(scaleV_) * (int64_t(head.maxV) - head.minV) / 4
                                  : kHeadlessIconLength;
    length_ = saturateToInt(length);
    const int64_t stem = std::max<int64_t>(0, length_ - int64_t(scaleV_) * head.maxV / 10);
    const int64_t lo = std::min<int64_t>(stemBox.minU, int64_t(scaleU_) * head.minU);
    const int64_t hi = std::max<int64_t>(stemBox.maxU, int64_t(scaleU_) * head.maxU);
    const int64_t rear = std::min(stem + int64_t(scaleV_) * head.minV / 10, stem * stemBox.minV / 100);
    offsetX_ = saturateToInt(-rear);
    offsetY_ = saturateToInt(-(lo / 10));
    heightMinusOne_ = saturateToInt(hi / 10 - lo / 10);
}

int32_t VectorShape::getWidth() { return saturateToInt(int64_t(length_) + 1); }

int32_t VectorShape::getHeight() { return saturateToInt(int64_t(heightMinusOne_) + 1); }

void VectorShape::draw(DrawArea* canvas, int32_t x, int32_t y) {
    drawArrow(*style_, canvas, saturateToInt(int64_t(x) + offsetX_),
              saturateToInt(int64_t(y) + offsetY_), 90, length_, scaleU_, scaleV_, lineWidth_,
              color_, edgeColor_, stemColor_, stemEdgeColor_);
}

}  // namespace ulm
