/*
 * Holds one series' values, colours, symbol, label style and axis choice, and asks the owning
 * layer for what depends on more than the series itself: trimming, stacking, the legend icon and
 * the axis in effect. The stored values begin at position first_ of a series count_ long, so
 * setData and setSingleValue feed the same lookup in getValue. A setter replaces what was held
 * before.
 */
#include "xy/layer/data_set_impl.h"

#include <algorithm>
#include <cmath>

#include "graphics/draw_area.h"
#include "xy/layer/layer_impl.h"
#include "xy/xy_chart.h"

DataSetImpl::DataSetImpl(LayerImpl* layer, int index, int group)
    : layer_(layer), index_(index), group_(group) {
    labelStyle_.setFontSize(8.0, 0);
    // setDataLabelFormat compares with this same value to see whether the colour is still the
    // initial one, so the two must change together.
    labelStyle_.setFontColor(int(0xff000000u));
    labelStyle_.setAlignment(-1);
}

DataSetImpl::~DataSetImpl() {
    // symbol_ was handed the pointer in symbolCopy_, so it is cleared before the copy is
    // destroyed.
    symbol_.clear();
    dropSymbolCopy();
}

void DataSetImpl::setData(DoubleArray data) {
    const DoubleArray view = layer_->trimmed(data);
    values_.assign(view.data, view.data + view.len);
    for (double& v : values_)
        if (std::isnan(v)) v = NoValue;
    first_ = 0;
    count_ = int(values_.size());
}

// Position 5 of count 10 stores one element with first_ = 5: getValue(5) finds it and the other
// positions give NoValue. A position outside the count leaves the whole series without values.
void DataSetImpl::setSingleValue(int position, double value, int count) {
    values_.clear();
    first_ = 0;
    count_ = std::max(count, 0);
    if (position < 0 || position >= count_) return;
    values_.push_back(std::isnan(value) ? NoValue : value);
    first_ = position;
}

double DataSetImpl::getValue(int i) const {
    if (i < first_ || i >= count_) return NoValue;
    const size_t k = size_t(i - first_);
    return k < values_.size() ? values_[k] : NoValue;
}

double DataSetImpl::getPosition(int i) const { return layer_->stackedPosition(index_, i); }

void DataSetImpl::setDataColor(int data, int edge, int shadow, int shadowEdge) {
    dataColor_ = data;
    edgeColor_ = edge;
    shadowColor_ = shadow;
    shadowEdgeColor_ = shadowEdge;
}

void DataSetImpl::setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) {
    symbol_.setPolygon(polygon, size, fillColor, edgeColor);
}

void DataSetImpl::setDataSymbol(int type, int size, int fillColor, int edgeColor,
                                int lineWidth) {
    symbol_.setSymbol(type, size, fillColor, edgeColor, lineWidth);
}

// The symbol keeps a copy: a host may destroy its canvas before the chart
// is rendered.
void DataSetImpl::setDataSymbol3(const DrawArea* image) {
    DrawArea* copy = nullptr;
    if (image) {
        auto* source = const_cast<DrawArea*>(image);
        copy = createDrawArea();
        copy->setSize(source->getWidth(), source->getHeight(), int(0xff000000u));
        copy->merge(source, 0, 0, 7, 0);
    }
    // The symbol takes the new picture, or null, before the old copy is destroyed, so it is not
    // left with a dead canvas in between.
    symbol_.setImage(copy);
    dropSymbolCopy();
    symbolCopy_ = copy;
}

void DataSetImpl::setDataSymbol2(const char* imageFile) { symbol_.setImageFile(imageFile); }

void DataSetImpl::dropSymbolCopy() {
    if (symbolCopy_) symbolCopy_->destroy();
    symbolCopy_ = nullptr;
}

const char* DataSetImpl::getLegendIcon() const { return layer_->getLegendIcon(index_); }

void DataSetImpl::setDataLabelFormat(const char* format) {
    labelStyle_.setText(format);
    if (labelStyle_.getFontColor() == int(0xff000000u)) labelStyle_.setFontColor(int(0xffff0002u));
}

TextBox* DataSetImpl::setDataLabelStyle(const char* font, double fontSize, int fontColor,
                                        double fontAngle) {
    labelStyle_.setFontStyle(font, 0);
    labelStyle_.setFontSize(fontSize, 0);
    labelStyle_.setFontColor(fontColor);
    labelStyle_.setFontAngle(fontAngle, false);
    return &labelStyle_;
}

void DataSetImpl::setUseYAxis2(bool useYAxis2) {
    XYChart* chart = layer_->getChart();
    if (chart) setUseYAxis(useYAxis2 ? chart->yAxis2() : chart->yAxis());
}

void DataSetImpl::setUseYAxis(const Axis* axis) {
    // An axis the layer does not own is ignored and the earlier choice stays.
    if (layer_->ownsAxis(axis)) yAxis_ = axis;
}

const Axis* DataSetImpl::getUseYAxis() const { return layer_->resolveYAxis(yAxis_); }
