// The surface chart on an 800x600 canvas: a lit 60 x 60 grid with
// contours, surface grid lines and a colour axis, and 3,600 scattered
// points put on a grid. The *LayoutAndDraw cases make the chart, lay it out
// and paint it without encoding; encodeOnly is the PNG encode of the
// finished lit grid, the yardstick the drawing is held to.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/png_encode_loop.h"
#include "graphics/draw_area.h"
#include "threed/surface_chart.h"

namespace {

struct Data {
    std::vector<double> x, y, z;
};

Data gridData() {
    Data d;
    for (int k = 0; k < 60; ++k) d.x.push_back(-3 + 6.0 * k / 59);
    d.y = d.x;
    for (double y : d.y)
        for (double x : d.x) d.z.push_back(std::sin(x) * std::cos(y) * 5 + x);
    return d;
}

Data scatteredData() {
    Data d;
    unsigned s = 1;
    auto next = [&] {
        s = s * 1103515245u + 12345u;
        return double((s >> 8) & 0xffff) / 65535.0 * 6 - 3;
    };
    for (int k = 0; k < 3600; ++k) {
        d.x.push_back(next());
        d.y.push_back(next());
        d.z.push_back(std::sin(d.x.back()) * std::cos(d.y.back()) * 5);
    }
    return d;
}

SurfaceChart* makeChart(const Data& d) {
    SurfaceChart* c = SurfaceChart::create(800, 600, 0xffffff, -1, 0);
    c->setPlotRegion(380, 300, 360, 360, 270);
    c->setColorAxis(720, 300, 4, 300, 6);
    c->setData(DoubleArray(d.x.data(), int32_t(d.x.size())), DoubleArray(d.y.data(), int32_t(d.y.size())),
               DoubleArray(d.z.data(), int32_t(d.z.size())));
    c->setContourColor(0x80000000, -1);
    c->setSurfaceAxisGrid(0xc0000000, -1, -1, -1);
    return c;
}

void gridLayoutAndDraw(benchmark::State& state) {
    const Data d = gridData();
    for (auto _ : state) {
        SurfaceChart* c = makeChart(d);
        benchmark::DoNotOptimize(c->makeChart3());
        c->destroy();
    }
}

void scatteredLayoutAndDraw(benchmark::State& state) {
    const Data d = scatteredData();
    for (auto _ : state) {
        SurfaceChart* c = makeChart(d);
        benchmark::DoNotOptimize(c->makeChart3());
        c->destroy();
    }
}

void encodeOnly(benchmark::State& state) {
    SurfaceChart* c = makeChart(gridData());
    DrawArea* canvas = c->makeChart3();
    encodePngEachIteration(state, canvas);
    c->destroy();
}

}  // namespace

BENCHMARK(gridLayoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(scatteredLayoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Unit(benchmark::kMillisecond);
