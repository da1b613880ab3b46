// Chart texts through the style chain against the canvas's own text calls:
// the chain, the automatic margins and the placement must add little to the
// layout and drawing that both do (every axis label is such a box).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chart/text_box_impl2.h"
#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"

namespace {

const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr int kTitles = 1000;

// Ten characters each.
std::vector<std::string> titles() {
    std::vector<std::string> out;
    char buffer[16];
    for (int i = 0; i < kTitles; ++i) {
        std::snprintf(buffer, sizeof buffer, "Title %04d", i);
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
    for (int i = 0; i < kTitles; ++i) {
        TTFText* t = d->createText(texts[i].c_str(), kFont, 0, 8, 8, 0, false, 0x7fffffff, 0x7fffffff);
        t->draw(d, 20 + (i % 10) * 76, 10 + (i / 10) * 6, 0x000000, 5);
        t->destroy();
    }
}

void chainTitles(DrawArea* d, const std::vector<std::string>& texts) {
    for (int i = 0; i < kTitles; ++i) {
        TextBoxImpl2 box(d);
        box.setPos(20 + (i % 10) * 76, 10 + (i / 10) * 6);
        box.setFontStyle(kFont, 0);
        box.setFontColor(0x000000);
        box.setText(texts[i].c_str());
        box.paint(d);
    }
}

// Each run warms the font and glyph caches first, so neither side pays
// for them.
void BM_CanvasTexts(benchmark::State& state) {
    DrawArea* d = canvas();
    const std::vector<std::string> texts = titles();
    canvasTexts(d, texts);
    for (auto _ : state) canvasTexts(d, texts);
    d->destroy();
}
BENCHMARK(BM_CanvasTexts)->Unit(benchmark::kMillisecond);

void BM_StyleChainTitles(benchmark::State& state) {
    DrawArea* d = canvas();
    const std::vector<std::string> texts = titles();
    chainTitles(d, texts);
    for (auto _ : state) chainTitles(d, texts);
    d->destroy();
}
BENCHMARK(BM_StyleChainTitles)->Unit(benchmark::kMillisecond);

}  // namespace
