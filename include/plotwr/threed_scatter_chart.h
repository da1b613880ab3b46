/* 3D scatter charts (CThreeDScatterChart_*) and their point groups
 * (CThreeDScatterGroup_*). The chart owns its groups: every group pointer
 * dies with it. Every ThreeDChart function takes the chart through
 * ThreeDScatterChart2ThreeDChart. Arrays are a pointer and an element
 * count; a null pointer is an empty array. */
#ifndef PLOTWR_THREED_SCATTER_CHART_H
#define PLOTWR_THREED_SCATTER_CHART_H

#include "plotwr/chart.h"
#include "plotwr/export.h"
#include "plotwr/threed_chart.h"

PLOTWR_OPAQUE(ThreeDScatterChart)
PLOTWR_OPAQUE(ThreeDScatterGroup)

PLOTWR_EXTERN_C_BEGIN

PLOTWR_API ThreeDChart* ThreeDScatterChart2ThreeDChart(ThreeDScatterChart* c);

PLOTWR_API ThreeDScatterChart* CThreeDScatterChart_create(int width, int height, int bgColor, int edgeColor,
                                                          int raisedEffect);
/* x, y and z of equal length give one point each; a z holding a value for
 * every (x, y) pair gives a grid, z[row * xCount + column]. An empty x or y
 * stands for 0, 1, 2 ... Fill -1 takes the group's data colour; 0xffff0007
 * colours each point by its z through the colour axis. */
PLOTWR_API ThreeDScatterGroup* CThreeDScatterChart_addScatterGroup(ThreeDScatterChart* c, const double* xData,
                                                                   int xCount, const double* yData, int yCount,
                                                                   const double* zData, int zCount,
                                                                   const char* name, int symbol, int symbolSize,
                                                                   int fillColor, int edgeColor);

PLOTWR_API void CThreeDScatterGroup_setDataSymbol(ThreeDScatterGroup* g, int symbol, int size, int fillColor,
                                                  int edgeColor, int lineWidth);
PLOTWR_API void CThreeDScatterGroup_setDataSymbol2(ThreeDScatterGroup* g, const char* imageFile);
/* The picture is copied: the canvas may be destroyed at once. */
PLOTWR_API void CThreeDScatterGroup_setDataSymbol3(ThreeDScatterGroup* g, const DrawArea* image);
PLOTWR_API void CThreeDScatterGroup_setDataSymbol4(ThreeDScatterGroup* g, const int* polygon, int count, int size,
                                                   int fillColor, int edgeColor);
/* Lines from each point down to the floor; Transparent or width 0 for none. */
PLOTWR_API void CThreeDScatterGroup_setDropLine(ThreeDScatterGroup* g, int color, int width);
/* Width -1: the symbol itself; height -1: the width; color -1: for a group
 * coloured by z, the colour of the middle of the colour scale. */
PLOTWR_API void CThreeDScatterGroup_setLegendIcon(ThreeDScatterGroup* g, int width, int height, int color);

PLOTWR_EXTERN_C_END

#endif
