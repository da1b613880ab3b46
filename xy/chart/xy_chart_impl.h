// The XY chart: the BaseChart framework plus a plot area that holds the
// axes and layers, data trimming and the value/pixel conversions.
#pragma once

#include <memory>

#include "chart/base_chart_impl.h"
#include "xy/chart/plot_area_impl.h"
#include "xy/xy_chart.h"

// Ties the public chart interface to the BaseChartImpl framework, with almost all state in one
// plot area object. Factories create a layer, register it through addLayer and set it up; some
// also set the plot area's autoScaleKind, which the whole chart shares, so the last such call
// counts. Layout then scales and places the axes and gives each layer its box, and painting walks
// the same axes and layers. Pixel conversions are meaningful only once the plot rectangle and
// scales are settled.
class XYChartImpl : public XYChart, public BaseChartImpl {
public:
    XYChartImpl();
    ~XYChartImpl() override;

    Axis* addAxis(int alignment, int offset) override;
    // Slots 0 to 3 of axes are fixed: x, second x, y, second y. The default-axis rules and the
    // conversions index them directly, so the order must stay.
    Axis* yAxis() override { return plotArea_->axes[2]; }
    Axis* yAxis2() override { return plotArea_->axes[3]; }
    void syncYAxis(double slope, double intercept) override;
    void setYAxisOnRight(bool onRight) override;
    Axis* xAxis() override { return plotArea_->axes[0]; }
    Axis* xAxis2() override { return plotArea_->axes[1]; }
    void setXAxisOnTop(bool onTop) override;
    void swapXY(bool swap) override;
    void setAxisAtOrigin(int originMode, int symmetryMode) override;
    int getXCoor(double x) const override;
    int getYCoor(double y, const Axis* axis) const override;
    double getXValue(int xCoor) const override;
    double getYValue(int yCoor, const Axis* axis) const override;
    // Unrounded and without a test for missing values; getXCoor adds both.
    double xToPixel(double x) const override;
    double yToPixel(double y, const Axis* axis) const override;
    int xZoneColor(double threshold, int colorBelow, int colorAbove) override;
    int yZoneColor(double threshold, int colorBelow, int colorAbove, const Axis* axis) override;
    PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor, int altBgColor,
                          int edgeColor, int hGridColor, int vGridColor) override;
    PlotArea* getPlotArea() override { return plotArea_.get(); }
    // Read at paint time by LayerClip, which undoes its clip rectangle only for margins below
    // 0x3FFFFFFF; from there up a margin counts as no clipping.
    void setClipping(int margin) override { plotArea_->clipMargin = margin; }
    void setTrimData(int startIndex, int length) override;
    Layer* addLayer(Layer* layer) override;
    LineLayer* addLineLayer2(int dataCombineMethod, int depth) override;
    LineLayer* addLineLayer(DoubleArray data, int color, const char* name, int depth) override;
    LineLayer* addLineLayer(int count, const double* data, int color, const char* name,
                            int depth) override {
        return addLineLayer(DoubleArray(data, count), color, name, depth);
    }
    HLOCLayer* addHLOCLayer3(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                             DoubleArray closeData, int upColor, int downColor, int colorMode,
                             double leadValue) override;
    HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                            DoubleArray closeData, int color) override;
    HLOCLayer* addHLOCLayer(int count, const double* highData, const double* lowData,
                            const double* openData, const double* closeData, int color) override {
        return addHLOCLayer(DoubleArray(highData, count), DoubleArray(lowData, count),
                            DoubleArray(openData, count), DoubleArray(closeData, count), color);
    }
    HLOCLayer* addHLOCLayer2() override;
    CandleStickLayer* addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                          DoubleArray closeData, int riseColor, int fallColor,
                                          int edgeColor) override;
    BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                        DoubleArray minData, DoubleArray midData, int fillColor,
                                        int whiskerColor, int edgeColor) override;
    BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                         DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                         double whiskerBrightness, StringArray names) override;
    BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color,
                                 const char* name) override;
    AreaLayer* addAreaLayer2(int dataCombineMethod, int depth) override;
    AreaLayer* addAreaLayer(DoubleArray data, int color, const char* name, int depth) override;
    AreaLayer* addAreaLayer(int count, const double* data, int color, const char* name,
                            int depth) override {
        return addAreaLayer(DoubleArray(data, count), color, name, depth);
    }
    LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name,
                               SymbolType symbol, int symbolSize, int fillColor,
                               int edgeColor) override;
    InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, int color1,
                                      int color2) override;
    TrendLayer* addTrendLayer(DoubleArray data, int color, const char* name, int depth) override;
    TrendLayer* addTrendLayer2(DoubleArray xData, DoubleArray yData, int color, const char* name,
                               int depth) override;
    SplineLayer* addSplineLayer(DoubleArray data, int color, const char* name) override;
    StepLineLayer* addStepLineLayer(DoubleArray data, int color, const char* name) override;
    VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths,
                                DoubleArray directions, int lengthScale, int color,
                                const char* name) override;
    BarLayer* addBarLayer2(int dataCombineMethod, int depth) override;
    BarLayer* addBarLayer3(DoubleArray data, IntArray colors, StringArray names, int depth) override;
    BarLayer* addBarLayer3(int count, const double* data, const int* colors, const char* const* names,
                           int depth) override {
        // Colours and names may be null: their arrays then get length 0, so no count is paired
        // with a null pointer. data must hold count values.
        return addBarLayer3(DoubleArray(data, count), IntArray(colors, colors ? count : 0),
                            StringArray(names, names ? count : 0), depth);
    }
    BarLayer* addBarLayer(DoubleArray data, int color, const char* name, int depth) override;
    BarLayer* addBarLayer(int count, const double* data, int color, const char* name, int depth) override {
        return addBarLayer(DoubleArray(data, count), color, name, depth);
    }
    ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) override;
    Layer* getLayer(int i) override;
    Layer* getLayerByZ(int i) override;
    // getLayer checks its index against insertionList, so a loop up to this count relies on both
    // lists holding the same layers.
    int getLayerCount() const override { return int(plotArea_->paintList.size()); }
    double getNearestXValue(double xCoor) const override;
    void layoutAxes() override;
    // Overwrites the plot rectangle: one layout yields the axis thicknesses, the fit uses them,
    // and a second layout places everything in the new rectangle.
    void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth,
                      int minHeight) override;
    // A layer not added to this chart is treated as null, so addLayer must come before a zone
    // colour tied to that layer; a null or foreign axis becomes the first y axis.
    int zoneColor(Layer* layer, const Axis* axis, double threshold, int colorBelow,
                  int colorAbove) override;

    // Both overloads cut with the same start and length, so labels and values of equal length
    // still match index by index after trimming.
    StringArray trimData(StringArray values) override;
    DoubleArray trimData(DoubleArray values) override;
    double getLayoutMetric(int code) override;
    // Writes layers from the end of paintList, lowest first, which is the order they are painted
    // in; axes go in slot order.
    void writeJsChartModel(ulm::JsonWriter* writer) override;

    PlotAreaImpl* plotArea() const { return plotArea_.get(); }
    bool hasLayer(const Layer* layer) const;

protected:
    void layoutBeforeLegend() override;
    void layoutChart() override;
    // Layers behind the grid go first, then the grid and the other layers, then every layer's late
    // pass, the border and the axes, so axes cover the data.
    void paintChart() override;
    // The result may lie in a single layer's buffer or in the chart's own, which a later call
    // rewrites, so callers should copy it. No layers gives an empty string.
    const char* getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                 int offsetX, int offsetY) override;

private:
    // The start and count of the trimmed view of n elements.
    void trimRange(int32_t n, int32_t* start, int32_t* count) const;
    // The y axis asked for: null means the first y axis.
    const Axis* yAxisOrDefault(const Axis* axis) const;
    // Data value at a pixel along an axis, NoValue where the axis has no
    // extent and the pixel is not its one pixel.
    double valueAt(const Axis* axis, double pixel, bool alongX) const;
    // A new layer of the given kind, added with its data-combine method and depth.
    template <class Impl>
    Impl* addCombinedLayer(int dataCombineMethod, int depth) {
        auto* layer = new Impl();
        // Attached before the setters run, so they act on a layer that already has its number,
        // draw area and formatter.
        addLayer(layer);
        layer->setDataCombineMethod(dataCombineMethod);
        layer->set3D(depth, 0);
        return layer;
    }

    // Set in the constructor and released only in the destructor, so methods use it without a null
    // test.
    std::unique_ptr<PlotAreaImpl> plotArea_;
    // setTrimData never stores a negative start or length, which trimRange relies on.
    int32_t trimStart_ = 0;
    // The default keeps whole arrays: with start 0, n = 10 gives min(2147483647, 10) = 10.
    int32_t trimLength_ = 0x7FFFFFFF;
};
