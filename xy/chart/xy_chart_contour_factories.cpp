// The XY chart's factory of contour layers.
#include "xy/contour/contour_layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

ContourLayer* XYChartImpl::addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) {
    auto* layer = new ContourLayerImpl();
    addLayer(layer);
    layer->setDataCombineMethod(0);
    layer->set3D(0, 0);
    layer->addDataSet(yData, -1, nullptr);
    layer->setXData(xData);
    layer->setZData(zData);
    // The colour map fills the plot area: no margins beyond the data.
    plotArea()->autoScaleKind = 4;
    return layer;
}
