// CXYChart_* functions and the XYChart2BaseChart cast.
#include "api/c_guard.h"
#include "axis/axis.h"
#include "plotwr.h"
#include "xy/area_layer.h"
#include "xy/contour_layer.h"
#include "xy/inter_line_layer.h"
#include "xy/layer.h"
#include "xy/line_layer.h"
#include "xy/plot_area.h"
#include "xy/trend_layer.h"
#include "xy/spline_layer.h"
#include "xy/step_line_layer.h"
#include "xy/vector_layer.h"
#include "xy/xy_chart.h"

// Plain C entry points that create an XY chart and forward to its methods for axes, coordinates,
// plot area and layers. The functions that add layers from data wrap raw pointers and counts as
// array objects and return the new layer, which is then changed through that layer's own
// functions. Apart from creation and the base conversion, each function tests the chart first and
// returns null, zero or nothing when it is null. Calls that add or lay out parts run in a guard,
// while plain getters and switches are called directly and must not throw.
PLOTWR_API XYChart* CXYChart_create(int width, int height, int bgColor, int edgeColor,
                                    int raisedEffect) {
    return PLOTWR_GUARD(static_cast<XYChart*>(nullptr),
                        XYChart::create(width, height, bgColor, edgeColor, raisedEffect));
}
// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseChart* XYChart2BaseChart(XYChart* c) { return c; }
// This runs in the guard, unlike the axis getters that follow, so null means a null chart, a
// caught exception or a null from the method itself.
PLOTWR_API Axis* CXYChart_addAxis(XYChart* c, int alignment, int offset) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<Axis*>(nullptr), c->addAxis(alignment, offset));
}
PLOTWR_API Axis* CXYChart_xAxis(XYChart* c) {
    if (!c) return {};
    return c->xAxis();
}
PLOTWR_API Axis* CXYChart_xAxis2(XYChart* c) {
    if (!c) return {};
    return c->xAxis2();
}
PLOTWR_API Axis* CXYChart_yAxis(XYChart* c) {
    if (!c) return {};
    return c->yAxis();
}
PLOTWR_API Axis* CXYChart_yAxis2(XYChart* c) {
    if (!c) return {};
    return c->yAxis2();
}
// An exception ends in the guard, and the void result gives the caller no sign of it.
PLOTWR_API void CXYChart_syncYAxis(XYChart* c, double slope, double intercept) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->syncYAxis(slope, intercept));
}
PLOTWR_API void CXYChart_setYAxisOnRight(XYChart* c, bool onRight) {
    if (!c) return;
    c->setYAxisOnRight(onRight);
}
PLOTWR_API void CXYChart_setXAxisOnTop(XYChart* c, bool onTop) {
    if (!c) return;
    c->setXAxisOnTop(onTop);
}
PLOTWR_API void CXYChart_swapXY(XYChart* c, bool swap) {
    if (!c) return;
    c->swapXY(swap);
}
PLOTWR_API void CXYChart_setAxisAtOrigin(XYChart* c, int originMode, int symmetryMode) {
    if (!c) return;
    c->setAxisAtOrigin(originMode, symmetryMode);
}
// The result is a whole number, so the conversion does not round-trip exactly: passing it to
// CXYChart_getXValue need not give x back. A null chart gives 0, which can also be a real
// coordinate.
PLOTWR_API int CXYChart_getXCoor(XYChart* c, double x) {
    if (!c) return {};
    return c->getXCoor(x);
}
// The axis is passed on untested, so a null one reaches the method. CXYChart_getYValue and
// CXYChart_yZoneColor treat it the same way.
PLOTWR_API int CXYChart_getYCoor(XYChart* c, double y, const Axis* axis) {
    if (!c) return {};
    return c->getYCoor(y, axis);
}
// A null chart gives 0.0 here, not the NoValue that the trend layer getters use for an exception.
PLOTWR_API double CXYChart_getXValue(XYChart* c, int xCoor) {
    if (!c) return {};
    return c->getXValue(xCoor);
}
PLOTWR_API double CXYChart_getYValue(XYChart* c, int yCoor, const Axis* axis) {
    if (!c) return {};
    return c->getYValue(yCoor, axis);
}
PLOTWR_API int CXYChart_xZoneColor(XYChart* c, double threshold, int colorBelow, int colorAbove) {
    if (!c) return {};
    // A caught exception gives colorBelow, so the caller still gets a color it supplied, while a
    // null chart gives 0. With colorBelow 5 and colorAbove 9, an exception returns 5 and a null
    // chart returns 0.
    return PLOTWR_GUARD(colorBelow, c->xZoneColor(threshold, colorBelow, colorAbove));
}
PLOTWR_API int CXYChart_yZoneColor(XYChart* c, double threshold, int colorBelow, int colorAbove,
                                   const Axis* axis) {
    if (!c) return {};
    return PLOTWR_GUARD(colorBelow, c->yZoneColor(threshold, colorBelow, colorAbove, axis));
}
// The two background colors and the edge color come before the grid colors, and the horizontal
// grid comes before the vertical. These five are ints, so a swapped pair would still compile.
PLOTWR_API PlotArea* CXYChart_setPlotArea(XYChart* c, int x, int y, int width, int height,
                                          int bgColor, int altBgColor, int edgeColor,
                                          int hGridColor, int vGridColor) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<PlotArea*>(nullptr),
                        c->setPlotArea(x, y, width, height, bgColor, altBgColor, edgeColor,
                                       hGridColor, vGridColor));
}
PLOTWR_API PlotArea* CXYChart_getPlotArea(XYChart* c) {
    if (!c) return {};
    return c->getPlotArea();
}
PLOTWR_API void CXYChart_setClipping(XYChart* c, int margin) {
    if (!c) return;
    c->setClipping(margin);
}
PLOTWR_API void CXYChart_setTrimData(XYChart* c, int startIndex, int length) {
    if (!c) return;
    c->setTrimData(startIndex, length);
}
// The index goes on without a check against CXYChart_getLayerCount, and the same is true of
// CXYChart_getLayerByZ.
PLOTWR_API Layer* CXYChart_getLayer(XYChart* c, int i) {
    if (!c) return {};
    return c->getLayer(i);
}
PLOTWR_API Layer* CXYChart_getLayerByZ(XYChart* c, int i) {
    if (!c) return {};
    return c->getLayerByZ(i);
}
// A null chart counts as having 0 layers, so a loop bounded by this count makes no pass.
PLOTWR_API int CXYChart_getLayerCount(XYChart* c) {
    if (!c) return {};
    return c->getLayerCount();
}
// The coordinate is a double here but an int in CXYChart_getXValue, so a fraction survives only in
// this call: 10.7 arrives as 10.7 here and as 10 there.
PLOTWR_API double CXYChart_getNearestXValue(XYChart* c, double xCoor) {
    if (!c) return {};
    return c->getNearestXValue(xCoor);
}
PLOTWR_API void CXYChart_layoutAxes(XYChart* c) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->layoutAxes());
}
// The first four numbers are edge positions, not the position and size that CXYChart_setPlotArea
// takes; the last two are lower bounds on the size.
PLOTWR_API void CXYChart_packPlotArea(XYChart* c, int leftX, int topY, int rightX, int bottomY,
                                      int minWidth, int minHeight) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->packPlotArea(leftX, topY, rightX, bottomY, minWidth, minHeight));
}

// This form takes no data, only the combine method and the depth. The line and area functions with
// a 2 follow suit, but in CXYChart_addTrendLayer2 the 2 marks a form with separate x values.
PLOTWR_API BarLayer* CXYChart_addBarLayer2(XYChart* c, int dataCombineMethod, int depth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<BarLayer*>(nullptr), c->addBarLayer2(dataCombineMethod, depth));
}
PLOTWR_API BarLayer* CXYChart_addBarLayer(XYChart* c, const double* data, int count, int color, const char* name,
                                          int depth) {
    if (!c) return {};
    // The array is built inside the guard, so an exception from building it is caught along with
    // one from the method.
    return PLOTWR_GUARD(static_cast<BarLayer*>(nullptr), c->addBarLayer(DoubleArray(data, count), color, name, depth));
}
// Three arrays come with three counts that are not compared here: 4 values, 2 colors and no names
// reach the method as 4, 2 and 0. The names are an array of string pointers, so nameCount counts
// strings, not characters.
PLOTWR_API BarLayer* CXYChart_addBarLayer3(XYChart* c, const double* data, int count, const int* colors,
                                           int colorCount, const char* const* names, int nameCount, int depth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<BarLayer*>(nullptr),
                        c->addBarLayer3(DoubleArray(data, count), IntArray(colors, colorCount),
                                        StringArray(names, nameCount), depth));
}

PLOTWR_API LineLayer* CXYChart_addLineLayer2(XYChart* c, int dataCombineMethod, int depth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<LineLayer*>(nullptr), c->addLineLayer2(dataCombineMethod, depth));
}
PLOTWR_API LineLayer* CXYChart_addLineLayer(XYChart* c, const double* data, int count, int color,
                                            const char* name, int depth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<LineLayer*>(nullptr),
                        c->addLineLayer(DoubleArray(data, count), color, name, depth));
}
// The result is a LineLayer, so functions that accept the result of CXYChart_addLineLayer accept
// this one too. Unlike that call, it has no depth argument.
PLOTWR_API LineLayer* CXYChart_addScatterLayer(XYChart* c, const double* xData, int xCount,
                                               const double* yData, int yCount, const char* name,
                                               int symbol, int symbolSize, int fillColor, int edgeColor) {
    if (!c) return {};
    // The plain int of the C interface is converted to SymbolType explicitly, with no range test
    // here.
    return PLOTWR_GUARD(static_cast<LineLayer*>(nullptr),
                        c->addScatterLayer(DoubleArray(xData, xCount), DoubleArray(yData, yCount), name,
                                           SymbolType(symbol), symbolSize, fillColor, edgeColor));
}
// The two lines can come from CTrendLayer_getLine, for example. They are not tested, so a null
// line reaches the method, though inside the guard.
PLOTWR_API InterLineLayer* CXYChart_addInterLineLayer(XYChart* c, LineObj* line1, LineObj* line2,
                                                      int color1, int color2) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<InterLineLayer*>(nullptr),
                        c->addInterLineLayer(line1, line2, color1, color2));
}
PLOTWR_API TrendLayer* CXYChart_addTrendLayer(XYChart* c, const double* data, int count, int color,
                                              const char* name, int depth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<TrendLayer*>(nullptr),
                        c->addTrendLayer(DoubleArray(data, count), color, name, depth));
}
// The x and y values have separate counts, passed on as given: 3 and 5 stay 3 and 5, and any rule
// for unequal lengths is left to the method.
PLOTWR_API TrendLayer* CXYChart_addTrendLayer2(XYChart* c, const double* xData, int xCount, const double* yData,
                                               int yCount, int color, const char* name, int depth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<TrendLayer*>(nullptr),
                        c->addTrendLayer2(DoubleArray(xData, xCount), DoubleArray(yData, yCount), color, name,
                                          depth));
}
// To use the result as a LineLayer, convert it with SplineLayer2LineLayer; a raw pointer cast
// would miss the shift to the virtual base. There is no depth argument, unlike in
// CXYChart_addLineLayer.
PLOTWR_API SplineLayer* CXYChart_addSplineLayer(XYChart* c, const double* data, int count, int color,
                                                const char* name) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<SplineLayer*>(nullptr), c->addSplineLayer(DoubleArray(data, count), color, name));
}
// The result needs StepLineLayer2LineLayer before it can be used as a LineLayer, for the same
// reason as a spline layer.
PLOTWR_API StepLineLayer* CXYChart_addStepLineLayer(XYChart* c, const double* data, int count, int color,
                                                    const char* name) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<StepLineLayer*>(nullptr),
                        c->addStepLineLayer(DoubleArray(data, count), color, name));
}
// Each of the four arrays is followed by its own count. The lengths, directions and lengthScale
// keep the order of CVectorLayer_setVector, which takes the same three for an existing layer.
PLOTWR_API VectorLayer* CXYChart_addVectorLayer(XYChart* c, const double* xData, int xCount,
                                                const double* yData, int yCount, const double* lengths,
                                                int lengthCount, const double* directions,
                                                int directionCount, int lengthScale, int color,
                                                const char* name) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<VectorLayer*>(nullptr),
                        c->addVectorLayer(DoubleArray(xData, xCount), DoubleArray(yData, yCount),
                                          DoubleArray(lengths, lengthCount),
                                          DoubleArray(directions, directionCount), lengthScale, color,
                                          name));
}

PLOTWR_API AreaLayer* CXYChart_addAreaLayer2(XYChart* c, int dataCombineMethod, int depth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<AreaLayer*>(nullptr), c->addAreaLayer2(dataCombineMethod, depth));
}
PLOTWR_API AreaLayer* CXYChart_addAreaLayer(XYChart* c, const double* data, int count, int color,
                                            const char* name, int depth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<AreaLayer*>(nullptr),
                        c->addAreaLayer(DoubleArray(data, count), color, name, depth));
}
// The arrays come in the order x, y, z, as in CSurfaceChart_setData. The z count is passed on by
// itself and is not checked here against the other two.
PLOTWR_API ContourLayer* CXYChart_addContourLayer(XYChart* c, const double* xData, int xCount,
                                                  const double* yData, int yCount, const double* zData,
                                                  int zCount) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<ContourLayer*>(nullptr),
                        c->addContourLayer(DoubleArray(xData, xCount), DoubleArray(yData, yCount),
                                           DoubleArray(zData, zCount)));
}
