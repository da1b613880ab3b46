// The empty 3D box on an 800x600 chart: walls with their rims, wall grids,
// the three axes with labels and titles, and a colour bar. layoutAndDraw
// makes the chart, lays it out and paints it without encoding; encodeOnly
// is the PNG encode of the finished canvas, the yardstick the drawing is
// held to.
#include <benchmark/benchmark.h>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "bench/support/png_encode_loop.h"
#include "graphics/draw_area.h"
#include "threed/box/three_d_chart_impl.h"

namespace {

// A 3D chart without content whose axes span fixed data ranges, as a chart
// type's layoutContent would give them.
class EmptyBoxChart : public ThreeDChartImpl {
public:
    EmptyBoxChart() : ThreeDChartImpl(800, 600) {
        setSize(800, 600);
        setBackground(0xffffff, -1, 0);
        setPlotRegion(380, 300, 360, 360, 270);
        setColorAxis(720, 300, 4, 300, 6);
        xAxis()->setTitle("X axis", "bold", 10, -1);
        yAxis()->setTitle("Y axis", "bold", 10, -1);
        zAxis()->setTitle("Z axis", "bold", 10, -1);
    }

protected:
    void layoutContent() override {
        xAxis()->setDataRange(-3, 3);
        yAxis()->setDataRange(0, 200);
        zAxis()->setDataRange(-8, 8);
        scaleColorAxis(-8, 8);
    }
    void paintContent(int) override {}
};

void layoutAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        auto* c = new EmptyBoxChart();
        benchmark::DoNotOptimize(c->makeChart3());
        c->destroy();
    }
}

void encodeOnly(benchmark::State& state) {
    auto* c = new EmptyBoxChart();
    DrawArea* d = c->makeChart3();
    encodePngEachIteration(state, d);
    c->destroy();
}

}  // namespace

BENCHMARK(layoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Unit(benchmark::kMillisecond);
