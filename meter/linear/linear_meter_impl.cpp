// LinearMeterImpl: creation, the body and rail settings, zones and the
// scale hooks that do not paint.
#include "meter/linear/linear_meter_impl.h"

#include <memory>

#include "meter/linear/linear_pointer.h"
#include "meter/linear/linear_zone.h"

namespace {
constexpr int kZoneZ = 4095;
}  // namespace

LinearMeter* LinearMeter::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto* meter = new LinearMeterImpl();
    meter->setSize(width, height);
    meter->setBackground(bgColor, edgeColor, raisedEffect);
    return meter;
}

LinearMeterImpl::LinearMeterImpl() {
    // No axis line; ticks follow the body and cross it from the scale edge;
    // labels outside, their alignment chosen by the scale side.
    setAxisLine(kTransparent, 2);
    setTickLengthsAsGiven(kAutoMajor, kAutoMinor, kAutoMicro);
    setTickWidth(kMajor, 2);
    setLabelSide(false, 0);
    TextBoxImpl& style = mutableLabelStyle();
    style.setFontStyle("bold", style.getFontIndex());
    style.setFontSize(8, 0);
    style.setFontColor(int(0xffff0002u));
    style.setFontAngle(0, false);
    style.setAlignment(-1);
}

void LinearMeterImpl::setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) {
    x_ = leftX;
    y_ = topY;
    w_ = width;
    h_ = height;
    axisPos_ = axisPos;
    reversed_ = isReversed;
}

void LinearMeterImpl::setRail(int railColor, int railWidth, int railOffset) {
    railColor_ = railColor;
    railWidth_ = railWidth;
    railOffset_ = railOffset;
}

TextBox* LinearMeterImpl::addZone(double startValue, double endValue, int color, const char* label) {
    std::unique_ptr<LinearMeterZone> zone(new LinearMeterZone(this, getRawDrawArea(), startValue, endValue, color, label));
    addDrawObj(zone.get());
    // Behind the scale, in the first band.
    zone->setZOrder(kZoneZ);
    return zone.release();
}

MeterPointerImpl* LinearMeterImpl::createPointer(double value, int fillColor, int edgeColor) {
    return new LinearPointer(this, value, fillColor, edgeColor);
}

int LinearMeterImpl::side() const {
    return axisPos_ == 2 || axisPos_ == 8 || axisPos_ == 6 ? axisPos_ : 4;
}

double LinearMeterImpl::valueToCoor(double value) const {
    double f = (value - lowerLimit()) / (upperLimit() - lowerLimit());
    // Values grow rightwards, and upwards on a vertical meter, unless
    // reversed.
    if (isHorizontal() == reversed_) f = 1 - f;
    return isHorizontal() ? x_ + double(w_) * f : y_ + double(h_) * f;
}

int64_t LinearMeterImpl::resolveTickLength(int length) const {
    const int64_t thickness = isHorizontal() ? h_ : w_;
    switch (length) {
        case kAutoMajor: return -thickness;
        case kAutoMinor: return -thickness * 6 / 10;
        case kAutoMicro: return -thickness * 3 / 10;
        default: return length;
    }
}
