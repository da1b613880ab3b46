// The XY chart's factories of trend layers.
#include "xy/trend/trend_layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

TrendLayer* XYChartImpl::addTrendLayer(DoubleArray data, int color, const char* name, int depth) {
    auto* layer = new TrendLayerImpl();
    addLayer(layer);
    layer->addDataSet(data, color, name);
    layer->set3D(depth, 0);
    return layer;
}

TrendLayer* XYChartImpl::addTrendLayer2(DoubleArray xData, DoubleArray yData, int color, const char* name,
                                        int depth) {
    // Builds on the plain trend layer, so colour, name and depth follow one path; x values come
    // last, and an empty xData leaves them unset.
    TrendLayer* layer = addTrendLayer(yData, color, name, depth);
    if (xData.len > 0) layer->setXData(xData);
    return layer;
}
