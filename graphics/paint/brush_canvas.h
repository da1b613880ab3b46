// What a brush may ask of the canvas that holds it. A plain record of
// callbacks, copied into each brush, so brushes do not depend on the canvas
// class and can be tested over a small fake.
#pragma once

#include <cstdint>

namespace ulm {

struct BrushCanvas {
    void* canvas = nullptr;
    // The canvas's per-pixel resolution of a colour word (dynamic colours
    // evaluated, palette words looked up).
    int32_t (*resolve)(void* canvas, int32_t colour, int x, int y) = nullptr;
    // The canvas's current size in pixels.
    int (*width)(void* canvas) = nullptr;
    int (*height)(void* canvas) = nullptr;

    uint32_t colorAt(uint32_t colour, int x, int y) const {
        return resolve ? uint32_t(resolve(canvas, int32_t(colour), x, y)) : 0xff000000u;
    }
    int widthNow() const { return width ? width(canvas) : 1; }
    int heightNow() const { return height ? height(canvas) : 1; }
};

}  // namespace ulm
