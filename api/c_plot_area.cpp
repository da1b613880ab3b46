// CPlotArea_* functions.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/plot_area.h"

// Makes the plot area's background, grid and geometry reachable from C. Setters pass colours,
// widths and object pointers on unchanged, and getters return the area's own int. The null test on
// the handle comes first in each function, so a null area means no effect for a setter and 0 for a
// getter. Only the two background calls that go through the guard differ from this direct path.
PLOTWR_API void CPlotArea_setBackground2(PlotArea* p, const char* image, int alignment) {
    if (!p) return;
    PLOTWR_GUARD_VOID(p->setBackground2(image, alignment));
}
PLOTWR_API void CPlotArea_setBackground(PlotArea* p, int color, int altBgColor, int edgeColor) {
    if (!p) return;
    p->setBackground(color, altBgColor, edgeColor);
}
PLOTWR_API void CPlotArea_set4QBgColor(PlotArea* p, int q1Color, int q2Color, int q3Color,
                                       int q4Color, int edgeColor) {
    if (!p) return;
    PLOTWR_GUARD_VOID(p->set4QBgColor(q1Color, q2Color, q3Color, q4Color, edgeColor));
}
PLOTWR_API void CPlotArea_setAltBgColor(PlotArea* p, bool horizontal, int color1, int color2,
                                        int edgeColor) {
    if (!p) return;
    // The flag comes before the colours. As bool converts to int and back without a cast, a
    // misplaced argument still compiles.
    p->setAltBgColor(horizontal, color1, color2, edgeColor);
}
PLOTWR_API void CPlotArea_setGridColor(PlotArea* p, int hGridColor, int vGridColor,
                                       int minorHGridColor, int minorVGridColor) {
    if (!p) return;
    p->setGridColor(hGridColor, vGridColor, minorHGridColor, minorVGridColor);
}
PLOTWR_API void CPlotArea_setGridWidth(PlotArea* p, int hGridWidth, int vGridWidth,
                                       int minorHGridWidth, int minorVGridWidth) {
    if (!p) return;
    p->setGridWidth(hGridWidth, vGridWidth, minorHGridWidth, minorVGridWidth);
}
PLOTWR_API void CPlotArea_setGridAxis(PlotArea* p, const Axis* xGridAxis, const Axis* yGridAxis) {
    if (!p) return;
    // Only p is tested for null; the two axis pointers go to the area as they are, x first.
    p->setGridAxis(xGridAxis, yGridAxis);
}
PLOTWR_API void CPlotArea_moveGridBefore(PlotArea* p, Layer* layer) {
    if (!p) return;
    p->moveGridBefore(layer);
}
PLOTWR_API int CPlotArea_getLeftX(PlotArea* p) {
    // For an int, {} is 0. The other getters do the same, so a caller that must tell a null area
    // from a real 0 has to test the handle itself.
    if (!p) return {};
    return p->getLeftX();
}
PLOTWR_API int CPlotArea_getTopY(PlotArea* p) {
    if (!p) return {};
    return p->getTopY();
}
PLOTWR_API int CPlotArea_getWidth(PlotArea* p) {
    if (!p) return {};
    return p->getWidth();
}
PLOTWR_API int CPlotArea_getHeight(PlotArea* p) {
    if (!p) return {};
    return p->getHeight();
}
PLOTWR_API int CPlotArea_getRightX(PlotArea* p) {
    if (!p) return {};
    return p->getRightX();
}
PLOTWR_API int CPlotArea_getBottomY(PlotArea* p) {
    if (!p) return {};
    return p->getBottomY();
}
