/*
 * Both keys take their box size and colours at construction and fill that box from the x and y of
 * each draw. The polygon key scales its own copy of the shape, while the shaded box asks the layer
 * for its profile when it draws, so the layer must still exist then.
 */
#include "xy/bar/bar_key_shapes.h"

#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/bar/bar_shading.h"

PolygonShape::PolygonShape(IntArray shape, int width, int height, int fillColor, int edgeColor)
    : width_(width), height_(height), fillColor_(fillColor), edgeColor_(edgeColor) {
    if (shape.len > 0) shape_.assign(shape.data, shape.data + shape.len);
}

void PolygonShape::draw(DrawArea* canvas, int32_t x, int32_t y) {
    const int64_t w1 = int64_t(width_) - 1, h1 = int64_t(height_) - 1;
    // Six numbers make three corners, the fewest that enclose an area; anything shorter, an empty
    // shape included, becomes the ellipse.
    if (shape_.size() < 6) {
        canvas->circle(saturateToInt(x + w1 / 2), saturateToInt(y + h1 / 2), saturateToInt(w1 / 2),
                       saturateToInt(h1 / 2), edgeColor_, fillColor_);
        return;
    }
    // A box side spans 1000 shape units: width 41 gives w1 = 40 and a scale of 0.04.
    canvas->transformedPolygon(IntArray(shape_.data(), int32_t(shape_.size())), double(x) + double(w1) * 0.5,
                               double(y) + double(h1), 0, double(w1) / 1000, double(h1) / 1000, edgeColor_,
                               fillColor_);
}

void BarIcon2DCircle::draw(DrawArea* canvas, int32_t x, int32_t y) {
    const bool across = layer_->isSwapped();
    const IntArray profile = layer_->shadingProfile(across ? height_ : width_, 0);
    const int right = saturateToInt(int64_t(x) + width_ - 1), bottom = saturateToInt(int64_t(y) + height_ - 1);
    const int lit = across ? canvas->linearLightingColor(profile, IntArray(), fillColor_, 0, y, 0, bottom)
                           : canvas->linearLightingColor(profile, IntArray(), fillColor_, x, 0, right, 0);
    int edge = ulm::barEdgeColor(canvas, layer_->borderEffect(), false, edgeColor_, lit, 1.0);
    const bool edgeMade = edgeColor_ == -2;
    // The edge now equals the fill, so the release below must skip it or one brush would be
    // released twice.
    if (edge == ulm::kTransparentColor) edge = lit;
    canvas->rect(x, y, right, bottom, edge, lit, 0);
    // The key is drawn at every paint: its brushes go once drawn.
    if (edgeMade && edge != lit) canvas->releaseBrush(edge);
    canvas->releaseBrush(lit);
}
