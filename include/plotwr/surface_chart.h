/* Surface charts (CSurfaceChart_*) and the SurfaceChart2ThreeDChart cast.
 * A surface chart reaches the 3D chart functions through its cast to
 * ThreeDChart, and is destroyed with CBaseChart_destroy after the casts to
 * ThreeDChart and BaseChart. */
#ifndef PLOTWR_SURFACE_CHART_H
#define PLOTWR_SURFACE_CHART_H

#include "plotwr/export.h"
#include "plotwr/threed_chart.h"

PLOTWR_OPAQUE(SurfaceChart)

PLOTWR_EXTERN_C_BEGIN

PLOTWR_API ThreeDChart* SurfaceChart2ThreeDChart(SurfaceChart* c);

PLOTWR_API SurfaceChart* CSurfaceChart_create(int width, int height, int bgColor, int edgeColor,
                                              int raisedEffect);
/* Grid data (x values, y values, one z per node, x fastest) or scattered
 * triples (three equal counts); NaN is read as NoValue. The arrays are
 * copied. */
PLOTWR_API void CSurfaceChart_setData(SurfaceChart* c, const double* xData, int xCount, const double* yData,
                                      int yCount, const double* zData, int zCount);
/* Columns and rows of the resampled grid (below 2: automatic; ySamples
 * below 2 takes xSamples), and smooth or linear resampling. */
PLOTWR_API void CSurfaceChart_setInterpolation(SurfaceChart* c, int xSamples, int ySamples, bool isSmooth);
/* Front-side lighting (defaults 0.5, 0.5, 1, 8); a negative value keeps. */
PLOTWR_API void CSurfaceChart_setLighting(SurfaceChart* c, double ambient, double diffuse, double specular,
                                          double shininess);
/* 0 smooth, 1 flat triangles, 2 flat cells, 3 triangle frame, 4 cell frame;
 * the width of the frame lines. */
PLOTWR_API void CSurfaceChart_setShadingMode(SurfaceChart* c, int shadingMode, int wireWidth);
/* Axis grid lines on the surface; -1 for major y takes major x, for minor x
 * major x, for minor y major y. */
PLOTWR_API void CSurfaceChart_setSurfaceAxisGrid(SurfaceChart* c, int majorXGridColor, int majorYGridColor,
                                                 int minorXGridColor, int minorYGridColor);
/* Data grid lines on the surface; -1 for y takes x. */
PLOTWR_API void CSurfaceChart_setSurfaceDataGrid(SurfaceChart* c, int xDataGridColor, int yDataGridColor);
/* Contours at the z axis's major and minor ticks; -1 for minor takes major.
 * 0xffff0007 draws each level in its own colour-axis colour. */
PLOTWR_API void CSurfaceChart_setContourColor(SurfaceChart* c, int contourColor, int minorContourColor);
/* The back side lit like the front, scaled by brightness (default 0.5). */
PLOTWR_API void CSurfaceChart_setBackSideBrightness(SurfaceChart* c, double brightness);
/* The back side in one colour, unlit. */
PLOTWR_API void CSurfaceChart_setBackSideColor(SurfaceChart* c, int color);
/* The back side lit by its own coefficients; a negative value keeps. */
PLOTWR_API void CSurfaceChart_setBackSideLighting(SurfaceChart* c, double ambient, double diffuse,
                                                  double specular, double shininess);

PLOTWR_EXTERN_C_END

#endif
