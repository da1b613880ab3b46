// Label layout is the dearest step of painting an axis: a 780-pixel bottom
// axis on an 800x600 chart with 1,000 daily date labels ("mm/dd/yyyy"),
// measured and painted as a chart does (the thinning keeps the labels that
// fit), against laying out and drawing the same 1,000 texts directly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/base_chart.h"
#include "core/time/chart_time.h"
#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"
#include "xy/xy_chart.h"

namespace {

constexpr int kLabels = 1000;

double firstDay() { return ulm::chartTime(2020, 1, 1, 0, 0, 0); }

Axis* dateAxis(XYChart* chart) {
    Axis* a = chart->addAxis(2, 0);
    a->setAlignment(2);
    a->setPos(10, 560, 0);
    a->setLength(780);
    a->setDateScale(firstDay(), firstDay() + (kLabels - 1) * 86400.0, 86400, 0);
    a->setLabelFormat("{value|mm/dd/yyyy}");
    a->setDataRange(firstDay(), firstDay() + (kLabels - 1) * 86400.0);
    return a;
}

void BM_MeasureAndPaintDateAxis(benchmark::State& state) {
    XYChart* chart = XYChart::create(800, 600, 0xffffff, -1, 0);
    Axis* a = dateAxis(chart);
    DrawArea* d = chart->getDrawArea();
    for (auto _ : state) {
        benchmark::DoNotOptimize(a->getThickness());
        a->paint(d);
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    // What was measured: every tick a labelled one, a few of them painted.
    state.counters["ticks"] = a->getTicks().len;
    const std::string map = a->getHTMLImageMap("x", "", "", 0, 0);
    int painted = 0;
    for (size_t at = map.find("<area"); at != std::string::npos; at = map.find("<area", at + 1)) ++painted;
    state.counters["painted"] = painted;
    chart->destroy();
}
BENCHMARK(BM_MeasureAndPaintDateAxis)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDrawTexts(benchmark::State& state) {
    XYChart* chart = XYChart::create(800, 600, 0xffffff, -1, 0);
    Axis* a = dateAxis(chart);
    std::vector<std::string> texts;
    for (int i = 0; i < kLabels; ++i) texts.push_back(a->getFormattedLabel(firstDay() + i * 86400.0, "mm/dd/yyyy"));
    DrawArea* d = chart->getDrawArea();
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            TTFText* t = d->createText(texts[size_t(i)].c_str(), "", 0, 8, 8, 0, false, 0x7fffffff, 0x7fffffff);
            t->draw(d, 10 + i * 780 / kLabels, 570, 0x000000, 8);
            t->destroy();
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    chart->destroy();
}
BENCHMARK(BM_CreateAndDrawTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
