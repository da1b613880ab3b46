// The shared implementation of every layer type: data sets in data groups,
// x positions, the data-combine methods, 3D depth, the plot box and pixel
// mapping, the axis-range reductions and the colour preparation. A layer
// type derives from its interface and from this class and supplies paint.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/text_box_impl.h"
#include "core/text/extra_fields.h"
#include "core/text/label_template.h"
#include "core/io/ostream.h"
#include "xy/layer/data_set_impl.h"
#include "xy/layer.h"

class XYChart;

class LayerImpl : public virtual Layer {
public:
    ~LayerImpl() override;

    void setPlotAreaBox(int x, int y, int width, int height, bool swapXY) override;
    void set3DOffset(int xDepth, int yDepth, int xGap, int yGap) override;
    void set3D(int depth, int gap) override { set3DOffset(depth, depth, gap, gap); }
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setBorderColor(int color, int raisedEffect) override;
    void setLegend(int mode) override { setLegendOrder(mode, -1); }
    void setLegendOrder(int mode, int order) override;
    const char* getLegendIcon(int dataSet) override;
    void moveFront(Layer* other) override;
    void moveBack(Layer* other) override;
    void setDataCombineMethod(int method) override { combineMethod_ = method; }
    DataSet* addDataSet(DoubleArray data, int color, const char* name) override;
    DataSet* addDataSet(int count, const double* data, int color, const char* name) override {
        return addDataSet(DoubleArray(data, count), color, name);
    }
    // A data set of count values, all NoValue but value at position; the
    // caller trims (see DataSetImpl::setSingleValue).
    DataSet* addSingleValueDataSet(int position, double value, int count, int color, const char* name);
    void addDataGroup(const char* name) override { dataGroups_.emplace_back(name ? name : ""); }
    void addExtraField2(DoubleArray numbers) override { extraFields_.addExtraField2(numbers); }
    void addExtraField(StringArray texts) override { extraFields_.addExtraField(texts); }
    int getLayerId() const override { return layerId_; }
    DataSet* getDataSet(int i) override;
    DataSet* getDataSetByZ(int i) override {
        if (i < 0 || i >= getDataSetCount()) return nullptr;
        return getDataSet(getDataSetCount() - 1 - i);
    }
    int getDataSetCount() const override { return int(dataSets_.size()); }
    void setUseYAxis2(bool useYAxis2) override;
    void setUseYAxis(const Axis* axis) override;
    void setXData2(double start, double end) override;
    void setXData(DoubleArray xValues) override;
    double getXPosition(int i) const override;
    double getNearestXValue(double xPixel) const override;
    int getXIndexOf(double x, double tolerance) const override;
    void alignLayer(const Layer* layer, int dataSet) override;
    void setBaseLine(double baseLine) override { baseLine_ = baseLine; }
    int getDataSetOffset(int) override { return 0; }
    int getXCoor(double x) const override;
    int getYCoor2(double y, const Axis* axis) const override;
    int getYCoor(double y, bool yAxis) const override;
    int xZoneColor(double threshold, int belowColor, int aboveColor) override;
    int yZoneColor2(double threshold, int belowColor, int aboveColor, const Axis* axis) override;
    int yZoneColor(double threshold, int belowColor, int aboveColor, bool yAxis) override;
    const char* getImageCoor(int dataSet, int i, int offsetX, int offsetY) override;
    const char* getImageCoor2(int i, int offsetX, int offsetY) override {
        return getImageCoor(-1, i, offsetX, offsetY);
    }
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                int offsetX, int offsetY) override;
    void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) override;
    void setDataLabelFormat(const char* format) override;
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor,
                               double fontAngle) override;
    void setAggregateLabelFormat(const char* format) override;
    TextBox* setAggregateLabelStyle(const char* font, double fontSize, int fontColor,
                                    double fontAngle) override;
    TextBox* addCustomDataLabel(int dataSet, int i, const char* format, const char* font,
                                double fontSize, int fontColor, double fontAngle) override;
    TextBox* addCustomAggregateLabel(int i, const char* format, const char* font,
                                     double fontSize, int fontColor, double fontAngle) override {
        return addCustomDataLabel(-1, i, format, font, fontSize, fontColor, fontAngle);
    }
    TextBox* addCustomGroupLabel(int group, int i, const char* format, const char* font,
                                 double fontSize, int fontColor, double fontAngle) override;

    double getMinX() override;
    double getMaxX() override;
    double getMinPositiveX() override;
    double getMaxNegativeX() override;
    double getMinY(const Axis* axis) override;
    double getMaxY(const Axis* axis) override;
    void getYRange(const Axis* axis, double& lo, double& hi) override;
    double getMinPositiveY(const Axis* axis) override;
    double getMaxNegativeY(const Axis* axis) override;
    bool hasNoXValues() const override;
    bool isPercentageAxis(const Axis* axis) override;
    int getXDepth() const override { return swapXY_ ? yOffset3D_ : xOffset3D_; }
    int getYDepth() const override { return swapXY_ ? xOffset3D_ : yOffset3D_; }
    double toYPixel(double y, const Axis* axis) const override;
    double toXPixel(double x) const override;
    void attach(int layerId, XYChart* chart, DrawArea* drawArea,
                ulm::ValueFormatter* formatter) override;
    void formatLabelTemplate(ulm::LabelTemplate* labelTemplate, int dataSet) override;
    void prepare() override;
    void layout() override;
    void paintLate() override {}
    void writeJsChartModel(ulm::JsonWriter* writer) override;

    // The stacked position of data set k at index i.
    double stackedPosition(int k, int i) const;
    // Value of data set k at index i; NoValue outside either range.
    virtual double getValue(int dataSet, int i) const;
    int getPointCount() const { return pointCount_; }
    // The x values of setXData (empty without them).
    const std::vector<double>& xValues() const { return xValues_; }
    XYChart* getChart() const { return chart_; }
    // The trimmed view of an array, as the chart trims data.
    DoubleArray trimmed(DoubleArray data) const;
    // Whether the axis is one of this layer's chart (null counts).
    bool ownsAxis(const Axis* axis) const;
    const Axis* layerYAxis() const { return yAxis_; }
    // The given axis, else the layer's, else the chart's first y axis.
    const Axis* resolveYAxis(const Axis* axis) const;
    int xDepth() const { return xDepth_; }
    int yDepth() const { return yDepth_; }
    int xOffset3D() const { return xOffset3D_; }
    int yOffset3D() const { return yOffset3D_; }
    int lineWidth() const { return lineWidth_; }
    int combineMethod() const { return combineMethod_; }
    // The second value of setBorderColor: a raised effect or a lighting code.
    int borderEffect() const { return borderEffect_; }
    int borderColor() const { return borderColor_; }
    int getDataGroupCount() const { return int(dataGroups_.size()); }

    // Label, legend and image-map hooks. The layer types call them while
    // painting and replace the ones marked as theirs.
    virtual int getDataSetZ(int dataSet);
    virtual void addDataSetLegend(int dataSet);
    virtual void addDataSetLegend2(int) {}
    virtual int createLegendIcon(int dataSet);
    virtual TextBoxImpl* getDataLabelBox(int dataSet, int i);
    // Whether any point has a label style of its own: without one, every
    // point of a data set shares the data set's label box.
    bool hasCustomLabels() const { return !customLabels_.empty(); }
    virtual std::string getDefaultImageMapQuery();
    virtual std::string getDefaultLabelFormat();
    virtual bool hasPerDataSetHotSpots(const char*) { return true; }
    // The clickable shape of a point as x, y pairs; the layer type's own.
    virtual std::vector<int32_t> getHotSpot(int, int) { return {}; }
    virtual std::string formatLabelField(const char* templateText, int dataSet, int i,
                                         double value, int escapeFlags);
    virtual void substituteField(ulm::LabelTemplate* labelTemplate, const char* field, int dataSet,
                                 int i, double value);
    virtual bool reverseHotSpotOrder() { return false; }
    // Whether rectangle a (two corners in any order) lies inside rectangle b.
    virtual bool labelsOverlap(IntArray a, IntArray b);
    // Paints one label of the style at (x, y); the shared label painter.
    void drawLabel(int dataSet, int i, double value, TextBoxImpl* style, int x, int y,
                   int alignment, int maxHeight, int maxWidth);

protected:
    LayerImpl();

    using Reducer = double (*)(double, double);
    virtual double reduceX(Reducer f);
    // A layer that widens reduceY overrides getYRange too.
    virtual double reduceY(const Axis* axis, Reducer f);
    // The layer's entries in the chart's legend.
    virtual void addLegendEntries();
    // Palette entry 7 stands for the colour of the data being drawn.
    void useDataColor(int color);

    DrawArea* drawArea_ = nullptr;  // borrowed
    ulm::ValueFormatter* formatter_ = nullptr;  // borrowed
    std::vector<std::unique_ptr<DataSetImpl>> dataSets_;
    double baseLine_ = 0.0;
    int left_ = 0, top_ = 0, width_ = 384, height_ = 252;  // axis frame
    bool swapXY_ = false;

private:
    const Axis* groupAxis(size_t firstDataSet) const;
    const Axis* dataSetAxis(const DataSetImpl& ds) const;
    const std::vector<double>& xPixels() const;
    int findNearestIndex(double xPixel) const;

    TextBoxImpl aggregateLabelStyle_;
    TextBoxImpl dataLabelStyle_;
    int legendOrderMode_ = 0;
    int legendOrder_ = -1;
    int xOffset3D_ = 0, yOffset3D_ = 0;
    int xGap_ = 0, yGap_ = 0;
    bool autoXDepth_ = false, autoYDepth_ = false;
    const Layer* alignedLayer_ = nullptr;  // borrowed, of the same chart
    int alignedDataSet_ = 0;
    mutable double alignOffset_;
    const Axis* yAxis_ = nullptr;  // borrowed
    std::string imageMapUrl_, imageMapQuery_, imageMapExtra_;
    int layerId_ = 0;
    int xDepth_ = 0, yDepth_ = 0;
    int lineWidth_ = 1;
    int borderColor_ = int(0xffff0001u);
    int borderEffect_ = 0;
    std::vector<std::string> dataGroups_;
    ulm::ExtraFieldList extraFields_;
    int combineMethod_ = 1;
    double xStart_, xEnd_;
    int pointCount_ = 0;
    std::vector<double> xValues_;
    XYChart* chart_ = nullptr;  // borrowed
    mutable std::vector<double> xPixels_;  // nearest-x caches
    mutable std::vector<int> xOrder_;

    // Data labels: custom styles keyed by (data set code, x position), the
    // code being the data set, -1 for aggregate labels, -(g + 2) for group g.
    using LabelKey = std::pair<int64_t, int>;
    void initLabelStyles();
    TextBoxImpl* customLabel(int64_t dataSetCode, int i) const;
    TextBoxImpl* addCustomLabel(int64_t dataSetCode, int i, const char* format, const char* font,
                                double fontSize, int fontColor, double fontAngle);
    // Sum of every value of every data set (absolute with method 4).
    double grandTotal();
    std::map<LabelKey, std::unique_ptr<TextBoxImpl>> customLabels_;
    double groupTotal_ = NoValue;  // grand total of "gpercent", reset at each prepare

    // Image maps and image coordinates.
    // The clickable region of point i of a data set (-1: of x position i),
    // as x, y pairs; empty when it has none.
    std::vector<int32_t> pointHotSpot(int dataSet, int i);
    // A template filled for one area from a copy of the parsed one, so that
    // an image map reads each template once.
    std::string fillAreaTemplate(const ulm::LabelTemplate& parsed, int dataSet, int i, double value);
    ulm::ostrstream outputText_;  // the text of the last getHTMLImageMap or getImageCoor
};
