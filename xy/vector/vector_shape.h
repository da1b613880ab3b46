// A legend icon: a short arrow pointing right in a vector layer's style, its
// rearmost point on the icon's left edge. It keeps a pointer to the style,
// which must outlive it (the layer owns the style, the chart both).
#pragma once

#include <cstdint>

#include "graphics/shape.h"

namespace ulm {

class ArrowStyle;

class VectorShape : public Shape {
public:
    VectorShape(const ArrowStyle* style, int lineWidth, int color, int edgeColor, int stemColor,
                int stemEdgeColor);
    int32_t getWidth() override;
    int32_t getHeight() override;
    void draw(DrawArea* canvas, int32_t x, int32_t y) override;

private:
    const ArrowStyle* style_;
    int offsetX_ = 0, offsetY_ = 0, heightMinusOne_ = 0, length_ = 0;
    int scaleU_ = 0, scaleV_ = 0;  // the head, in tenths
    int lineWidth_, color_, edgeColor_, stemColor_, stemEdgeColor_;
};

}  // namespace ulm
