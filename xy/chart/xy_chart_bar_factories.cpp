// The XY chart's factories of bar layers.
#include <vector>

#include "axis/axis.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/data_set.h"
#include "xy/chart/xy_chart_impl.h"

BarLayer* XYChartImpl::addBarLayer2(int dataCombineMethod, int depth) {
    BarLayer* layer = addCombinedLayer<BarLayerImpl>(dataCombineMethod, depth);
    // Bars need a slot around each x value, so the x axis indents unless told otherwise.
    if (xAxis()->getIndent() == -1) xAxis()->setIndent(true);
    return layer;
}

BarLayer* XYChartImpl::addBarLayer(DoubleArray data, int color, const char* name, int depth) {
    BarLayer* layer = addBarLayer2(0, depth);
    layer->addDataSet(data, color, name);
    return layer;
}

BarLayer* XYChartImpl::addBarLayer3(DoubleArray data, IntArray colors, StringArray names, int depth) {
    BarLayer* layer = addBarLayer2(0, depth);
    // Each data set is trimmed as it is added, like any other.
    std::vector<double> one(size_t(data.len), NoValue);
    for (int i = 0; i < data.len; ++i) {
        one[size_t(i)] = data.data[i];
        const int color = i < colors.len ? colors.data[i] : -1;
        const char* name = i < names.len ? names.data[i] : nullptr;
        layer->addDataSet(DoubleArray(one.data(), data.len), color, name);
        one[size_t(i)] = NoValue;
    }
    return layer;
}
