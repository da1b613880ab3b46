// The canvas as the rasterisers' pixel target: the blending write of an
// evaluated colour inlined on plain pixels, everything else through the
// canvas's own store operations.
#pragma once

#include <algorithm>
#include <cstdint>

#include "graphics/canvas/color_blend.h"
#include "graphics/canvas/draw_area_impl.h"

namespace ulm {

class CanvasTarget {
public:
    explicit CanvasTarget(DrawAreaImpl& canvas) : d_(canvas) {}

    int width() const { return d_.store().width(); }
    int height() const { return d_.store().height(); }
    int clipLeft() const { return d_.store().clipLeft(); }
    int clipTop() const { return d_.store().clipTop(); }
    int clipRight() const { return d_.store().clipRight(); }
    int clipBottom() const { return d_.store().clipBottom(); }
    bool antiAliased() const { return d_.shapesAntiAliased(); }

    // c is resolved (getARGBColor); only a dynamic colour needs the pixel.
    uint32_t colorAt(uint32_t c, int x, int y) {
        return c < DrawAreaImpl::kTransparent ? c : uint32_t(d_.getARGBColor2(int(c), x, y));
    }

    // The canvas's `pixel` for a colour already evaluated at the pixel.
    [[gnu::always_inline]] void plot(int x, int y, uint32_t c) {
        if (!d_.store().insideClip(x, y)) return;
        uint32_t& p = d_.store().row(y)[x];
        // An opaque pixel of the colour's own RGB stays as it is under any
        // transparency; dense outlines paint such pixels hundreds of times.
        if (p == (c & 0x00ffffffu)) return;
        if (!DrawAreaImpl::isCellWord(p)) {
            p = blendColor(p, c);
            return;
        }
        d_.DrawAreaImpl::pixel(x, y, int(c));  // cells: the store's own rules
    }

    // Whether no write of a colour of this RGB, at any transparency, would
    // change the pixel: it lies outside the clip or is that colour, opaque.
    [[gnu::always_inline]] bool keeps(int x, int y, uint32_t rgb) {
        return !d_.store().insideClip(x, y) || d_.store().row(y)[x] == rgb;
    }

    // The canvas's coverage write; inline for a plain colour on an
    // antialiased canvas, which is every edge pixel of a filled shape.
    void plotCoverage(int x, int y, uint32_t c, double coverage) {
        if (c >= DrawAreaImpl::kTransparent || !d_.shapesAntiAliased()) {
            d_.DrawAreaImpl::pixel(x, y, int(c), coverage);
            return;
        }
        if (!(coverage > 0)) return;  // also NaN
        // Sixteen levels, rounded; coverage is positive, so the cast floors.
        const uint32_t level = uint32_t(std::min(coverage, 1.0) * 16 + 0.5);
        const uint32_t f = level * (255 - (c >> 24)) / 16;
        if (f > 0) plot(x, y, (c & 0x00ffffffu) | (255 - f) << 24);
    }

    // A hint that the pixels x1..x2 of row y (inside the clip) are about to
    // be written.
    void prefetchRun(int x1, int x2, int y) {
        const uint32_t* p = d_.store().row(y);
        for (int x = x1; x <= x2; x += 16) prefetch(p + x);
        prefetch(p + x2);
    }

    // Plain colours straight to the store: polylines paint a run per segment.
    void fillRun(int x1, int x2, int y, uint32_t c) {
        if (c < DrawAreaImpl::kTransparent)
            d_.store().blendRun(x1, x2, y, c);
        else
            d_.fillRun(x1, x2, y, c);
    }
    void paintVerticalRun(int y1, int y2, int x, uint32_t c) {
        if (c < DrawAreaImpl::kTransparent)
            d_.store().blendColumn(y1, y2, x, c);
        else
            d_.paintVerticalRun(y1, y2, x, c);
    }

private:
    // GCC takes __builtin_prefetch for a function without effects and drops
    // calls to whatever only prefetches; an asm statement stays.
    static void prefetch(const uint32_t* p) {
#if defined(__x86_64__)
        asm volatile("prefetcht0 %0" : : "m"(*p));
#else
        __builtin_prefetch(p);
#endif
    }

    DrawAreaImpl& d_;
};

}  // namespace ulm
