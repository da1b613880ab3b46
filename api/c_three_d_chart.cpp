// CThreeDChart_* functions and the ThreeDChart2BaseChart cast.
#include "api/c_guard.h"
#include "axis/color_axis.h"
#include "plotwr.h"
#include "threed/three_d_chart.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseChart* ThreeDChart2BaseChart(ThreeDChart* c) { return c; }
// Only the chart is tested; the numbers go to the method as given, zero and negative ones
// included.
PLOTWR_API void CThreeDChart_setPlotRegion(ThreeDChart* c, int cx, int cy, int xWidth, int yDepth, int zHeight) {
    if (!c) return;
    c->setPlotRegion(cx, cy, xWidth, yDepth, zHeight);
}
PLOTWR_API void CThreeDChart_setViewAngle(ThreeDChart* c, double elevation, double rotation, double twist) {
    if (!c) return;
    c->setViewAngle(elevation, rotation, twist);
}
PLOTWR_API void CThreeDChart_setPerspective(ThreeDChart* c, double perspective) {
    if (!c) return;
    c->setPerspective(perspective);
}
// A null chart yields a null axis, since {} for a pointer type is the null pointer. The call has
// no guard, so the method must not throw; the same holds for the y and z getters.
PLOTWR_API Axis* CThreeDChart_xAxis(ThreeDChart* c) {
    if (!c) return {};
    return c->xAxis();
}
PLOTWR_API Axis* CThreeDChart_yAxis(ThreeDChart* c) {
    if (!c) return {};
    return c->yAxis();
}
PLOTWR_API Axis* CThreeDChart_zAxis(ThreeDChart* c) {
    if (!c) return {};
    return c->zAxis();
}
PLOTWR_API void CThreeDChart_setZAxisPos(ThreeDChart* c, int pos) {
    if (!c) return;
    c->setZAxisPos(pos);
}
// Although named as a setter, this hands back the method's ColorAxis pointer, so a null chart
// needs a null result where the other setters just return.
PLOTWR_API ColorAxis* CThreeDChart_setColorAxis(ThreeDChart* c, int x, int y, int alignment, int length,
                                                int orientation) {
    if (!c) return {};
    return c->setColorAxis(x, y, alignment, length, orientation);
}
PLOTWR_API ColorAxis* CThreeDChart_colorAxis(ThreeDChart* c) {
    if (!c) return {};
    return c->colorAxis();
}
// The planes come in the order xy, yz, zx. CThreeDChart_setWallColor and
// CThreeDChart_setWallThickness keep that order, so the second value belongs to yz in each of the
// three.
PLOTWR_API void CThreeDChart_setWallVisibility(ThreeDChart* c, bool xyVisible, bool yzVisible, bool zxVisible) {
    if (!c) return;
    c->setWallVisibility(xyVisible, yzVisible, zxVisible);
}
PLOTWR_API void CThreeDChart_setWallColor(ThreeDChart* c, int xyColor, int yzColor, int zxColor, int borderColor) {
    if (!c) return;
    c->setWallColor(xyColor, yzColor, zxColor, borderColor);
}
PLOTWR_API void CThreeDChart_setWallThickness(ThreeDChart* c, int xyThickness, int yzThickness, int zxThickness) {
    if (!c) return;
    c->setWallThickness(xyThickness, yzThickness, zxThickness);
}
// The order here goes by axis, not by wall: major x, y, z, then minor x, y, z. The fourth color is
// therefore the minor x grid, while in CThreeDChart_setWallColor the fourth is the border.
PLOTWR_API void CThreeDChart_setWallGrid(ThreeDChart* c, int majorXGridColor, int majorYGridColor,
                                         int majorZGridColor, int minorXGridColor, int minorYGridColor,
                                         int minorZGridColor) {
    if (!c) return;
    c->setWallGrid(majorXGridColor, majorYGridColor, majorZGridColor, minorXGridColor, minorYGridColor,
                   minorZGridColor);
}
