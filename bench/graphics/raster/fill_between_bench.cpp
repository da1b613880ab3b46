// The fill between two 10,000-point lines, one step per column of a
// 10,000 x 600 canvas, with cairo filling the same band as one polygon.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "graphics/line_obj.h"
#include "graphics/canvas/draw_area_impl.h"

#ifdef PLOTWR_BENCH_CAIRO
#include <cairo.h>
#endif

namespace {

// kSteps is at once the canvas width, the length of each line and the number of steps filled.
constexpr int kSteps = 10000, kHeight = 600;

// A line read from a table. getYAt cuts the position down to a whole index and does no range
// check, so positions must lie from 0 up to, but not including, the table's size.
class TableLine : public LineObj {
public:
    explicit TableLine(std::vector<double> v) : v_(std::move(v)) {}
    double getYAt(double position) override { return v_[size_t(position)]; }

private:
    std::vector<double> v_;
};

// A full swing takes 2 * pi * period steps, about 251 columns for a period of 40.
std::vector<double> wave(double base, double amplitude, double period) {
    std::vector<double> v(kSteps);
    for (int i = 0; i < kSteps; ++i) v[i] = base + amplitude * std::sin(i / period);
    return v;
}

void BM_FillBetween(benchmark::State& state) {
    auto canvas = std::make_unique<DrawAreaImpl>();
    canvas->setSize(kSteps, kHeight, 0xffffff);
    // Both lines swing about 300 at different periods, so they cross again and again and each is
    // on top in places. Their ranges, 100 to 500 and 150 to 450, stay inside the canvas.
    TableLine a(wave(300, 200, 40)), b(wave(300, 150, 170));
    for (auto _ : state) {
        canvas->fillBetween(false, &a, &b, 0x3070c0, 0xc07030, 0x30c070, 0xc0c030, 0, 0, kSteps,
                            kHeight);
        benchmark::DoNotOptimize(canvas->store().words());
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_FillBetween)->Unit(benchmark::kMillisecond);

#ifdef PLOTWR_BENCH_CAIRO
void BM_CairoBandPolygon(benchmark::State& state) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSteps, kHeight);
    cairo_t* cr = cairo_create(s);
    const std::vector<double> a = wave(300, 200, 40), b = wave(300, 150, 170);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 0.19, 0.44, 0.75);
        cairo_move_to(cr, 0, a[0]);
        for (int i = 1; i < kSteps; ++i) cairo_line_to(cr, i, a[i]);
        // Going out along a and back along b closes the band into one outline.
        for (int i = kSteps - 1; i >= 0; --i) cairo_line_to(cr, i, b[i]);
        cairo_close_path(cr);
        // Filling also clears the path, so the next iteration starts with an empty one.
        cairo_fill(cr);
        cairo_surface_flush(s);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_CairoBandPolygon)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
