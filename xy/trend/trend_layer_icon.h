// The legend key of a trend layer's data set as a shape for texts: a short
// line in the data colour and the data set's line width.
#pragma once

#include "xy/layer/layer_icon.h"

class TrendLayerIcon : public LayerIcon {
public:
    using LayerIcon::LayerIcon;
    void draw(DrawArea* canvas, int32_t x, int32_t y) override;
};
