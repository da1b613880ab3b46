// Layer: the public interface of every XY layer type. It is a virtual base:
// a layer type's interface derives from it virtually and the type's
// implementation from that interface and from LayerImpl, so each layer holds
// one Layer part. The order of the operations is part of the interface (the
// script bridge registers them in this order); add nothing in the middle.
#pragma once

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class Axis;
class DataSet;
class DrawArea;
class TextBox;
class XYChart;

namespace ulm {
class JsonWriter;
class LabelTemplate;
class ValueFormatter;
}  // namespace ulm

class Layer : public ulm::LiveObject {
public:
    virtual void destroy() = 0;
    ~Layer() override = default;

    // The box the layer draws in, in the axis frame (x along the x axis).
    virtual void setPlotAreaBox(int x, int y, int width, int height, bool swapXY) = 0;
    virtual void set3DOffset(int xDepth, int yDepth, int xGap, int yGap) = 0;
    // A depth of -1 is chosen from the plot-area size at layout.
    virtual void set3D(int depth, int gap) = 0;
    virtual void setLineWidth(int width) = 0;
    virtual void setBorderColor(int color, int raisedEffect) = 0;
    virtual void setLegend(int mode) = 0;
    virtual void setLegendOrder(int mode, int order) = 0;
    virtual const char* getLegendIcon(int dataSet) = 0;
    virtual void moveFront(Layer* other) = 0;
    virtual void moveBack(Layer* other) = 0;
    virtual void setDataCombineMethod(int method) = 0;
    virtual DataSet* addDataSet(DoubleArray data, int color, const char* name) = 0;
    virtual DataSet* addDataSet(int count, const double* data, int color, const char* name) = 0;
    virtual void addDataGroup(const char* name) = 0;
    virtual void addExtraField2(DoubleArray numbers) = 0;
    virtual void addExtraField(StringArray texts) = 0;
    virtual int getLayerId() const = 0;
    virtual DataSet* getDataSet(int i) = 0;
    virtual DataSet* getDataSetByZ(int i) = 0;
    virtual int getDataSetCount() const = 0;
    virtual void setUseYAxis2(bool useYAxis2) = 0;
    virtual void setUseYAxis(const Axis* axis) = 0;
    virtual void setXData2(double start, double end) = 0;
    virtual void setXData(DoubleArray xValues) = 0;
    virtual double getXPosition(int i) const = 0;
    virtual double getNearestXValue(double xPixel) const = 0;
    virtual int getXIndexOf(double x, double tolerance) const = 0;
    virtual void alignLayer(const Layer* layer, int dataSet) = 0;
    virtual void setBaseLine(double baseLine) = 0;
    virtual int getDataSetOffset(int dataSet) = 0;
    virtual int getXCoor(double x) const = 0;
    virtual int getYCoor2(double y, const Axis* axis) const = 0;
    virtual int getYCoor(double y, bool yAxis) const = 0;
    virtual int xZoneColor(double threshold, int belowColor, int aboveColor) = 0;
    virtual int yZoneColor2(double threshold, int belowColor, int aboveColor,
                            const Axis* axis) = 0;
    virtual int yZoneColor(double threshold, int belowColor, int aboveColor, bool yAxis) = 0;
    virtual const char* getImageCoor(int dataSet, int i, int offsetX, int offsetY) = 0;
    virtual const char* getImageCoor2(int i, int offsetX, int offsetY) = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY) = 0;
    virtual void setHTMLImageMap(const char* url, const char* queryFormat,
                                 const char* extraAttr) = 0;
    virtual void setDataLabelFormat(const char* format) = 0;
    virtual TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor,
                                       double fontAngle) = 0;
    virtual void setAggregateLabelFormat(const char* format) = 0;
    virtual TextBox* setAggregateLabelStyle(const char* font, double fontSize, int fontColor,
                                            double fontAngle) = 0;
    virtual TextBox* addCustomDataLabel(int dataSet, int i, const char* format, const char* font,
                                        double fontSize, int fontColor, double fontAngle) = 0;
    virtual TextBox* addCustomAggregateLabel(int i, const char* format, const char* font,
                                             double fontSize, int fontColor,
                                             double fontAngle) = 0;
    virtual TextBox* addCustomGroupLabel(int group, int i, const char* format, const char* font,
                                         double fontSize, int fontColor, double fontAngle) = 0;

    // Run by the XY chart's layout and paint.
    virtual double getMinX() = 0;
    virtual double getMaxX() = 0;
    virtual double getMinPositiveX() = 0;
    virtual double getMaxNegativeX() = 0;
    virtual double getMinY(const Axis* axis) = 0;
    virtual double getMaxY(const Axis* axis) = 0;
    // getMinY and getMaxY together, in one scan where the layer can.
    virtual void getYRange(const Axis* axis, double& lo, double& hi) = 0;
    virtual double getMinPositiveY(const Axis* axis) = 0;
    virtual double getMaxNegativeY(const Axis* axis) = 0;
    virtual bool hasNoXValues() const = 0;
    virtual bool isPercentageAxis(const Axis* axis) = 0;
    virtual int getXDepth() const = 0;
    virtual int getYDepth() const = 0;
    virtual double toYPixel(double y, const Axis* axis) const = 0;
    virtual double toXPixel(double x) const = 0;
    virtual void attach(int layerId, XYChart* chart, DrawArea* drawArea,
                        ulm::ValueFormatter* formatter) = 0;
    virtual void formatLabelTemplate(ulm::LabelTemplate* labelTemplate, int dataSet) = 0;
    virtual void prepare() = 0;
    virtual void layout() = 0;
    virtual void paint() = 0;
    virtual void paintLate() = 0;
    virtual void writeJsChartModel(ulm::JsonWriter* writer) = 0;

protected:
    Layer() = default;
};
