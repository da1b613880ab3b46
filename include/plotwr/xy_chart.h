/* XY charts (CXYChart_*), their plot area (CPlotArea_*), layers (CLayer_*)
 * and data sets (CDataSet_*). The chart owns its plot area, axes, layers and
 * data sets: every pointer it hands out dies with it. Every BaseChart
 * function takes an XY chart through XYChart2BaseChart. Arrays are a pointer
 * and an element count; a null pointer is an empty array. Missing values
 * are NoValue (1.7e308); coordinate queries answer 0x80000001 for them. */
#ifndef PLOTWR_XY_CHART_H
#define PLOTWR_XY_CHART_H

#include "plotwr/axis.h"
#include "plotwr/chart.h"
#include "plotwr/export.h"

PLOTWR_OPAQUE(XYChart)
PLOTWR_OPAQUE(PlotArea)
PLOTWR_OPAQUE(Layer)
PLOTWR_OPAQUE(DataSet)
PLOTWR_OPAQUE(LineLayer)
PLOTWR_OPAQUE(InterLineLayer)
PLOTWR_OPAQUE(TrendLayer)
PLOTWR_OPAQUE(BarLayer)
PLOTWR_OPAQUE(SplineLayer)
PLOTWR_OPAQUE(StepLineLayer)
PLOTWR_OPAQUE(BaseBoxLayer)
PLOTWR_OPAQUE(HLOCLayer)
PLOTWR_OPAQUE(CandleStickLayer)
PLOTWR_OPAQUE(BoxWhiskerLayer)
PLOTWR_OPAQUE(AreaLayer)
PLOTWR_OPAQUE(VectorLayer)
PLOTWR_OPAQUE(ContourLayer)

PLOTWR_EXTERN_C_BEGIN

/* Destroyed through CBaseChart_destroy(XYChart2BaseChart(c)). */
PLOTWR_API XYChart* CXYChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWR_API BaseChart* XYChart2BaseChart(XYChart* c);
/* Alignment 2 bottom, 4 left, 6 right, 8 top (else null); the offset moves
 * the axis away from the plot area. */
PLOTWR_API Axis* CXYChart_addAxis(XYChart* c, int alignment, int offset);
PLOTWR_API Axis* CXYChart_xAxis(XYChart* c);
PLOTWR_API Axis* CXYChart_xAxis2(XYChart* c);
PLOTWR_API Axis* CXYChart_yAxis(XYChart* c);
PLOTWR_API Axis* CXYChart_yAxis2(XYChart* c);
/* The second y axis shows the first's values times slope plus intercept. */
PLOTWR_API void CXYChart_syncYAxis(XYChart* c, double slope, double intercept);
PLOTWR_API void CXYChart_setYAxisOnRight(XYChart* c, bool onRight);
PLOTWR_API void CXYChart_setXAxisOnTop(XYChart* c, bool onTop);
PLOTWR_API void CXYChart_swapXY(XYChart* c, bool swap);
PLOTWR_API void CXYChart_setAxisAtOrigin(XYChart* c, int originMode, int symmetryMode);
/* Pixels on the chart, rounded and clamped to +-1073741823; a null axis is
 * the first y axis. */
PLOTWR_API int CXYChart_getXCoor(XYChart* c, double x);
PLOTWR_API int CXYChart_getYCoor(XYChart* c, double y, const Axis* axis);
PLOTWR_API double CXYChart_getXValue(XYChart* c, int xCoor);
PLOTWR_API double CXYChart_getYValue(XYChart* c, int yCoor, const Axis* axis);
PLOTWR_API int CXYChart_xZoneColor(XYChart* c, double threshold, int colorBelow, int colorAbove);
PLOTWR_API int CXYChart_yZoneColor(XYChart* c, double threshold, int colorBelow, int colorAbove,
                                   const Axis* axis);
PLOTWR_API PlotArea* CXYChart_setPlotArea(XYChart* c, int x, int y, int width, int height, int bgColor,
                                          int altBgColor, int edgeColor, int hGridColor, int vGridColor);
PLOTWR_API PlotArea* CXYChart_getPlotArea(XYChart* c);
/* Margin around the plot area that layers may draw into; 0x7FFFFFFF none. */
PLOTWR_API void CXYChart_setClipping(XYChart* c, int margin);
/* Data arrays given afterwards keep length elements from startIndex. */
PLOTWR_API void CXYChart_setTrimData(XYChart* c, int startIndex, int length);
/* Layers: combine method and 3D depth (a line layer never stacks). */
PLOTWR_API LineLayer* CXYChart_addLineLayer2(XYChart* c, int dataCombineMethod, int depth);
PLOTWR_API LineLayer* CXYChart_addLineLayer(XYChart* c, const double* data, int count, int color,
                                            const char* name, int depth);
/* Symbols only: x values (empty: 0, 1, 2 ...), y values, symbol shape and size. */
PLOTWR_API LineLayer* CXYChart_addScatterLayer(XYChart* c, const double* xData, int xCount,
                                               const double* yData, int yCount, const char* name,
                                               int symbol, int symbolSize, int fillColor, int edgeColor);
/* Fills between two lines (CLineLayer_getLine, CMark_getLine); color2 -1 is color1. */
PLOTWR_API InterLineLayer* CXYChart_addInterLineLayer(XYChart* c, LineObj* line1, LineObj* line2,
                                                      int color1, int color2);
/* Bar layers: combine method 1 stacks, 3 puts data sets side by side, 4
 * stacks to 100 %, any other overlays. addBarLayer3 makes one data set per
 * value with colors[i] (-1 past the end) and names[i] (null past the end). */
PLOTWR_API BarLayer* CXYChart_addBarLayer2(XYChart* c, int dataCombineMethod, int depth);
PLOTWR_API BarLayer* CXYChart_addBarLayer(XYChart* c, const double* data, int count, int color, const char* name,
                                          int depth);
PLOTWR_API BarLayer* CXYChart_addBarLayer3(XYChart* c, const double* data, int count, const int* colors,
                                           int colorCount, const char* const* names, int nameCount, int depth);
/* Spline and step-line layers; the data set is added when count > 0. */
PLOTWR_API SplineLayer* CXYChart_addSplineLayer(XYChart* c, const double* data, int count, int color,
                                                const char* name);
PLOTWR_API StepLineLayer* CXYChart_addStepLineLayer(XYChart* c, const double* data, int count, int color,
                                                    const char* name);
PLOTWR_API Layer* CXYChart_getLayer(XYChart* c, int i);
PLOTWR_API Layer* CXYChart_getLayerByZ(XYChart* c, int i);
PLOTWR_API int CXYChart_getLayerCount(XYChart* c);
/* The x value of the data point nearest an x pixel, over all layers. */
PLOTWR_API double CXYChart_getNearestXValue(XYChart* c, double xCoor);
/* Lays out axes and layers now, so coordinate queries answer before the render. */
PLOTWR_API void CXYChart_layoutAxes(XYChart* c);
/* Fits the plot area and its axes inside the bounds. */
PLOTWR_API void CXYChart_packPlotArea(XYChart* c, int leftX, int topY, int rightX, int bottomY, int minWidth,
                                      int minHeight);

PLOTWR_API void CPlotArea_setBackground2(PlotArea* p, const char* image, int alignment);
PLOTWR_API void CPlotArea_setBackground(PlotArea* p, int color, int altBgColor, int edgeColor);
PLOTWR_API void CPlotArea_set4QBgColor(PlotArea* p, int q1Color, int q2Color, int q3Color, int q4Color,
                                       int edgeColor);
PLOTWR_API void CPlotArea_setAltBgColor(PlotArea* p, bool horizontal, int color1, int color2, int edgeColor);
PLOTWR_API void CPlotArea_setGridColor(PlotArea* p, int hGridColor, int vGridColor, int minorHGridColor,
                                       int minorVGridColor);
PLOTWR_API void CPlotArea_setGridWidth(PlotArea* p, int hGridWidth, int vGridWidth, int minorHGridWidth,
                                       int minorVGridWidth);
PLOTWR_API void CPlotArea_setGridAxis(PlotArea* p, const Axis* xGridAxis, const Axis* yGridAxis);
PLOTWR_API void CPlotArea_moveGridBefore(PlotArea* p, Layer* layer);
PLOTWR_API int CPlotArea_getLeftX(PlotArea* p);
PLOTWR_API int CPlotArea_getTopY(PlotArea* p);
PLOTWR_API int CPlotArea_getWidth(PlotArea* p);
PLOTWR_API int CPlotArea_getHeight(PlotArea* p);
PLOTWR_API int CPlotArea_getRightX(PlotArea* p);
PLOTWR_API int CPlotArea_getBottomY(PlotArea* p);

/* Layers are made by the chart's layer adders. */
PLOTWR_API void CLayer_set3D(Layer* l, int depth, int gap);
PLOTWR_API void CLayer_setLineWidth(Layer* l, int width);
PLOTWR_API void CLayer_setBorderColor(Layer* l, int color, int raisedEffect);
PLOTWR_API void CLayer_setLegend(Layer* l, int mode);
PLOTWR_API void CLayer_setLegendOrder(Layer* l, int mode, int order);
PLOTWR_API void CLayer_moveFront(Layer* l, Layer* other);
PLOTWR_API void CLayer_moveBack(Layer* l, Layer* other);
/* 1 stacks the data sets of a group, 4 stacks them as percentages. */
PLOTWR_API void CLayer_setDataCombineMethod(Layer* l, int method);
PLOTWR_API DataSet* CLayer_addDataSet(Layer* l, const double* data, int count, int color, const char* name);
PLOTWR_API void CLayer_addDataGroup(Layer* l, const char* name);
PLOTWR_API void CLayer_addExtraField2(Layer* l, const double* numbers, int count);
PLOTWR_API void CLayer_addExtraField(Layer* l, const char* const* texts, int count);
PLOTWR_API DataSet* CLayer_getDataSet(Layer* l, int i);
PLOTWR_API DataSet* CLayer_getDataSetByZ(Layer* l, int i);
PLOTWR_API int CLayer_getDataSetCount(Layer* l);
PLOTWR_API void CLayer_setUseYAxis2(Layer* l, bool useYAxis2);
PLOTWR_API void CLayer_setUseYAxis(Layer* l, const Axis* axis);
PLOTWR_API void CLayer_setXData2(Layer* l, double start, double end);
PLOTWR_API void CLayer_setXData(Layer* l, const double* xValues, int count);
PLOTWR_API double CLayer_getXPosition(Layer* l, int i);
PLOTWR_API void CLayer_alignLayer(Layer* l, const Layer* layer, int dataSet);
PLOTWR_API void CLayer_setBaseLine(Layer* l, double baseLine);
PLOTWR_API int CLayer_getXCoor(Layer* l, double x);
PLOTWR_API int CLayer_getYCoor2(Layer* l, double y, const Axis* axis);
/* yAxis true: the first y axis, false: the second. */
PLOTWR_API int CLayer_getYCoor(Layer* l, double y, bool yAxis);
PLOTWR_API int CLayer_xZoneColor(Layer* l, double threshold, int belowColor, int aboveColor);
PLOTWR_API int CLayer_yZoneColor2(Layer* l, double threshold, int belowColor, int aboveColor,
                                  const Axis* axis);
PLOTWR_API int CLayer_yZoneColor(Layer* l, double threshold, int belowColor, int aboveColor, bool yAxis);
PLOTWR_API double CLayer_getNearestXValue(Layer* l, double xPixel);
/* The index of x within the tolerance, or -1. */
PLOTWR_API int CLayer_getXIndexOf(Layer* l, double x, double tolerance);
/* Label styles; the returned text boxes belong to the layer. */
PLOTWR_API void CLayer_setDataLabelFormat(Layer* l, const char* format);
PLOTWR_API TextBox* CLayer_setDataLabelStyle(Layer* l, const char* font, double fontSize, int fontColor,
                                             double fontAngle);
PLOTWR_API void CLayer_setAggregateLabelFormat(Layer* l, const char* format);
PLOTWR_API TextBox* CLayer_setAggregateLabelStyle(Layer* l, const char* font, double fontSize, int fontColor,
                                                  double fontAngle);
PLOTWR_API TextBox* CLayer_addCustomDataLabel(Layer* l, int dataSet, int i, const char* format, const char* font,
                                              double fontSize, int fontColor, double fontAngle);
PLOTWR_API TextBox* CLayer_addCustomAggregateLabel(Layer* l, int i, const char* format, const char* font,
                                                   double fontSize, int fontColor, double fontAngle);
PLOTWR_API TextBox* CLayer_addCustomGroupLabel(Layer* l, int group, int i, const char* format, const char* font,
                                               double fontSize, int fontColor, double fontAngle);
/* Mark-up "<*img=@@n*>" that draws the data set's legend key inside a text;
 * null outside the data sets. */
PLOTWR_API const char* CLayer_getLegendIcon(Layer* l, int dataSet);
/* The shape and coords attributes of one point's area (dataSet -1: of x
 * position i as a whole), null without one. Texts live until the layer's
 * next image-map call. */
PLOTWR_API const char* CLayer_getImageCoor(Layer* l, int dataSet, int i, int offsetX, int offsetY);
PLOTWR_API const char* CLayer_getImageCoor2(Layer* l, int i, int offsetX, int offsetY);
/* "<area>" elements, one per point; null when the stored url is "{disable}". */
PLOTWR_API const char* CLayer_getHTMLImageMap(Layer* l, const char* url, const char* queryFormat,
                                              const char* extraAttr, int offsetX, int offsetY);
/* Stored texts may hold "{default}" (the texts given to getHTMLImageMap)
 * and "{none}" (removed). */
PLOTWR_API void CLayer_setHTMLImageMap(Layer* l, const char* url, const char* queryFormat, const char* extraAttr);

PLOTWR_API void CDataSet_setData(DataSet* d, const double* data, int count);
PLOTWR_API double CDataSet_getValue(DataSet* d, int i);
PLOTWR_API double CDataSet_getPosition(DataSet* d, int i);
PLOTWR_API void CDataSet_setDataName(DataSet* d, const char* name);
PLOTWR_API const char* CDataSet_getDataName(DataSet* d);
PLOTWR_API const char* CDataSet_getLegendIcon(DataSet* d);
PLOTWR_API void CDataSet_setDataColor(DataSet* d, int dataColor, int edgeColor, int shadowColor,
                                      int shadowEdgeColor);
PLOTWR_API int CDataSet_getDataColor(DataSet* d);
/* Polygon points as x, y pairs. */
PLOTWR_API void CDataSet_setDataSymbol4(DataSet* d, const int* polygon, int count, int size, int fillColor,
                                        int edgeColor);
PLOTWR_API void CDataSet_setDataSymbol(DataSet* d, int symbol, int size, int fillColor, int edgeColor,
                                       int lineWidth);
/* The picture is copied; the caller may destroy its canvas at once. */
PLOTWR_API void CDataSet_setDataSymbol3(DataSet* d, const DrawArea* image);
PLOTWR_API void CDataSet_setDataSymbol2(DataSet* d, const char* imageFile);
PLOTWR_API void CDataSet_setLineWidth(DataSet* d, int width);
PLOTWR_API void CDataSet_setDataLabelFormat(DataSet* d, const char* format);
PLOTWR_API TextBox* CDataSet_setDataLabelStyle(DataSet* d, const char* font, double fontSize, int fontColor,
                                               double fontAngle);
PLOTWR_API void CDataSet_setUseYAxis2(DataSet* d, bool useYAxis2);
PLOTWR_API void CDataSet_setUseYAxis(DataSet* d, const Axis* axis);
PLOTWR_API const Axis* CDataSet_getUseYAxis(DataSet* d);

/* Line layers; Layer functions take them through LineLayer2Layer. */
PLOTWR_API Layer* LineLayer2Layer(LineLayer* l);
/* Scale types: 0 pixels, 1 x-axis units, 2 y-axis units. */
PLOTWR_API void CLineLayer_setSymbolScale(LineLayer* l, const double* zDataX, int xCount, int scaleTypeX,
                                          const double* zDataY, int yCount, int scaleTypeY);
/* Segments over missing values; width -1 is the data set's width. */
PLOTWR_API void CLineLayer_setGapColor(LineLayer* l, int lineColor, int lineWidth);
PLOTWR_API void CLineLayer_setFastLineMode(LineLayer* l, bool b);
PLOTWR_API void CLineLayer_setImageMapWidth(LineLayer* l, int width);
/* Owned by the layer; null outside its data sets. */
PLOTWR_API LineObj* CLineLayer_getLine(LineLayer* l, int dataSet);

/* Bar layers; Layer functions take them through BarLayer2Layer. */
PLOTWR_API Layer* BarLayer2Layer(BarLayer* l);
/* Gaps as fractions of the x slot and of the sub-bar width; -1.7e-100 makes
 * neighbours touch; a sub-bar gap of NoValue keeps the one set before. */
PLOTWR_API void CBarLayer_setBarGap(BarLayer* l, double barGap, double subBarGap);
/* Fixed widths in pixels; a sub-bar width of 0 or less keeps the sub-bar gap. */
PLOTWR_API void CBarLayer_setBarWidth(BarLayer* l, int barWidth, int subBarWidth);
/* Segments shorter than this get no label; negative: labels that fit. */
PLOTWR_API void CBarLayer_setMinLabelSize(BarLayer* l, int size);
PLOTWR_API void CBarLayer_setMinImageMapSize(BarLayer* l, int size);
/* Cross-sections of shaped bars (drawn by 3D bars); -1 for every group or item. */
PLOTWR_API void CBarLayer_setBarShape2(BarLayer* l, const int* polygon, int count, int dataGroup, int dataItem);
PLOTWR_API void CBarLayer_setBarShape(BarLayer* l, int shape, int dataGroup, int dataItem);
PLOTWR_API void CBarLayer_setIconSize(BarLayer* l, int height, int width);
/* Sub-bars overlapping by the ratio of their width. */
PLOTWR_API void CBarLayer_setOverlapRatio(BarLayer* l, double overlapRatio, bool firstOnTop);

PLOTWR_API Layer* InterLineLayer2Layer(InterLineLayer* l);
/* gapColor2 -1 is gapColor. */
PLOTWR_API void CInterLineLayer_setGapColor(InterLineLayer* l, int gapColor, int gapColor2);

/* Trend layers: the regression curve of the data with confidence and
 * prediction bands. Types: 1 linear, 0 through the origin, -1 exponential,
 * -2 logarithmic, 2..255 polynomial of that order. Layer functions take
 * them through TrendLayer2Layer. */
PLOTWR_API TrendLayer* CXYChart_addTrendLayer(XYChart* c, const double* data, int count, int color,
                                              const char* name, int depth);
/* An empty x array keeps the point indexes as x values. */
PLOTWR_API TrendLayer* CXYChart_addTrendLayer2(XYChart* c, const double* xData, int xCount, const double* yData,
                                               int yCount, int color, const char* name, int depth);
PLOTWR_API Layer* TrendLayer2Layer(TrendLayer* l);
PLOTWR_API void CTrendLayer_setRegressionType(TrendLayer* l, int type);
/* A level of 1 or more is a percentage (95 is 0.95); lower values of -1
 * take the upper ones. */
PLOTWR_API void CTrendLayer_addConfidenceBand(TrendLayer* l, double level, int upperFillColor, int upperEdgeColor,
                                              int upperLineWidth, int lowerFillColor, int lowerEdgeColor,
                                              int lowerLineWidth);
PLOTWR_API void CTrendLayer_addPredictionBand(TrendLayer* l, double level, int upperFillColor, int upperEdgeColor,
                                              int upperLineWidth, int lowerFillColor, int lowerEdgeColor,
                                              int lowerLineWidth);
/* The fit in data coordinates, made at the first query and then kept. */
PLOTWR_API double CTrendLayer_getCoefficient(TrendLayer* l, int i);
PLOTWR_API double CTrendLayer_getSlope(TrendLayer* l);
PLOTWR_API double CTrendLayer_getIntercept(TrendLayer* l);
PLOTWR_API double CTrendLayer_getCorrelation(TrendLayer* l);
PLOTWR_API double CTrendLayer_getStdError(TrendLayer* l);
/* Below 1: no image-map area. */
PLOTWR_API void CTrendLayer_setImageMapWidth(TrendLayer* l, int width);
/* Owned by the layer; the same line on every call. */
PLOTWR_API LineObj* CTrendLayer_getLine(TrendLayer* l);
/* Spline layers; LineLayer functions take them through SplineLayer2LineLayer.
 * Tension 0 is a Catmull-Rom curve, 1 straight inner pieces; monotonicity
 * 0 none, 1 x, 2 y, 3 both, 4 decided from the data. */
PLOTWR_API LineLayer* SplineLayer2LineLayer(SplineLayer* l);
PLOTWR_API void CSplineLayer_setTension(SplineLayer* l, double tension);
PLOTWR_API void CSplineLayer_setMonotonicity(SplineLayer* l, int mode);

/* Step-line layers; alignment by column: 1, 4, 7 step at the next point,
 * 2, 5, 8 half-way, others at the previous point. */
PLOTWR_API LineLayer* StepLineLayer2LineLayer(StepLineLayer* l);
PLOTWR_API void CStepLineLayer_setAlignment(StepLineLayer* l, int alignment);

/* Box layers: one figure per x position from data sets in fixed roles
 * (high, low, open, close; or box top, box bottom, maximum, minimum,
 * median). Layer functions take them through BaseBoxLayer2Layer. */
/* colorMode 1 colours by open against close, 2 by close against the
 * previous close (leadValue before the first); -1 picks 2 when downColor is
 * given, else keeps the colour. */
PLOTWR_API HLOCLayer* CXYChart_addHLOCLayer3(XYChart* c, const double* highData, int highCount,
                                             const double* lowData, int lowCount, const double* openData,
                                             int openCount, const double* closeData, int closeCount, int upColor,
                                             int downColor, int colorMode, double leadValue);
PLOTWR_API HLOCLayer* CXYChart_addHLOCLayer(XYChart* c, const double* highData, int highCount,
                                            const double* lowData, int lowCount, const double* openData,
                                            int openCount, const double* closeData, int closeCount, int color);
PLOTWR_API HLOCLayer* CXYChart_addHLOCLayer2(XYChart* c);
PLOTWR_API CandleStickLayer* CXYChart_addCandleStickLayer(XYChart* c, const double* highData, int highCount,
                                                          const double* lowData, int lowCount,
                                                          const double* openData, int openCount,
                                                          const double* closeData, int closeCount, int riseColor,
                                                          int fallColor, int edgeColor);
PLOTWR_API BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer(XYChart* c, const double* boxTop, int topCount,
                                                        const double* boxBottom, int bottomCount,
                                                        const double* maxData, int maxCount,
                                                        const double* minData, int minCount,
                                                        const double* midData, int midCount, int fillColor,
                                                        int whiskerColor, int edgeColor);
/* One colour (-1 automatic) and one legend name per item. */
PLOTWR_API BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer2(XYChart* c, const double* boxTop, int topCount,
                                                         const double* boxBottom, int bottomCount,
                                                         const double* maxData, int maxCount,
                                                         const double* minData, int minCount,
                                                         const double* midData, int midCount,
                                                         const int* fillColors, int colorCount,
                                                         double whiskerBrightness, const char* const* names,
                                                         int nameCount);
PLOTWR_API BoxWhiskerLayer* CXYChart_addBoxLayer(XYChart* c, const double* boxTop, int topCount,
                                                 const double* boxBottom, int bottomCount, int color,
                                                 const char* name);
PLOTWR_API Layer* BaseBoxLayer2Layer(BaseBoxLayer* l);
PLOTWR_API BaseBoxLayer* HLOCLayer2BaseBoxLayer(HLOCLayer* l);
PLOTWR_API BaseBoxLayer* CandleStickLayer2BaseBoxLayer(CandleStickLayer* l);
PLOTWR_API BaseBoxLayer* BoxWhiskerLayer2BaseBoxLayer(BoxWhiskerLayer* l);
/* The share of an x slot left empty between items; setDataWidth fixes the
 * width in pixels until the next setDataGap. */
PLOTWR_API void CBaseBoxLayer_setDataGap(BaseBoxLayer* l, double gap);
PLOTWR_API void CBaseBoxLayer_setDataWidth(BaseBoxLayer* l, int width);
/* The smallest height of an item's image-map area (5 by default). */
PLOTWR_API void CBaseBoxLayer_setMinImageMapSize(BaseBoxLayer* l, int size);
PLOTWR_API void CHLOCLayer_setColorMethod(HLOCLayer* l, int colorMethod, int riseColor, int fallColor,
                                          double leadValue);
PLOTWR_API void CBoxWhiskerLayer_setBoxColors(BoxWhiskerLayer* l, const int* colors, int colorCount,
                                              const char* const* names, int nameCount);
/* Ignored outside the layer's items. */
PLOTWR_API void CBoxWhiskerLayer_setBoxColor(BoxWhiskerLayer* l, int item, int color);
PLOTWR_API void CBoxWhiskerLayer_setWhiskerBrightness(BoxWhiskerLayer* l, double brightness);
/* Area layers: filled down to the base line, or stacked (method 1) and as
 * percentages (method 4); Layer functions take them through AreaLayer2Layer. */
PLOTWR_API AreaLayer* CXYChart_addAreaLayer2(XYChart* c, int dataCombineMethod, int depth);
PLOTWR_API AreaLayer* CXYChart_addAreaLayer(XYChart* c, const double* data, int count, int color,
                                            const char* name, int depth);
PLOTWR_API Layer* AreaLayer2Layer(AreaLayer* l);
/* Stacked labels only in bands this thick; -1 limits them to their band. */
PLOTWR_API void CAreaLayer_setMinLabelSize(AreaLayer* l, int size);
/* The fill across missing values; 0xff000000 leaves gaps open. */
PLOTWR_API void CAreaLayer_setGapColor(AreaLayer* l, int color);
/* Vector layers; Layer functions take them through VectorLayer2Layer.
 * lengthScale: 1 lengths in x-axis units, 2 in y-axis units, 3 the two
 * arrays hold the x and y of each arrow's head (empty: the next point),
 * anything else pixels. Directions are compass degrees (0 up, 90 right). */
PLOTWR_API VectorLayer* CXYChart_addVectorLayer(XYChart* c, const double* xData, int xCount,
                                                const double* yData, int yCount, const double* lengths,
                                                int lengthCount, const double* directions,
                                                int directionCount, int lengthScale, int color,
                                                const char* name);
PLOTWR_API Layer* VectorLayer2Layer(VectorLayer* l);
PLOTWR_API void CVectorLayer_setVector(VectorLayer* l, const double* lengths, int lengthCount,
                                       const double* directions, int directionCount, int lengthScale);
/* A height of 0 or less is the width; a width below 1 draws no head. */
PLOTWR_API void CVectorLayer_setArrowHead(VectorLayer* l, int width, int height);
/* Pairs (u, v) in tenths of a pixel, v along the arrow; fewer than 6 values
 * restore the built-in head at 8 x 8. */
PLOTWR_API void CVectorLayer_setArrowHead2(VectorLayer* l, const int* polygon, int count);
/* Pairs (u, v): u in tenths of a pixel, v in hundredths of the stem length;
 * 4 values or fewer restore the built-in stem. */
PLOTWR_API void CVectorLayer_setArrowStem(VectorLayer* l, const int* polygon, int count);
/* 8 puts the tip on the point, 5 the middle, anything else the tail. */
PLOTWR_API void CVectorLayer_setArrowAlignment(VectorLayer* l, int alignment);
/* The legend icon: width is its arrow length, height its head size; 0 or
 * less derives them from the head. */
PLOTWR_API void CVectorLayer_setIconSize(VectorLayer* l, int width, int height);
/* An end margin of NoValue takes the start margin. */
PLOTWR_API void CVectorLayer_setVectorMargin(VectorLayer* l, double startMargin, double endMargin);

/* Contour layers; Layer functions take them through ContourLayer2Layer.
 * A grid: one x per column, one y per row, z row by row; or scattered
 * triples, one x, y and z per point. */
PLOTWR_API ContourLayer* CXYChart_addContourLayer(XYChart* c, const double* xData, int xCount,
                                                  const double* yData, int yCount, const double* zData,
                                                  int zCount);
PLOTWR_API Layer* ContourLayer2Layer(ContourLayer* l);
PLOTWR_API void CContourLayer_setZData(ContourLayer* l, const double* zData, int zCount);
/* NoValue leaves a side open; -1.7e-100 stands for the z data's own minimum
 * or maximum. */
PLOTWR_API void CContourLayer_setZBounds(ContourLayer* l, double zMin, double zMax);
PLOTWR_API void CContourLayer_setSmoothInterpolation(ContourLayer* l, bool smooth);
/* -1 keeps a colour; a minor colour of -1 takes the major one. */
PLOTWR_API void CContourLayer_setContourColor(ContourLayer* l, int contourColor, int minorContourColor);
/* Negative keeps a width; a minor width of -1 takes the major one. */
PLOTWR_API void CContourLayer_setContourWidth(ContourLayer* l, int contourWidth, int minorContourWidth);
/* Whether plateaus exactly at a tick level (contour) or a mark's value
 * (markContour) are outlined on every side. */
PLOTWR_API void CContourLayer_setExactContour(ContourLayer* l, bool contour, bool markContour);
/* The colour axis, owned by the layer: placed with its box point alignment
 * (1-9) at (x, y), with the given length and orientation. */
PLOTWR_API ColorAxis* CContourLayer_setColorAxis(ContourLayer* l, int x, int y, int alignment, int length,
                                                 int orientation);
PLOTWR_API ColorAxis* CContourLayer_colorAxis(ContourLayer* l);

PLOTWR_EXTERN_C_END

#endif
