// addBarLayer3: one data set per value, each bar its own colour and legend
// entry. An 800x600 chart of N bars made and drawn (makeChart3) at 1,000
// and 10,000 values; the heap figure says what it holds at its peak, which
// must grow with N, not with N squared.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/heap_counter.h"
#include "graphics/draw_area.h"
#include "xy/bar_layer.h"
#include "xy/xy_chart.h"

namespace {

void BM_AddBarLayer3(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<double> data(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) data[size_t(i)] = 1 + (i * 37) % 100;
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = heapcount::liveBytes.load();
        heapcount::peakBytes.store(before);
        XYChart* c = XYChart::create(800, 600, 0xffffff, -1, 0);
        c->setPlotArea(60, 40, 700, 500, 0xffffff, -1, 0x888888, 0xdddddd, -1);
        c->addBarLayer3(DoubleArray(data.data(), n), IntArray(), StringArray(), 0);
        benchmark::DoNotOptimize(c->makeChart3());
        peak = heapcount::peakBytes.load() - before;
        c->destroy();
    }
    state.counters["peakMiB"] = double(peak) / (1024 * 1024);
}

}  // namespace

BENCHMARK(BM_AddBarLayer3)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
