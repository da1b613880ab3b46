// An 800x600 grouped bar chart (12 categories x 3 series, a value label on
// each of its 36 bars, a legend): chart creation, layout and drawing
// (makeChart3) against the PNG encode of the finished canvas, and render,
// the whole chart written as PNG. The target is layout and drawing under
// 20 % of the encode. The heap figures say what one chart holds at its peak.
#include <benchmark/benchmark.h>

#include <vector>

#include "axis/axis.h"
#include "bench/support/heap_counter.h"
#include "graphics/draw_area.h"
#include "xy/bar_layer.h"
#include "xy/data_set.h"
#include "xy/xy_chart.h"

namespace {

XYChart* makeChart() {
    static const std::vector<double> series[3] = {
        {12, 18, 25, 31, 28, 22, 19, 24, 30, 35, 33, 27},
        {8, 14, 20, 26, 30, 27, 21, 18, 22, 29, 31, 25},
        {15, 11, 17, 22, 24, 29, 33, 30, 26, 21, 19, 23},
    };
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const int colors[3] = {0x3366cc, 0xdc3912, 0xff9900};
    static const char* const names[3] = {"North", "South", "West"};
    XYChart* c = XYChart::create(800, 600, 0xffffff, -1, 0);
    c->setPlotArea(60, 60, 700, 480, 0xffffff, -1, 0x888888, 0xdddddd, -1);
    c->addLegend(60, 10, false, "", 10);
    c->xAxis()->setLabels(StringArray(months, 12));
    BarLayer* layer = c->addBarLayer2(3, 0);
    for (int k = 0; k < 3; ++k) layer->addDataSet(DoubleArray(series[k].data(), 12), colors[k], names[k]);
    layer->setDataLabelStyle("", 8, 0x000000, 0);
    return c;
}

void layoutAndDraw(benchmark::State& state) {
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = heapcount::liveBytes.load();
        heapcount::peakBytes.store(before);
        XYChart* c = makeChart();
        DrawArea* d = c->makeChart3();
        benchmark::DoNotOptimize(d);
        peak = heapcount::peakBytes.load() - before;
        c->destroy();
    }
    state.counters["peakKiB"] = double(peak) / 1024;
}

void encodeOnly(benchmark::State& state) {
    XYChart* c = makeChart();
    DrawArea* d = c->makeChart3();
    for (auto _ : state) {
        MemBlock png = d->outPNG2();
        benchmark::DoNotOptimize(png.len);
    }
    c->destroy();
}

// The whole chart as a host asks for it: made, drawn and written as PNG.
void render(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        XYChart* c = makeChart();
        MemBlock png = c->makeChart2(0);
        bytes = size_t(png.len);
        benchmark::DoNotOptimize(png.len);
        c->destroy();
    }
    state.counters["bytes"] = double(bytes);
}

}  // namespace

BENCHMARK(render)->Unit(benchmark::kMillisecond);
BENCHMARK(layoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Unit(benchmark::kMillisecond);
