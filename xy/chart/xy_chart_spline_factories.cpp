// The XY chart's factories of spline and step-line layers.
#include "xy/data_set.h"
#include "xy/line/spline_layer_impl.h"
#include "xy/line/step_line_layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

SplineLayer* XYChartImpl::addSplineLayer(DoubleArray data, int color, const char* name) {
    auto* layer = new SplineLayerImpl();
    addLayer(layer);
    // Empty data adds no data set, so the caller gets a bare layer to fill; addLineLayer adds one
    // even then.
    if (data.len > 0) layer->addDataSet(data, color, name);
    return layer;
}

StepLineLayer* XYChartImpl::addStepLineLayer(DoubleArray data, int color, const char* name) {
    auto* layer = new StepLineLayerImpl();
    addLayer(layer);
    // As in addSplineLayer, an empty array leaves the layer without data sets.
    if (data.len > 0) layer->addDataSet(data, color, name);
    return layer;
}
