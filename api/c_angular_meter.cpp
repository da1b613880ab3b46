// CAngularMeter_* functions and the AngularMeter2BaseMeter cast.
#include "api/c_guard.h"
#include "meter/angular_meter.h"
#include "plotwr.h"

// Creates an AngularMeter, converts it to its BaseMeter and passes drawing settings on to it. The
// pointer from the create call is the handle for the other functions, and a null one, which is
// also the create fallback, makes the setters do nothing and converts to null. To use the meter as
// a BaseMeter, callers must go through the conversion function, as reinterpreting the same address
// would miss the shift.
PLOTWR_API AngularMeter* CAngularMeter_create(int width, int height, int bgColor, int edgeColor,
                                              int raisedEffect) {
    return PLOTWR_GUARD(static_cast<AngularMeter*>(nullptr),
                        AngularMeter::create(width, height, bgColor, edgeColor, raisedEffect));
}
// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseMeter* AngularMeter2BaseMeter(AngularMeter* m) { return m; }
// Runs without the guard, as setCap does, so there is no fallback path here if
// AngularMeter::setMeter is changed to throw.
PLOTWR_API void CAngularMeter_setMeter(AngularMeter* m, int cx, int cy, int radius, double startAngle,
                                       double endAngle) {
    if (!m) return;
    m->setMeter(cx, cy, radius, startAngle, endAngle);
}
PLOTWR_API void CAngularMeter_setCap(AngularMeter* m, int radius, int fillColor, int edgeColor) {
    if (!m) return;
    m->setCap(radius, fillColor, edgeColor);
}
PLOTWR_API void CAngularMeter_addRing(AngularMeter* m, int startRadius, int endRadius, int fillColor,
                                      int edgeColor) {
    if (!m) return;
    PLOTWR_GUARD_VOID(m->addRing(startRadius, endRadius, fillColor, edgeColor));
}
PLOTWR_API void CAngularMeter_addRingSector(AngularMeter* m, int startRadius, int endRadius, double a1,
                                            double a2, int fillColor, int edgeColor) {
    if (!m) return;
    PLOTWR_GUARD_VOID(m->addRingSector(startRadius, endRadius, a1, a2, fillColor, edgeColor));
}
// The radii are ints, so a caller's 40.9 arrives as 40; the zone function of the angular axis
// takes them as doubles.
PLOTWR_API void CAngularMeter_addZone(AngularMeter* m, double startValue, double endValue, int startRadius,
                                      int endRadius, int fillColor, int edgeColor) {
    if (!m) return;
    PLOTWR_GUARD_VOID(m->addZone(startValue, endValue, startRadius, endRadius, fillColor, edgeColor));
}
PLOTWR_API void CAngularMeter_addZone2(AngularMeter* m, double startValue, double endValue, int fillColor,
                                       int edgeColor) {
    if (!m) return;
    PLOTWR_GUARD_VOID(m->addZone2(startValue, endValue, fillColor, edgeColor));
}
