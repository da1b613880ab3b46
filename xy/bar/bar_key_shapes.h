// The legend keys of bar layers: the bar's cross-section drawn flat in the
// key box, or a box shaded like a cylinder for round bars in 2D.
#pragma once

#include <cstdint>
#include <vector>

#include "core/arrays/arrays.h"
#include "graphics/shape.h"

class BarLayerImpl;

class PolygonShape : public ulm::Shape {
public:
    PolygonShape(IntArray shape, int width, int height, int fillColor, int edgeColor);
    int32_t getWidth() override { return width_; }
    int32_t getHeight() override { return height_; }
    // A short shape (a cylinder's) is an ellipse filling the box; any other
    // polygon is scaled into the box with its front edge at the bottom.
    void draw(DrawArea* canvas, int32_t x, int32_t y) override;

private:
    // A copy: the layer may replace its shapes while the legend keeps the key.
    std::vector<int32_t> shape_;
    int width_, height_, fillColor_, edgeColor_;
};

class BarIcon2DCircle : public ulm::Shape {
public:
    BarIcon2DCircle(BarLayerImpl* layer, int width, int height, int fillColor, int edgeColor)
        : layer_(layer), width_(width), height_(height), fillColor_(fillColor), edgeColor_(edgeColor) {}
    int32_t getWidth() override { return width_; }
    int32_t getHeight() override { return height_; }
    // Lit across the bar's width: left to right, or bottom to top on
    // horizontal bars.
    void draw(DrawArea* canvas, int32_t x, int32_t y) override;

private:
    BarLayerImpl* layer_;  // borrowed: the legend holding the key dies with the chart that owns both
    int width_, height_, fillColor_, edgeColor_;
};
