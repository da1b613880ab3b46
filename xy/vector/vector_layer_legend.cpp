// The legend keys and legend icons of a vector layer: a short arrow in the
// layer's style and the data set's colours.
#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "xy/layer/layer_legend_entry.h"
#include "xy/vector/vector_layer_icon.h"
#include "xy/vector/vector_layer_impl.h"
#include "xy/vector/vector_shape.h"
#include "xy/xy_chart.h"

ulm::Shape* VectorLayerImpl::newKeyShape(int dataSet) const {
    const DataSetImpl& ds = *dataSets_[size_t(dataSet)];
    return new ulm::VectorShape(&arrowStyle_, ds.lineWidth(), ds.dataColor(), ds.edgeColor(), ds.shadowColor(),
                                ds.shadowEdgeColor());
}

void VectorLayerImpl::addDataSetLegend(int dataSet) {
    XYChart* chart = getChart();
    LegendBox* legend = chart ? chart->getLegend() : nullptr;
    if (!legend || dataSet < 0 || dataSet >= getDataSetCount()) return;
    legend->addKey(getDataSetZ(dataSet), new LayerLegend(this, dataSet), dataSets_[size_t(dataSet)]->dataColor(), 0,
                   newKeyShape(dataSet));
}

// A key that only counts for the legend's automatic key size.
void VectorLayerImpl::addDataSetLegend2(int dataSet) {
    XYChart* chart = getChart();
    LegendBox* legend = chart ? chart->getLegend() : nullptr;
    if (!legend || dataSet < 0 || dataSet >= getDataSetCount()) return;
    legend->addKey(0x7fffffff, nullptr, dataSets_[size_t(dataSet)]->dataColor(), 0, newKeyShape(dataSet));
}

int VectorLayerImpl::createLegendIcon(int dataSet) {
    if (!drawArea_ || dataSet < 0 || dataSet >= getDataSetCount()) return -1;
    return drawArea_->addShape(new VectorLayerIcon(this, dataSets_[size_t(dataSet)].get()));
}
