// This library's side of the side-by-side scenes: a canvas with the
// drawing calls a line chart makes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/line_raster.h"
#include "graphics/polygon_fill.h"

namespace bench_canvas {

constexpr int kW = 800, kH = 600;

// Stand-in pixel store with the canvas's blending rules, until the rasterisers
// are measured through the canvas itself.
struct Canvas {
    std::vector<uint32_t> px = std::vector<uint32_t>(size_t(kW) * kH, 0xffffff);
    int width() const { return kW; }
    int height() const { return kH; }
    int clipLeft() const { return 0; }
    int clipTop() const { return 0; }
    int clipRight() const { return kW - 1; }
    int clipBottom() const { return kH - 1; }
    bool antiAliased() const { return true; }
    uint32_t colorAt(uint32_t c, int, int) const { return c; }
    static uint32_t blendOver(uint32_t old, uint32_t n) {
        uint32_t a = old >> 24;
        if (a == 255 || n < 0x01000000u) return n;
        uint32_t t = n >> 24;
        if (t == 255) return old;
        uint32_t wn = 65025 - 255 * t, wo = (255 - a) * t, sum = 65025 - t * a;
        uint32_t r = (t * a / 255) << 24;
        for (int s = 0; s < 24; s += 8)
            r |= ((((n >> s) & 255) * wn + ((old >> s) & 255) * wo) / sum) << s;
        return r;
    }
    void plot(int x, int y, uint32_t c) {
        if (unsigned(x) >= unsigned(kW) || unsigned(y) >= unsigned(kH)) return;
        uint32_t& p = px[size_t(y) * kW + x];
        p = blendOver(p, c);
    }
    void plotCoverage(int x, int y, uint32_t c, double coverage) {
        int f = int(coverage * 16 + 0.5) * (255 - int(c >> 24)) / 16;
        if (f > 0) plot(x, y, (c & 0xffffff) | uint32_t(255 - f) << 24);
    }
    void fillRun(int x1, int x2, int y, uint32_t c) {
        for (int x = x1; x <= x2; ++x) plot(x, y, c);
    }
    void paintVerticalRun(int y1, int y2, int x, uint32_t c) {
        for (int y = y1; y <= y2; ++y) plot(x, y, c);
    }

    void clear() { std::fill(px.begin(), px.end(), 0xffffff); }

    void polyline(const std::vector<double>& x, const std::vector<double>& y, uint32_t color, int width) {
        double sx = 0, sy = 0, ex = NoEnd, ey = 0;
        for (size_t i = 1; i < x.size(); ++i) {
            ulm::rasterLine(*this, x[i - 1], y[i - 1], x[i], y[i], color, width, true);
            if (x[i - 1] == ex && y[i - 1] == ey && width > 1)
                ulm::lineJoin(*this, sx, sy, ex, ey, x[i], y[i], color, width);
            sx = x[i - 1], sy = y[i - 1], ex = x[i], ey = y[i];
        }
    }
    void polygon(const std::vector<double>& x, const std::vector<double>& y, uint32_t edge, uint32_t fill) {
        ulm::AAShape<Canvas> shape(*this);
        size_t n = x.size();
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + n - 1) % n;
            shape.addLine(x[j], y[j], x[i], y[i], edge, false);
        }
        shape.fillShape(fill, false, false);
    }
    void save(const std::string& name) {
        std::vector<uint32_t> argb(px.size());
        for (size_t i = 0; i < px.size(); ++i) argb[i] = (px[i] & 0xffffff) | ((255 - (px[i] >> 24)) << 24);
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, kW, kH, kW * 4);
        cairo_surface_write_to_png(s, name.c_str());
        cairo_surface_destroy(s);
    }
    static constexpr double NoEnd = 1.7e308;
};

}  // namespace bench_canvas
