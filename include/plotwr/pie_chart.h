/* Pie and donut charts (CPieChart_*) and their sectors (CSector_*).
 *
 * A pie chart is destroyed with CBaseChart_destroy(PieChart2BaseChart(c));
 * every BaseChart function takes it through that cast. Its sectors are made
 * by CPieChart_setData and belong to the chart: a sector pointer dies at the
 * next CPieChart_setData or with the chart. Missing values are NoValue
 * (1.7e308); NaN and infinite values count as missing. Angles are degrees
 * clockwise from 12 o'clock. Colours of -1 mean automatic (on the chart) or
 * unchanged (on a sector, except CSector_setJoinLine and
 * CSector_setLabelLayout, which store what they are given). */
#ifndef PLOTWR_PIE_CHART_H
#define PLOTWR_PIE_CHART_H

#include "plotwr/chart.h"
#include "plotwr/export.h"

PLOTWR_OPAQUE(PieChart)
PLOTWR_OPAQUE(Sector)

PLOTWR_EXTERN_C_BEGIN

PLOTWR_API PieChart* CPieChart_create(int width, int height, int bgColor, int edgeColor,
                                      int raisedEffect);
PLOTWR_API BaseChart* PieChart2BaseChart(PieChart* c);

/* Centre and radius; a donut's radius is the larger of r and r2, its hole
 * the smaller. */
PLOTWR_API void CPieChart_setPieSize(PieChart* c, int x, int y, int r);
PLOTWR_API void CPieChart_setDonutSize(PieChart* c, int x, int y, int r, int r2);
/* depth -1 is a twentieth of the chart height; angle -1 gives 45 degrees
 * (0 for depth 0). oblique keeps the circle round and draws the depth
 * along the angle; otherwise the pie is tilted by the angle. */
PLOTWR_API void CPieChart_set3D(PieChart* c, int depth, double angle, bool oblique);
/* One extra depth per sector, raising its top face; the common depth set
 * by CPieChart_set3D stays. */
PLOTWR_API void CPieChart_set3D2(PieChart* c, const double* depths, int count, double angle,
                                 bool oblique);
/* Shading 0 (flat) to 8; an edge width of 0 draws the edges in the fill
 * colour. -1 leaves a setting unchanged. */
PLOTWR_API void CPieChart_setSectorStyle(PieChart* c, int shadingMethod, int edgeColor,
                                         int edgeWidth);
PLOTWR_API void CPieChart_setStartAngle(PieChart* c, double startAngle, bool clockwise);
/* sectorNo -1 explodes every sector on its own; distance -1 is a quarter
 * of the radius. */
PLOTWR_API void CPieChart_setExplode(PieChart* c, int sectorNo, int distance);
/* Moves sectors startSector to endSector out as one block (wrapping past
 * the last sector when endSector < startSector). */
PLOTWR_API void CPieChart_setExplodeGroup(PieChart* c, int startSector, int endSector,
                                          int distance);

/* Label template: fields {label}, {value}, {percent} (two decimals by
 * default), {sector}, the chart's extra fields, and arithmetic fields. An
 * empty format takes the layout's default; " " hides the labels. */
PLOTWR_API void CPieChart_setLabelFormat(PieChart* c, const char* format);
/* The shared label style, returned for further styling. */
PLOTWR_API TextBox* CPieChart_setLabelStyle(PieChart* c, const char* font, double fontSize,
                                            int fontColor);
/* Distance of the labels from the rim (-1 automatic, negative inside the
 * sectors); a position above 0x7fff selects the column layout at
 * pos & 0x7fff. The join line colour is stored as given. */
PLOTWR_API void CPieChart_setLabelPos(PieChart* c, int pos, int joinLineColor);
/* layoutMethod 1 ring, 0 columns; the bounds limit the columns vertically
 * (-1: the chart's top and bottom). */
PLOTWR_API void CPieChart_setLabelLayout(PieChart* c, int layoutMethod, int pos, int topBound,
                                         int bottomBound);
PLOTWR_API void CPieChart_setJoinLine(PieChart* c, int joinLineColor, int joinLineWidth);
PLOTWR_API void CPieChart_setLineColor(PieChart* c, int edgeColor, int joinLineColor);

/* One sector per value; labels may be null or shorter than the data. */
PLOTWR_API void CPieChart_setData(PieChart* c, const double* data, int dataCount,
                                  const char* const* labels, int labelCount);
/* Null outside 0 to the sector count - 1. */
PLOTWR_API Sector* CPieChart_sector(PieChart* c, int sectorNo);

PLOTWR_API void CSector_setExplode(Sector* s, int distance);
PLOTWR_API void CSector_setLabelFormat(Sector* s, const char* format);
/* A font size of 0 or more gives the sector a label style of its own. */
PLOTWR_API TextBox* CSector_setLabelStyle(Sector* s, const char* font, double fontSize,
                                          int fontColor);
PLOTWR_API void CSector_setLabelPos(Sector* s, int pos, int joinLineColor);
PLOTWR_API void CSector_setLabelLayout(Sector* s, int layoutMethod, int pos);
PLOTWR_API void CSector_setJoinLine(Sector* s, int joinLineColor, int joinLineWidth);
PLOTWR_API void CSector_setColor(Sector* s, int color, int edgeColor, int joinLineColor);
PLOTWR_API void CSector_setStyle(Sector* s, int shadingMethod, int edgeColor, int edgeWidth);
/* Image-map shape attributes of the sector (null for a missing value) and
 * of its label (null for a hidden label), valid until the next call. */
PLOTWR_API const char* CSector_getImageCoor(Sector* s, int offsetX, int offsetY);
PLOTWR_API const char* CSector_getLabelCoor(Sector* s, int offsetX, int offsetY);

PLOTWR_EXTERN_C_END

#endif /* PLOTWR_PIE_CHART_H */
