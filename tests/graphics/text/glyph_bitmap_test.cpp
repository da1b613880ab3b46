/*
 * Turns rendered glyph bitmaps into rows of coverage bytes and checks the results byte by byte.
 * The tests fill a source bitmap by hand, convert it with optional bold or italic styling, and
 * inspect the coverage, row width and left offset of the glyph.
 */
#include "graphics/text/glyph_bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The glyphs live on the stack, so reference counting has nothing to do.
struct Glyph : ulm::FontGlyph {
    void addRef() override {}
    void release() override {}
};

TEST(GlyphBitmap, MonochromeBitsBecomeFullCoverageAndBoldSaturates) {
    const uint8_t mono[] = {0b10110000, 0b01000000};  // two rows of 4 pixels, pitch 1
    ulm::RenderedBitmap src;
    src.buffer = mono;
    src.pitch = 1;
    src.width = 4;
    src.rows = 2;
    src.mono = true;
    Glyph g;
    ulm::buildGlyphBitmap(src, false, false, ulm::kRenderMono, g);
    // Bits are read from the highest down: 1011 becomes 255, 0, 255, 255, and the unused low half
    // of the byte is skipped.
    EXPECT_EQ(g.coverage, (std::vector<uint8_t>{255, 0, 255, 255, 0, 255, 0, 0}));

    const uint8_t grey[] = {200, 100, 0};
    src = {};
    src.buffer = grey;
    src.pitch = 3;
    src.width = 3;
    src.rows = 1;
    ulm::buildGlyphBitmap(src, true, false, ulm::kRenderGrey, g);
    EXPECT_EQ(g.rowBytes, 4);
    // Bold adds the left neighbour to each pixel, which needs one more column: 200, then 100 + 200
    // capped at 255, then 0 + 100, then 0.
    EXPECT_EQ(g.coverage, (std::vector<uint8_t>{200, 255, 100, 0}));
    EXPECT_EQ(g.kind, ulm::kRenderGrey);
}

TEST(GlyphBitmap, NegativePitchReadsTheTopRowLast) {
    const uint8_t rows[] = {1, 2, 3, 4};  // memory holds the bottom row first
    ulm::RenderedBitmap src;
    // Memory starts with the bottom row, so 3, 4 is the top row and must come out first.
    src.pitch = -2;
    src.width = 2;
    src.rows = 2;
    src.buffer = rows;
    Glyph g;
    ulm::buildGlyphBitmap(src, false, false, ulm::kRenderGrey, g);
    EXPECT_EQ(g.coverage, (std::vector<uint8_t>{3, 4, 1, 2}));
}

TEST(GlyphBitmap, ItalicShearMovesRowsAboutTheBaseline) {
    // A one-pixel vertical bar from 8 rows above the baseline to 4 below.
    std::vector<uint8_t> bar(12, 255);
    ulm::RenderedBitmap src;
    src.buffer = bar.data();
    src.pitch = 1;
    src.width = 1;
    src.rows = 12;
    src.top = 8;
    src.left = 5;
    Glyph g;
    ulm::buildGlyphBitmap(src, false, true, ulm::kRenderMono, g);
    // Rows move by round(r / 4): +2 at the top, -1 at the bottom.
    EXPECT_EQ(g.left, 5 - 1);
    // One column for the bar, two for the shift to the right and one for the shift to the left.
    EXPECT_EQ(g.rowBytes, 1 + 2 + 1);
    // Finds the leftmost inked column of a row, or -1 if the row is blank.
    auto inkAt = [&](int y) {
        for (int x = 0; x < g.rowBytes; ++x)
            if (g.row(y)[x]) return x;
        return -1;
    };
    // Columns count from the new left edge, which lies one pixel further left, so a shift of 2
    // lands in column 3.
    EXPECT_EQ(inkAt(0), 3);   // r = 8 moves 2
    EXPECT_EQ(inkAt(8), 1);   // r = 0 stays
    EXPECT_EQ(inkAt(11), 0);  // r = -3 moves -1
}

TEST(GlyphBitmap, BoxIsAOnePixelFrame) {
    Glyph g;
    ulm::buildBoxBitmap(3, 4, g);
    EXPECT_EQ(g.coverage, (std::vector<uint8_t>{255, 255, 255, 255, 0, 255, 255, 0, 255, 255, 255, 255}));
    // A box without size gives no coverage at all.
    ulm::buildBoxBitmap(0, 0, g);
    EXPECT_TRUE(g.coverage.empty());
}

}  // namespace
