// AngularMeterImpl: creation, the dial settings, the decorations and the
// scale hooks that do not paint.
#include "meter/angular/angular_meter_impl.h"

#include <cmath>
#include <memory>

#include "chart/saturate.h"
#include "meter/angular/angular_decorations.h"
#include "meter/angular/angular_pointer.h"

namespace {
// Must stay at or below 8191, the end of the band that BaseMeterImpl::paintChart paints before the
// axis line; a higher value would put rings and zones over the scale.
constexpr int kDecorationZ = 4095;
constexpr int kTransparent = int(0xff000000u);
}  // namespace

AngularMeter* AngularMeter::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto* meter = new AngularMeterImpl();
    meter->setSize(width, height);
    meter->setBackground(bgColor, edgeColor, raisedEffect);
    return meter;
}

AngularMeterImpl::AngularMeterImpl() {
    TextBoxImpl& style = mutableLabelStyle();
    style.setFontStyle("bold", style.getFontIndex());
    style.setFontSize(10, 0);
    style.setFontColor(int(0xffff0002u));
    style.setFontAngle(0, false);
    style.setMargin(0);
    style.setAlignment(5);
}

void AngularMeterImpl::setMeter(int cx, int cy, int radius, double startAngle, double endAngle) {
    cx_ = cx;
    cy_ = cy;
    radius_ = radius;
    startAngle_ = startAngle;
    endAngle_ = endAngle;
}

void AngularMeterImpl::setCap(int radius, int fillColor, int edgeColor) {
    capRadius_ = radius;
    capFillColor_ = fillColor;
    capEdgeColor_ = edgeColor;
}

void AngularMeterImpl::addBehindScale(DrawObj* obj) {
    // Holds the object until addDrawObj has returned, so an exception there does not leak it.
    // After release the chart's list is what keeps it.
    std::unique_ptr<DrawObj> owned(obj);
    addDrawObj(obj);
    owned.release()->setZOrder(kDecorationZ);
}

void AngularMeterImpl::addRing(int startRadius, int endRadius, int fillColor, int edgeColor) {
    addBehindScale(new MeterRing(this, startRadius, endRadius, fillColor, edgeColor == -1 ? fillColor : edgeColor));
}

void AngularMeterImpl::addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor,
                                     int edgeColor) {
    addBehindScale(
        new MeterRingSector(this, startRadius, endRadius, a1, a2, fillColor, edgeColor == -1 ? fillColor : edgeColor));
}

void AngularMeterImpl::addZone(double startValue, double endValue, int startRadius, int endRadius, int fillColor,
                               int edgeColor) {
    if (edgeColor == -1 || edgeColor == kTransparent) edgeColor = fillColor;
    addBehindScale(new AngularMeterZone(this, startValue, endValue, startRadius, endRadius, fillColor, edgeColor));
}

void AngularMeterImpl::addZone2(double startValue, double endValue, int fillColor, int edgeColor) {
    // Radius and tick length are read once, here, so setMeter and setTickLength belong before this
    // call: later changes move the zone's centre and angles but not its radii. With radius 100 and
    // a major tick of -10 the band runs from 100 to 90. The sum is made in 64 bits and saturated,
    // as two large ints could overflow.
    addZone(startValue, endValue, radius_, saturateToInt(int64_t(radius_) + majorTickLength()), fillColor,
            edgeColor);
}

// The scale setters ask this to leave out the last label, which would fall on the first. Either
// direction counts, and the tolerance absorbs rounding in computed angles.
bool AngularMeterImpl::isFullCircle() const { return std::fabs(std::fabs(endAngle_ - startAngle_) - 360) < 0.1; }

MeterPointerImpl* AngularMeterImpl::createPointer(double value, int fillColor, int edgeColor) {
    return new AngularPointer(this, value, fillColor, edgeColor);
}

double AngularMeterImpl::valueToCoor(double value) const {
    // Linear from limits to angles: with -90 to 90 degrees and limits 0 to 100, value 75 gives -90
    // + 180 * 0.75 = 45. The scale setters return early on equal limits, which keeps the divisor
    // from being zero.
    return startAngle_ + (endAngle_ - startAngle_) * (value - lowerLimit()) / (upperLimit() - lowerLimit());
}

void AngularMeterImpl::paintChart() {
    // The cap is the last drawing object: it covers the needles' pivot.
    if (capRadius_ >= 0 && capFillColor_ != kTransparent && capEdgeColor_ != kTransparent) {
        // The cap has to be in the list before the base sequence runs, since that paints the
        // objects itself.
        std::unique_ptr<MeterRing> cap(new MeterRing(this, 0, capRadius_, capFillColor_, capEdgeColor_));
        addDrawObj(cap.get());
        cap.release();
    }
    BaseMeterImpl::paintChart();
}
