// CPolarChart_* functions and the PolarChart2BaseChart cast.
#include "api/c_guard.h"
#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "plotwr.h"
#include "polar/polar_area_layer.h"
#include "polar/polar_chart.h"
#include "polar/polar_line_layer.h"
#include "polar/polar_spline_area_layer.h"
#include "polar/polar_spline_line_layer.h"
#include "polar/polar_vector_layer.h"

// Carries a polar chart across the C boundary. CPolarChart_create gives the handle, the setters
// shape the plot area and grid, and the add functions turn raw arrays into DoubleArray values and
// return a pointer to the layer the chart hands back. Creation and the add calls run inside the
// guard with a typed null as fallback, while the setters and getters call the chart directly. A
// null handle is harmless to the wrappers: it yields nothing, null or 0, according to the return
// type.
PLOTWR_API PolarChart* CPolarChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return PLOTWR_GUARD(static_cast<PolarChart*>(nullptr),
                        PolarChart::create(width, height, bgColor, edgeColor, raisedEffect));
}
// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseChart* PolarChart2BaseChart(PolarChart* c) { return c; }
PLOTWR_API void CPolarChart_setPlotArea(PolarChart* c, int x, int y, int r, int bgColor, int edgeColor,
                                        int edgeWidth) {
    if (c) c->setPlotArea(x, y, r, bgColor, edgeColor, edgeWidth);
}
PLOTWR_API void CPolarChart_setPlotAreaBg(PolarChart* c, int bgColor, int altBgColor, bool altRings) {
    if (c) c->setPlotAreaBg(bgColor, altBgColor, altRings);
}
PLOTWR_API void CPolarChart_setGridColor(PolarChart* c, int spokeColor, int spokeWidth, int circleGridColor,
                                         int circleGridWidth) {
    // Colour and width alternate: spoke colour, spoke width, circle colour, circle width. They are
    // all ints, so the compiler does not notice a swapped pair.
    if (c) c->setGridColor(spokeColor, spokeWidth, circleGridColor, circleGridWidth);
}
PLOTWR_API void CPolarChart_setGridStyle(PolarChart* c, bool polygonGrid, bool gridOnTop) {
    if (c) c->setGridStyle(polygonGrid, gridOnTop);
}
PLOTWR_API void CPolarChart_setStartAngle(PolarChart* c, double startAngle, bool clockwise) {
    if (c) c->setStartAngle(startAngle, clockwise);
}
// The axis pointer comes from the chart, so the caller configures that object rather than one
// created here.
PLOTWR_API AngularAxis* CPolarChart_angularAxis(PolarChart* c) { return c ? c->angularAxis() : nullptr; }
PLOTWR_API Axis* CPolarChart_radialAxis(PolarChart* c) { return c ? c->radialAxis() : nullptr; }
// The radius comes before the angle, here and in CPolarChart_getYCoor. A null chart gives 0, which
// looks the same as a computed 0.
PLOTWR_API int CPolarChart_getXCoor(PolarChart* c, double r, double a) { return c ? c->getXCoor(r, a) : 0; }
PLOTWR_API int CPolarChart_getYCoor(PolarChart* c, double r, double a) { return c ? c->getYCoor(r, a) : 0; }
PLOTWR_API PolarAreaLayer* CPolarChart_addAreaLayer(PolarChart* c, const double* data, int count, int color,
                                                    const char* name) {
    // The test stands outside the guard, so a null chart is never dereferenced and the arrays are
    // not wrapped.
    if (!c) return nullptr;
    return PLOTWR_GUARD(static_cast<PolarAreaLayer*>(nullptr), c->addAreaLayer(DoubleArray(data, count), color, name));
}
PLOTWR_API PolarLineLayer* CPolarChart_addLineLayer(PolarChart* c, const double* data, int count, int color,
                                                    const char* name) {
    if (!c) return nullptr;
    return PLOTWR_GUARD(static_cast<PolarLineLayer*>(nullptr), c->addLineLayer(DoubleArray(data, count), color, name));
}
PLOTWR_API PolarSplineLineLayer* CPolarChart_addSplineLineLayer(PolarChart* c, const double* data, int count,
                                                                int color, const char* name) {
    if (!c) return nullptr;
    // The fallback must name the exact layer type that the function returns, so a copied wrapper
    // needs this cast changed along with the member call.
    return PLOTWR_GUARD(static_cast<PolarSplineLineLayer*>(nullptr),
                        c->addSplineLineLayer(DoubleArray(data, count), color, name));
}
PLOTWR_API PolarSplineAreaLayer* CPolarChart_addSplineAreaLayer(PolarChart* c, const double* data, int count,
                                                                int color, const char* name) {
    if (!c) return nullptr;
    return PLOTWR_GUARD(static_cast<PolarSplineAreaLayer*>(nullptr),
                        c->addSplineAreaLayer(DoubleArray(data, count), color, name));
}
PLOTWR_API PolarVectorLayer* CPolarChart_addVectorLayer(PolarChart* c, const double* rData, int rCount,
                                                        const double* aData, int aCount, const double* lengths,
                                                        int lengthCount, const double* directions,
                                                        int directionCount, int lengthScale, int color,
                                                        const char* name) {
    if (!c) return nullptr;
    // Four pointer and count pairs become four arrays, in the order radii, angles, lengths,
    // directions. The counts stay independent: 5 radii with 1 length arrive as arrays of 5 and 1,
    // and nothing here compares them.
    return PLOTWR_GUARD(static_cast<PolarVectorLayer*>(nullptr),
                        c->addVectorLayer(DoubleArray(rData, rCount), DoubleArray(aData, aCount),
                                          DoubleArray(lengths, lengthCount), DoubleArray(directions, directionCount),
                                          lengthScale, color, name));
}
