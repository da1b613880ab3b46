// CColorAxis_* functions and the ColorAxis2Axis cast.
#include "api/c_guard.h"
#include "axis/color_axis.h"
#include "plotwr.h"

// Lets a C caller configure and query a colour axis through a pointer it already holds. Apart from
// the closing cast, each function tests that pointer and then makes one call on the object. The
// gradient and the two box size queries run under the guard; the other setters and the colour
// lookup call straight through, so those members must not throw.
PLOTWR_API void CColorAxis_setColorGradient(ColorAxis* a, bool continuous, const int* colors, int count,
                                            int belowColor, int aboveColor) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setColorGradient(continuous, IntArray(colors, count), belowColor, aboveColor));
}
PLOTWR_API void CColorAxis_setAxisPos(ColorAxis* a, int x, int y, int alignment) {
    if (!a) return;
    a->setAxisPos(x, y, alignment);
}
PLOTWR_API void CColorAxis_setLevels(ColorAxis* a, int levels) {
    if (!a) return;
    a->setLevels(levels);
}
PLOTWR_API void CColorAxis_setCompactAxis(ColorAxis* a, bool compact) {
    if (!a) return;
    a->setCompactAxis(compact);
}
PLOTWR_API void CColorAxis_setAxisBorder(ColorAxis* a, int edgeColor, int raisedEffect) {
    if (!a) return;
    a->setAxisBorder(edgeColor, raisedEffect);
}
PLOTWR_API void CColorAxis_setBoundingBox(ColorAxis* a, int bgColor, int edgeColor, int raisedEffect) {
    if (!a) return;
    a->setBoundingBox(bgColor, edgeColor, raisedEffect);
}
PLOTWR_API void CColorAxis_setBoxMargin2(ColorAxis* a, int left, int right, int top, int bottom) {
    if (!a) return;
    // The order is left, right, top, bottom: with 5, 6, 7, 8 the top margin is 7, not 6.
    a->setBoxMargin2(left, right, top, bottom);
}
PLOTWR_API void CColorAxis_setBoxMargin(ColorAxis* a, int margin) {
    if (!a) return;
    a->setBoxMargin(margin);
}
PLOTWR_API void CColorAxis_setRoundedCorners(ColorAxis* a, int r1, int r2, int r3, int r4) {
    if (!a) return;
    a->setRoundedCorners(r1, r2, r3, r4);
}
PLOTWR_API int CColorAxis_getBoxWidth(ColorAxis* a) {
    if (!a) return {};
    return PLOTWR_GUARD(0, a->getBoxWidth());
}
PLOTWR_API int CColorAxis_getBoxHeight(ColorAxis* a) {
    if (!a) return {};
    return PLOTWR_GUARD(0, a->getBoxHeight());
}
PLOTWR_API int CColorAxis_getColor(ColorAxis* a, double value) {
    if (!a) return {};
    return a->getColor(value);
}
// Hosts should use this cast rather than reinterpret the pointer, since only the compiler knows
// where the base part lies.
PLOTWR_API Axis* ColorAxis2Axis(ColorAxis* a) { return a; }
