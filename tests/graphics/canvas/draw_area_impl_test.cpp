/*
 * Exercises the canvas as a store of pixel words: sizing, clipping, background, single pixels,
 * runs, moving, loading from an array, and opening files along a search path. The drawing tests
 * use small canvases and read words back through getPixel, which gives 0xffffffff for a position
 * outside. Size, clip rectangle and pixels persist between calls, so later steps of a test often
 * rely on what earlier ones left.
 */
#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_folder.h"

namespace {

using Canvas = std::unique_ptr<DrawAreaImpl>;
Canvas makeCanvas(int w, int h, uint32_t bg = 0xffffff) {
    Canvas c = std::make_unique<DrawAreaImpl>();
    c->setSize(w, h, int(bg));
    return c;
}
uint32_t at(DrawAreaImpl& c, int x, int y) { return uint32_t(c.getPixel(x, y)); }

TEST(CanvasStore, NewCanvasIsOneWhitePixel) {
    DrawAreaImpl c;
    EXPECT_EQ(c.getWidth(), 1);
    EXPECT_EQ(c.getHeight(), 1);
    EXPECT_EQ(at(c, 0, 0), 0x00ffffffu);
    EXPECT_EQ(at(c, -1, 0), 0xffffffffu);
    EXPECT_EQ(at(c, 1, 0), 0xffffffffu);
}

// A new canvas takes its background as its words are made: every word,
// the corner it had before included, for plain and palette colours; other
// words still go through the background painter.
TEST(CanvasStore, FirstSizeFillsEveryWordWithTheBackground) {
    struct Case {
        const char* name;
        uint32_t background, want;
        bool transparency;
    };
    const Case cases[] = {
        {"plain", 0x00123456u, 0x00123456u, false},
        {"translucent", 0x40123456u, 0x40123456u, true},
        {"palette entry", 0xffff0001u, 0x00abcdefu, false},
        {"transparent", 0xff000000u, 0xff000000u, true},
        {"no colour", 0xffa00000u, 0xff000000u, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawAreaImpl c;
        const int32_t palette[] = {0x00000000, 0x00abcdef};
        c.setColorTable(palette, 2, 0);
        // Puts a cell in the one pixel the canvas starts with. Sizing must release it as well as
        // overwrite it, or the count of cells in use would not return to zero.
        c.store().row(0)[0] = c.store().makeTwoColorCell(0x00ff0000u, 0x000000ffu, 0x00ff);
        c.setSize(7, 5, int(k.background));
        EXPECT_EQ(c.store().cellsInUse(), 0);
        EXPECT_EQ(c.imageSettings().hasTransparency, k.transparency);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) ASSERT_EQ(at(c, x, y), k.want) << x << "," << y;
    }
}

TEST(CanvasStore, SizesAreRaisedAndCapped) {
    struct Case {
        const char* name;
        int w, h, wantW, wantH;
    };
    // The cases share one canvas and depend on their order: the first shrinks it to 1 by 1 and the
    // second restores 30 by 20, the size that the refused requests must leave. 1 << 20 squared is
    // 2 to the 40th, beyond 32 bits.
    const Case cases[] = {
        {"zero and negative", 0, -5, 1, 1},
        {"plain", 30, 20, 30, 20},
        {"too wide keeps old size", 1 << 21, 2, 30, 20},
        {"area overflow keeps old size", 1 << 20, 1 << 20, 30, 20},
        {"int extremes keep old size", 0x7fffffff, 0x7fffffff, 30, 20},
    };
    DrawAreaImpl c;
    c.setSize(30, 20, 0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.setSize(k.w, k.h, 0x123456);
        EXPECT_EQ(c.getWidth(), k.wantW);
        EXPECT_EQ(c.getHeight(), k.wantH);
        // The words are packed, with no padding between rows, so their number is exactly width
        // times height.
        EXPECT_EQ(wordSpan(c).size(), size_t(k.wantW) * k.wantH);
    }
}

TEST(CanvasStore, EnlargingKeepsOldPixelsAndPaintsOnlyNewArea) {
    DrawAreaImpl c;
    c.setSize(100, 50, 0x112233);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(at(c, x, y), 0x112233u);
    // Marks the last pixel of the old area. When the rows get longer, it moves within the store
    // but must keep its coordinates.
    c.pixel(99, 49, 0x00ff0000);
    c.setSize(120, 60, 0x445566);
    EXPECT_EQ(at(c, 99, 49), 0x00ff0000u);
    EXPECT_EQ(at(c, 0, 0), 0x112233u);
    EXPECT_EQ(at(c, 100, 0), 0x445566u);
    EXPECT_EQ(at(c, 119, 49), 0x445566u);
    EXPECT_EQ(at(c, 5, 55), 0x445566u);
    // Shrinking keeps the top left part and paints nothing, so the background 0 does not appear.
    // Column 10 is now outside.
    c.setSize(10, 5, 0);
    EXPECT_EQ(at(c, 9, 4), 0x112233u);
    EXPECT_EQ(at(c, 10, 0), 0xffffffffu);
}

TEST(CanvasStore, ClipRectIsLimitedToCanvasAndBoundsPixels) {
    auto c = makeCanvas(200, 100);
    // The rectangle is inclusive at both ends, so on a canvas 200 wide the limit on the right is
    // 199.
    c->setClipRect(-10, -10, 1000, 1000);
    const DrawArea::ClipRect r = c->getClipRect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 199);
    EXPECT_EQ(r.bottom, 99);
    c->setClipRect(10, 10, 20, 20);
    c->pixel(9, 10, 0);
    c->pixel(10, 10, 0);
    c->pixel(20, 21, 0);
    EXPECT_EQ(at(*c, 9, 10), 0xffffffu);
    EXPECT_EQ(at(*c, 10, 10), 0u);
    EXPECT_EQ(at(*c, 20, 21), 0xffffffu);
    c->setClipRect(30, 0, 20, 10);  // inverted: clips everything
    c->pixel(25, 5, 0);
    EXPECT_EQ(at(*c, 25, 5), 0xffffffu);
}

TEST(CanvasStore, BackgroundPaintsClipAndTracksTransparency) {
    auto c = makeCanvas(10, 10);
    c->setClipRect(2, 2, 4, 4);
    // Only the clip rectangle, columns and rows 2 to 4, is painted, so (5, 5) keeps its white.
    c->setBgColor(0x80000000);
    EXPECT_TRUE(c->imageSettings().hasTransparency);
    EXPECT_EQ(at(*c, 2, 2), 0x80000000u);
    EXPECT_EQ(at(*c, 5, 5), 0xffffffu);
    // An opaque background clears the transparency flag that the translucent one had set.
    c->setBgColor(0x00000000);
    EXPECT_FALSE(c->imageSettings().hasTransparency);
    // Background words that are no colour are never stored raw.
    c->setBgColor(int(0xffa00000u));
    EXPECT_EQ(at(*c, 3, 3), 0xff000000u);
}

TEST(CanvasStore, PixelBlendsResolvedColours) {
    struct Case {
        const char* name;
        uint32_t under, color, want;
    };
    // The top byte is transparency, not opacity. 0x40 is 64 of 255, so blue over black keeps 255 *
    // (255 - 64) / 255 = 191, or 0xbf.
    const Case cases[] = {
        {"half red over white", 0x00ffffff, 0x80ff0000, 0x00ff8080},
        {"transparent paints nothing", 0x00ffffff, 0xff000000, 0x00ffffff},
        {"-1 paints nothing", 0x00ffffff, 0xffffffff, 0x00ffffff},
        {"palette-index colour word", 0x00ffffff, 0xffff9000, 0x00009000},
        {"quarter transparent", 0x00000000, 0x400000ff, 0x000000bf},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new canvas for each case, because a pixel drawn earlier would change the colour
        // beneath.
        auto c = makeCanvas(2, 2, k.under);
        c->pixel(1, 1, int(k.color));
        EXPECT_EQ(at(*c, 1, 1), k.want) << std::hex << at(*c, 1, 1);
    }
}

TEST(CanvasStore, CoveragePixelUsesSixteenLevelsOrAThreshold) {
    auto c = makeCanvas(4, 1, 0xffffff);
    // Coverage is turned into transparency and blended, which gives 0x808080 here, unlike the
    // 0x7f7f80 of an evenly split cell.
    c->pixel(0, 0, 0x000000, 0.5);   // 8/16 of black
    c->pixel(1, 0, 0x000000, 1.0);
    c->pixel(2, 0, 0x000000, 0.01);  // rounds to no coverage
    c->pixel(3, 0, 0x000000, std::nan(""));
    EXPECT_EQ(at(*c, 0, 0), 0x00808080u);
    EXPECT_EQ(at(*c, 1, 0), 0u);
    EXPECT_EQ(at(*c, 2, 0), 0xffffffu);
    EXPECT_EQ(at(*c, 3, 0), 0xffffffu);
    // Without antialiasing a pixel is painted whole or not at all: 0.5 is enough, 0.49 is not.
    // Columns 2 and 3 are still white at this point.
    c->setAntiAlias(false, 0);
    c->pixel(2, 0, 0x000000, 0.5);
    c->pixel(3, 0, 0x000000, 0.49);
    EXPECT_EQ(at(*c, 2, 0), 0u);
    EXPECT_EQ(at(*c, 3, 0), 0xffffffu);
}

TEST(CanvasStore, RunsBlendAndOverwriteCells) {
    auto c = makeCanvas(10, 3, 0xffffff);
    c->fillRun(2, 5, 0, 0x00ff0000);
    // Both ends of a run are included. Columns 4 and 5 overlap the red run and darken it to
    // 0x800000; columns 6 and 7 lie over white and turn grey.
    c->fillRun(4, 7, 0, 0x80000000);
    EXPECT_EQ(at(*c, 1, 0), 0xffffffu);
    EXPECT_EQ(at(*c, 2, 0), 0xff0000u);
    EXPECT_EQ(at(*c, 4, 0), 0x800000u);
    EXPECT_EQ(at(*c, 7, 0), 0x808080u);
    c->store().row(1)[3] = c->store().makeTwoColorCell(0, 0xffffff, 0xff);
    c->fillRun(0, 9, 1, 0x000000ff);
    EXPECT_EQ(at(*c, 3, 1), 0xffu);
    EXPECT_EQ(c->store().cellsInUse(), 0);
    // The arguments are first row, last row, then column. Row 1 was painted blue just before, so
    // half-transparent black leaves 0x80 of it there.
    c->paintVerticalRun(0, 2, 9, 0x80000000);
    EXPECT_EQ(at(*c, 9, 2), 0x808080u);
    EXPECT_EQ(at(*c, 9, 1), 0x80u);
}

TEST(CanvasStore, WholePixelMoveShiftsAndPaintsUncoveredArea) {
    auto c = makeCanvas(6, 4, 0xffffff);
    // Each pixel of the top row is coloured with its own column number, so the shift can be read
    // off the result.
    for (int x = 0; x < 6; ++x) c->pixel(x, 0, x);
    // A positive x moves the picture left, column 3 arriving at column 0, while a positive y in
    // the next move takes it down.
    c->move(3, 0, 0x00abcdef, 0, 1.0);
    EXPECT_EQ(at(*c, 0, 0), 3u);
    EXPECT_EQ(at(*c, 2, 0), 5u);
    for (int x = 3; x < 6; ++x) EXPECT_EQ(at(*c, x, 0), 0xabcdefu);
    c->move(0, 1, int(0xfffe1234u), 0, 1.0);  // down by one; bogus dynamic background
    EXPECT_EQ(at(*c, 0, 1), 3u);
    EXPECT_EQ(at(*c, 0, 0), 0xff000000u);
    // The offset is far beyond the int range. It has to count as moving the whole picture out of
    // view, which leaves just background.
    c->move(1e300, 0, 0x111111, 0, 1.0);
    EXPECT_EQ(at(*c, 0, 3), 0x111111u);
}

TEST(CanvasStore, LoadPixelsTakesWholeRowsAndNeverStoresCellWords) {
    auto c = makeCanvas(3, 3);
    const std::vector<int32_t> words = {1, 2, 3, 4, 5, 6, 7, int32_t(0xff812345u), 9, 10};
    // Ten words at four to a row make two rows, and the last two words are dropped. The canvas
    // takes the size of the data, not the reverse.
    c->loadPixels(ulm::makeIntArray(words), 4);
    EXPECT_EQ(c->getWidth(), 4);
    EXPECT_EQ(c->getHeight(), 2);
    EXPECT_EQ(at(*c, 0, 0), 1u);
    EXPECT_EQ(at(*c, 2, 1), 7u);
    // A metal word is stored as the colour it paints, never as itself.
    EXPECT_LT(at(*c, 3, 1), 0xff800000u);
    // What such a word paints may depend on the position, so it is resolved at the same pixel for
    // the comparison.
    EXPECT_EQ(at(*c, 3, 1), uint32_t(c->getARGBColor2(int(0xff812345u), 3, 1)));
    c->loadPixels(ulm::makeIntArray(words), 0);
    c->loadPixels(ulm::makeIntArray(words), 11);  // not one full row
    EXPECT_EQ(c->getWidth(), 4);
}

TEST(CanvasStore, ResolvePathTriesSearchPathFolders) {
    namespace fs = std::filesystem;
    const fs::path dir = testsupport::testFolder();
    // Folder a is deliberately not created: the search must pass over a missing folder and an
    // empty entry before it reaches b.
    fs::create_directories(dir / "b");
    { std::FILE* f = std::fopen((dir / "b" / "img.gif").c_str(), "wb"); std::fputs("x", f); std::fclose(f); }
    DrawAreaImpl c;
    EXPECT_EQ(c.resolvePath("img.gif", "rb"), nullptr);
    const std::string path = (dir / "a").string() + ";;" + (dir / "b").string();
    c.setSearchPath(path.c_str());
    EXPECT_STREQ(c.getSearchPath(), path.c_str());
    // Blanks before the name are ignored. The caller gets an open file and has to close it.
    std::FILE* f = c.resolvePath("  img.gif", "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(c.resolvePath(nullptr, "rb"), nullptr);
    c.setSearchPath(nullptr);
    EXPECT_EQ(c.getSearchPath(), nullptr);
}

}  // namespace
