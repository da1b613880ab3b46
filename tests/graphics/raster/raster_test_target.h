// A pixel target for the rasteriser tests: stores the last word written to
// each pixel and counts the writes, without blending, so tests see exactly
// what each rasteriser asked for.
#pragma once

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace raster_test {

constexpr uint32_t kUntouched = 0xff000000u;

struct Target {
    int w, h;
    int cl = 0, ct = 0, cr, cb;  // clip rectangle, inclusive
    bool antiAlias = true;
    std::vector<uint32_t> px;
    std::vector<int> writes;

    Target(int width, int height)
        : w(width), h(height), cr(width - 1), cb(height - 1),
          px(size_t(width) * height, kUntouched), writes(size_t(width) * height, 0) {}

    int width() const { return w; }
    int height() const { return h; }
    int clipLeft() const { return cl; }
    int clipTop() const { return ct; }
    int clipRight() const { return cr; }
    int clipBottom() const { return cb; }
    bool antiAliased() const { return antiAlias; }
    uint32_t colorAt(uint32_t c, int, int) const { return c; }
    bool inClip(int x, int y) const {
        return x >= cl && x <= cr && y >= ct && y <= cb;
    }
    void plot(int x, int y, uint32_t c) {
        if (!inClip(x, y)) return;
        px[size_t(y) * w + x] = c;
        ++writes[size_t(y) * w + x];
    }
    void plotCoverage(int x, int y, uint32_t c, double coverage) {
        if (!inClip(x, y)) return;
        if (!antiAlias) {
            if (coverage >= 0.5) plot(x, y, c);
            return;
        }
        int f = static_cast<int>(std::floor(coverage * 16 + 0.5)) * (255 - int(c >> 24)) / 16;
        if (f > 0) plot(x, y, (c & 0xffffff) | uint32_t(255 - f) << 24);
    }
    void fillRun(int x1, int x2, int y, uint32_t c) {
        for (int x = x1; x <= x2; ++x) plot(x, y, c);
    }
    void paintVerticalRun(int y1, int y2, int x, uint32_t c) {
        for (int y = y1; y <= y2; ++y) plot(x, y, c);
    }

    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
    bool touched(int x, int y) const { return at(x, y) != kUntouched; }
    int alphaAt(int x, int y) const { return touched(x, y) ? 255 - int(at(x, y) >> 24) : 0; }
    std::set<std::pair<int, int>> painted() const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (touched(x, y)) s.insert({x, y});
        return s;
    }
    std::string picture() const {
        std::string s;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) s += touched(x, y) ? '#' : '.';
            s += '\n';
        }
        return s;
    }
};

// Shifts every write by an offset: draws a line on a large canvas so that a
// small canvas can be compared with the part of it that it would show.
struct Shifted {
    Target& base;
    int dx, dy, w, h;
    int width() const { return w; }
    int height() const { return h; }
    uint32_t colorAt(uint32_t c, int, int) const { return c; }
    void plot(int x, int y, uint32_t c) { base.plot(x + dx, y + dy, c); }
    void plotCoverage(int x, int y, uint32_t c, double cov) { base.plotCoverage(x + dx, y + dy, c, cov); }
};

}  // namespace raster_test
