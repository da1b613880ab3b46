// Two 800x600 pies with labels in two columns and a legend: a flat one of 12
// sectors, whose layout alone is timed (shares, geometry, label texts,
// column stacking, legend), and a 3D one of 8 sectors (depth 20, shading 2),
// laid out and painted. Each is held to the PNG encode of its finished
// canvas.
#include <benchmark/benchmark.h>

#include "plotwr.h"

namespace {

const double kValues[12] = {25, 18, 15, 12, 9, 7, 5, 3, 2, 2, 1, 1};
const char* const kLabels[12] = {"Rent",      "Food",    "Transport", "Savings", "Leisure", "Clothes",
                                 "Utilities", "Health",  "Gifts",     "Books",   "Phone",   "Other"};

PieChart* makeFlatPie() {
    PieChart* c = CPieChart_create(800, 600, 0xffffff, -1, 0);
    BaseChart* b = PieChart2BaseChart(c);
    CBaseChart_addTitle(b, "Monthly budget", "bold", 14, 0x202020, -1, -1);
    CPieChart_setPieSize(c, 400, 300, 170);
    CPieChart_setData(c, kValues, 12, kLabels, 12);
    CPieChart_setLabelLayout(c, 0, 40, 40, 560);
    CBaseChart_addLegend(b, 700, 60, true, "", 9);
    return c;
}

// The chart is made and its canvas set up (sized and filled with the
// background, as every chart's first layout step does) outside the timing.
void layout(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PieChart* c = makeFlatPie();
        CBaseChart_getDrawArea(PieChart2BaseChart(c));
        state.ResumeTiming();
        CBaseChart_layout(PieChart2BaseChart(c));
        state.PauseTiming();
        CBaseChart_destroy(PieChart2BaseChart(c));
        state.ResumeTiming();
    }
}

void encodeOnly(benchmark::State& state) {
    PieChart* c = makeFlatPie();
    DrawArea* d = CBaseChart_makeChart3(PieChart2BaseChart(c));
    for (auto _ : state) {
        const char* data = nullptr;
        int len = 0;
        benchmark::DoNotOptimize(CDrawArea_outPNG2(d, &data, &len));
    }
    CBaseChart_destroy(PieChart2BaseChart(c));
}

const double kValues3D[8] = {28, 20, 16, 12, 9, 7, 5, 3};

PieChart* make3DPie() {
    PieChart* c = CPieChart_create(800, 600, 0xffffff, -1, 0);
    BaseChart* b = PieChart2BaseChart(c);
    CBaseChart_addTitle(b, "Monthly budget", "bold", 14, 0x202020, -1, -1);
    CPieChart_setPieSize(c, 400, 300, 170);
    CPieChart_setData(c, kValues3D, 8, kLabels, 8);
    CPieChart_set3D(c, 20, -1, false);
    CPieChart_setSectorStyle(c, 2, -1, -1);
    CPieChart_setLabelLayout(c, 0, 40, 40, 560);
    CBaseChart_addLegend(b, 700, 60, true, "", 9);
    return c;
}

// Layout and painting: makeChart3 without the encode.
void layoutAndPaint3D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PieChart* c = make3DPie();
        state.ResumeTiming();
        benchmark::DoNotOptimize(CBaseChart_makeChart3(PieChart2BaseChart(c)));
        state.PauseTiming();
        CBaseChart_destroy(PieChart2BaseChart(c));
        state.ResumeTiming();
    }
}

void encodeOnly3D(benchmark::State& state) {
    PieChart* c = make3DPie();
    DrawArea* d = CBaseChart_makeChart3(PieChart2BaseChart(c));
    for (auto _ : state) {
        const char* data = nullptr;
        int len = 0;
        benchmark::DoNotOptimize(CDrawArea_outPNG2(d, &data, &len));
    }
    CBaseChart_destroy(PieChart2BaseChart(c));
}

}  // namespace

BENCHMARK(layout)->Name("BM_Pie12ColumnLabels_Layout")->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeOnly)->Name("BM_Pie12ColumnLabels_EncodePNG")->Unit(benchmark::kMicrosecond);
BENCHMARK(layoutAndPaint3D)->Name("BM_Pie3D8ColumnLabels_LayoutAndPaint")->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeOnly3D)->Name("BM_Pie3D8ColumnLabels_EncodePNG")->Unit(benchmark::kMicrosecond);
