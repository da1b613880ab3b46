// The model's column thinning of a dense series: a million points over a
// 600-pixel plot area, evenly spaced and in random x order.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "xy/layer/column_point_selection.h"

namespace {

constexpr int32_t kPoints = 1000000;
constexpr int32_t kLeft = 50, kWidth = 600;

void selectColumns(benchmark::State& state, bool shuffled) {
    std::vector<double> pixels(kPoints);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> spread(kLeft, kLeft + kWidth);
    for (int32_t i = 0; i < kPoints; ++i)
        pixels[size_t(i)] = shuffled ? spread(random) : kLeft + double(i) * kWidth / kPoints;
    size_t kept = 0;
    for (auto _ : state) {
        kept = selectColumnPoints(kPoints, [&](int32_t i) { return pixels[size_t(i)]; }, kLeft, kWidth).size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = double(kept);
}

BENCHMARK_CAPTURE(selectColumns, evenly_spaced, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(selectColumns, random_order, true)->Unit(benchmark::kMillisecond);

}  // namespace
