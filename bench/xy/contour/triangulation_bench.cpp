/*
 * Times creating a triangulation from scattered points and, separately, filling a per-pixel grid
 * from one that already exists. Both draw their points from the same seeded generator, so at equal
 * counts they work on the same input.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "xy/contour/triangulation.h"

namespace {

// Random points over an 800 × 600 plot in sixteenths, as contour layers
// pass scattered data, filled onto one node per pixel.
struct Points {
    std::vector<int32_t> x, y;
    std::vector<double> z;
};

// The fixed seed repeats the points from run to run, so timings stay comparable. At 100,000 points
// on 12,801 by 9,601 positions, about 40 pairs can be expected to coincide.
Points makePoints(int count) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int32_t> px(0, 800 * 16), py(0, 600 * 16);
    Points p;
    for (int i = 0; i < count; ++i) {
        p.x.push_back(px(rng));
        p.y.push_back(py(rng));
        p.z.push_back(std::sin(p.x.back() / 900.0) * std::cos(p.y.back() / 700.0));
    }
    return p;
}

void build(benchmark::State& state) {
    const Points p = makePoints(int(state.range(0)));
    for (auto _ : state) {
        ulm::Triangulation* t = ulm::Triangulation::create(
            IntArray(p.x.data(), int32_t(p.x.size())), IntArray(p.y.data(), int32_t(p.y.size())),
            DoubleArray(p.z.data(), int32_t(p.z.size())));
        benchmark::DoNotOptimize(t);
        // Releasing belongs to the timed work here; without it each iteration would leave a
        // triangulation behind.
        t->destroy();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void fill(benchmark::State& state, bool smooth) {
    const Points p = makePoints(int(state.range(0)));
    ulm::Triangulation* t = ulm::Triangulation::create(
        IntArray(p.x.data(), int32_t(p.x.size())), IntArray(p.y.data(), int32_t(p.y.size())),
        DoubleArray(p.z.data(), int32_t(p.z.size())));
    std::vector<double> grid(801 * 601);
    for (auto _ : state) {
        t->fillGrid(DoubleArray(grid.data(), int32_t(grid.size())), 801, 16, smooth);
        // Makes the compiler assume the grid is read, so the writes into it count as needed.
        benchmark::ClobberMemory();
    }
    t->destroy();
}

BENCHMARK(build)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fill, linear, false)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fill, smooth, true)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
