// Laying out and drawing 10,000 short chart labels: faces and glyphs from the
// font driver (cold: a new driver, so every file is opened and every glyph
// rendered; warm: the caches of earlier runs), placed by their advances and
// blitted onto an 800 x 600 canvas.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/runtime/core.h"
#include "core/runtime/startup_steps.h"
#include "graphics/text/char_record.h"
#include "graphics/draw_area.h"
#include "graphics/text/font_search_list.h"
#include "graphics/text/lib_ttf_font_driver.h"

namespace {

constexpr int kLabels = 10000;

std::vector<std::string> makeLabels() {
    std::vector<std::string> labels;
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    for (int i = 0; i < kLabels; ++i) {
        switch (i % 3) {
            case 0: snprintf(text, sizeof text, "%s %d", kMonths[i % 12], 2000 + i % 25); break;
            case 1: snprintf(text, sizeof text, "%d.%02d%%", i % 100, i % 97); break;
            default: snprintf(text, sizeof text, "$%d,%03d", i % 900 + 1, i % 1000); break;
        }
        labels.emplace_back(text);
    }
    return labels;
}

std::vector<std::string> defaultSearchList() {
    std::vector<std::string> folders;
    ulm::buildFontSearchList(folders, "", "");
    return folders;
}

void layOutAndDraw(ulm::FontDriver& driver, DrawArea* canvas, const std::vector<std::string>& labels,
                   int32_t kind, const char* font, double points) {
    std::vector<ulm::CharRecord> records;
    for (size_t i = 0; i < labels.size(); ++i) {
        ulm::FontFace* face = driver.getFontFace(font, 0, points, 0);
        records.clear();
        double x = 0;
        for (unsigned char ch : labels[i]) {
            ulm::CharRecord r;
            r.ch = ch;
            r.glyph = face->getGlyph(ch, kind);
            if (!r.glyph) r.glyph = face->getGlyph(0, kind);
            r.x = x;
            r.y = -face->ascent;
            if (r.glyph) x += r.glyph->advance;
            records.push_back(r);
        }
        canvas->drawGlyphs(records.data(), 0, int(records.size()), int(i % 8) * 100, int(i / 8 % 40) * 15, 0x000000);
        for (ulm::CharRecord& r : records)
            if (r.glyph) r.glyph->release();
        face->release();
    }
}

void runLabels(benchmark::State& state, bool cold) {
    const int32_t kind = int32_t(state.range(0));
    const double points = double(state.range(1));
    std::vector<std::string> labels = makeLabels();
    std::vector<std::string> folders = defaultSearchList();
    DrawArea* canvas = createDrawArea();
    canvas->setSize(800, 600, 0xffffff);
    auto warm = std::make_unique<ulm::LibTTFFontDriver>(folders);
    for (auto _ : state) {
        if (cold) {
            ulm::LibTTFFontDriver driver(folders);
            layOutAndDraw(driver, canvas, labels, kind, "arial.ttf", points);
        } else {
            layOutAndDraw(*warm, canvas, labels, kind, "arial.ttf", points);
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    canvas->destroy();
}

void BM_LabelsCold(benchmark::State& state) { runLabels(state, true); }
void BM_LabelsWarm(benchmark::State& state) { runLabels(state, false); }

// (render kind, points): automatic at 10 points (monochrome), grey at 15,
// ClearType colour at 10.
BENCHMARK(BM_LabelsCold)->Args({2, 10})->Args({1, 15})->Args({5, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelsWarm)->Args({2, 10})->Args({1, 15})->Args({5, 10})->Unit(benchmark::kMillisecond);

// The same labels through the canvas's own text operation: mark-up parsing,
// layout under fontLock, drawing. Cold starts each run with a new shared
// driver.
void runCanvasText(benchmark::State& state, bool cold) {
    std::vector<std::string> labels = makeLabels();
    DrawArea* canvas = createDrawArea();
    canvas->setSize(800, 600, 0xffffff);
    canvas->setAntiAliasText(int(state.range(0)));
    const double points = double(state.range(1));
    for (auto _ : state) {
        if (cold) {
            ulm::destroyFontDriver();
            ulm::makeFontDriverSlot();
        }
        for (size_t i = 0; i < labels.size(); ++i)
            canvas->text(labels[i].c_str(), "arial.ttf", points, int(i % 8) * 100, int(i / 8 % 40) * 15, 0x000000);
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    canvas->destroy();
}

void BM_CanvasTextCold(benchmark::State& state) { runCanvasText(state, true); }
void BM_CanvasTextWarm(benchmark::State& state) { runCanvasText(state, false); }

// (canvas text mode, points): no antialiasing, grey, ClearType colour.
BENCHMARK(BM_CanvasTextCold)->Args({0, 10})->Args({1, 15})->Args({5, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasTextWarm)->Args({0, 10})->Args({1, 15})->Args({5, 10})->Unit(benchmark::kMillisecond);

}  // namespace
