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
    auto* bars = static_cast<BarLayerImpl*>(layer);
    // Data set i is data[i] at index i, NoValue elsewhere, trimmed like any
    // other; it holds only its one value.
    int32_t start, count;
    trimRange(data.len, &start, &count);
    for (int i = 0; i < data.len; ++i) {
        const int color = i < colors.len ? colors.data[i] : -1;
        const char* name = i < names.len ? names.data[i] : nullptr;
        bars->addSingleValueDataSet(int(int64_t(i) - start), data.data[i], count, color, name);
    }
    return layer;
}
