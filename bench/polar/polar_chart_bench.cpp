// Two 800x600 polar charts, each timed for chart creation, layout and
// drawing (makeChart3) against the PNG encode of its finished canvas; the
// target is layout and drawing under 10 % of the encode. The radar chart:
// 12 spokes, alternating rings, three 360-point line layers with symbols,
// an area layer, a legend. The spline chart: a closed 360-point spline
// line, a 72-point spline area and 360 arrows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "polar/polar_area_layer.h"
#include "polar/polar_chart.h"
#include "polar/polar_line_layer.h"
#include "polar/polar_spline_area_layer.h"
#include "polar/polar_spline_line_layer.h"
#include "polar/polar_vector_layer.h"

namespace {

// Builds two polar charts from computed data and times each in two ways: from creation to the
// drawn canvas, and the PNG encode alone. The factories makeChart and makeSplineChart are template
// arguments of layoutAndDraw and encodeOnly, so both charts go through the same loops. The sine
// and cosine tables are function-local statics filled on a factory's first call and reused by
// later ones. The chart is destroyed only after the last use of the canvas it returned.
PolarChart* makeChart() {
    static const std::vector<double> angles = [] {
        std::vector<double> a(360);
        for (int i = 0; i < 360; ++i) a[size_t(i)] = i;
        return a;
    }();
    static const std::vector<std::vector<double>> series = [] {
        std::vector<std::vector<double>> s(4, std::vector<double>(360));
        for (int i = 0; i < 360; ++i) {
            // Degrees to radians. The factor in front of t sets the lobes per turn, and offset
            // plus or minus amplitude keeps each series inside the 0 to 100 radial scale: the
            // first runs from 35 to 85 with three lobes.
            const double t = i * 3.14159265358979 / 180;
            s[0][size_t(i)] = 60 + 25 * std::sin(3 * t);
            s[1][size_t(i)] = 50 + 30 * std::cos(5 * t);
            s[2][size_t(i)] = 70 + 15 * std::sin(7 * t + 1);
            s[3][size_t(i)] = 40 + 10 * std::cos(2 * t);
        }
        return s;
    }();
    // The cast is needed because 0x80ff9900 does not fit in an int, and a braced list rejects that
    // narrowing.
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

PolarChart* makeSplineChart() {
    static const std::vector<std::vector<double>> data = [] {
        std::vector<std::vector<double>> s(6);
        for (int i = 0; i < 360; ++i) {
            const double t = i * 3.14159265358979 / 180;
            s[0].push_back(i);                               // angles of the line and the arrows
            s[1].push_back(65 + 20 * std::sin(4 * t));       // the spline line
            s[2].push_back(30 + 25 * std::fabs(std::cos(3 * t)));  // arrow radii
            // The absolute value folds the three negative half-waves up, giving six lobes between
            // 30 and 55.
            s[3].push_back(8 + 6 * std::sin(5 * t));         // arrow lengths
            // Turns by 7 degrees per arrow and wraps at a full turn: arrow 52 gives 364, stored as
            // 4.
            s[4].push_back(std::fmod(i * 7.0, 360));         // arrow directions
        }
        // The wave repeats every 24 points, which at 5 degrees a point is 120 degrees, so 72
        // points close the curve after three lobes between 30 and 60.
        for (int i = 0; i < 72; ++i) s[5].push_back(45 + 15 * std::cos(i * 3.14159265358979 / 12));
        return s;
    }();
    PolarChart* c = PolarChart::create(800, 600, 0xffffff, -1, 0);
    c->setPlotArea(400, 320, 250, 0xffffff, 0x888888, 1);
    c->setPlotAreaBg(0xffffff, 0xeef2fa, true);
    c->addLegend(10, 10, false, "", 10);
    c->angularAxis()->setLinearScale(0, 360, 30, 0);
    c->radialAxis()->setLinearScale(0, 100, 20, 0);
    PolarSplineAreaLayer* area = c->addSplineAreaLayer(DoubleArray(data[5].data(), 72), int(0x8060b0e0u), "area");
    std::vector<double> areaAngles(72);
    // The angles run from 0 to 355; the starting point is not repeated at 360.
    for (int i = 0; i < 72; ++i) areaAngles[size_t(i)] = i * 5;
    area->setAngles(DoubleArray(areaAngles.data(), 72));
    PolarSplineLineLayer* line = c->addSplineLineLayer(DoubleArray(data[1].data(), 360), 0xdc3912, "line");
    line->setAngles(DoubleArray(data[0].data(), 360));
    line->setLineWidth(2);
    c->addVectorLayer(DoubleArray(data[2].data(), 360), DoubleArray(data[0].data(), 360),
                      DoubleArray(data[3].data(), 360), DoubleArray(data[4].data(), 360), 0, 0x109618, "arrows");
    return c;
}

// The clock is not paused around make and destroy, so their cost counts too, and a factory's first
// call also pays for filling its tables.
template <PolarChart* (*make)()>
void layoutAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        PolarChart* c = make();
        DrawArea* d = c->makeChart3();
        benchmark::DoNotOptimize(d);
        c->destroy();
    }
}

// The chart is made and drawn once before the loop, so the timed part is the encode of one
// unchanged canvas.
template <PolarChart* (*make)()>
void encodeOnly(benchmark::State& state) {
    PolarChart* c = make();
    DrawArea* d = c->makeChart3();
    for (auto _ : state) {
        MemBlock png = d->outPNG2();
        benchmark::DoNotOptimize(png.len);
    }
    c->destroy();
}

}  // namespace

BENCHMARK(layoutAndDraw<makeChart>)->Name("radar/layoutAndDraw")->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly<makeChart>)->Name("radar/encodeOnly")->Unit(benchmark::kMillisecond);
BENCHMARK(layoutAndDraw<makeSplineChart>)->Name("splines/layoutAndDraw")->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly<makeSplineChart>)->Name("splines/encodeOnly")->Unit(benchmark::kMillisecond);
