/*
 * Times the simplification of long polylines that are far denser than the pixels they cover.
 * makeData builds one of two shapes from a fixed seed, and simplify runs the routine on a new copy
 * in each iteration, reporting how many points were kept beside the time.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/arrays/polyline_simplify.h"

namespace {

// Chart data in pixels: a random walk over a 1000-pixel-wide plot, or a
// noisy wave, as line layers hand them to the path writer.
struct Data {
    std::vector<double> x, y;
};

Data makeData(int n, bool wave) {
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0, 1);
    Data d;
    double y = 300;
    for (int i = 0; i < n; ++i) {
        // At 100,000 points, x advances by 0.01, so a hundred points share each pixel column.
        d.x.push_back(1000.0 * i / n);
        y += noise(rng) * 0.5;
        d.y.push_back(wave ? 300 + 200 * std::sin(i * 20.0 / n) + noise(rng) : y);
    }
    return d;
}

void simplify(benchmark::State& state, bool wave) {
    const int n = static_cast<int>(state.range(0));
    const Data data = makeData(n, wave);
    int kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The routine gets writable arrays, so a reused copy could already be simplified.
        Data work = data;
        state.ResumeTiming();
        // The range includes its last index, hence n - 1.
        kept = ulm::simplifyPolyline(work.x.data(), work.y.data(), 0, n - 1, 0.3);
        benchmark::DoNotOptimize(work.y.data());
    }
    state.counters["kept"] = kept;
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_SimplifyRandomWalk(benchmark::State& state) { simplify(state, false); }
void BM_SimplifyNoisyWave(benchmark::State& state) { simplify(state, true); }

}  // namespace

BENCHMARK(BM_SimplifyRandomWalk)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimplifyNoisyWave)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
