// A stand-in canvas for brush tests: a fixed size and one dynamic colour,
// 0xfffe0001, whose colour encodes the pixel it was asked for, so wrapping
// brushes can be checked for the coordinates they pass on.
#pragma once

#include <cstdint>

#include "graphics/paint/brush_canvas.h"

namespace brush_test {

constexpr uint32_t kProbe = 0xfffe0001u;

// The probe's colour at (x, y): red = x, green = y (low bytes), blue 0x80.
inline uint32_t probeColor(int x, int y) { return uint32_t(x & 0xff) << 16 | uint32_t(y & 0xff) << 8 | 0x80; }

struct FakeCanvas {
    int width = 200;
    int height = 100;
    int calls = 0;
    int lastX = 0, lastY = 0;

    ulm::BrushCanvas view() {
        ulm::BrushCanvas c;
        c.canvas = this;
        c.resolve = [](void* self, int32_t colour, int x, int y) -> int32_t {
            auto* f = static_cast<FakeCanvas*>(self);
            ++f->calls;
            f->lastX = x;
            f->lastY = y;
            return uint32_t(colour) == kProbe ? int32_t(probeColor(x, y)) : colour;
        };
        c.width = [](void* self) { return static_cast<FakeCanvas*>(self)->width; };
        c.height = [](void* self) { return static_cast<FakeCanvas*>(self)->height; };
        return c;
    }
};

}  // namespace brush_test
