// The legend keys and legend icons of a trend layer: a line in the data
// colour and width, without a symbol.
#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "xy/layer/layer_legend_entry.h"
#include "xy/trend/trend_layer_icon.h"
#include "xy/trend/trend_layer_impl.h"
#include "xy/xy_chart.h"

void TrendLayerImpl::addDataSetLegend(int dataSet) {
    XYChart* chart = getChart();
    LegendBox* legend = chart ? chart->getLegend() : nullptr;
    if (!legend || dataSet < 0 || dataSet >= getDataSetCount()) return;
    const DataSetImpl& ds = *dataSets_[size_t(dataSet)];
    legend->addKey(getDataSetZ(dataSet), new LayerLegend(this, dataSet), ds.dataColor(), ds.lineWidth(),
                   static_cast<ulm::Shape*>(nullptr));
}

// A key that only counts for the legend's automatic key size.
void TrendLayerImpl::addDataSetLegend2(int dataSet) {
    XYChart* chart = getChart();
    LegendBox* legend = chart ? chart->getLegend() : nullptr;
    if (!legend || dataSet < 0 || dataSet >= getDataSetCount()) return;
    const DataSetImpl& ds = *dataSets_[size_t(dataSet)];
    legend->addKey(0x7fffffff, nullptr, ds.dataColor(), ds.lineWidth(), static_cast<ulm::Shape*>(nullptr));
}

int TrendLayerImpl::createLegendIcon(int dataSet) {
    if (!drawArea_ || dataSet < 0 || dataSet >= getDataSetCount()) return -1;
    return drawArea_->addShape(new TrendLayerIcon(this, dataSets_[size_t(dataSet)].get()));
}
