/* 3D charts (CThreeDChart_*): the box, view, walls and axes that surface
 * and 3D scatter charts share. Every 3D chart converts to ThreeDChart
 * through its cast, and ThreeDChart to BaseChart through
 * ThreeDChart2BaseChart. Axes belong to the chart and die with it. */
#ifndef PLOTWR_THREED_CHART_H
#define PLOTWR_THREED_CHART_H

#include "plotwr/axis.h"
#include "plotwr/chart.h"
#include "plotwr/export.h"

PLOTWR_OPAQUE(ThreeDChart)

PLOTWR_EXTERN_C_BEGIN

PLOTWR_API BaseChart* ThreeDChart2BaseChart(ThreeDChart* c);

/* The canvas pixel of the box centre and the box's extents in pixels:
 * along x, along y (the depth) and upwards (z). */
PLOTWR_API void CThreeDChart_setPlotRegion(ThreeDChart* c, int cx, int cy, int xWidth, int yDepth, int zHeight);
/* Degrees (defaults 30, 45, 0); NoValue (1.7e308) keeps an angle. */
PLOTWR_API void CThreeDChart_setViewAngle(ThreeDChart* c, double elevation, double rotation, double twist);
/* Perspective strength (default 12); 0 for a parallel projection; NoValue
 * keeps it. */
PLOTWR_API void CThreeDChart_setPerspective(ThreeDChart* c, double perspective);
PLOTWR_API Axis* CThreeDChart_xAxis(ThreeDChart* c);
PLOTWR_API Axis* CThreeDChart_yAxis(ThreeDChart* c);
PLOTWR_API Axis* CThreeDChart_zAxis(ThreeDChart* c);
/* The upright box edge of the z axis: 2 the far one, 4 the left, 6 the
 * right, any other value the near one. */
PLOTWR_API void CThreeDChart_setZAxisPos(ThreeDChart* c, int pos);
/* The colour bar: its box point (alignment 1-9) at (x, y), its length (-1:
 * the box height) and orientation (the axis position code). */
PLOTWR_API ColorAxis* CThreeDChart_setColorAxis(ThreeDChart* c, int x, int y, int alignment, int length,
                                                int orientation);
PLOTWR_API ColorAxis* CThreeDChart_colorAxis(ThreeDChart* c);
/* The floor (xy) and the two upright walls (yz, zx). A hidden floor hides
 * the x and y axes, a hidden wall the z axis standing on it. */
PLOTWR_API void CThreeDChart_setWallVisibility(ThreeDChart* c, bool xyVisible, bool yzVisible, bool zxVisible);
/* -1 for yz takes xy, -1 for zx takes yz; -1 keeps a colour. */
PLOTWR_API void CThreeDChart_setWallColor(ThreeDChart* c, int xyColor, int yzColor, int zxColor, int borderColor);
/* Pixels; -1 for yz takes xy, -1 for zx takes yz; negative keeps. */
PLOTWR_API void CThreeDChart_setWallThickness(ThreeDChart* c, int xyThickness, int yzThickness, int zxThickness);
/* Wall grid colours at major and minor ticks of x, y and z; -1 takes the
 * previous axis's major colour, or for a minor colour its axis's major. */
PLOTWR_API void CThreeDChart_setWallGrid(ThreeDChart* c, int majorXGridColor, int majorYGridColor,
                                         int majorZGridColor, int minorXGridColor, int minorYGridColor,
                                         int minorZGridColor);

PLOTWR_EXTERN_C_END

#endif
