// CBox_* functions and the Box2DrawObj cast.
#include "api/c_guard.h"
#include "chart/box.h"
#include "plotwr.h"

// Gives C callers access to a box they already hold: each C-prefixed function tests the pointer
// and then makes one call on the object. The setters call straight through, while the getters run
// under the guard and fall back to 0 or, for the image coordinates, to null.
PLOTWR_API void CBox_setPos(Box* b, int x, int y) {
    if (!b) return;
    b->setPos(x, y);
}
PLOTWR_API void CBox_setSize(Box* b, int w, int h) {
    if (!b) return;
    b->setSize(w, h);
}
PLOTWR_API void CBox_setBackground(Box* b, int color, int edgeColor, int raisedEffect) {
    if (!b) return;
    b->setBackground(color, edgeColor, raisedEffect);
}
PLOTWR_API void CBox_setRoundedCorners(Box* b, int r1, int r2, int r3, int r4) {
    if (!b) return;
    b->setRoundedCorners(r1, r2, r3, r4);
}
PLOTWR_API int CBox_getLeftX(Box* b) {
    if (!b) return {};
    return PLOTWR_GUARD(0, b->getLeftX());
}
PLOTWR_API int CBox_getTopY(Box* b) {
    if (!b) return {};
    return PLOTWR_GUARD(0, b->getTopY());
}
PLOTWR_API int CBox_getWidth(Box* b) {
    if (!b) return {};
    return PLOTWR_GUARD(0, b->getWidth());
}
PLOTWR_API int CBox_getHeight(Box* b) {
    if (!b) return {};
    return PLOTWR_GUARD(0, b->getHeight());
}
PLOTWR_API const char* CBox_getImageCoor(Box* b, int offsetX, int offsetY) {
    if (!b) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), b->getImageCoor(offsetX, offsetY));
}
// The implicit conversion lets the compiler make any address adjustment the base needs, and null
// converts to null.
PLOTWR_API DrawObj* Box2DrawObj(Box* b) { return b; }
