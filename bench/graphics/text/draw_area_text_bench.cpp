// Laying out axis-label-like texts: the costliest per-label step of a chart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"

namespace {

// Times text layout alone, then layout and drawing together at 45 degrees, on the same 10,000
// generated labels. Labels and canvas are made before the timed loops, and both benchmarks report
// labels per second.
const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

std::vector<std::string> axisLabels(int count) {
    std::vector<std::string> labels;
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buffer[64];
    for (int i = 0; i < count; ++i) {
        // Cycles through four forms: i = 4 gives "100", i = 701 gives "100,701.1", i = 10 gives
        // "Nov 2010", and i = 3 gives "3%" behind a bold mark-up tag, so a quarter of the labels
        // also exercise the mark-up parser.
        switch (i % 4) {
            case 0: std::snprintf(buffer, sizeof buffer, "%d", i * 25); break;
            case 1: std::snprintf(buffer, sizeof buffer, "%d,%03d.%d", i / 7, i % 1000, i % 10); break;
            case 2: std::snprintf(buffer, sizeof buffer, "%s %d", months[i % 12], 2000 + i % 30); break;
            default: std::snprintf(buffer, sizeof buffer, "<*font=bold*>%d%%", i % 100); break;
        }
        labels.emplace_back(buffer);
    }
    return labels;
}

// 10,000 labels laid out (and measured) per iteration; the glyph cache is warm.
void BM_LayOutAxisLabels(benchmark::State& state) {
    DrawArea* canvas = createDrawArea();
    canvas->setSize(800, 600, 0xffffff);
    canvas->setFontTable(1, kFont);
    std::vector<std::string> labels = axisLabels(10000);
    int64_t width = 0;
    for (auto _ : state) {
        for (const std::string& label : labels) {
            // Each text object is created, measured and destroyed within the loop, so the timing
            // includes its whole lifetime. Nothing is drawn.
            TTFText* t = canvas->createText(label.c_str(), kFont, 0, 8, 8, 0, false, 0, 1);
            width += t->getWidth();
            t->destroy();
        }
    }
    // Using the summed widths keeps the measuring from being optimised away.
    benchmark::DoNotOptimize(width);
    state.SetItemsProcessed(state.iterations() * int64_t(labels.size()));
    canvas->destroy();
}
BENCHMARK(BM_LayOutAxisLabels)->Unit(benchmark::kMillisecond);

// The same labels rotated 45 degrees and drawn, as slanted x-axis labels are.
void BM_DrawSlantedAxisLabels(benchmark::State& state) {
    DrawArea* canvas = createDrawArea();
    canvas->setSize(800, 600, 0xffffff);
    std::vector<std::string> labels = axisLabels(10000);
    for (auto _ : state) {
        int i = 0;
        for (const std::string& label : labels) {
            // x runs from 20 to 779 and wraps, so i = 110 lands at 30, while y stays at 300.
            // Labels therefore overlap heavily, which is harmless as only the time matters.
            canvas->text2(label.c_str(), kFont, 0, 8, 8, 45, false, 20 + (i * 7) % 760, 300, 0x000000, 5);
            ++i;
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(labels.size()));
    canvas->destroy();
}
BENCHMARK(BM_DrawSlantedAxisLabels)->Unit(benchmark::kMillisecond);

}  // namespace
