/*
 * Draws a vector layer's legend key inside text, by building a small arrow from the layer's
 * current style and the data set's line width and colours and handing it to the legend box to
 * paint.
 */
#include "xy/vector/vector_layer_icon.h"

#include "chart/legend_box.h"
#include "xy/layer/data_set_impl.h"
#include "xy/vector/vector_layer_impl.h"
#include "xy/vector/vector_shape.h"

VectorLayerIcon::VectorLayerIcon(VectorLayerImpl* layer, DataSetImpl* dataSet)
    : LayerIcon(layer, dataSet), vectorLayer_(layer) {}

void VectorLayerIcon::draw(DrawArea* canvas, int32_t x, int32_t y) {
    LegendBox* box = legend();
    if (!box) return;
    const DataSetImpl& ds = *dataSet();
    // Built at each drawing: the style may have changed since the icon was made.
    ulm::VectorShape arrow(&vectorLayer_->arrowStyle(), ds.lineWidth(), ds.dataColor(), ds.edgeColor(),
                           ds.shadowColor(), ds.shadowEdgeColor());
    box->paintKey(canvas, x, y, ds.dataColor(), 0, &arrow, nullptr, int(0xff000000u));
}
