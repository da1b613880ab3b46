// A 50 x 20 table of short marked-up texts, sized and painted, against the
// canvas's own layout and drawing of the same 1,000 texts: the table lays
// every cell out twice (for the widths, then wrapped for the heights) and
// its style chains must add little beyond that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chart/pwml_table_impl.h"
#include "chart/text_box.h"
#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"

namespace {

const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr int kCols = 20, kRows = 50;

std::vector<std::string> cellTexts() {
    std::vector<std::string> out;
    char buffer[48];
    for (int i = 0; i < kCols * kRows; ++i) {
        std::snprintf(buffer, sizeof buffer, i % 3 ? "%d.%d" : "<*font=bold*>%d<*/font*>", i / 10, i % 10);
        out.emplace_back(buffer);
    }
    return out;
}

DrawArea* canvas() {
    DrawArea* d = createDrawArea();
    d->setSize(800, 600, 0xffffff);
    return d;
}

void canvasTexts(DrawArea* d, const std::vector<std::string>& texts) {
    for (int i = 0; i < kCols * kRows; ++i) {
        TTFText* t = d->createText(texts[size_t(i)].c_str(), kFont, 0, 8, 8, 0, false, 0x7fffffff,
                                   0x7fffffff);
        t->draw(d, 20 + (i % kCols) * 38, 10 + (i / kCols) * 11, 0x000000, 5);
        t->destroy();
    }
}

void table(DrawArea* d, const std::vector<std::string>& texts) {
    PWMLTableImpl* t = PWMLTableImpl::create(d, kCols, kRows);
    t->getStyle()->setFontStyle(kFont, 0);
    t->getStyle()->setMargin(1);
    t->getRowStyle(0)->setFontColor(0x0000cc);
    for (int i = 0; i < kCols * kRows; ++i) t->setText(i % kCols, i / kCols, texts[size_t(i)].c_str());
    t->setPos(400, 300, 5);
    t->paint(d);
    t->destroy();
}

// Each run warms the font and glyph caches first, so neither side pays for
// them.
void BM_CanvasTableTexts(benchmark::State& state) {
    DrawArea* d = canvas();
    const std::vector<std::string> texts = cellTexts();
    canvasTexts(d, texts);
    for (auto _ : state) canvasTexts(d, texts);
    d->destroy();
}
BENCHMARK(BM_CanvasTableTexts)->Unit(benchmark::kMillisecond);

void BM_Table50x20(benchmark::State& state) {
    DrawArea* d = canvas();
    const std::vector<std::string> texts = cellTexts();
    table(d, texts);
    for (auto _ : state) table(d, texts);
    d->destroy();
}
BENCHMARK(BM_Table50x20)->Unit(benchmark::kMillisecond);

}  // namespace
