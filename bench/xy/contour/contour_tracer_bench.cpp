/*
 * Times two grid operations at the size of an 800 by 600 plot: tracing ten levels through a
 * per-pixel grid, and resampling a coarse grid onto such a grid in a linear and a smooth variant.
 * Input and output buffers are built before the timed loops, so the figures leave their setup out.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "xy/contour/contour_tracer.h"
#include "xy/contour/grid_resample.h"

namespace {

// An 800 × 600 pixel grid, one node per pixel, as a contour layer draws it.
std::vector<double> makeGrid() {
    // Nodes sit on both edges, hence 801 by 601 values; row j starts at j * 801.
    std::vector<double> grid(801 * 601);
    for (int j = 0; j <= 600; ++j)
        for (int i = 0; i <= 800; ++i)
            grid[size_t(j * 801 + i)] = std::sin(i / 60.0) * std::cos(j / 45.0) + i / 1000.0;
    return grid;
}

void traceLevels(benchmark::State& state) {
    const std::vector<double> grid = makeGrid();
    ulm::ContourTracer tracer(DoubleArray(grid.data(), int32_t(grid.size())), 801);
    for (auto _ : state) {
        // Levels run from -0.9 to 1.35. One tracer serves them all, so its construction is not
        // timed.
        for (int k = 0; k < 10; ++k) tracer.trace(-0.9 + 0.25 * k, 0, 1);
        benchmark::DoNotOptimize(tracer.openEnds());
    }
}

// A 40 × 30 data grid resampled onto the pixel grid.
void resample(benchmark::State& state, bool smooth) {
    std::vector<int32_t> xs, ys;
    // Positions are in sixteenths of a pixel: column 39 gives 12800, which is pixel 800, so the
    // data reach both edges.
    for (int i = 0; i < 40; ++i) xs.push_back(i * 800 * 16 / 39);
    for (int j = 0; j < 30; ++j) ys.push_back(j * 600 * 16 / 29);
    std::vector<double> z(40 * 30);
    for (size_t k = 0; k < z.size(); ++k) z[k] = std::sin(double(k));
    std::vector<double> out(801 * 601);
    const auto f = smooth ? ulm::resampleGridSmooth : ulm::resampleGridLinear;
    for (auto _ : state) {
        f(IntArray(xs.data(), 40), IntArray(ys.data(), 30), DoubleArray(z.data(), int32_t(z.size())),
          DoubleArray(out.data(), int32_t(out.size())), 801, 16);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(traceLevels)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resample, linear, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resample, smooth, true)->Unit(benchmark::kMillisecond);

}  // namespace
