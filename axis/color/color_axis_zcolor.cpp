/*
 * Turns a pixel on the colour bar into an offset along the axis, the offset into a value and the
 * value into a colour. Each operation asks for the axis anew and falls back to transparent, zero
 * or an empty list once it is gone.
 */
#include "axis/color/color_axis_zcolor.h"

namespace {
constexpr int32_t kTransparent = int32_t(0xff000000);
}

int32_t ColorAxisImpl::ZColor::getColor(int x, int y) {
    const ColorAxisImpl* a = axis();
    if (a == nullptr) return kTransparent;
    // Offsets grow upward on a vertical bar while y grows downward: origin 200 and y 150 give 50.
    // Widening to 64 bits first keeps the subtraction from overflowing.
    const double c = horizontal_ ? double(int64_t(x) - origin_) : double(int64_t(origin_) - y);
    return a->getColor(a->pixelToValue(c));
}

DoubleArray ColorAxisImpl::ZColor::getLevels() {
    const ColorAxisImpl* a = axis();
    levels_.clear();
    if (a != nullptr) levels_ = ulm::copyDoubleArray(a->getColorStops());
    return ulm::makeDoubleArray(levels_);
}

double ColorAxisImpl::ZColor::getOffset(double value) {
    const ColorAxisImpl* a = axis();
    return a ? a->valueToPixel(value) : 0;
}

double ColorAxisImpl::ZColor::getValue(double offset) {
    const ColorAxisImpl* a = axis();
    return a ? a->pixelToValue(offset) : 0;
}

int32_t ColorAxisImpl::ZColor::getValueColor(double value) {
    const ColorAxisImpl* a = axis();
    return a ? a->getColor(value) : kTransparent;
}

bool ColorAxisImpl::ZColor::isContinuous() {
    const ColorAxisImpl* a = axis();
    return a && a->hasExtraLevels();
}
