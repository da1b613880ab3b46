// The XY chart's factories of line, scatter and inter-line layers.
#include "axis/axis.h"
#include "xy/data_set.h"
#include "xy/line/inter_line_layer_impl.h"
#include "xy/line/line_layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

LineLayer* XYChartImpl::addLineLayer2(int dataCombineMethod, int depth) {
    return addCombinedLayer<LineLayerImpl>(dataCombineMethod, depth);
}

LineLayer* XYChartImpl::addLineLayer(DoubleArray data, int color, const char* name, int depth) {
    LineLayer* layer = addLineLayer2(0, depth);
    layer->addDataSet(data, color, name);
    return layer;
}

LineLayer* XYChartImpl::addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name,
                                        SymbolType symbol, int symbolSize, int fillColor,
                                        int edgeColor) {
    LineLayer* layer = addLineLayer2(0, 0);
    if (xData.len > 0) layer->setXData(xData);
    // autoScaleKind belongs to the plot area, so this changes the scaling of the axes for every
    // layer of the chart, not just this one.
    plotArea()->autoScaleKind = 1;
    DataSet* ds = layer->addDataSet(yData, fillColor, name);
    ds->setDataSymbol(int(symbol), symbolSize, -1, edgeColor, 1);
    // Width 0 takes the connecting line away and leaves the symbols, which makes a line layer a
    // scatter layer.
    layer->setLineWidth(0);
    layer->setImageMapWidth(0);
    return layer;
}

InterLineLayer* XYChartImpl::addInterLineLayer(LineObj* line1, LineObj* line2, int color1, int color2) {
    // This layer gets no data set, combine method or depth here; the two lines and colours are all
    // it is given.
    auto* layer = new InterLineLayerImpl(line1, line2, color1, color2);
    addLayer(layer);
    return layer;
}
