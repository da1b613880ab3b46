/*
 * Keeps the settings a meter pointer is drawn from. The setters only store; derived classes read
 * the values back when they paint, and shapeOr chooses between the custom points and the shape
 * they offer for the code. Custom points win until setShape clears them.
 */
#include "meter/base/meter_pointer_impl.h"

#include <cmath>

MeterPointerImpl::MeterPointerImpl(double value, int fillColor, int edgeColor, int shapeCode,
                                   double lengthRatio)
    : shapeCode_(shapeCode),
      fillColor_(fillColor),
      edgeColor_(edgeColor),
      lengthRatio_(lengthRatio),
      value_(std::isnan(value) ? 0 : value) {}

void MeterPointerImpl::setColor(int fillColor, int edgeColor) {
    fillColor_ = fillColor;
    edgeColor_ = edgeColor;
}

// NaN shows 0, as it does when the pointer is added.
void MeterPointerImpl::setPos(double value) { value_ = std::isnan(value) ? 0 : value; }

void MeterPointerImpl::setRatios(double lengthRatio, double widthRatio) {
    // NoValue keeps the present ratio, tested for each one separately.
    if (lengthRatio != NoValue) lengthRatio_ = lengthRatio;
    if (widthRatio != NoValue) widthRatio_ = widthRatio;
}

void MeterPointerImpl::setShape(int shapeCode, double lengthRatio, double widthRatio) {
    customShape_.clear();
    shapeCode_ = shapeCode;
    setRatios(lengthRatio, widthRatio);
}

void MeterPointerImpl::setShape2(IntArray points, double lengthRatio, double widthRatio) {
    // Copies the numbers, so the caller's array need not outlive the call. An empty array brings
    // back the built-in shape of the last code.
    customShape_.assign(points.data, points.data + points.len);
    setRatios(lengthRatio, widthRatio);
}

IntArray MeterPointerImpl::shapeOr(IntArray builtIn) const {
    if (customShape_.empty()) return builtIn;
    // Whole pairs only: an odd last number has no partner.
    return IntArray(customShape_.data(), int32_t(customShape_.size() & ~size_t(1)));
}
