// An image object that mark-up refers to by number ("<*img=@@n*>"): legend
// and layer icons, or a canvas drawn by cloning. A canvas owns the shapes in
// its shape table and deletes them with itself.
#pragma once

#include <cstdint>

class DrawArea;

namespace ulm {

class Shape {
public:
    virtual ~Shape() = default;
    virtual int32_t getWidth() = 0;
    virtual int32_t getHeight() = 0;
    // Paints the shape with its top-left corner at (x, y).
    virtual void draw(DrawArea* canvas, int32_t x, int32_t y) = 0;
};

}  // namespace ulm
