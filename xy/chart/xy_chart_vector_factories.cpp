// The XY chart's factory of vector layers.
#include "xy/data_set.h"
#include "xy/vector/vector_layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

VectorLayer* XYChartImpl::addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths,
                                         DoubleArray directions, int lengthScale, int color,
                                         const char* name) {
    auto* layer = new VectorLayerImpl();
    addLayer(layer);
    DataSet* ds = layer->addDataSet(yData, -1, name);
    ds->setDataColor(color, color, color, color);
    if (xData.len > 0) layer->setXData(xData);
    layer->setVector(lengths, directions, lengthScale);
    // Arrows of given lengths reach past their points, which the axis ranges
    // do not include: both axes keep a margin. End points are in the ranges.
    if (lengthScale != VectorLayerImpl::kEndPoints) plotArea()->autoScaleKind = 2;
    return layer;
}
