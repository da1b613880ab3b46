// An 800x600 cone in 3D (elevation 15, 120 segments, 6 layers, lighting, a
// legend): chart creation, layout and drawing (makeChart3) against the PNG
// encode of the finished canvas. The target is layout and drawing under
// 10 % of the encode.
#include <benchmark/benchmark.h>

#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "pyramid/pyramid_chart.h"

namespace {

PyramidChart* makeCone() {
    static const double values[6] = {32, 24, 18, 12, 8, 6};
    static const char* const labels[6] = {"Leads", "Contacts", "Meetings", "Offers", "Orders", "Repeat"};
    PyramidChart* c = PyramidChart::create(800, 600, 0xffffff, -1, 0);
    c->setConeSize(400, 310, 220, 480);
    c->setViewAngle(15, 0, 0);
    c->setLighting(0.5, 0.5, 1, 8);
    c->setData(DoubleArray(values, 6), StringArray(labels, 6));
    c->addLegend(20, 20, true, "", 10);
    return c;
}

void coneLayoutAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        PyramidChart* c = makeCone();
        DrawArea* d = c->makeChart3();
        benchmark::DoNotOptimize(d);
        c->destroy();
    }
}

void coneEncodeOnly(benchmark::State& state) {
    PyramidChart* c = makeCone();
    DrawArea* d = c->makeChart3();
    for (auto _ : state) {
        MemBlock png = d->outPNG2();
        benchmark::DoNotOptimize(png.len);
    }
    c->destroy();
}

}  // namespace

BENCHMARK(coneLayoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(coneEncodeOnly)->Unit(benchmark::kMillisecond);
