// Line and scatter charts of 800x600 rendered to PNG, against the PNG
// encode of the same finished canvas: what the layers cost to lay out and
// draw is the difference, and drawOnly measures it alone. Lines of 1,000
// and 100,000 points (in normal and in fast mode) and 10,000 scatter
// symbols.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "xy/data_set.h"
#include "xy/line_layer.h"
#include "xy/xy_chart.h"

namespace {

enum Kind { kLine = 0, kFastLine = 1, kScatter = 2 };

std::vector<double> randomWalk(int n) {
    std::mt19937 rng(11);
    std::normal_distribution<double> step(0, 1);
    std::vector<double> v(static_cast<size_t>(n));
    double level = 0;
    for (double& x : v) x = level += step(rng);
    return v;
}

// The data stay outside the timed loops: made once per size.
XYChart* makeChart(int n, Kind kind) {
    static std::vector<double> values, xs;
    if (int(values.size()) != n) values = randomWalk(n);
    XYChart* c = XYChart::create(800, 600, 0xffffff, -1, 0);
    c->setPlotArea(60, 40, 700, 500, 0xffffff, -1, 0x888888, 0xdddddd, 0xdddddd);
    if (kind == kScatter) {
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> u(0, 1000);
        if (int(xs.size()) != n) {
            xs.resize(size_t(n));
            for (double& x : xs) x = u(rng);
        }
        c->addScatterLayer(DoubleArray(xs.data(), n), DoubleArray(values.data(), n), "s", SymbolType(7), 7,
                           0x3366cc, -1);
    } else {
        LineLayer* l = c->addLineLayer(DoubleArray(values.data(), n), 0x3366cc, "a", 0);
        l->setFastLineMode(kind == kFastLine);
    }
    return c;
}

void render(benchmark::State& state) {
    const int n = int(state.range(0));
    const Kind kind = Kind(state.range(1));
    for (auto _ : state) {
        XYChart* c = makeChart(n, kind);
        MemBlock png = c->makeChart2(0);
        benchmark::DoNotOptimize(png.len);
        c->destroy();
    }
}

// The same work without the encode: layout plus drawing measured alone,
// which a loaded machine blurs less than a difference of two figures.
void drawOnly(benchmark::State& state) {
    const int n = int(state.range(0));
    const Kind kind = Kind(state.range(1));
    for (auto _ : state) {
        XYChart* c = makeChart(n, kind);
        benchmark::DoNotOptimize(c->makeChart3());
        c->destroy();
    }
}

void encodeOnly(benchmark::State& state) {
    XYChart* c = makeChart(int(state.range(0)), Kind(state.range(1)));
    c->makeChart2(0);
    DrawArea* d = c->getDrawArea();
    for (auto _ : state) {
        MemBlock png = d->outPNG2();
        benchmark::DoNotOptimize(png.len);
    }
    c->destroy();
}

void cases(benchmark::internal::Benchmark* b) {
    b->Args({1000, kLine})->Args({100000, kLine})->Args({1000, kFastLine})->Args({100000, kFastLine});
    b->Args({10000, kScatter});
    b->ArgNames({"points", "kind"})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(render)->Apply(cases);
BENCHMARK(drawOnly)->Apply(cases);
BENCHMARK(encodeOnly)->Apply(cases);
