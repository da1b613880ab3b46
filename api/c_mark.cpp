// CMark_* functions and the Mark2TextBox cast.
#include "api/c_guard.h"
#include "axis/mark.h"
#include "plotwr.h"

// Lets C code work on a Mark through plain functions that hand their arguments straight to the
// object; a null handle turns a setter into a no-op.
PLOTWR_API void CMark_setValue(Mark* m, double value) {
    if (!m) return;
    m->setValue(value);
}
PLOTWR_API void CMark_setMarkColor(Mark* m, int lineColor, int textColor, int tickColor) {
    if (!m) return;
    m->setMarkColor(lineColor, textColor, tickColor);
}
PLOTWR_API void CMark_setLineWidth(Mark* m, int width) {
    if (!m) return;
    m->setLineWidth(width);
}
PLOTWR_API void CMark_setDrawOnTop(Mark* m, bool onTop) {
    if (!m) return;
    m->setDrawOnTop(onTop);
}
PLOTWR_API LineObj* CMark_getLine(Mark* m) {
    // For a pointer return type, {} is null.
    if (!m) return {};
    return m->getLine();
}
PLOTWR_API TextBox* Mark2TextBox(Mark* m) { return m; }
