/* Pyramid, cone and funnel charts: PyramidChart (CPyramidChart_*) and its
 * layers (CPyramidLayer_*), with the PyramidChart2BaseChart cast.
 *
 * A pyramid chart is destroyed with CBaseChart_destroy after its cast to
 * BaseChart. Layers and label boxes belong to the chart; a layer and its
 * label boxes die at the chart's next CPyramidChart_setData. */
#ifndef PLOTWR_PYRAMID_CHART_H
#define PLOTWR_PYRAMID_CHART_H

#include "plotwr/chart.h"
#include "plotwr/export.h"

PLOTWR_OPAQUE(PyramidChart)
PLOTWR_OPAQUE(PyramidLayer)

PLOTWR_EXTERN_C_BEGIN

PLOTWR_API PyramidChart* CPyramidChart_create(int width, int height, int bgColor, int edgeColor,
                                              int raisedEffect);
PLOTWR_API void CPyramidChart_setPyramidSize(PyramidChart* c, int centerX, int centerY, int radius, int height);
PLOTWR_API void CPyramidChart_setConeSize(PyramidChart* c, int centerX, int centerY, int radius, int height);
/* tubeRadius and tubeHeight: the neck as fractions of the radius and the height */
PLOTWR_API void CPyramidChart_setFunnelSize(PyramidChart* c, int centerX, int centerY, int radius, int height,
                                            double tubeRadius, double tubeHeight);
/* One layer per value, layer 0 at the base; a value of 0 or NoValue takes no height. */
PLOTWR_API void CPyramidChart_setData(PyramidChart* c, const double* values, int valueCount,
                                      const char* const* labels, int labelCount);
/* Label setters: "{skip}" as the text or the font, a negative size and -1 as
 * the colour keep that setting; a text of "{none}" hides the label. */
PLOTWR_API TextBox* CPyramidChart_setCenterLabel(PyramidChart* c, const char* labelTemplate, const char* font,
                                                 double fontSize, int fontColor);
PLOTWR_API TextBox* CPyramidChart_setRightLabel(PyramidChart* c, const char* labelTemplate, const char* font,
                                                double fontSize, int fontColor);
PLOTWR_API TextBox* CPyramidChart_setLeftLabel(PyramidChart* c, const char* labelTemplate, const char* font,
                                               double fontSize, int fontColor);
/* A value below -9998 keeps that gap. */
PLOTWR_API void CPyramidChart_setJoinLineGap(PyramidChart* c, int gap1, int gap2, int gap3);
/* 0, 1 or -1: a cone; below -1: a cone of that many segments. */
PLOTWR_API void CPyramidChart_setPyramidSides(PyramidChart* c, int sides);
PLOTWR_API void CPyramidChart_setViewAngle(PyramidChart* c, double elevation, double rotation, double twist);
PLOTWR_API void CPyramidChart_setGradientShading(PyramidChart* c, double end, double start);
PLOTWR_API void CPyramidChart_setLighting(PyramidChart* c, double ambient, double diffuse, double specular,
                                          double shininess);
PLOTWR_API void CPyramidChart_setJoinLine(PyramidChart* c, int color, int width);
PLOTWR_API void CPyramidChart_setLayerGap(PyramidChart* c, double gap);
PLOTWR_API void CPyramidChart_setLayerBorder(PyramidChart* c, int color, int width);
/* Null for an index outside the layers. */
PLOTWR_API PyramidLayer* CPyramidChart_getLayer(PyramidChart* c, int index);
PLOTWR_API BaseChart* PyramidChart2BaseChart(PyramidChart* c);

PLOTWR_API TextBox* CPyramidLayer_setCenterLabel(PyramidLayer* l, const char* labelTemplate, const char* font,
                                                 double fontSize, int fontColor);
PLOTWR_API TextBox* CPyramidLayer_setRightLabel(PyramidLayer* l, const char* labelTemplate, const char* font,
                                                double fontSize, int fontColor);
PLOTWR_API TextBox* CPyramidLayer_setLeftLabel(PyramidLayer* l, const char* labelTemplate, const char* font,
                                               double fontSize, int fontColor);
PLOTWR_API void CPyramidLayer_setColor(PyramidLayer* l, int color);
PLOTWR_API void CPyramidLayer_setJoinLine(PyramidLayer* l, int color, int width);
/* 0x80000001 keeps a gap; any other value below -9998 follows the chart's. */
PLOTWR_API void CPyramidLayer_setJoinLineGap(PyramidLayer* l, int gap1, int gap2, int gap3);
/* NoValue (1.7e308) follows the chart's gap. */
PLOTWR_API void CPyramidLayer_setLayerGap(PyramidLayer* l, double gap);
PLOTWR_API void CPyramidLayer_setLayerBorder(PyramidLayer* l, int color, int width);

PLOTWR_EXTERN_C_END

#endif
