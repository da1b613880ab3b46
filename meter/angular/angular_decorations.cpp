/*
 * Paints filled bands around a meter's centre: a whole ring, a sector between two fixed angles, or
 * a sector between two scale values. The constructors only store their arguments; paint asks the
 * meter for its centre, and for the angles of a zone's values. The meter is held by plain pointer
 * and not owned, so it must outlive these objects.
 */
#include "meter/angular/angular_decorations.h"

#include <algorithm>

#include "graphics/draw_area.h"
#include "meter/angular/angular_meter_impl.h"

MeterRing::MeterRing(const AngularMeterImpl* meter, int startRadius, int endRadius, int fillColor,
                     int edgeColor)
    : meter_(meter), startRadius_(startRadius), endRadius_(endRadius), fillColor_(fillColor), edgeColor_(edgeColor) {}

void MeterRing::paint(DrawArea* d) {
    d->ring(meter_->centerX(), meter_->centerY(), startRadius_, startRadius_, endRadius_, endRadius_, edgeColor_,
            fillColor_);
}

MeterRingSector::MeterRingSector(const AngularMeterImpl* meter, int startRadius, int endRadius, double a1,
                                 double a2, int fillColor, int edgeColor)
    : meter_(meter),
      startRadius_(startRadius),
      endRadius_(endRadius),
      a1_(a1),
      a2_(a2),
      fillColor_(fillColor),
      edgeColor_(edgeColor) {}

void MeterRingSector::paint(DrawArea* d) {
    d->ringSector(meter_->centerX(), meter_->centerY(), startRadius_, startRadius_, endRadius_, endRadius_, a1_,
                  a2_, edgeColor_, fillColor_);
}

AngularMeterZone::AngularMeterZone(const AngularMeterImpl* meter, double startValue, double endValue,
                                   int startRadius, int endRadius, int fillColor, int edgeColor)
    : meter_(meter),
      startValue_(startValue),
      endValue_(endValue),
      startRadius_(startRadius),
      endRadius_(endRadius),
      fillColor_(fillColor),
      edgeColor_(edgeColor) {}

void AngularMeterZone::paint(DrawArea* d) {
    const double a1 = meter_->valueToCoor(startValue_), a2 = meter_->valueToCoor(endValue_);
    // The angles descend when the dial or its limits run backwards, so they are sorted first. On a
    // dial from 90 to -90 degrees with limits 0 and 100, values 0 and 50 give 90 and 0, drawn as 0
    // to 90.
    d->ringSector(meter_->centerX(), meter_->centerY(), startRadius_, startRadius_, endRadius_, endRadius_,
                  std::min(a1, a2), std::max(a1, a2), edgeColor_, fillColor_);
}
