// BaseMeterImpl: defaults, the style setters, pointers and getCoor.
#include "meter/base/base_meter_impl.h"

#include <cmath>
#include <memory>

#include "chart/saturate.h"
#include "meter/base/meter_pointer_impl.h"

BaseMeterImpl::BaseMeterImpl() = default;

BaseMeterImpl::~BaseMeterImpl() = default;

MeterPointer* BaseMeterImpl::addPointer(double value, int fillColor, int edgeColor) {
    if (std::isnan(value)) value = 0;
    if (edgeColor == -1) edgeColor = fillColor;
    // The type hook decides which pointer class is made. The unique_ptr frees it if addDrawObj
    // throws; afterwards the caller's pointer is only for changing settings, not for deleting.
    std::unique_ptr<MeterPointerImpl> pointer(createPointer(value, fillColor, edgeColor));
    addDrawObj(pointer.get());
    return pointer.release();
}

TextBox* BaseMeterImpl::setLabelStyle(const char* font, double fontSize, int fontColor,
                                      double fontAngle) {
    labelStyle_.setFontStyle(font ? font : "", labelStyle_.getFontIndex());
    if (fontSize >= 0) labelStyle_.setFontSize(fontSize, 0);  // false for NaN too
    labelStyle_.setFontColor(fontColor);
    labelStyle_.setFontAngle(fontAngle, labelStyle_.isVertical());
    // This is the meter's own style box, not a copy. Each label is painted from a fresh copy of
    // it, so changes made through the result show in the labels painted later.
    return &labelStyle_;
}

void BaseMeterImpl::setLabelPos(bool labelInside, int labelOffset) {
    labelsInside_ = labelInside;
    labelOffset_ = labelOffset;
}

// The style box's text doubles as the main label format: formatMeterLabel uses it for entries
// stored as "^", and falls back to "{value}" when it is empty.
void BaseMeterImpl::setLabelFormat(const char* mainLabelFormat) { labelStyle_.setText(mainLabelFormat); }

void BaseMeterImpl::setTickLength(int majorLen, int minorLen, int microLen) {
    // Minor comes first because micro may derive from it: a major length of -10 gives -6 and then
    // -3, while 10 with a given minor of 4 gives a micro of 2. The sign carries over, so derived
    // ticks point the same way.
    if (minorLen == kDerivedLength) minorLen = roundToInt(majorLen * 0.6);
    if (microLen == kDerivedLength) microLen = roundToInt(minorLen * 0.5);
    setTickLengthsAsGiven(majorLen, minorLen, microLen);
}

void BaseMeterImpl::setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth,
                                 int microTickWidth) {
    axisWidth_ = axisWidth;
    tickWidth_[kMajor] = majorTickWidth;
    tickWidth_[kMinor] = minorTickWidth;
    tickWidth_[kMicro] = microTickWidth;
}

void BaseMeterImpl::setMeterColors(int axisColor, int labelColor, int tickColor) {
    axisColor_ = axisColor;
    // Here -1 keeps the present label or tick colour; the axis colour has no such exception and is
    // stored as given.
    if (labelColor != -1) labelStyle_.setFontColor(labelColor);
    if (tickColor != -1) tickColor_[kMajor] = tickColor_[kMinor] = tickColor_[kMicro] = tickColor;
}

int BaseMeterImpl::getCoor(double v) const { return roundToInt(valueToCoor(v)); }
