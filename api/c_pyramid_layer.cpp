// CPyramidLayer_* functions.
#include "api/c_guard.h"
#include "chart/text_box.h"
#include "plotwr.h"
#include "pyramid/pyramid_layer.h"

// Adjusts a single pyramid layer from C, using the pointer that CPyramidChart_getLayer returns.
// Each function tests the layer and then calls the member inside the guard. The label functions
// return a text box for further styling, and the other settings return nothing.
PLOTWR_API TextBox* CPyramidLayer_setCenterLabel(PyramidLayer* l, const char* labelTemplate, const char* font,
                                                 double fontSize, int fontColor) {
    if (!l) return {};
    // The fallback equals the null returned for a missing layer, so one null check by the caller
    // covers both cases.
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), l->setCenterLabel(labelTemplate, font, fontSize, fontColor));
}
PLOTWR_API TextBox* CPyramidLayer_setRightLabel(PyramidLayer* l, const char* labelTemplate, const char* font,
                                                double fontSize, int fontColor) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), l->setRightLabel(labelTemplate, font, fontSize, fontColor));
}
PLOTWR_API TextBox* CPyramidLayer_setLeftLabel(PyramidLayer* l, const char* labelTemplate, const char* font,
                                               double fontSize, int fontColor) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), l->setLeftLabel(labelTemplate, font, fontSize, fontColor));
}
PLOTWR_API void CPyramidLayer_setColor(PyramidLayer* l, int color) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setColor(color));
}
PLOTWR_API void CPyramidLayer_setJoinLine(PyramidLayer* l, int color, int width) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setJoinLine(color, width));
}
PLOTWR_API void CPyramidLayer_setJoinLineGap(PyramidLayer* l, int gap1, int gap2, int gap3) {
    if (!l) return;
    // The three gaps are ints passed by position; their order must match that of the chart-wide
    // call.
    PLOTWR_GUARD_VOID(l->setJoinLineGap(gap1, gap2, gap3));
}
PLOTWR_API void CPyramidLayer_setLayerGap(PyramidLayer* l, double gap) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setLayerGap(gap));
}
// Colour comes first, then width, as in CPyramidLayer_setJoinLine.
PLOTWR_API void CPyramidLayer_setLayerBorder(PyramidLayer* l, int color, int width) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setLayerBorder(color, width));
}
