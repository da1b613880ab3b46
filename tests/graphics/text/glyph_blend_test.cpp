#include "graphics/text/glyph_blend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/effect_codes.h"
#include "graphics/text/char_record.h"
#include "graphics/text/text_antialias.h"

namespace {

// The table blend against the plain formula, over random pixels, colours
// and coverages, the opaque and translucent canvases included.
TEST(ClearTypeGlyphBlend, EqualsTheFormula) {
    std::mt19937 rng(55);
    for (int32_t mode : {int32_t(ulm::kTextClearTypeColor), ulm::ClearTypeColor(2.2), ulm::ClearTypeMono(1.0)}) {
        ulm::GammaTables tables;
        tables.update(mode);
        for (int colourCase = 0; colourCase < 40; ++colourCase) {
            // Opaque colours mostly, as text is drawn.
            const uint32_t color = colourCase % 2 ? rng() & 0xffffffu : rng() % 0xff800000u;
            const ulm::ClearTypeGlyphBlend blender(tables, color);
            for (int i = 0; i < 5000; ++i) {
                const uint32_t shape = rng() % 4;
                const uint32_t dst = shape == 0 ? rng() & 0xffffffu : shape == 1 ? 0xff000000u : rng() % 0xff800000u;
                const uint32_t v = rng() & 255;
                const uint32_t coverage = i % 2 ? v * 0x010101u : rng() & 0xffffffu;
                ASSERT_EQ(blender.blend(dst, coverage), ulm::clearTypeBlend(tables, dst, color, coverage))
                    << std::hex << "mode " << mode << " dst " << dst << " colour " << color << " coverage "
                    << coverage;
            }
        }
    }
}

// A glyph with random coverage.
struct RandomGlyph : ulm::FontGlyph {
    RandomGlyph(int32_t k, int w, int h, std::mt19937& rng) {
        kind = k;
        const int step = k == ulm::kRenderClearTypeColor ? 3 : 1;
        rowBytes = w * step;
        rows = h;
        coverage.resize(size_t(rowBytes) * size_t(h));
        // Runs of nothing and of full coverage, as real glyphs have.
        for (uint8_t& b : coverage) {
            const uint32_t r = rng() % 8;
            b = r < 3 ? 0 : r < 5 ? 255 : uint8_t(rng());
        }
    }
    void addRef() override {}
    void release() override {}
};

// Three bands of background words, plain in the top half (long runs of one
// word) and speckled with any plain word below; the same for one seed.
DrawAreaImpl* randomCanvas(int w, int h, uint32_t seed) {
    auto* area = static_cast<DrawAreaImpl*>(createDrawArea());
    area->setSize(w, h, int(0xff000000u));  // a transparent canvas takes every word as given
    std::mt19937 rng(seed);
    const uint32_t backgrounds[] = {0x00ffffffu, 0x00e0e0e0u, 0x80336699u};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool speckled = y >= h / 2 && rng() % 4 == 0;
            const uint32_t word = speckled ? rng() % 0xff000000u : backgrounds[x * 3 / w];
            area->pixel(x, y, int(word));
        }
    return area;
}

// Plain colours take the table path; the same colour as a one-pixel
// pattern is dynamic and takes the per-pixel path. Both must draw alike.
TEST(DrawGlyphs, TablePathEqualsThePerPixelPath) {
    struct Case {
        const char* name;
        int32_t kind, mode;
        uint32_t color;
    };
    const Case cases[] = {
        {"grey, opaque", ulm::kRenderGrey, ulm::kTextAntiAlias, 0x202020},
        {"grey, translucent", ulm::kRenderGrey, ulm::kTextAntiAlias, 0x60c03010},
        {"ClearType one byte, opaque", ulm::kRenderClearTypeMono, ulm::kTextClearType, 0x202020},
        {"ClearType one byte, translucent", ulm::kRenderClearTypeMono, ulm::ClearTypeMono(2.0), 0x80ff0000},
        {"ClearType three bytes, opaque", ulm::kRenderClearTypeColor, ulm::kTextClearTypeColor, 0x0000c0},
        {"ClearType three bytes, translucent", ulm::kRenderClearTypeColor, ulm::kTextClearTypeColor, 0x40008000},
    };
    const int w = 64, h = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(7);
        std::vector<RandomGlyph> glyphs;
        for (int i = 0; i < 30; ++i) glyphs.emplace_back(c.kind, 3 + int(rng() % 20), 2 + int(rng() % 15), rng);
        std::vector<ulm::CharRecord> records(glyphs.size());
        for (size_t i = 0; i < glyphs.size(); ++i) {
            records[i].ch = 'x';
            records[i].glyph = &glyphs[i];
            // Some glyphs hang over the canvas edges.
            records[i].x = double(int(rng() % (w + 10)) - 5);
            records[i].y = -double(int(rng() % (h + 10)) - 5);
        }
        DrawAreaImpl* plain = randomCanvas(w, h, 11);
        DrawAreaImpl* dynamic = randomCanvas(w, h, 11);
        plain->setAntiAlias(true, c.mode);
        dynamic->setAntiAlias(true, c.mode);
        const int color = int(c.color);
        const int pattern = dynamic->patternColor(&color, 1, 1, 0, 0);
        ASSERT_TRUE(DrawAreaImpl::isDynamicWord(uint32_t(pattern)));
        // Twice, so glyphs land on words the first pass wrote.
        for (int pass = 0; pass < 2; ++pass) {
            plain->drawGlyphs(records.data(), 0, int(records.size()), 0, 0, color);
            dynamic->drawGlyphs(records.data(), 0, int(records.size()), 0, 0, pattern);
        }
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (plain->getPixel(x, y) != dynamic->getPixel(x, y) && differing++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << std::hex << ": " << plain->getPixel(x, y)
                                  << " against " << dynamic->getPixel(x, y);
        EXPECT_EQ(differing, 0);
        plain->destroy();
        dynamic->destroy();
    }
}

}  // namespace
