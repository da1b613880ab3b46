// CContourLayer_* functions and the ContourLayer2Layer cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/contour_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API Layer* ContourLayer2Layer(ContourLayer* l) { return l; }
PLOTWR_API void CContourLayer_setZData(ContourLayer* l, const double* zData, int zCount) {
    if (!l) return;
    // The count is the number of doubles at zData. Nothing here compares it with the size of a
    // grid, so any such check is up to the layer.
    PLOTWR_GUARD_VOID(l->setZData(DoubleArray(zData, zCount)));
}
PLOTWR_API void CContourLayer_setZBounds(ContourLayer* l, double zMin, double zMax) {
    if (!l) return;
    // The bounds go on in the order given; this function neither sorts nor compares them.
    l->setZBounds(zMin, zMax);
}
PLOTWR_API void CContourLayer_setSmoothInterpolation(ContourLayer* l, bool smooth) {
    if (!l) return;
    l->setSmoothInterpolation(smooth);
}
PLOTWR_API void CContourLayer_setContourColor(ContourLayer* l, int contourColor, int minorContourColor) {
    if (!l) return;
    l->setContourColor(contourColor, minorContourColor);
}
PLOTWR_API void CContourLayer_setContourWidth(ContourLayer* l, int contourWidth, int minorContourWidth) {
    if (!l) return;
    // Main value first, minor value second, as in setContourColor. Both are ints, so swapping them
    // would still compile.
    l->setContourWidth(contourWidth, minorContourWidth);
}
PLOTWR_API void CContourLayer_setExactContour(ContourLayer* l, bool contour, bool markContour) {
    if (!l) return;
    l->setExactContour(contour, markContour);
}
PLOTWR_API ColorAxis* CContourLayer_setColorAxis(ContourLayer* l, int x, int y, int alignment, int length,
                                                 int orientation) {
    if (!l) return {};
    // This call has no guard, so setColorAxis must report failure by its return value and not by
    // throwing.
    return l->setColorAxis(x, y, alignment, length, orientation);
}
PLOTWR_API ColorAxis* CContourLayer_colorAxis(ContourLayer* l) {
    if (!l) return {};
    // Takes no placement arguments, so a caller can get at the axis without giving a position
    // again.
    return l->colorAxis();
}
