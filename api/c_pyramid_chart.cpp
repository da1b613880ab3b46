// CPyramidChart_* functions and the PyramidChart2BaseChart cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "pyramid/pyramid_chart.h"

// Opens the pyramid chart to C callers. CPyramidChart_create returns the handle, and the later
// functions test it, then run the matching member inside the guard, so the simple setters follow
// the same path as the calls that take arrays or text. Size, view, shading and label settings are
// stored by the chart, not here. CPyramidChart_getLayer gives access to one layer, whose own
// wrappers accept a similar set of label, gap and border settings.
PLOTWR_API PyramidChart* CPyramidChart_create(int width, int height, int bgColor, int edgeColor,
                                              int raisedEffect) {
    // Even the factory runs inside the guard, with a null of the chart's own type as fallback.
    return PLOTWR_GUARD(static_cast<PyramidChart*>(nullptr),
                        PyramidChart::create(width, height, bgColor, edgeColor, raisedEffect));
}
PLOTWR_API void CPyramidChart_setPyramidSize(PyramidChart* c, int centerX, int centerY, int radius, int height) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setPyramidSize(centerX, centerY, radius, height));
}
PLOTWR_API void CPyramidChart_setConeSize(PyramidChart* c, int centerX, int centerY, int radius, int height) {
    if (!c) return;
    // Takes the same four ints as CPyramidChart_setPyramidSize; only the member called differs,
    // which is easy to miss when editing one of the pair.
    PLOTWR_GUARD_VOID(c->setConeSize(centerX, centerY, radius, height));
}
// The tube sizes are doubles while the other sizes are ints. A tubeRadius of 0.2 arrives intact,
// but 0.2 passed as radius is cut to 0 by the conversion.
PLOTWR_API void CPyramidChart_setFunnelSize(PyramidChart* c, int centerX, int centerY, int radius, int height,
                                            double tubeRadius, double tubeHeight) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setFunnelSize(centerX, centerY, radius, height, tubeRadius, tubeHeight));
}
PLOTWR_API void CPyramidChart_setData(PyramidChart* c, const double* values, int valueCount,
                                      const char* const* labels, int labelCount) {
    if (!c) return;
    // Each pointer is paired with its own count before the call. Giving one array the other's
    // count would make its length wrong.
    PLOTWR_GUARD_VOID(c->setData(DoubleArray(values, valueCount), StringArray(labels, labelCount)));
}
PLOTWR_API TextBox* CPyramidChart_setCenterLabel(PyramidChart* c, const char* labelTemplate, const char* font,
                                                 double fontSize, int fontColor) {
    if (!c) return {};
    // The returned box may be null, for a null chart or as the fallback, so check it before use.
    // The right and left label functions behave the same way.
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), c->setCenterLabel(labelTemplate, font, fontSize, fontColor));
}
PLOTWR_API TextBox* CPyramidChart_setRightLabel(PyramidChart* c, const char* labelTemplate, const char* font,
                                                double fontSize, int fontColor) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), c->setRightLabel(labelTemplate, font, fontSize, fontColor));
}
PLOTWR_API TextBox* CPyramidChart_setLeftLabel(PyramidChart* c, const char* labelTemplate, const char* font,
                                               double fontSize, int fontColor) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), c->setLeftLabel(labelTemplate, font, fontSize, fontColor));
}
PLOTWR_API void CPyramidChart_setJoinLineGap(PyramidChart* c, int gap1, int gap2, int gap3) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setJoinLineGap(gap1, gap2, gap3));
}
PLOTWR_API void CPyramidChart_setPyramidSides(PyramidChart* c, int sides) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setPyramidSides(sides));
}
PLOTWR_API void CPyramidChart_setViewAngle(PyramidChart* c, double elevation, double rotation, double twist) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setViewAngle(elevation, rotation, twist));
}
// The end value comes before the start value, here and in the member call. Passing 0.2, 0.8 means
// end 0.2 and start 0.8.
PLOTWR_API void CPyramidChart_setGradientShading(PyramidChart* c, double end, double start) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setGradientShading(end, start));
}
PLOTWR_API void CPyramidChart_setLighting(PyramidChart* c, double ambient, double diffuse, double specular,
                                          double shininess) {
    if (!c) return;
    // Four doubles in a row depend on position alone: ambient, diffuse, specular, shininess.
    PLOTWR_GUARD_VOID(c->setLighting(ambient, diffuse, specular, shininess));
}
PLOTWR_API void CPyramidChart_setJoinLine(PyramidChart* c, int color, int width) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setJoinLine(color, width));
}
// The gap is a double, so 0.5 reaches the chart whole. The gaps of CPyramidChart_setJoinLineGap
// are ints and would lose the fraction.
PLOTWR_API void CPyramidChart_setLayerGap(PyramidChart* c, double gap) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setLayerGap(gap));
}
PLOTWR_API void CPyramidChart_setLayerBorder(PyramidChart* c, int color, int width) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setLayerBorder(color, width));
}
PLOTWR_API PyramidLayer* CPyramidChart_getLayer(PyramidChart* c, int index) {
    if (!c) return {};
    // index is not checked here. Null comes back for a null chart or as the fallback, and the
    // CPyramidLayer functions accept such a null.
    return PLOTWR_GUARD(static_cast<PyramidLayer*>(nullptr), c->getLayer(index));
}
// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseChart* PyramidChart2BaseChart(PyramidChart* c) { return c; }
