// The legend key of a vector-layer data set as a shape for texts: a short
// arrow in the layer's style, painted as the chart's legend paints keys.
#pragma once

#include "xy/layer/layer_icon.h"

class VectorLayerImpl;

class VectorLayerIcon : public LayerIcon {
public:
    VectorLayerIcon(VectorLayerImpl* layer, DataSetImpl* dataSet);
    void draw(DrawArea* canvas, int32_t x, int32_t y) override;

private:
    VectorLayerImpl* vectorLayer_;  // borrowed, like the base's layer
};
