// Edge shapes under hostile sizes: a star polygon of up to a million
// vertices on 800x600 (every row crossed by a large share of the edges),
// whole-pixel and antialiased, and a shape whose elliptic edges alternate
// between two huge radii. Besides the time, each run reports the most heap
// the drawing held at once (peak_MB), counted by this program's operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/support/heap_counter.h"
#include "graphics/raster/canvas_shapes.h"
#include "graphics/canvas/draw_area_impl.h"

using heapcount::liveBytes;
using heapcount::peakBytes;

namespace {

constexpr int kW = 800, kH = 600;

// Vertices alternate between radii 290 and 150 around the canvas centre.
void star(int n, std::vector<double>& x, std::vector<double>& y) {
    x.resize(size_t(n));
    y.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n, r = i % 2 ? 150 : 290;
        x[size_t(i)] = 400 + r * std::cos(a);
        y[size_t(i)] = 300 + r * std::sin(a);
    }
}

// Counts the heap above what was live when the drawing started.
struct PeakHeap {
    size_t base = liveBytes.load();
    PeakHeap() { peakBytes.store(base); }
    double megabytes() const { return double(peakBytes.load() - base) / (1 << 20); }
};

void BM_StarPolygon(benchmark::State& state) {
    const int n = int(state.range(0));
    const bool antialias = state.range(1) != 0;
    const int edge = state.range(2) ? 0x203060 : int(0xff000000u);  // outline or none
    std::vector<double> x, y;
    star(n, x, y);
    auto canvas = std::make_unique<DrawAreaImpl>();
    canvas->setSize(kW, kH, 0xffffff);
    canvas->setAntiAlias(antialias, 1);
    double peak = 0;
    for (auto _ : state) {
        PeakHeap heap;
        canvas->polygon(ulm::makeDoubleArray(x), ulm::makeDoubleArray(y), edge, 0x60a0e0);
        peak = std::max(peak, heap.megabytes());
        benchmark::DoNotOptimize(canvas->store().words());
    }
    state.counters["peak_MB"] = peak;
    state.SetItemsProcessed(state.iterations() * n);
    // PLOTWR_BENCH_PICTURES names a folder for the pictures, to look at.
    if (const char* folder = std::getenv("PLOTWR_BENCH_PICTURES"))
        canvas->outPNG((std::string(folder) + "/star_" + std::to_string(n) + (antialias ? "_aa" : "_whole") +
                        (state.range(2) ? "_outline" : "") + ".png").c_str());
}
BENCHMARK(BM_StarPolygon)
    ->ArgNames({"vertices", "antialias", "outline"})
    ->ArgsProduct({{1000, 100000, 1000000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Eight elliptic edges (four rings' halves) alternating between two radii
// near the table limit, most of them far off the canvas: each radius's
// table is built once.
void BM_AlternatingHugeEllipseEdges(benchmark::State& state) {
    auto canvas = std::make_unique<DrawAreaImpl>();
    canvas->setSize(kW, kH, 0xffffff);
    canvas->setAntiAlias(false, 1);
    const int r1 = 1 << 20, r2 = (1 << 20) - 7;
    for (auto _ : state) {
        PeakHeap heap;
        std::unique_ptr<ulm::EdgeShape> shape(canvas->createShape(8));
        for (int k = 0; k < 8; ++k) {
            const int r = k % 2 ? r2 : r1;
            shape->addEllipseEdge(400, 300 + r, r, r, 0, r, 0, -r, 0x203060);
        }
        shape->fillShape(0x60a0e0, false, false);
        benchmark::DoNotOptimize(canvas->store().words());
        state.counters["peak_MB"] = heap.megabytes();
    }
}
BENCHMARK(BM_AlternatingHugeEllipseEdges)->Unit(benchmark::kMillisecond);

}  // namespace
