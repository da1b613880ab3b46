// AngularMeter: a dial whose scale runs along a circular arc, with needles
// turning about its centre, rings, ring sectors and value zones behind the
// scale and a cap over the pivot. Angles are degrees clockwise from 12
// o'clock. The order of the operations is part of the interface; add nothing
// in the middle.
#pragma once

#include "meter/base_meter.h"

class AngularMeter : public virtual BaseMeter {
public:
    // A new meter of that size and background; the caller destroys it
    // through BaseChart::destroy.
    static AngularMeter* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    // edgeColor -1 is the fill colour.
    virtual void addRing(int startRadius, int endRadius, int fillColor, int edgeColor) = 0;
    virtual void addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor,
                               int edgeColor) = 0;
    // A negative radius or a Transparent colour shows no cap.
    virtual void setCap(int radius, int fillColor, int edgeColor) = 0;
    virtual void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) = 0;
    // From the radius to the radius plus the major tick length, both as they
    // are now.
    virtual void addZone2(double startValue, double endValue, int fillColor, int edgeColor) = 0;
    // edgeColor -1 or Transparent is the fill colour.
    virtual void addZone(double startValue, double endValue, int startRadius, int endRadius,
                         int fillColor, int edgeColor) = 0;

protected:
    AngularMeter() = default;
};
