// An 800x600 contour chart of a 200 x 200 "peaks" grid: 12 colour levels,
// contour lines and a colour bar. layoutAndDraw makes the chart and lays
// out and paints it without encoding; encodeOnly is the PNG encode of the
// finished canvas, the yardstick the drawing is held to.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "plotwr.h"

namespace {

constexpr int kNodes = 200;

struct Peaks {
    std::vector<double> x, y, z;
    Peaks() {
        for (int i = 0; i < kNodes; ++i) x.push_back(-3 + 6.0 * i / (kNodes - 1));
        y = x;
        for (double b : y)
            for (double a : x)
                z.push_back(3 * (1 - a) * (1 - a) * std::exp(-a * a - (b + 1) * (b + 1)) -
                            10 * (a / 5 - a * a * a - std::pow(b, 5)) * std::exp(-a * a - b * b) -
                            std::exp(-(a + 1) * (a + 1) - b * b) / 3);
    }
};

// The data stay outside the timed loops: made once.
const Peaks& peaks() {
    static const Peaks p;
    return p;
}

XYChart* makeChart() {
    const Peaks& p = peaks();
    XYChart* c = CXYChart_create(800, 600, 0xffffff, -1, 0);
    CXYChart_setPlotArea(c, 60, 40, 600, 500, 0xffffff, -1, 0x888888, -1, -1);
    ContourLayer* l = CXYChart_addContourLayer(c, p.x.data(), kNodes, p.y.data(), kNodes, p.z.data(),
                                               int(p.z.size()));
    ColorAxis* a = CContourLayer_setColorAxis(l, 690, 40, 7, 500, 6);
    // The peaks span about -6.6 to 8.1: twelve levels of 1.4.
    CAxis_setLinearScale(ColorAxis2Axis(a), -7.2, 9.6, 1.4, 0);
    return c;
}

void layoutAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        XYChart* c = makeChart();
        benchmark::DoNotOptimize(CBaseChart_makeChart3(XYChart2BaseChart(c)));
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
}

void encodeOnly(benchmark::State& state) {
    XYChart* c = makeChart();
    DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c));
    for (auto _ : state) {
        const char* data = nullptr;
        int len = 0;
        CDrawArea_outPNG2(d, &data, &len);
        benchmark::DoNotOptimize(len);
    }
    CBaseChart_destroy(XYChart2BaseChart(c));
}

void render(benchmark::State& state) {
    for (auto _ : state) {
        XYChart* c = makeChart();
        const char* data = nullptr;
        int len = 0;
        CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &data, &len);
        benchmark::DoNotOptimize(len);
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
}

}  // namespace

BENCHMARK(layoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(render)->Unit(benchmark::kMillisecond);
