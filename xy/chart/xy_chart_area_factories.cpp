// The XY chart's factories of area layers.
#include "xy/area/area_layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

AreaLayer* XYChartImpl::addAreaLayer2(int dataCombineMethod, int depth) {
    return addCombinedLayer<AreaLayerImpl>(dataCombineMethod, depth);
}

// Passes combine method 0, as a single data set has nothing to combine with; the caller can still
// add more to the returned layer.
AreaLayer* XYChartImpl::addAreaLayer(DoubleArray data, int color, const char* name, int depth) {
    AreaLayer* layer = addAreaLayer2(0, depth);
    layer->addDataSet(data, color, name);
    return layer;
}
