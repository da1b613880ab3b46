// DataSet: one series of y values inside a layer, with its name, colours,
// y axis, line width, label style and point symbol. Made only by
// Layer::addDataSet and owned by the layer. The order of the operations is
// part of the interface; add nothing in the middle.
#pragma once

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class Axis;
class DrawArea;
class TextBox;

class DataSet : public ulm::LiveObject {
public:
    ~DataSet() override = default;

    // Trimmed by the chart; NaN is stored as NoValue. The layer's point
    // count stays as it was when the data set was added.
    virtual void setData(DoubleArray data) = 0;
    virtual void setData(int count, const double* data) = 0;
    // NoValue outside the values.
    virtual double getValue(int i) const = 0;
    // The value stacked by the layer's data-combine method.
    virtual double getPosition(int i) const = 0;
    virtual void setDataName(const char* name) = 0;
    virtual const char* getDataName() const = 0;
    // -1 is resolved when the layer is prepared.
    virtual void setDataColor(int dataColor, int edgeColor, int shadowColor,
                              int shadowEdgeColor) = 0;
    virtual int getDataColor() const = 0;
    virtual void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) = 0;
    virtual void setDataSymbol(int symbol, int size, int fillColor, int edgeColor,
                               int lineWidth) = 0;
    // The picture is copied: the caller may destroy its canvas at once.
    virtual void setDataSymbol3(const DrawArea* image) = 0;
    virtual void setDataSymbol2(const char* imageFile) = 0;
    virtual const char* getLegendIcon() const = 0;
    virtual void setLineWidth(int width) = 0;
    virtual void setDataLabelFormat(const char* format) = 0;
    virtual TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor,
                                       double fontAngle) = 0;
    virtual void setUseYAxis2(bool useYAxis2) = 0;
    virtual void setUseYAxis(const Axis* axis) = 0;
    // The data set's axis, else its layer's, else the chart's first y axis.
    virtual const Axis* getUseYAxis() const = 0;

protected:
    DataSet() = default;
};
