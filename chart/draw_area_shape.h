// A legend key icon made from a caller's canvas. The picture is copied when
// the key is added, so the caller may redraw or destroy its canvas before
// the chart renders.
#pragma once

#include "graphics/shape.h"

class DrawArea;

class DrawAreaShape : public ulm::Shape {
public:
    // Null when the canvas is null or cannot be copied.
    static DrawAreaShape* copyOf(const DrawArea* canvas);
    ~DrawAreaShape() override;
    int32_t getWidth() override;
    int32_t getHeight() override;
    void draw(DrawArea* target, int32_t x, int32_t y) override;

private:
    explicit DrawAreaShape(DrawArea* copy) : picture_(copy) {}
    DrawArea* picture_;  // owned
};
