// getColor runs once per contour cell and once per bar pixel: 100,000
// values on a banded scale (16 levels) and a continuous one (about 1,000
// levels), and a whole 800-pixel bar painted on a canvas.
#include <benchmark/benchmark.h>

#include <vector>

#include "axis/color_axis.h"
#include "graphics/draw_area.h"

namespace {

ColorAxis* makeScale(bool continuous) {
    ColorAxis* a = createColorAxis(nullptr, nullptr, nullptr);
    a->setAlignment(6);
    a->setColorGradient(continuous, IntArray(), -1, -1);
    a->setLinearScale(0, 1000, 62.5, 0);
    a->setDataRange(0, 1000);
    return a;
}

void BM_GetColor(benchmark::State& state) {
    ColorAxis* a = makeScale(state.range(0) != 0);
    std::vector<double> values(100000);
    for (size_t i = 0; i < values.size(); ++i) values[i] = double((i * 7919) % 1100) - 50;
    for (auto _ : state) {
        int sum = 0;
        for (double v : values) sum += a->getColor(v);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(values.size()));
    state.SetLabel(state.range(0) ? "continuous" : "banded");
    a->destroy();
}
BENCHMARK(BM_GetColor)->Arg(0)->Arg(1);

void BM_GetColorsGrid(benchmark::State& state) {
    ColorAxis* a = makeScale(true);
    std::vector<double> values(1000 * 100);
    for (size_t i = 0; i < values.size(); ++i) values[i] = double((i * 7919) % 1000);
    std::vector<int> out(values.size());
    for (auto _ : state) {
        a->getColors(IntArray(out.data(), int(out.size())), DoubleArray(values.data(), int(values.size())), 1000,
                     true);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(values.size()));
    a->destroy();
}
BENCHMARK(BM_GetColorsGrid);

void BM_PaintBar(benchmark::State& state) {
    DrawArea* d = createDrawArea();
    d->setSize(200, 900, 0xffffff);
    ColorAxis* a = createColorAxis(nullptr, d, nullptr);
    a->setAlignment(6);
    a->setColorGradient(state.range(0) != 0, IntArray(), -1, -1);
    a->setDataRange(0, 1000);
    a->setAxisPos(20, 40, 7);
    for (auto _ : state) {
        // Each paint registers one brush; the dynamic layer drops it again.
        d->initDynamicLayer();
        a->paint(d);
        d->removeDynamicLayer(false);
    }
    state.SetLabel(state.range(0) ? "continuous" : "banded");
    a->destroy();
    d->destroy();
}
BENCHMARK(BM_PaintBar)->Arg(0)->Arg(1);

}  // namespace
