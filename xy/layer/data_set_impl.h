// The data set of a layer: values, name, colours, axis, label style and
// symbol. The layer resolves the -1 colours and the symbol at layout.
#pragma once

#include <string>
#include <vector>

#include "chart/text_box_impl.h"
#include "graphics/data_symbol.h"
#include "xy/data_set.h"

class LayerImpl;

class DataSetImpl : public DataSet {
public:
    DataSetImpl(LayerImpl* layer, int index, int group);
    ~DataSetImpl() override;

    void setData(DoubleArray data) override;
    void setData(int count, const double* data) override {
        setData(DoubleArray(data, count));
    }
    double getValue(int i) const override;
    double getPosition(int i) const override;
    void setDataName(const char* name) override { name_ = name ? name : ""; }
    const char* getDataName() const override { return name_.c_str(); }
    void setDataColor(int dataColor, int edgeColor, int shadowColor,
                      int shadowEdgeColor) override;
    int getDataColor() const override { return dataColor; }
    void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) override;
    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor,
                       int lineWidth) override;
    void setDataSymbol3(const DrawArea* image) override;
    void setDataSymbol2(const char* imageFile) override;
    const char* getLegendIcon() const override;
    void setLineWidth(int width) override { lineWidth = width; }
    void setDataLabelFormat(const char* format) override;
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor,
                               double fontAngle) override;
    void setUseYAxis2(bool useYAxis2) override;
    void setUseYAxis(const Axis* axis) override;
    const Axis* getUseYAxis() const override;

    // The symbol's picture as the layer prepared it; null without one.
    DrawArea* getSymbolImage() const { return symbol.getImage(); }
    int getIndex() const { return index_; }
    int getGroup() const { return group_; }
    int valueCount() const { return int(values_.size()); }
    const std::vector<double>& values() const { return values_; }
    // The axis of its own, null when it follows the layer.
    const Axis* ownYAxis() const { return yAxis_; }

    // Colours and width as the layer resolves them.
    int dataColor = -1;
    int shadowColor = -1;
    int edgeColor = -1;
    int shadowEdgeColor = -1;
    int lineWidth = -1;
    TextBoxImpl labelStyle;
    ulm::DataSymbol symbol;
    std::string legendIconText;

private:
    void dropSymbolCopy();

    LayerImpl* layer_;
    int index_;
    int group_;
    std::string name_;
    std::vector<double> values_;
    const Axis* yAxis_ = nullptr;   // borrowed
    DrawArea* symbolCopy_ = nullptr;  // owned copy of a caller's picture
};
