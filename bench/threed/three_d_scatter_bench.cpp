// A 3D scatter chart of 800x600: 10,000 points in four groups, each with
// drop lines to the floor and coloured by z through the colour axis, with
// the colour bar. layoutAndDraw makes the chart, lays it out and paints it
// without encoding; encodeOnly is the PNG encode of the finished canvas,
// the yardstick the drawing is held to.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/png_encode_loop.h"
#include "graphics/draw_area.h"
#include "threed/three_d_scatter_chart.h"

namespace {

struct Data {
    std::vector<double> x[4], y[4], z[4];
    Data() {
        unsigned s = 11;
        auto uniform = [&s] {
            s = s * 1103515245u + 12345u;
            return double(s >> 8 & 0xffff) / 65535.0;
        };
        for (int g = 0; g < 4; ++g)
            for (int i = 0; i < 2500; ++i) {
                const double a = 10 * uniform() - 5, b = 10 * uniform() - 5;
                x[g].push_back(a);
                y[g].push_back(b);
                z[g].push_back(std::sin(a) * std::cos(b) * 4 + g);
            }
    }
};

ThreeDScatterChart* makeChart(const Data& d) {
    ThreeDScatterChart* c = ThreeDScatterChart::create(800, 600, 0xffffff, -1, 0);
    c->setPlotRegion(370, 300, 360, 360, 270);
    c->setColorAxis(720, 300, 4, 300, 6);
    for (int g = 0; g < 4; ++g) {
        ThreeDScatterGroup* group =
            c->addScatterGroup(DoubleArray(d.x[g].data(), 2500), DoubleArray(d.y[g].data(), 2500),
                               DoubleArray(d.z[g].data(), 2500), "group", 7, 7, int(0xffff0007u), -1);
        group->setDropLine(int(0xffff0007u), 1);
    }
    return c;
}

void layoutAndDraw(benchmark::State& state) {
    const Data d;
    for (auto _ : state) {
        ThreeDScatterChart* c = makeChart(d);
        benchmark::DoNotOptimize(c->makeChart3());
        c->destroy();
    }
}

void encodeOnly(benchmark::State& state) {
    const Data d;
    ThreeDScatterChart* c = makeChart(d);
    DrawArea* canvas = c->makeChart3();
    encodePngEachIteration(state, canvas);
    c->destroy();
}

}  // namespace

BENCHMARK(layoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Unit(benchmark::kMillisecond);
