// XYChart: plots over an x axis and a y axis. It owns a plot area with the
// four standard axes, any extra axes and the layers. The order of the
// operations is part of the interface; add nothing in the middle (the layer
// factories take their place between addLayer and getLayer as the layer
// types land).
#pragma once

#include "chart/base_chart.h"

class AreaLayer;
class Axis;
class BarLayer;
class BoxWhiskerLayer;
class CandleStickLayer;
class ContourLayer;
class HLOCLayer;
class InterLineLayer;
class Layer;
class LineLayer;
class LineObj;
class PlotArea;
class TrendLayer;
class SplineLayer;
class StepLineLayer;
class VectorLayer;

// The built-in symbol shapes of scatter layers, passed as their number.
enum SymbolType : int {};

class XYChart : public virtual BaseChart {
public:
    // A new chart with its plot area and four axes; the caller destroys it
    // through BaseChart::destroy.
    static XYChart* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    // Alignment 2, 4, 6 or 8 (bottom, left, right, top), else null.
    virtual Axis* addAxis(int alignment, int offset) = 0;
    virtual Axis* yAxis() = 0;
    virtual Axis* yAxis2() = 0;
    virtual void syncYAxis(double slope, double intercept) = 0;
    virtual void setYAxisOnRight(bool onRight) = 0;
    virtual Axis* xAxis() = 0;
    virtual Axis* xAxis2() = 0;
    virtual void setXAxisOnTop(bool onTop) = 0;
    virtual void swapXY(bool swap) = 0;
    virtual void setAxisAtOrigin(int originMode, int symmetryMode) = 0;
    // Pixels rounded and clamped to +-1073741823; NoValue and NaN give
    // 0x80000001.
    virtual int getXCoor(double x) const = 0;
    virtual int getYCoor(double y, const Axis* axis) const = 0;
    virtual double getXValue(int xCoor) const = 0;
    virtual double getYValue(int yCoor, const Axis* axis) const = 0;
    virtual double xToPixel(double x) const = 0;
    virtual double yToPixel(double y, const Axis* axis) const = 0;
    virtual int xZoneColor(double threshold, int colorBelow, int colorAbove) = 0;
    virtual int yZoneColor(double threshold, int colorBelow, int colorAbove,
                           const Axis* axis) = 0;
    virtual PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor,
                                  int altBgColor, int edgeColor, int hGridColor,
                                  int vGridColor) = 0;
    virtual PlotArea* getPlotArea() = 0;
    virtual void setClipping(int margin) = 0;
    virtual void setTrimData(int startIndex, int length) = 0;
    // Takes over a layer made by a layer factory.
    virtual Layer* addLayer(Layer* layer) = 0;
    virtual LineLayer* addLineLayer2(int dataCombineMethod, int depth) = 0;
    virtual LineLayer* addLineLayer(DoubleArray data, int color, const char* name, int depth) = 0;
    virtual LineLayer* addLineLayer(int count, const double* data, int color, const char* name,
                                    int depth) = 0;
    // Box layers: high, low, open, close (and for box-whisker layers top,
    // bottom, maximum, minimum, median) as data sets in that order.
    // colorMode -1 picks 2 when downColor is given, else keeps the colours.
    virtual HLOCLayer* addHLOCLayer3(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                     DoubleArray closeData, int upColor, int downColor, int colorMode,
                                     double leadValue) = 0;
    virtual HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                    DoubleArray closeData, int color) = 0;
    virtual HLOCLayer* addHLOCLayer(int count, const double* highData, const double* lowData,
                                    const double* openData, const double* closeData, int color) = 0;
    virtual HLOCLayer* addHLOCLayer2() = 0;
    virtual CandleStickLayer* addCandleStickLayer(DoubleArray highData, DoubleArray lowData,
                                                  DoubleArray openData, DoubleArray closeData,
                                                  int riseColor, int fallColor, int edgeColor) = 0;
    virtual BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom,
                                                DoubleArray maxData, DoubleArray minData,
                                                DoubleArray midData, int fillColor, int whiskerColor,
                                                int edgeColor) = 0;
    virtual BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom,
                                                 DoubleArray maxData, DoubleArray minData,
                                                 DoubleArray midData, IntArray fillColors,
                                                 double whiskerBrightness, StringArray names) = 0;
    virtual BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color,
                                         const char* name) = 0;
    virtual AreaLayer* addAreaLayer2(int dataCombineMethod, int depth) = 0;
    virtual AreaLayer* addAreaLayer(DoubleArray data, int color, const char* name, int depth) = 0;
    virtual AreaLayer* addAreaLayer(int count, const double* data, int color, const char* name,
                                    int depth) = 0;
    virtual LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name,
                                       SymbolType symbol, int symbolSize, int fillColor,
                                       int edgeColor) = 0;
    // Fills between two lines; color2 -1 is color1.
    virtual InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, int color1,
                                              int color2) = 0;
    // Trend layers: the regression curve of the data, with optional bands.
    virtual TrendLayer* addTrendLayer(DoubleArray data, int color, const char* name, int depth) = 0;
    virtual TrendLayer* addTrendLayer2(DoubleArray xData, DoubleArray yData, int color, const char* name,
                                       int depth) = 0;
    // Spline and step-line layers; the data set is added when data is given.
    virtual SplineLayer* addSplineLayer(DoubleArray data, int color, const char* name) = 0;
    virtual StepLineLayer* addStepLineLayer(DoubleArray data, int color, const char* name) = 0;
    // An arrow at each point; lengthScale as VectorLayer::setVector.
    virtual VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths,
                                        DoubleArray directions, int lengthScale, int color,
                                        const char* name) = 0;
    // Bar layers; addBarLayer3 makes one data set per value, each bar its
    // own colour and legend entry.
    virtual BarLayer* addBarLayer2(int dataCombineMethod, int depth) = 0;
    virtual BarLayer* addBarLayer3(DoubleArray data, IntArray colors, StringArray names, int depth) = 0;
    virtual BarLayer* addBarLayer3(int count, const double* data, const int* colors, const char* const* names,
                                   int depth) = 0;
    virtual BarLayer* addBarLayer(DoubleArray data, int color, const char* name, int depth) = 0;
    virtual BarLayer* addBarLayer(int count, const double* data, int color, const char* name, int depth) = 0;
    // z over the plot area: a grid (x per column, y per row, z row by row)
    // or scattered triples.
    virtual ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) = 0;
    // In the order of adding.
    virtual Layer* getLayer(int i) = 0;
    // Counted from the bottom of the drawing order.
    virtual Layer* getLayerByZ(int i) = 0;
    virtual int getLayerCount() const = 0;
    virtual double getNearestXValue(double xCoor) const = 0;
    virtual void layoutAxes() = 0;
    virtual void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth,
                              int minHeight) = 0;
    virtual int zoneColor(Layer* layer, const Axis* axis, double threshold, int colorBelow,
                          int colorAbove) = 0;

protected:
    XYChart() = default;
};
