// The legend keys and legend icons of a line layer.
#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "xy/layer/layer_legend_entry.h"
#include "xy/line/line_layer_icon.h"
#include "xy/line/line_layer_impl.h"
#include "xy/xy_chart.h"

void LineLayerImpl::addLegendKey(int dataSet, int position, bool withText) {
    XYChart* chart = getChart();
    LegendBox* legend = chart ? chart->getLegend() : nullptr;
    if (!legend || dataSet < 0 || dataSet >= getDataSetCount()) return;
    DataSetImpl& ds = *dataSets_[size_t(dataSet)];
    // The key copies the symbol now, before the layout would draw it.
    if (drawArea_) ds.symbol().renderImage(drawArea_, ds.dataColor(), ds.edgeColor());
    legend->addKey(position, withText ? new LayerLegend(this, dataSet) : nullptr, ds.dataColor(), ds.lineWidth(),
                   static_cast<const DrawArea*>(ds.getSymbolImage()));
}

void LineLayerImpl::addDataSetLegend(int dataSet) { addLegendKey(dataSet, getDataSetZ(dataSet), true); }

// A key that only counts for the legend's automatic key size.
void LineLayerImpl::addDataSetLegend2(int dataSet) { addLegendKey(dataSet, 0x7fffffff, false); }

int LineLayerImpl::createLegendIcon(int dataSet) {
    if (!drawArea_ || dataSet < 0 || dataSet >= getDataSetCount()) return -1;
    return drawArea_->addShape(new LineLayerIcon(this, dataSets_[size_t(dataSet)].get()));
}
