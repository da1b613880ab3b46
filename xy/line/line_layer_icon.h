// The legend key of a line-layer data set as a shape for texts: a short
// line in the data colour and width with the data set's symbol centred on
// it, painted as the chart's legend paints its keys.
#pragma once

#include "xy/layer/layer_icon.h"

class LineLayerIcon : public LayerIcon {
public:
    using LayerIcon::LayerIcon;
    void draw(DrawArea* canvas, int32_t x, int32_t y) override;
};
