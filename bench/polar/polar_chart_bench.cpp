// An 800x600 radar chart (12 spokes, alternating rings, three 360-point
// line layers with symbols, an area layer, a legend): chart creation,
// layout and drawing (makeChart3) against the PNG encode of the finished
// canvas. The target is layout and drawing under 10 % of the encode.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "polar/polar_area_layer.h"
#include "polar/polar_chart.h"
#include "polar/polar_line_layer.h"

namespace {

PolarChart* makeChart() {
    static const std::vector<double> angles = [] {
        std::vector<double> a(360);
        for (int i = 0; i < 360; ++i) a[size_t(i)] = i;
        return a;
    }();
    static const std::vector<std::vector<double>> series = [] {
        std::vector<std::vector<double>> s(4, std::vector<double>(360));
        for (int i = 0; i < 360; ++i) {
            const double t = i * 3.14159265358979 / 180;
            s[0][size_t(i)] = 60 + 25 * std::sin(3 * t);
            s[1][size_t(i)] = 50 + 30 * std::cos(5 * t);
            s[2][size_t(i)] = 70 + 15 * std::sin(7 * t + 1);
            s[3][size_t(i)] = 40 + 10 * std::cos(2 * t);
        }
        return s;
    }();
    static const int colors[4] = {0x3366cc, 0xdc3912, 0x109618, int(0x80ff9900u)};
    static const char* const names[4] = {"North", "South", "West", "Base"};
    PolarChart* c = PolarChart::create(800, 600, 0xffffff, -1, 0);
    c->setPlotArea(400, 320, 250, 0xffffff, 0x888888, 1);
    c->setPlotAreaBg(0xffffff, 0xeef2fa, true);
    c->addLegend(10, 10, false, "", 10);
    c->angularAxis()->setLinearScale(0, 360, 30, 0);
    c->radialAxis()->setLinearScale(0, 100, 20, 0);
    c->addAreaLayer(DoubleArray(series[3].data(), 360), colors[3], names[3])->setAngles(DoubleArray(angles.data(), 360));
    for (int k = 0; k < 3; ++k) {
        PolarLineLayer* l = c->addLineLayer(DoubleArray(series[size_t(k)].data(), 360), colors[k], names[k]);
        l->setAngles(DoubleArray(angles.data(), 360));
        l->setLineWidth(2);
        l->setDataSymbol(k + 1, 5, colors[k], -1, 1);
    }
    return c;
}

void layoutAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        PolarChart* c = makeChart();
        DrawArea* d = c->makeChart3();
        benchmark::DoNotOptimize(d);
        c->destroy();
    }
}

void encodeOnly(benchmark::State& state) {
    PolarChart* c = makeChart();
    DrawArea* d = c->makeChart3();
    for (auto _ : state) {
        MemBlock png = d->outPNG2();
        benchmark::DoNotOptimize(png.len);
    }
    c->destroy();
}

}  // namespace

BENCHMARK(layoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Unit(benchmark::kMillisecond);
