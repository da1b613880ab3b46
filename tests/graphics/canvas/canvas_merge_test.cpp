/*
 * Covers laying one picture onto another: merge with alignment and a common transparency, tile,
 * and putPixels with blocks of raw words. A merge reads the source's words, resolves cells to
 * colours, then replaces, blends or skips each target pixel within the clip rectangle. Expected
 * blends are computed with the functions of color_blend.h, so these tests check which pixels and
 * words take part, not the blend arithmetic itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/canvas/color_blend.h"
#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

namespace {

// Alignment 7 puts the source's top left corner at the given point, so its three pixels land in
// row 1, columns 1 to 3, and row 0 stays as it was.
TEST(CanvasMerge, OpaqueReplacesTranslucentBlendsTransparentSkips) {
    DrawAreaImpl source, c;
    source.setSize(3, 1, 0);
    source.store().row(0)[0] = 0x00ff0000;
    source.store().row(0)[1] = 0x80ff0000;
    source.store().row(0)[2] = 0xff000000;
    c.setSize(5, 3, 0x000000ff);
    c.merge(&source, 1, 1, 7, 0);
    EXPECT_EQ(c.store().row(1)[1], 0x00ff0000u);
    EXPECT_EQ(c.store().row(1)[2], ulm::blendColor(0x000000ff, 0x80ff0000));
    EXPECT_EQ(c.store().row(1)[3], 0x000000ffu);
    EXPECT_EQ(c.store().row(0)[1], 0x000000ffu);
}

TEST(CanvasMerge, CommonTransparencyAndAlignment) {
    struct Case {
        const char* name;
        int transparency;
        uint32_t want;  // what an opaque 0x00ff0000 becomes over 0x000000ff
    };
    // Opacities multiply: the result is 255 - (255 - own) * (255 - common) / 255, so an opaque
    // pixel simply takes on the common value, 254 giving 0xfe.
    const Case cases[] = {
        {"none", 0, 0x00ff0000u},
        // 255 - (255 * 127) / 255 = 128
        {"half", 128, ulm::blendColor(0x000000ff, 0x80ff0000)},
        {"254", 254, ulm::blendColor(0x000000ff, 0xfeff0000)},
        {"255 draws nothing", 255, 0x000000ffu},
        {"more draws nothing", 1000, 0x000000ffu},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawAreaImpl source, c;
        source.setSize(3, 3, 0x00ff0000);
        c.setSize(9, 9, 0x000000ff);
        c.merge(&source, 4, 4, 5, k.transparency);  // centred on (4, 4)
        // A 3 by 3 source centred on 4 covers 3 to 5. The corners must be painted, and rows 2 and
        // 6 just outside must not.
        EXPECT_EQ(c.store().row(3)[3], k.want);
        EXPECT_EQ(c.store().row(5)[5], k.want);
        EXPECT_EQ(c.store().row(2)[4], 0x000000ffu);
        EXPECT_EQ(c.store().row(6)[4], 0x000000ffu);
    }
}

TEST(CanvasMerge, ClipSelfAndCellEdges) {
    DrawAreaImpl source, c;
    source.setSize(4, 4, 0x00ff0000);
    source.store().row(0)[0] = source.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    c.setSize(10, 10, 0x000000ff);
    // A source edge held in a cell is merged as its colour, not skipped.
    c.merge(&source, 0, 0, 7, 0);
    EXPECT_EQ(c.store().row(0)[0], 0x7f7f80u);
    // Merging resolves the cell's colour on the fly and leaves the source picture, cell included,
    // unchanged.
    EXPECT_EQ(source.store().cellsInUse(), 1);
    // Onto a cell of this canvas: the cell is resolved first, then replaced.
    c.store().row(5)[5] = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    c.merge(&source, 5, 5, 7, 0);
    EXPECT_EQ(c.store().row(5)[5], 0x7f7f80u);
    EXPECT_EQ(c.store().cellsInUse(), 0);
    // The clip rectangle bounds the merge.
    c.setClipRect(0, 0, 7, 7);
    // Unclipped, this would reach (9, 9). The clip's right and bottom edges are inclusive, so
    // column and row 7 are the last it may touch.
    c.merge(&source, 6, 6, 7, 0);
    EXPECT_EQ(c.store().row(7)[7], 0x00ff0000u);
    EXPECT_EQ(c.store().row(8)[8], 0x00ff0000u);  // from the merge at (5, 5)
    EXPECT_EQ(c.store().row(9)[9], 0x000000ffu);
    c.merge(&c, 1, 0, 7, 0);  // onto itself reads the picture as it was
    EXPECT_EQ(c.store().row(0)[1], 0x7f7f80u);
    c.merge(nullptr, 0, 0, 7, 0);
    // Neither this call nor the null source has a result to check. At the ends of the int range,
    // adding or subtracting the source size in 32 bits could overflow, so the merge has to cope
    // without that.
    c.merge(&source, int(0x80000000u), 0x7fffffff, 3, 0);
}

// Rows long enough for the block loops, mixing every kind of word: opaque,
// translucent, transparent, and cells that stand for each of those.
TEST(CanvasMerge, LongRowsOfEveryKindOfWord) {
    const uint32_t bg = 0x000000ffu, half = 0x80ff0000u;
    DrawAreaImpl source, c;
    source.setSize(45, 2, 0);
    c.setSize(50, 4, int(bg));
    ulm::PixelStore& s = source.store();
    std::vector<uint32_t> want(45);
    for (int x = 0; x < 45; ++x) {
        uint32_t& w = s.row(1)[x];
        // Seven kinds in turn: 7 shares no factor with a power-of-two block, so each kind falls on
        // different positions within the blocks. Kind 5 pairs the half colour with Transparent and
        // is expected to paint as the half colour alone.
        switch (x % 7) {
            case 0: w = 0x00102030u + uint32_t(x); want[x] = w; break;
            case 1: w = half; want[x] = ulm::blendColor(bg, half); break;
            case 2: w = 0xff000000u; want[x] = bg; break;
            case 3: w = 0xff123456u; want[x] = bg; break;
            case 4: w = s.makeTwoColorCell(0x000000u, 0xffffffu, 0x00ff); want[x] = 0x7f7f80u; break;
            case 5: w = s.makeTwoColorCell(half, 0xff000000u, 0x0f0f); want[x] = ulm::blendColor(bg, half); break;
            default: w = s.makeTwoColorCell(0xff000000u, 0xff000000u, 0x0ff0); want[x] = bg; break;
        }
    }
    c.merge(&source, 3, 1, 7, 0);
    // A cell word indexes its own canvas's store, so copying one across would name the wrong cell.
    // The target must receive resolved colours.
    EXPECT_EQ(c.store().cellsInUse(), 0);
    for (int x = 0; x < 50; ++x) {
        EXPECT_EQ(c.store().row(2)[x], x >= 3 && x < 48 ? want[x - 3] : bg) << "x " << x;
        // Source row 0 was left as 0, which is opaque black, so it replaces the background across
        // columns 3 to 47.
        EXPECT_EQ(c.store().row(1)[x], x >= 3 && x < 48 ? 0u : bg) << "x " << x;
        EXPECT_EQ(c.store().row(3)[x], bg) << "x " << x;
    }
}

TEST(CanvasMerge, TileStepsBySourceSize) {
    DrawAreaImpl source, c;
    source.setSize(30, 20, 0x00ff0000);
    source.store().row(0)[0] = 0x0000ff00;
    c.setSize(100, 50, 0xffffff);
    c.tile(&source, 0);
    for (int y : {0, 20, 40}) {
        for (int x : {0, 30, 60, 90}) EXPECT_EQ(c.store().row(y)[x], 0x0000ff00u) << x << "," << y;
    }
    EXPECT_EQ(c.store().row(45)[95], 0x00ff0000u);
    int green = 0;
    for (uint32_t p : wordsOf(c)) green += p == 0x0000ff00u;
    // Four columns of tiles times three rows. The right column and bottom row are cut off by the
    // canvas edge, but their top left pixels still show.
    EXPECT_EQ(green, 12);
}

TEST(CanvasMerge, PutPixelsLaysABlock) {
    DrawAreaImpl c;
    c.setSize(6, 4, 0x000000ff);
    c.store().row(1)[3] = 0xff000000;
    c.store().row(2)[1] = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    const int32_t block[] = {
        0x00ff0000,        int(0x80ff0000u), int(0xff000000u), int(0xffff0001u),  // row 0
        int(0x8000ff00u),  0x00010203,       int(0x80ff0000u), 0,                 // row 1
        0x00777777,  // less than a row: dropped
    };
    // Nine words at four to a row make two full rows, laid from column 0 of row 1.
    c.putPixels(IntArray(block, 9), 4, 0, 1);
    EXPECT_EQ(c.store().row(1)[0], 0x00ff0000u);
    EXPECT_EQ(c.store().row(1)[1], ulm::overColor(0x80ff0000, 0x000000ff));
    EXPECT_EQ(c.store().row(1)[2], 0x000000ffu);  // Transparent skipped
    EXPECT_EQ(c.store().row(1)[3], 0xff000000u);  // special words skipped
    EXPECT_EQ(c.store().row(2)[0], ulm::overColor(0x8000ff00, 0x000000ff));
    EXPECT_EQ(c.store().row(2)[1], 0x00010203u);
    EXPECT_EQ(c.store().cellsInUse(), 0);
    c.putPixels(IntArray(block, 9), 4, 3, 0);
    EXPECT_EQ(c.store().row(0)[3], 0x00ff0000u);
    EXPECT_EQ(c.store().row(1)[3], 0x8000ff00u);  // over a transparent pixel: stored as is
    // The ninth word would have landed here in the first call, had the incomplete row been used.
    EXPECT_EQ(c.store().row(3)[0], 0x000000ffu);
    const std::vector<uint32_t> before = wordsOf(c);
    // The remaining calls must change nothing: a row width of zero, fewer words than one row, and
    // positions far outside whose sums with the block size would overflow.
    c.putPixels(IntArray(block, 9), 0, 0, 0);
    c.putPixels(IntArray(block, 3), 4, 0, 0);
    c.putPixels(IntArray(block, 9), 4, int(0x80000000u), 0x7ffffffe);
    c.putPixels(IntArray(block, 9), 4, 0x7ffffffe, -3);
    EXPECT_EQ(wordsOf(c), before);
}

TEST(CanvasMerge, PutPixelsBodyRaisesTransparency) {
    DrawAreaImpl c;
    c.setSize(2, 1, 0x000000ff);
    const int32_t block[] = {0x00ff0000, int(0x80ff0000u)};
    // Opacities multiply here too: the opaque word becomes 255 - (255 * 127) / 255 = 128, or 0x80.
    c.putPixelsBody(IntArray(block, 2), 2, 0, 0, 128);
    EXPECT_EQ(c.store().row(0)[0], ulm::overColor(0x80ff0000, 0x000000ff));
    // 255 - (127 * 127) / 255 = 192
    EXPECT_EQ(c.store().row(0)[1], ulm::overColor(0xc0ff0000, 0x000000ff));
}

}  // namespace
