/*
 * Checks how drawGlyphs turns character records into canvas pixels: placement, coverage steps,
 * colours, clipping and gamma. Most tests wrap a TestGlyph with known bytes in a record and draw
 * it on a small Canvas, so the expected pixels can be worked out by hand; the last one takes real
 * glyphs from a font driver. Records hold bare glyph pointers, so a glyph has to outlive the
 * drawing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/text/char_record.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/effect_codes.h"
#include "graphics/text/lib_ttf_font_driver.h"
#include "graphics/text/text_antialias.h"
#include "graphics/test_fonts.h"

namespace {

// A glyph with hand-made coverage.
struct TestGlyph : ulm::FontGlyph {
    TestGlyph(int32_t k, int32_t bytesPerRow, std::vector<uint8_t> bytes) {
        kind = k;
        rowBytes = bytesPerRow;
        // The byte count must be a multiple of the row size. It is read before the next line moves
        // the vector away.
        rows = int32_t(bytes.size()) / bytesPerRow;
        coverage = std::move(bytes);
    }
    // Reference counting does nothing because the glyph lives on the test's stack.
    void addRef() override {}
    void release() override {}
};

struct Canvas {
    explicit Canvas(uint32_t background, int w = 20, int h = 10) {
        area = static_cast<DrawAreaImpl*>(createDrawArea());
        area->setSize(w, h, int(background));
    }
    ~Canvas() { area->destroy(); }
    // Unsigned, so that the top byte, which holds the transparency, compares cleanly with hex
    // constants.
    uint32_t at(int x, int y) { return uint32_t(area->getPixel(x, y)); }
    DrawAreaImpl* area;
};

ulm::CharRecord recordFor(ulm::FontGlyph* glyph, double x = 0, double y = 0) {
    ulm::CharRecord r;
    r.ch = 'x';
    r.glyph = glyph;
    r.x = x;
    r.y = y;
    return r;
}

TEST(DrawGlyphs, GreyCoverageIsQuantisedToEightSteps) {
    // The expected steps fit (c + 1) / 32 * 32 - 1 in whole numbers, with nothing drawn below the
    // first step: 31 stays 31, 30 vanishes, 128 becomes 127 and 255 stays full.
    TestGlyph g(ulm::kRenderGrey, 4, {31, 30, 255, 128});
    Canvas c(0xffffff);
    ulm::CharRecord r = recordFor(&g);
    // Glyph top 0 at pen y 0: its only row lands on originY.
    c.area->drawGlyphs(&r, 0, 1, 2, 3, 0x000000);
    EXPECT_EQ(c.at(2, 3) & 0xff, 224u);     // q = 31: black at transparency 224
    EXPECT_EQ(c.at(3, 3), 0x00ffffffu);     // q = 0: nothing
    EXPECT_EQ(c.at(4, 3), 0x00000000u);     // full coverage: a plain pixel
    EXPECT_EQ(c.at(5, 3) & 0xff, 128u);     // 128 -> q = 127
    EXPECT_EQ(c.at(1, 3), 0x00ffffffu);
    EXPECT_EQ(c.at(2, 2), 0x00ffffffu);
}

TEST(DrawGlyphs, PlacesTheBitmapByPenOffsetsAndOrigin) {
    TestGlyph g(ulm::kRenderGrey, 1, {255, 255});
    g.top = 1;  // one row above the baseline
    g.left = 2;
    Canvas c(0xffffff);
    // Pen y grows upwards and canvas rows grow downwards, so the pen's y and the glyph's top are
    // both subtracted from the origin.
    ulm::CharRecord r = recordFor(&g, 3.4, -4.6);  // pen rounds to (3, -5)
    r.xOffset = 1;
    r.yOffset = 1;                                  // y: -3.6 -> -4
    c.area->drawGlyphs(&r, 0, 1, 5, 0, 0x000000);
    // column 5 + 4 + 2 = 11, first row 0 - (-4) - 1 = 3
    EXPECT_EQ(c.at(11, 3), 0u);
    EXPECT_EQ(c.at(11, 4), 0u);
    // Counting over the whole canvas shows that the two pixels checked above are the only ones
    // drawn.
    int black = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) black += c.at(x, y) == 0;
    EXPECT_EQ(black, 2);
}

TEST(DrawGlyphs, ColoursClipAndSkippedRecords) {
    TestGlyph g(ulm::kRenderGrey, 3, {255, 255, 255});
    Canvas c(0xffffff);
    std::vector<ulm::CharRecord> records(5, recordFor(&g));
    records[0].color = 0x00ff0000;                   // own colour
    records[1].color = 0xff000000;                   // transparent: skipped
    records[2].glyph = nullptr;                      // no glyph: skipped
    // Such a value does not fit an integer, and converting it would be undefined, so the record
    // has to be dropped before its pen is rounded.
    records[3].x = 1e300;                            // far off: skipped
    records[4].y = -2;                               // the drawing colour
    // The glyph is three pixels wide, so each drawn record can leave only its first column.
    c.area->setClipRect(0, 0, 0, 9);  // x1, y1, x2, y2: only column 0
    c.area->drawGlyphs(records.data(), 0, 5, 0, 0, 0x0000ff);
    EXPECT_EQ(c.at(0, 0), 0x00ff0000u);
    EXPECT_EQ(c.at(1, 0), 0x00ffffffu) << "outside the clip";
    EXPECT_EQ(c.at(0, 2), 0x000000ffu);
    // No pixel is read after these two calls; they check only that drawing returns normally.
    c.area->drawGlyphs(nullptr, 0, 5, 0, 0, 0);
    c.area->drawGlyphs(records.data(), 3, 2, 0, 0, 0);
}

TEST(DrawGlyphs, ClearTypeBlendsThroughTheCanvasGamma) {
    // Three bytes make one pixel here, with a coverage each for red, green and blue. The mono
    // glyph has one byte that serves all three channels.
    TestGlyph colour(ulm::kRenderClearTypeColor, 3, {255, 128, 0});
    TestGlyph mono(ulm::kRenderClearTypeMono, 1, {128});
    {
        Canvas c(0xffffff);
        c.area->setAntiAliasText(ulm::kTextClearTypeColor);
        ulm::CharRecord r[2] = {recordFor(&colour), recordFor(&mono, 1)};
        c.area->drawGlyphs(r, 0, 2, 0, 0, 0x000000);
        // Coverage 128 leaves 127 of the white in linear light, which the gamma encodes as 0x9b.
        // With gamma 1 in the last block it stays 0x7f.
        EXPECT_EQ(c.at(0, 0), 0x00009bffu);  // red 0, green encode[127], blue 255
        EXPECT_EQ(c.at(1, 0), 0x009b9b9bu);
    }
    {
        Canvas c(0xff000000);  // fully transparent
        c.area->setAntiAliasText(ulm::ClearTypeColor(2.2));
        ulm::CharRecord r = recordFor(&colour);
        c.area->drawGlyphs(&r, 0, 1, 0, 0, 0xff0000);
        // With no background to mix each channel with, the three coverages fold into one
        // transparency, green counting twice: 513 / 4 is 128, and 255 - 128 is 0x7f. The text
        // colour itself stays unchanged.
        EXPECT_EQ(c.at(0, 0), 0x7fff0000u);  // transparency 255 - (0 + 256 + 255 + 2) / 4
    }
    {
        Canvas c(0xffffff);
        c.area->setAntiAliasText(ulm::ClearTypeColor(1.0));  // gamma 1: plain linear mix
        ulm::CharRecord r = recordFor(&mono);
        c.area->drawGlyphs(&r, 0, 1, 0, 0, 0x000000);
        EXPECT_EQ(c.at(0, 0), 0x007f7f7fu);
    }
}

TEST(DrawGlyphs, MonochromeCanvasWritesOnlyPlainPixels) {
    REQUIRE_FONTS();
    ulm::LibTTFFontDriver driver({test_fonts::kLiberationDir});
    ulm::FontFace* face = driver.getFontFace("LiberationSans-Regular.ttf", 0, 20, 0);
    ASSERT_NE(face, nullptr);
    Canvas c(0xffffff, 200, 40);
    c.area->setAntiAliasText(ulm::kTextNoAntiAlias);
    // The glyph kind is derived from the canvas mode, so the bitmaps match what the canvas expects
    // to draw.
    int32_t kind = ulm::renderKindForMode(c.area->textAntiAliasMode());
    std::vector<ulm::CharRecord> records;
    double x = 0;
    for (char ch : std::string("Wavy glyphs")) {
        // A pen y of minus the ascent puts the baseline that far below the origin, so the origin
        // marks the top of the line.
        ulm::CharRecord r = recordFor(face->getGlyph(uint8_t(ch), kind), x, -face->ascent);
        x += r.glyph->advance;
        records.push_back(r);
    }
    c.area->drawGlyphs(records.data(), 0, int(records.size()), 4, 4, 0x000000);
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int px = 0; px < 200; ++px) {
            uint32_t p = c.at(px, y);
            // The whole value is compared, so a partly transparent black fails as well as a grey.
            ASSERT_TRUE(p == 0 || p == 0xffffff) << std::hex << p;
            black += p == 0;
        }
    // A blank canvas would pass the loop above, so some ink is required too.
    EXPECT_GT(black, 100);
    // Glyphs are released only after drawing has used them, and before their face.
    for (ulm::CharRecord& r : records) r.glyph->release();
    face->release();
}

}  // namespace
