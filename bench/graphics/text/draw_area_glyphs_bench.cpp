// 1,000 ten-character labels at 10 pt drawn on an 800x600 canvas, against
// cairo's show_text with the same font file, in ClearType (subpixel) and
// grey antialiasing.
#include <benchmark/benchmark.h>

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/draw_area.h"
#include "graphics/text/text_antialias.h"

namespace {

// Draws the same labels at the same positions with the canvas's text2 and with cairo, once in
// subpixel and once in grey antialiasing. Each side has one worker that takes the antialiasing
// mode, and the four benchmarks only choose worker and mode. Canvas, font and label strings are
// set up before the timed loop, and labels are drawn over those of earlier iterations because
// nothing is cleared in between.
const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr int kLabels = 1000;

std::vector<std::string> labels() {
    std::vector<std::string> out;
    char buffer[32];
    for (int i = 0; i < kLabels; ++i) {
        // With 1000 labels i * 7 reaches only 6993, so every label is different and the width
        // stays at ten characters.
        std::snprintf(buffer, sizeof buffer, "Value %04d", i * 7 % 10000);  // ten characters
        out.emplace_back(buffer);
    }
    return out;
}

// Scatters labels over x from 10 to 709 and, below, y from 20 to 579. The steps share no factor
// with their ranges, so no two of the 1000 labels get the same position.
int labelX(int i) { return 10 + (i * 97) % 700; }
int labelY(int i) { return 20 + (i * 13) % 560; }

void ourLabels(benchmark::State& state, int mode) {
    DrawArea* canvas = createDrawArea();
    canvas->setSize(800, 600, 0xffffff);
    canvas->setAntiAlias(true, mode);
    const std::vector<std::string> text = labels();
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i)
            canvas->text2(text[size_t(i)].c_str(), kFont, 0, 10, 10, 0, false, labelX(i), labelY(i), 0x202020, 7);
    }
    canvas->destroy();
}

void cairoLabels(benchmark::State& state, cairo_antialias_t antialias) {
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    // A nonzero result means the face could not be opened; the benchmark is then reported as
    // skipped with an error instead of timing nothing.
    if (FT_New_Face(library, kFont, 0, &face) != 0) {
        state.SkipWithError("font missing");
        return;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // cairo uses the FreeType face without owning it, so FT_Done_Face remains this function's job.
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, 10 * 96.0 / 72);  // 10 pt at 96 dpi
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias);
    if (antialias == CAIRO_ANTIALIAS_SUBPIXEL) cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_RGB);
    cairo_set_font_options(cr, options);
    // Replaces the white used for the background with the 0x202020 that ourLabels passes to text2.
    cairo_set_source_rgb(cr, 0x20 / 255.0, 0x20 / 255.0, 0x20 / 255.0);
    const std::vector<std::string> text = labels();
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            // show_text moves the current point to the end of its text, so each label needs its
            // own starting position.
            cairo_move_to(cr, labelX(i), labelY(i));
            cairo_show_text(cr, text[size_t(i)].c_str());
        }
        cairo_surface_flush(surface);
    }
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_font_face_destroy(font);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

void BM_LabelsClearType_Plotwright(benchmark::State& s) { ourLabels(s, ulm::kTextClearType); }
void BM_LabelsClearType_Cairo(benchmark::State& s) { cairoLabels(s, CAIRO_ANTIALIAS_SUBPIXEL); }
void BM_LabelsGrey_Plotwright(benchmark::State& s) { ourLabels(s, ulm::kTextAntiAlias); }
void BM_LabelsGrey_Cairo(benchmark::State& s) { cairoLabels(s, CAIRO_ANTIALIAS_GRAY); }

BENCHMARK(BM_LabelsClearType_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelsClearType_Cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelsGrey_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelsGrey_Cairo)->Unit(benchmark::kMillisecond);

}  // namespace
