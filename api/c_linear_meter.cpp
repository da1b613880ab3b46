// CLinearMeter_* functions and the LinearMeter2BaseMeter cast.
#include "api/c_guard.h"
#include "chart/text_box.h"
#include "meter/linear_meter.h"
#include "plotwr.h"

// Creates a linear meter and sets its scale, rail and zones through the returned handle. Creation
// gives null on an exception, and the functions that take the handle accept that null, so after a
// failed create the later calls do nothing.
PLOTWR_API LinearMeter* CLinearMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return PLOTWR_GUARD(static_cast<LinearMeter*>(nullptr),
                        LinearMeter::create(width, height, bgColor, edgeColor, raisedEffect));
}
// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseMeter* LinearMeter2BaseMeter(LinearMeter* m) { return m; }
PLOTWR_API void CLinearMeter_setMeter(LinearMeter* m, int leftX, int topY, int width, int height, int axisPos,
                                      bool isReversed) {
    if (!m) return;
    m->setMeter(leftX, topY, width, height, axisPos, isReversed);
}
PLOTWR_API void CLinearMeter_setRail(LinearMeter* m, int railColor, int railWidth, int railOffset) {
    if (!m) return;
    m->setRail(railColor, railWidth, railOffset);
}
PLOTWR_API TextBox* CLinearMeter_addZone(LinearMeter* m, double startValue, double endValue, int color,
                                         const char* label) {
    if (!m) return {};
    // A null TextBox is the result whether the meter was null or the call threw; label is passed
    // on without a test here.
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), m->addZone(startValue, endValue, color, label));
}
