// Charts with many labels: rendering an 800x600 line chart whose x axis
// has 10^4 to 1.6 x 10^5 labels, then its JSON model. Both must grow in
// proportion to the labels, not faster.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "xy/xy_chart.h"

namespace {

// Owns the chart together with the arrays it was given. The destructor body runs before the
// members are freed, so the arrays outlive the chart.
struct LabelledChart {
    std::vector<std::string> texts;
    std::vector<const char*> labels;
    std::vector<double> values;
    XYChart* chart = nullptr;

    explicit LabelledChart(int n) {
        char text[16];
        for (int i = 0; i < n; ++i) {
            std::snprintf(text, sizeof text, "L%d", i);
            texts.push_back(text);
        }
        // Pointers are taken only once texts is complete: a push_back that reallocates moves the
        // strings, and short ones keep their characters inside the object, so earlier pointers
        // would dangle.
        for (const std::string& t : texts) labels.push_back(t.c_str());
        for (int i = 0; i < n; ++i) values.push_back(i % 97);
        chart = XYChart::create(800, 600, 0xffffff, -1, 0);
        chart->setPlotArea(50, 30, 720, 520, 0xffffff, -1, -1, -1, -1);
        chart->xAxis()->setLabels(StringArray(labels.data(), n));
        chart->addLineLayer(DoubleArray(values.data(), n), 0x3366cc, "data", 0);
    }
    ~LabelledChart() { chart->destroy(); }
};

void BM_RenderManyLabels(benchmark::State& state) {
    for (auto _ : state) {
        // Built and destroyed inside the loop, so the time covers filling and freeing the chart as
        // well as rendering it.
        LabelledChart c(int(state.range(0)));
        benchmark::DoNotOptimize(c.chart->makeChart3());
    }
    state.SetComplexityN(state.range(0));
}
// Range keeps both ends and adds the powers of 4 between them: 10000, 16384, 65536 and 160000.
BENCHMARK(BM_RenderManyLabels)->RangeMultiplier(4)->Range(10000, 160000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_JsModelOfManyLabels(benchmark::State& state) {
    LabelledChart c(int(state.range(0)));
    // Rendered once before timing, so the loop measures the model alone.
    c.chart->makeChart3();
    for (auto _ : state) benchmark::DoNotOptimize(c.chart->getJsChartModel(nullptr));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JsModelOfManyLabels)->RangeMultiplier(4)->Range(10000, 160000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
