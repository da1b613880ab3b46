// An 800x600 pie of 12 sectors with labels in two columns and a legend.
// layout lays the chart out (shares, geometry, label texts, column
// stacking, legend) without painting; encodeOnly is the PNG encode of the
// finished canvas, the yardstick the layout is held to.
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

}  // namespace

BENCHMARK(layout)->Name("BM_Pie12ColumnLabels_Layout")->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeOnly)->Name("BM_Pie12ColumnLabels_EncodePNG")->Unit(benchmark::kMicrosecond);
