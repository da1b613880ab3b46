// The data set of a layer: values, name, colours, axis, label style and
// symbol. The layer resolves the -1 colours and the symbol at layout.
#pragma once

#include <string>
#include <utility>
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
    int getDataColor() const override { return dataColor_; }
    void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) override;
    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor,
                       int lineWidth) override;
    void setDataSymbol3(const DrawArea* image) override;
    void setDataSymbol2(const char* imageFile) override;
    const char* getLegendIcon() const override;
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setDataLabelFormat(const char* format) override;
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor,
                               double fontAngle) override;
    void setUseYAxis2(bool useYAxis2) override;
    void setUseYAxis(const Axis* axis) override;
    const Axis* getUseYAxis() const override;

    // The symbol's picture as the layer prepared it; null without one.
    DrawArea* getSymbolImage() const { return symbol_.getImage(); }
    int getIndex() const { return index_; }
    int getGroup() const { return group_; }
    int valueCount() const { return count_; }
    // The values held, from index firstHeld() on; the others are NoValue.
    // All of them but for a data set of a single value.
    const std::vector<double>& values() const { return values_; }
    int firstHeld() const { return first_; }
    // A data set of count values, all NoValue but value at position (any
    // position outside 0 to count - 1 leaves them all NoValue). Untrimmed:
    // the caller trims. One bar per data set (addBarLayer3) would otherwise
    // hold count values in each of count data sets.
    void setSingleValue(int position, double value, int count);
    // The axis of its own, null when it follows the layer.
    const Axis* ownYAxis() const { return yAxis_; }

    // Colours and width: -1 until the layer resolves them at layout.
    int dataColor() const { return dataColor_; }
    int edgeColor() const { return edgeColor_; }
    int shadowColor() const { return shadowColor_; }
    int shadowEdgeColor() const { return shadowEdgeColor_; }
    int lineWidth() const { return lineWidth_; }
    void setDataColor(int color) { dataColor_ = color; }
    void setEdgeColor(int color) { edgeColor_ = color; }
    void setShadowColor(int color) { shadowColor_ = color; }
    void setShadowEdgeColor(int color) { shadowEdgeColor_ = color; }

    TextBoxImpl& labelStyle() { return labelStyle_; }
    const TextBoxImpl& labelStyle() const { return labelStyle_; }
    ulm::DataSymbol& symbol() { return symbol_; }
    // The legend icon mark-up, made once by the layer; empty before.
    const std::string& legendIconText() const { return legendIconText_; }
    void setLegendIconText(std::string text) { legendIconText_ = std::move(text); }

private:
    void dropSymbolCopy();

    int dataColor_ = -1;
    int shadowColor_ = -1;
    int edgeColor_ = -1;
    int shadowEdgeColor_ = -1;
    int lineWidth_ = -1;
    TextBoxImpl labelStyle_;
    ulm::DataSymbol symbol_;
    std::string legendIconText_;
    LayerImpl* layer_;
    int index_;
    int group_;
    std::string name_;
    std::vector<double> values_;
    int first_ = 0;  // the index of values_[0]
    int count_ = 0;  // the values the data set has, held or not
    const Axis* yAxis_ = nullptr;   // borrowed
    DrawArea* symbolCopy_ = nullptr;  // owned copy of a caller's picture
};
