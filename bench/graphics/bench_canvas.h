// This library's side of the side-by-side scenes: the canvas with the
// drawing calls a line chart makes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"

namespace bench_canvas {

constexpr int kW = 800, kH = 600;

struct Canvas {
    DrawAreaImpl d;
    Canvas() { d.setSize(kW, kH, 0xffffff); }
    void clear() { d.setBgColor(0xffffff); }
    void polyline(const std::vector<double>& x, const std::vector<double>& y, int color, int width) {
        // Forgets the previous line's end, so the first segment is not joined to another polyline.
        d.clearLineJoin();
        // Starting at 1 means an empty or one-point line draws nothing; y must be at least as long
        // as x.
        for (size_t i = 1; i < x.size(); ++i) d.joinedLine(x[i - 1], y[i - 1], x[i], y[i], color, width);
    }
    void polygon(const std::vector<double>& x, const std::vector<double>& y, uint32_t edge, uint32_t fill) {
        d.polygon(ulm::makeDoubleArray(x), ulm::makeDoubleArray(y), int(edge), int(fill));
    }
    void save(const std::string& name) {
        std::vector<uint32_t> argb(size_t(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint32_t p = uint32_t(d.getPixel(x, y));
                // The canvas's top byte is transparency, Cairo's is opacity, so it is inverted:
                // 0x00336699 becomes 0xff336699.
                argb[size_t(y) * kW + x] = (p & 0xffffff) | ((255 - (p >> 24)) << 24);
            }
        // The surface uses argb's memory without copying it, so it must be destroyed before the
        // vector goes.
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, kW, kH, kW * 4);
        cairo_surface_write_to_png(s, name.c_str());
        cairo_surface_destroy(s);
    }
};

}  // namespace bench_canvas
