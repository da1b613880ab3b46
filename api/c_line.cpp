// CLine_* functions and the Line2DrawObj cast.
#include "chart/line.h"
#include "plotwr.h"

// Sets the position, colour and width of a line through its handle, ignoring a null one.
PLOTWR_API void CLine_setPos(Line* l, int x1, int y1, int x2, int y2) {
    if (!l) return;
    l->setPos(x1, y1, x2, y2);
}
PLOTWR_API void CLine_setColor(Line* l, int color) {
    if (!l) return;
    l->setColor(color);
}
PLOTWR_API void CLine_setWidth(Line* l, int width) {
    if (!l) return;
    l->setWidth(width);
}
// Implicit conversion to the base: nothing is created, and null stays null.
PLOTWR_API DrawObj* Line2DrawObj(Line* l) { return l; }
