// CSurfaceChart_* functions and the SurfaceChart2ThreeDChart cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "threed/surface_chart.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API ThreeDChart* SurfaceChart2ThreeDChart(SurfaceChart* c) { return c; }
// There is no object to test yet, so null from here means that creation threw or itself gave null.
// The other CSurfaceChart_ functions accept that null and do nothing.
PLOTWR_API SurfaceChart* CSurfaceChart_create(int width, int height, int bgColor, int edgeColor,
                                              int raisedEffect) {
    // The cast gives the fallback the same pointer type as the create call; a bare nullptr has a
    // type of its own.
    return PLOTWR_GUARD(static_cast<SurfaceChart*>(nullptr),
                        SurfaceChart::create(width, height, bgColor, edgeColor, raisedEffect));
}
PLOTWR_API void CSurfaceChart_setData(SurfaceChart* c, const double* xData, int xCount, const double* yData,
                                      int yCount, const double* zData, int zCount) {
    if (!c) return;
    // Each pointer is paired with its own count, and the counts are not compared here: with xCount
    // 3, yCount 2 and zCount 6 the method receives arrays of 3, 2 and 6. The arrays are built
    // inside the guarded call, so an exception while building them is caught too.
    PLOTWR_GUARD_VOID(c->setData(DoubleArray(xData, xCount), DoubleArray(yData, yCount), DoubleArray(zData, zCount)));
}
PLOTWR_API void CSurfaceChart_setInterpolation(SurfaceChart* c, int xSamples, int ySamples, bool isSmooth) {
    if (!c) return;
    c->setInterpolation(xSamples, ySamples, isSmooth);
}
PLOTWR_API void CSurfaceChart_setLighting(SurfaceChart* c, double ambient, double diffuse, double specular,
                                          double shininess) {
    if (!c) return;
    c->setLighting(ambient, diffuse, specular, shininess);
}
PLOTWR_API void CSurfaceChart_setShadingMode(SurfaceChart* c, int shadingMode, int wireWidth) {
    if (!c) return;
    c->setShadingMode(shadingMode, wireWidth);
}
// Both major colors come before both minor ones. The four are ints, so a swapped pair would still
// compile.
PLOTWR_API void CSurfaceChart_setSurfaceAxisGrid(SurfaceChart* c, int majorXGridColor, int majorYGridColor,
                                                 int minorXGridColor, int minorYGridColor) {
    if (!c) return;
    c->setSurfaceAxisGrid(majorXGridColor, majorYGridColor, minorXGridColor, minorYGridColor);
}
PLOTWR_API void CSurfaceChart_setSurfaceDataGrid(SurfaceChart* c, int xDataGridColor, int yDataGridColor) {
    if (!c) return;
    c->setSurfaceDataGrid(xDataGridColor, yDataGridColor);
}
PLOTWR_API void CSurfaceChart_setContourColor(SurfaceChart* c, int contourColor, int minorContourColor) {
    if (!c) return;
    c->setContourColor(contourColor, minorContourColor);
}
PLOTWR_API void CSurfaceChart_setBackSideBrightness(SurfaceChart* c, double brightness) {
    if (!c) return;
    c->setBackSideBrightness(brightness);
}
PLOTWR_API void CSurfaceChart_setBackSideColor(SurfaceChart* c, int color) {
    if (!c) return;
    c->setBackSideColor(color);
}
// The four values have the same order as in CSurfaceChart_setLighting, and being doubles they can
// be swapped without a compile error.
PLOTWR_API void CSurfaceChart_setBackSideLighting(SurfaceChart* c, double ambient, double diffuse,
                                                  double specular, double shininess) {
    if (!c) return;
    c->setBackSideLighting(ambient, diffuse, specular, shininess);
}
