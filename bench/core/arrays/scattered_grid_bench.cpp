/*
 * Times the clean-up of scattered x, y, z points, once where they form a hidden grid and once
 * where they do not. makeData produces either kind in shuffled order, and detect hands a fresh
 * copy to cleanScatteredData in each iteration, then reports the length left in x.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/arrays/scattered_grid.h"

namespace {

struct Data {
    std::vector<double> x, y, z;
};

// A side x side grid in shuffled order (detected), or as many random points
// (left scattered), as contour layers receive them.
Data makeData(int side, bool grid) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> uniform(0, 100);
    Data d;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            // In a grid, x takes only side distinct values and y likewise, 0.1 apart.
            d.x.push_back(grid ? i * 0.1 : uniform(rng));
            d.y.push_back(grid ? j * 0.1 : uniform(rng));
            d.z.push_back(i + j);
        }
    // One permutation is applied to all three arrays, so each point keeps its own x, y and z.
    std::vector<int> order(d.x.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), rng);
    Data shuffled;
    for (int i : order) shuffled.x.push_back(d.x[i]), shuffled.y.push_back(d.y[i]), shuffled.z.push_back(d.z[i]);
    return shuffled;
}

void detect(benchmark::State& state, bool grid) {
    const int side = static_cast<int>(state.range(0));
    const Data data = makeData(side, grid);
    int32_t kx = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Data work = data;
        state.ResumeTiming();
        // These point into work, so they are made anew for each copy.
        DoubleArray x(work.x.data(), static_cast<int32_t>(work.x.size()));
        DoubleArray y(work.y.data(), static_cast<int32_t>(work.y.size()));
        DoubleArray z(work.z.data(), static_cast<int32_t>(work.z.size()));
        ulm::cleanScatteredData(x, y, z);
        // x starts with side * side entries, 99,856 for a side of 316; reading the length after
        // the call shows what became of it.
        kx = x.len;
        benchmark::DoNotOptimize(work.z.data());
    }
    state.counters["x_count"] = kx;
    state.SetItemsProcessed(state.iterations() * side * side);
}

void BM_GridShuffled(benchmark::State& state) { detect(state, true); }
void BM_GridScattered(benchmark::State& state) { detect(state, false); }

}  // namespace

// 100,000 points (about 316 x 316) and 1,000,000 points (1000 x 1000).
BENCHMARK(BM_GridShuffled)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScattered)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);
