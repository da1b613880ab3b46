/* Polar charts (CPolarChart_*) and their layers (CPolarLayer_*,
 * CPolarLineLayer_*, CPolarSplineLineLayer_*, CPolarSplineAreaLayer_*,
 * CPolarVectorLayer_*). The chart owns its two axes and its layers: every
 * pointer it hands out dies with it. Every BaseChart function takes a polar
 * chart through PolarChart2BaseChart; every PolarLayer function takes a
 * layer through its cast (PolarLineLayer2PolarLayer ...). Angles are degrees
 * clockwise from 12 o'clock. Arrays are a pointer and an element count; a
 * null pointer is an empty array. Missing values are NoValue (1.7e308), and
 * NaN counts as missing. A null chart or layer does nothing and returns
 * null or 0. */
#ifndef PLOTWR_POLAR_CHART_H
#define PLOTWR_POLAR_CHART_H

#include "plotwr/axis.h"
#include "plotwr/chart.h"
#include "plotwr/export.h"

PLOTWR_OPAQUE(PolarChart)
PLOTWR_OPAQUE(PolarLayer)
PLOTWR_OPAQUE(PolarLineLayer)
PLOTWR_OPAQUE(PolarAreaLayer)
PLOTWR_OPAQUE(PolarSplineLineLayer)
PLOTWR_OPAQUE(PolarSplineAreaLayer)
PLOTWR_OPAQUE(PolarVectorLayer)

PLOTWR_EXTERN_C_BEGIN

/* Centre (150, 100), radius 70, transparent background and edge, half-black
 * spokes and circles, a polygon grid drawn over the layers. Destroyed
 * through CBaseChart_destroy(PolarChart2BaseChart(c)). */
PLOTWR_API PolarChart* CPolarChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWR_API BaseChart* PolarChart2BaseChart(PolarChart* c);
/* A radius below 2 gives 1. */
PLOTWR_API void CPolarChart_setPlotArea(PolarChart* c, int x, int y, int r, int bgColor, int edgeColor,
                                        int edgeWidth);
/* altBgColor -1 (or equal to bgColor) for one plain background; otherwise
 * the colours alternate by rings between radial ticks (altRings) or by
 * sectors between angular ticks. */
PLOTWR_API void CPolarChart_setPlotAreaBg(PolarChart* c, int bgColor, int altBgColor, bool altRings);
PLOTWR_API void CPolarChart_setGridColor(PolarChart* c, int spokeColor, int spokeWidth, int circleGridColor,
                                         int circleGridWidth);
/* polygonGrid: circles, bands, radial zones and the edge follow the polygon
 * through the angular ticks; gridOnTop: the grid is drawn over the layers. */
PLOTWR_API void CPolarChart_setGridStyle(PolarChart* c, bool polygonGrid, bool gridOnTop);
PLOTWR_API void CPolarChart_setStartAngle(PolarChart* c, double startAngle, bool clockwise);
PLOTWR_API AngularAxis* CPolarChart_angularAxis(PolarChart* c);
PLOTWR_API Axis* CPolarChart_radialAxis(PolarChart* c);
/* The pixel of a (radius, angle) point once the chart is laid out, rounded
 * and clamped to +-1073741823; 0x80000001 when there is none. */
PLOTWR_API int CPolarChart_getXCoor(PolarChart* c, double r, double a);
PLOTWR_API int CPolarChart_getYCoor(PolarChart* c, double r, double a);
/* A colour of -1 takes the next automatic data colour. */
PLOTWR_API PolarAreaLayer* CPolarChart_addAreaLayer(PolarChart* c, const double* data, int count, int color,
                                                    const char* name);
PLOTWR_API PolarLineLayer* CPolarChart_addLineLayer(PolarChart* c, const double* data, int count, int color,
                                                    const char* name);
PLOTWR_API PolarSplineLineLayer* CPolarChart_addSplineLineLayer(PolarChart* c, const double* data, int count,
                                                                int color, const char* name);
PLOTWR_API PolarSplineAreaLayer* CPolarChart_addSplineAreaLayer(PolarChart* c, const double* data, int count,
                                                                int color, const char* name);
/* Arrows at the points (rData, aData; without angles index i is angle
 * value i); lengths, directions and lengthScale as in
 * CPolarVectorLayer_setVector. */
PLOTWR_API PolarVectorLayer* CPolarChart_addVectorLayer(PolarChart* c, const double* rData, int rCount,
                                                        const double* aData, int aCount, const double* lengths,
                                                        int lengthCount, const double* directions,
                                                        int directionCount, int lengthScale, int color,
                                                        const char* name);

/* PolarLayer: the common part of every polar layer. Without angles, data
 * index i lies at angle value i. */
PLOTWR_API void CPolarLayer_setData(PolarLayer* l, const double* data, int count, int color, const char* name);
PLOTWR_API void CPolarLayer_setAngles(PolarLayer* l, const double* angles, int count);
/* -1: half the data colour (the data colour for vector layers). */
PLOTWR_API void CPolarLayer_setBorderColor(PolarLayer* l, int color);
PLOTWR_API void CPolarLayer_setLineWidth(PolarLayer* l, int width);
PLOTWR_API void CPolarLayer_setDataSymbol(PolarLayer* l, int symbol, int size, int fillColor, int edgeColor,
                                          int lineWidth);
PLOTWR_API void CPolarLayer_setDataSymbol2(PolarLayer* l, const char* imageFile);
/* The picture is copied; the caller may destroy its canvas at once. */
PLOTWR_API void CPolarLayer_setDataSymbol3(PolarLayer* l, const DrawArea* image);
PLOTWR_API void CPolarLayer_setDataSymbol4(PolarLayer* l, const int* polygon, int count, int size, int fillColor,
                                           int edgeColor);
/* Per-point symbol sizes: scaleType 1 in angular-axis units, 2 in
 * radial-axis units, anything else pixels. */
PLOTWR_API void CPolarLayer_setSymbolScale(PolarLayer* l, const double* sizes, int count, int scaleType);
/* The hot spot of a point without a symbol size (10 by default). */
PLOTWR_API void CPolarLayer_setImageMapWidth(PolarLayer* l, int width);
/* Texts owned by the layer until its next image-map call; null for an item
 * without a point, or for a map whose URL is "{disable}". */
PLOTWR_API const char* CPolarLayer_getImageCoor(PolarLayer* l, int dataItem, int offsetX, int offsetY);
PLOTWR_API const char* CPolarLayer_getHTMLImageMap(PolarLayer* l, const char* url, const char* queryFormat,
                                                   const char* extraAttr, int offsetX, int offsetY);
PLOTWR_API void CPolarLayer_setHTMLImageMap(PolarLayer* l, const char* url, const char* queryFormat,
                                            const char* extraAttr);
/* Labels show once their colour is not transparent; a format alone turns
 * them on in the default text colour. */
PLOTWR_API void CPolarLayer_setDataLabelFormat(PolarLayer* l, const char* format);
PLOTWR_API TextBox* CPolarLayer_setDataLabelStyle(PolarLayer* l, const char* font, double fontSize, int fontColor,
                                                  double fontAngle);
PLOTWR_API TextBox* CPolarLayer_addCustomDataLabel(PolarLayer* l, int dataItem, const char* label,
                                                   const char* font, double fontSize, int fontColor,
                                                   double fontAngle);

/* Line and area layers. */
PLOTWR_API PolarLayer* PolarLineLayer2PolarLayer(PolarLineLayer* l);
PLOTWR_API PolarLayer* PolarAreaLayer2PolarLayer(PolarAreaLayer* l);
/* On by default: the last point joins the first. */
PLOTWR_API void CPolarLineLayer_setCloseLoop(PolarLineLayer* l, bool closeLoop);
/* The style of segments over missing values; transparent (the default)
 * hides them. */
PLOTWR_API void CPolarLineLayer_setGapColor(PolarLineLayer* l, int lineColor, int lineWidth);

/* Spline line and spline area layers: tension 0 is a Catmull-Rom curve,
 * 1 straight chords; no curve below 3 valid points. The spline line layer
 * also takes the CPolarLineLayer_ functions. */
PLOTWR_API PolarLineLayer* PolarSplineLineLayer2PolarLineLayer(PolarSplineLineLayer* l);
PLOTWR_API PolarAreaLayer* PolarSplineAreaLayer2PolarAreaLayer(PolarSplineAreaLayer* l);
PLOTWR_API void CPolarSplineLineLayer_setTension(PolarSplineLineLayer* l, double tension);
PLOTWR_API void CPolarSplineAreaLayer_setTension(PolarSplineAreaLayer* l, double tension);

/* Vector layers: an arrow at each point. Directions are degrees clockwise
 * from 12 o'clock on the screen. */
PLOTWR_API PolarLayer* PolarVectorLayer2PolarLayer(PolarVectorLayer* l);
/* lengthScale 0: lengths in pixels; 1 or 2: in radial-axis units; 3: the
 * arrays give each arrow's end point as (radius, angle), and empty arrays
 * point each arrow at the next data point. The arrays are copied. */
PLOTWR_API void CPolarVectorLayer_setVector(PolarVectorLayer* l, const double* lengths, int lengthCount,
                                            const double* directions, int directionCount, int lengthScale);
/* A height of 0 or less takes the width. */
PLOTWR_API void CPolarVectorLayer_setArrowHead(PolarVectorLayer* l, int width, int height);
PLOTWR_API void CPolarVectorLayer_setArrowHead2(PolarVectorLayer* l, const int* polygon, int count);
PLOTWR_API void CPolarVectorLayer_setArrowStem(PolarVectorLayer* l, const int* polygon, int count);
/* 2: the arrow starts at the point (default), 5: centred on it, 8: ends
 * there. */
PLOTWR_API void CPolarVectorLayer_setArrowAlignment(PolarVectorLayer* l, int alignment);
/* The legend icon's arrow length, then its head width; 0 or less derives
 * them from the head size. */
PLOTWR_API void CPolarVectorLayer_setIconSize(PolarVectorLayer* l, int length, int width);
/* Pixels cut from both ends of each arrow; an end margin of NoValue takes
 * the start margin. */
PLOTWR_API void CPolarVectorLayer_setVectorMargin(PolarVectorLayer* l, double startMargin, double endMargin);

PLOTWR_EXTERN_C_END

#endif
