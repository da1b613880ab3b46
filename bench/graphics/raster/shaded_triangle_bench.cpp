// 100,000 small Gouraud triangles covering an 800 x 600 canvas, the load of a
// dense surface chart, with cairo's mesh pattern and triangle fill beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"

#ifdef PLOTWR_BENCH_CAIRO
#include <cairo.h>
#endif

namespace {

// Times one jittered grid of triangles through three renderers: the canvas's own shadedTriangle, a
// single cairo mesh pattern holding the whole grid, and a flat cairo fill per triangle. The grid
// is built on first use and then shared, and forEachTriangle passes its vertex indices to the
// drawing callback each benchmark supplies. Targets are created before the timed loop, and the
// rate reported is triangles per second.
constexpr int kWidth = 800, kHeight = 600;
constexpr int kCols = 258, kRows = 194;  // 2 x 258 x 194 = 100,104 triangles

// Vertices lie row by row, kCols + 1 to a row, so at(0, 1) is 259. The three arrays share that
// index; b is the brightness at the vertex.
struct Mesh {
    std::vector<double> x, y, b;
    int at(int i, int j) const { return j * (kCols + 1) + i; }
};

const Mesh& mesh() {
    static const Mesh m = [] {
        Mesh r;
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> jitter(-0.8, 0.8), bright(0.4, 1.6);
        for (int j = 0; j <= kRows; ++j) {
            for (int i = 0; i <= kCols; ++i) {
                // Border vertices stay unjittered so the mesh reaches the canvas edges exactly.
                // Inside, cells are about 3.1 pixels wide, so shifts of up to 0.8 at both ends
                // still leave horizontal neighbours about 1.5 pixels apart.
                const bool border = i == 0 || j == 0 || i == kCols || j == kRows;
                r.x.push_back(i * double(kWidth) / kCols + (border ? 0 : jitter(rng)));
                r.y.push_back(j * double(kHeight) / kRows + (border ? 0 : jitter(rng)));
                r.b.push_back(bright(rng));
            }
        }
        return r;
    }();
    return m;
}

template <class F>
void forEachTriangle(F&& f) {
    const Mesh& m = mesh();
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kCols; ++i) {
            const int a = m.at(i, j), b = m.at(i + 1, j), c = m.at(i, j + 1), d = m.at(i + 1, j + 1);
            // The two halves share the diagonal a-d: cell (0, 0) gives (0, 1, 260) and (0, 260,
            // 259).
            f(a, b, d);
            f(a, d, c);
        }
    }
}

void BM_GouraudMesh(benchmark::State& state) {
    auto canvas = std::make_unique<DrawAreaImpl>();
    canvas->setSize(kWidth, kHeight, 0xffffff);
    canvas->setAntiAlias(state.range(0) != 0, 2);
    const Mesh& m = mesh();
    for (auto _ : state) {
        forEachTriangle([&](int a, int b, int c) {
            canvas->shadedTriangle(m.x[a], m.y[a], m.b[a], m.x[b], m.y[b], m.b[b], m.x[c], m.y[c],
                                   m.b[c], 0x3070c0);
        });
        benchmark::DoNotOptimize(canvas->store().words());
    }
    state.SetItemsProcessed(state.iterations() * 2 * kCols * kRows);
}
BENCHMARK(BM_GouraudMesh)->Arg(0)->Arg(1)->ArgNames({"antialias"})->Unit(benchmark::kMillisecond);

#ifdef PLOTWR_BENCH_CAIRO
void setCorner(cairo_pattern_t* p, int corner, double b) {
    // Up to 1, brightness scales the channel towards black; above 1 it shrinks the distance to
    // white, so the result stays within 0 to 1. For c = 0.188, b = 0.5 gives 0.094 and b = 1.6
    // about 0.49.
    auto channel = [b](double c) { return b <= 1 ? c * b : 1 - (1 - c) / b; };
    cairo_mesh_pattern_set_corner_color_rgb(p, corner, channel(0x30 / 255.0),
                                            channel(0x70 / 255.0), channel(0xc0 / 255.0));
}

void BM_CairoMeshPattern(benchmark::State& state) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(s);
    const Mesh& m = mesh();
    cairo_pattern_t* p = cairo_pattern_create_mesh();
    // Filling the pattern before the loop keeps its construction out of the timing, which covers
    // painting only.
    forEachTriangle([&](int a, int b, int c) {
        cairo_mesh_pattern_begin_patch(p);
        // Three points suffice: cairo closes the patch back to the first one. Corners 0 to 2
        // follow the order of these points.
        cairo_mesh_pattern_move_to(p, m.x[a], m.y[a]);
        cairo_mesh_pattern_line_to(p, m.x[b], m.y[b]);
        cairo_mesh_pattern_line_to(p, m.x[c], m.y[c]);
        setCorner(p, 0, m.b[a]);
        setCorner(p, 1, m.b[b]);
        setCorner(p, 2, m.b[c]);
        cairo_mesh_pattern_end_patch(p);
    });
    for (auto _ : state) {
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_surface_flush(s);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kCols * kRows);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_CairoMeshPattern)->Unit(benchmark::kMillisecond);

// Flat antialiased triangles, one fill each: what cairo offers without a mesh.
void BM_CairoTriangleFill(benchmark::State& state) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, state.range(0) ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    const Mesh& m = mesh();
    for (auto _ : state) {
        forEachTriangle([&](int a, int b, int c) {
            // One colour per triangle, taken from its first vertex; brightness scales red and
            // green while blue stays fixed.
            cairo_set_source_rgb(cr, 0.19 * m.b[a], 0.44 * m.b[a], 0.75);
            cairo_move_to(cr, m.x[a], m.y[a]);
            cairo_line_to(cr, m.x[b], m.y[b]);
            cairo_line_to(cr, m.x[c], m.y[c]);
            cairo_close_path(cr);
            cairo_fill(cr);
        });
        cairo_surface_flush(s);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kCols * kRows);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_CairoTriangleFill)->Arg(0)->Arg(1)->ArgNames({"antialias"})->Unit(benchmark::kMillisecond);
#endif

}  // namespace
