/*
 * Holds a layer's data sets and settings and resolves their defaults against the chart. Data sets
 * and options may be set at once, but attach supplies the chart, draw area and formatter, and
 * until then the chart-dependent calls do nothing or return a fallback. prepare then turns the -1
 * colours and widths into real ones and adds the legend entries, and layout renders the symbols
 * with those colours.
 */
#include "xy/layer/layer_impl.h"

#include "graphics/draw_area.h"
#include "xy/chart/plot_area_impl.h"
#include "xy/chart/xy_chart_impl.h"

namespace {

// Null for a null chart as well as for one that is not an XYChartImpl, so callers need a single
// test.
PlotAreaImpl* plotAreaOf(XYChart* chart) {
    auto* impl = dynamic_cast<XYChartImpl*>(chart);
    return impl ? impl->plotArea() : nullptr;
}

}  // namespace

LayerImpl::LayerImpl() : alignOffset_(NoValue), xStart_(NoValue), xEnd_(NoValue) {
    initLabelStyles();
}

LayerImpl::~LayerImpl() = default;

void LayerImpl::setBorderColor(int color, int raisedEffect) {
    borderColor_ = color;
    borderEffect_ = raisedEffect;
}

void LayerImpl::setLegendOrder(int mode, int order) {
    legendOrderMode_ = mode;
    legendOrder_ = order;
}

void LayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) {
    imageMapUrl_ = url ? url : "";
    imageMapQuery_ = queryFormat ? queryFormat : "";
    imageMapExtra_ = extraAttr ? extraAttr : "";
}

void LayerImpl::moveFront(Layer* other) {
    if (PlotAreaImpl* p = plotAreaOf(chart_)) p->moveLayerBefore(this, other);
}

void LayerImpl::moveBack(Layer* other) {
    if (PlotAreaImpl* p = plotAreaOf(chart_)) p->moveLayerAfter(this, other);
}

DataSet* LayerImpl::addDataSet(DoubleArray data, int color, const char* name) {
    // Guarantees a group to join: a new data set goes into the latest group, so with two groups
    // its group index is 1.
    if (dataGroups_.empty()) addDataGroup("");
    dataSets_.push_back(std::make_unique<DataSetImpl>(this, int(dataSets_.size()),
                                                      int(dataGroups_.size()) - 1));
    DataSetImpl* ds = dataSets_.back().get();
    ds->setData(data);
    ds->setDataColor(color, -1, -1, -1);
    ds->setDataName(name);
    // pointCount_ only grows here, so it is the length of the longest data set added.
    if (ds->valueCount() > pointCount_) pointCount_ = ds->valueCount();
    return ds;
}

DataSet* LayerImpl::addSingleValueDataSet(int position, double value, int count, int color, const char* name) {
    // Made as any data set (a layer may adjust it), then given its value.
    addDataSet(DoubleArray(), color, name);
    // Fetched from the back of dataSets_ rather than from the return value, so an addDataSet
    // override must still append the new data set last.
    DataSetImpl* ds = dataSets_.back().get();
    ds->setSingleValue(position, value, count);
    if (ds->valueCount() > pointCount_) pointCount_ = ds->valueCount();
    return ds;
}

DataSet* LayerImpl::getDataSet(int i) {
    return i >= 0 && i < getDataSetCount() ? dataSets_[size_t(i)].get() : nullptr;
}

double LayerImpl::getValue(int dataSet, int i) const {
    if (dataSet < 0 || dataSet >= getDataSetCount()) return NoValue;
    return dataSets_[size_t(dataSet)]->getValue(i);
}

bool LayerImpl::ownsAxis(const Axis* axis) const {
    if (!axis) return true;
    const PlotAreaImpl* p = plotAreaOf(chart_);
    return p && p->getAxisIndex(axis) >= 0;
}

const Axis* LayerImpl::resolveYAxis(const Axis* axis) const {
    if (axis) return axis;
    if (yAxis_) return yAxis_;
    return chart_ ? chart_->yAxis() : nullptr;
}

void LayerImpl::setUseYAxis2(bool useYAxis2) {
    if (chart_) setUseYAxis(useYAxis2 ? chart_->yAxis2() : chart_->yAxis());
}

// An axis of another chart would dangle once that chart dies: ignored.
void LayerImpl::setUseYAxis(const Axis* axis) {
    if (ownsAxis(axis)) yAxis_ = axis;
}

void LayerImpl::alignLayer(const Layer* layer, int dataSet) {
    auto* impl = dynamic_cast<XYChartImpl*>(chart_);
    // A layer of another chart is ignored and leaves the earlier alignment in place, while a null
    // layer clears it.
    if (layer && (!impl || !impl->hasLayer(layer))) return;
    alignedLayer_ = layer;
    alignedDataSet_ = dataSet;
}

DoubleArray LayerImpl::trimmed(DoubleArray data) const {
    return chart_ ? chart_->trimData(data) : data;
}

void LayerImpl::attach(int layerId, XYChart* chart, DrawArea* drawArea,
                       ulm::ValueFormatter* formatter) {
    layerId_ = layerId;
    chart_ = chart;
    drawArea_ = drawArea;
    formatter_ = formatter;
}

int LayerImpl::xZoneColor(double threshold, int belowColor, int aboveColor) {
    if (!chart_) return belowColor;
    return chart_->zoneColor(this, chart_->xAxis(), threshold, belowColor, aboveColor);
}

int LayerImpl::yZoneColor2(double threshold, int belowColor, int aboveColor, const Axis* axis) {
    if (!chart_) return belowColor;
    // An axis that is not of this chart is treated as null, which falls back to the layer's own
    // axis and then to the chart's first y axis.
    return chart_->zoneColor(this, resolveYAxis(ownsAxis(axis) ? axis : nullptr), threshold,
                             belowColor, aboveColor);
}

int LayerImpl::yZoneColor(double threshold, int belowColor, int aboveColor, bool yAxis) {
    if (!chart_) return belowColor;
    return yZoneColor2(threshold, belowColor, aboveColor, yAxis ? chart_->yAxis() : chart_->yAxis2());
}

// Only values still at -1 are filled in, so a repeated prepare keeps the colours already chosen,
// and a later setBorderColor or setLineWidth does not reach data sets resolved before it.
void LayerImpl::prepare() {
    groupTotal_ = NoValue;  // the data may have changed since the last layout
    if (!chart_) return;
    for (auto& ds : dataSets_) {
        if (ds->dataColor() == -1) ds->setDataColor(chart_->autoColor());
        // Palette entry 7 is set as soon as the data colour is known, before the derived colours
        // and the symbol of this data set are made.
        chart_->setColor(7, ds->dataColor());
        if (ds->edgeColor() == -1) ds->setEdgeColor(borderColor_);
        if (ds->shadowColor() == -1) ds->setShadowColor(chart_->halfColor(ds->dataColor()));
        // Derived from the edge colour, so it has to follow the line that resolves that one.
        if (ds->shadowEdgeColor() == -1) ds->setShadowEdgeColor(chart_->halfColor(ds->edgeColor()));
        if (ds->lineWidth() == -1) ds->setLineWidth(lineWidth_);
        if (drawArea_) ds->symbol().createImage(drawArea_);
    }
    // Runs after the loop so that the entries find resolved colours; mode 2 keeps the layer out of
    // the legend.
    if (legendOrderMode_ != 2 && chart_->getLegend()) addLegendEntries();
}

// Needs the draw area from attach, which is not tested here.
void LayerImpl::useDataColor(int color) { drawArea_->setColorTable(&color, 1, 7); }

void LayerImpl::layout() {
    if (!chart_) return;
    for (auto& ds : dataSets_) {
        // Entry 7 is shared by the data sets, so it is set again before each symbol is rendered.
        chart_->setColor(7, ds->dataColor());
        if (drawArea_) ds->symbol().renderImage(drawArea_, ds->dataColor(), ds->edgeColor());
    }
}
