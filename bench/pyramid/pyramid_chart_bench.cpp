// Layout and drawing of pyramid charts against the PNG encode of the
// finished canvas: an 800x600 cone in 3D (elevation 15, 120 segments, 6
// layers, lighting, a legend) and an 800x600 pyramid of 8 layers with
// centre, left and right labels and a legend. The target is layout and
// drawing (makeChart3) under 10 % of the encode; making and destroying the
// chart is left out of the timing.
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

PyramidChart* makeLabelledPyramid() {
    static const double values[8] = {30, 22, 16, 12, 9, 6, 3, 2};
    static const char* const labels[8] = {"Awareness", "Interest", "Consideration", "Intent",
                                          "Evaluation", "Purchase", "Loyalty", "Advocacy"};
    PyramidChart* c = PyramidChart::create(800, 600, 0xffffff, -1, 0);
    c->setPyramidSize(400, 320, 180, 500);
    c->setData(DoubleArray(values, 8), StringArray(labels, 8));
    c->setCenterLabel("{percent|0}%", "bold", 10, 0xffffff);
    c->setLeftLabel("{label}", nullptr, 10, 0x000000);
    c->setRightLabel("{value}", nullptr, 10, 0x000000);
    c->addLegend(20, 20, true, "", 10);
    return c;
}

template <PyramidChart* (*make)()>
void layoutAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PyramidChart* c = make();
        state.ResumeTiming();
        DrawArea* d = c->makeChart3();
        benchmark::DoNotOptimize(d);
        state.PauseTiming();
        c->destroy();
        state.ResumeTiming();
    }
}

template <PyramidChart* (*make)()>
void encodeOnly(benchmark::State& state) {
    PyramidChart* c = make();
    DrawArea* d = c->makeChart3();
    for (auto _ : state) {
        MemBlock png = d->outPNG2();
        benchmark::DoNotOptimize(png.len);
    }
    c->destroy();
}

void coneLayoutAndDraw(benchmark::State& state) { layoutAndDraw<makeCone>(state); }
void coneEncodeOnly(benchmark::State& state) { encodeOnly<makeCone>(state); }
void labelledPyramidLayoutAndDraw(benchmark::State& state) { layoutAndDraw<makeLabelledPyramid>(state); }
void labelledPyramidEncodeOnly(benchmark::State& state) { encodeOnly<makeLabelledPyramid>(state); }

}  // namespace

BENCHMARK(coneLayoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(coneEncodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(labelledPyramidLayoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(labelledPyramidEncodeOnly)->Unit(benchmark::kMillisecond);
