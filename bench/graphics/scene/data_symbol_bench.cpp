// 10,000 scatter symbols of size 7 on an 800 x 600 canvas: prepared once and
// stamped at each point (the scatter layer's path), drawn afresh at each
// point (the path of symbols whose colour must be evaluated per point), and
// Anti-Grain Geometry rasterising 10,000 antialiased circles of radius 2.5.
// Set PLOTWR_BENCH_PICTURES to a folder to get the pictures.
#include <benchmark/benchmark.h>

#include <agg_basics.h>
#include <agg_ellipse.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_p.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/graphics/bench_canvas.h"
#include "graphics/data_symbol.h"

namespace {

// Compares two ways of drawing the same scatter, stamping a prepared symbol image and drawing the
// shape anew at each point, with circles rasterised by Anti-Grain Geometry. All three use one
// shared list of random points, split into four equal runs that each have their own colour. Every
// iteration clears its target first, so each draws the same picture from a blank start.
constexpr int kWidth = 800, kHeight = 600, kPoints = 10000;

struct Point {
    int x, y;
};

const std::vector<Point>& points() {
    static const std::vector<Point> p = [] {
        std::mt19937 rng(17);
        // The margin of 5 keeps symbols reaching 3 pixels to either side of their point inside the
        // canvas: x runs from 5 to 794, so such a symbol spans 2 to 797 at most.
        std::uniform_int_distribution<int> x(5, kWidth - 6), y(5, kHeight - 6);
        std::vector<Point> out(kPoints);
        for (Point& q : out) q = {x(rng), y(rng)};
        return out;
    }();
    return p;
}

constexpr int kShapes[] = {7, 1, 2, 13 | 5 << 12};  // circle, square, diamond, star
constexpr int kColors[] = {0xcc3333, 0x3366cc, 0x33aa33, 0xdd9900};

// Does nothing unless the environment variable is set. Callers use it after the timed loop, so it
// saves the last iteration's picture without adding to the timing.
void savePicture(bench_canvas::Canvas& c, const char* name) {
    if (const char* dir = std::getenv("PLOTWR_BENCH_PICTURES")) c.save(std::string(dir) + "/" + name);
}

// Four scatter layers of 2,500 points, one per shape.
void drawSymbols(bench_canvas::Canvas& c, bool stamp) {
    // The symbols are local to the call and prepared in both modes, so each iteration's time
    // includes preparing four images, even when the shapes are then drawn directly.
    ulm::DataSymbol symbols[4];
    for (int s = 0; s < 4; ++s) {
        symbols[s].setSymbol(kShapes[s], 7, kColors[s], 0x000000, 1);
        symbols[s].createImage(&c.d);
        symbols[s].renderImage(&c.d, 0, 0);
    }
    const auto& p = points();
    for (int i = 0; i < kPoints; ++i) {
        // Integer division maps points to layers in order: i = 2499 gives 0, 2500 gives 1 and 9999
        // gives 3.
        ulm::DataSymbol& s = symbols[i * 4 / kPoints];
        // paint receives the point itself, while drawShape receives a position 3 pixels left of
        // and above it, half the size of 7 rounded down.
        if (stamp)
            s.paint(&c.d, p[i].x, p[i].y, 7, 7);
        else
            s.drawShape(&c.d, p[i].x - 3, p[i].y - 3, 7, 7);
    }
}

void BM_StampedSymbols(benchmark::State& state) {
    bench_canvas::Canvas c;
    for (auto _ : state) {
        c.clear();
        drawSymbols(c, true);
        benchmark::DoNotOptimize(c.d.getPixel(400, 300));
    }
    savePicture(c, "symbols_stamped.png");
}
BENCHMARK(BM_StampedSymbols)->Unit(benchmark::kMillisecond);

void BM_DirectSymbols(benchmark::State& state) {
    bench_canvas::Canvas c;
    for (auto _ : state) {
        c.clear();
        drawSymbols(c, false);
        benchmark::DoNotOptimize(c.d.getPixel(400, 300));
    }
    savePicture(c, "symbols_direct.png");
}
BENCHMARK(BM_DirectSymbols)->Unit(benchmark::kMillisecond);

void BM_AggCircles(benchmark::State& state) {
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    // The buffer, pixel format and renderer are layered views over pixels and own no image memory,
    // so the vector must outlive them.
    agg::rendering_buffer buffer{pixels.data(), kWidth, kHeight, kWidth * 4};
    agg::pixfmt_bgra32 format{buffer};
    agg::renderer_base<agg::pixfmt_bgra32> base{format};
    agg::rasterizer_scanline_aa<> ras;
    agg::scanline_p8 sl;
    const auto& p = points();
    for (auto _ : state) {
        base.clear(agg::rgba8(255, 255, 255, 255));
        for (int i = 0; i < kPoints; ++i) {
            agg::ellipse e(p[i].x, p[i].y, 2.5, 2.5);
            ras.reset();
            ras.add_path(e);
            // The same split as in drawSymbols, so a point has the same colour in all three
            // benchmarks.
            const int c = kColors[i * 4 / kPoints];
            agg::render_scanlines_aa_solid(ras, sl, base,
                                           agg::rgba8(c >> 16, (c >> 8) & 255, c & 255, 255));
        }
        benchmark::DoNotOptimize(pixels[0]);
    }
}
BENCHMARK(BM_AggCircles)->Unit(benchmark::kMillisecond);

}  // namespace
