#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "graphics/canvas/color_blend.h"
#include "graphics/canvas/pixel_store.h"

namespace {

using ulm::PixelStore;

constexpr uint32_t kRed = 0x00ff0000u, kBlue = 0x000000ffu, kWhite = 0x00ffffffu;

// A w x h store of one colour with a two-colour cell at each listed pixel.
PixelStore storeWithCells(int w, int h, uint32_t colour, const std::vector<std::pair<int, int>>& cells) {
    PixelStore s;
    EXPECT_TRUE(s.resize(w, h));
    for (int y = 0; y < h; ++y) s.copyRun(0, w - 1, y, colour);
    for (auto [x, y] : cells) s.row(y)[x] = s.makeTwoColorCell(kRed, kBlue, 0x00ff);
    return s;
}

TEST(PixelStore, ClipIsLimitedToTheStore) {
    struct Case {
        const char* name;
        int l, t, r, b;
        int wantL, wantT, wantR, wantB;
    };
    const Case cases[] = {
        {"inside", 1, 2, 5, 6, 1, 2, 5, 6},
        {"past every edge", -4, -9, 100, 100, 0, 0, 9, 7},
        {"empty stays empty", 6, 3, 2, 1, 6, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelStore s;
        ASSERT_TRUE(s.resize(10, 8));
        s.setClip(c.l, c.t, c.r, c.b);
        EXPECT_EQ(s.clipLeft(), c.wantL);
        EXPECT_EQ(s.clipTop(), c.wantT);
        EXPECT_EQ(s.clipRight(), c.wantR);
        EXPECT_EQ(s.clipBottom(), c.wantB);
        EXPECT_EQ(s.insideClip(c.wantL, c.wantT), c.wantL <= c.wantR && c.wantT <= c.wantB);
    }
}

TEST(PixelStore, ResizeKeepsTheOverlapAndFreesCutOffCells) {
    PixelStore s = storeWithCells(4, 4, kWhite, {{0, 0}, {3, 0}, {0, 3}, {3, 3}});
    s.setClip(1, 1, 2, 2);
    ASSERT_EQ(s.cellsInUse(), 4);
    ASSERT_TRUE(s.resize(2, 5));
    EXPECT_EQ(s.cellsInUse(), 2);  // (0, 0) and (0, 3) are still on the picture
    EXPECT_TRUE(PixelStore::isCellWord(s.row(0)[0]));
    EXPECT_TRUE(PixelStore::isCellWord(s.row(3)[0]));
    EXPECT_EQ(s.row(1)[1], kWhite);
    EXPECT_EQ(s.row(4)[0], 0u);  // new area
    EXPECT_EQ(s.clipRight(), 1);
    EXPECT_EQ(s.clipBottom(), 4);
}

TEST(PixelStore, RunsDropTheCellsTheyCover) {
    struct Case {
        const char* name;
        bool copy;
        uint32_t colour;
    };
    const Case cases[] = {
        {"opaque blend", false, kRed},
        {"translucent blend", false, 0x80336699u},
        {"copy", true, 0x40112233u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelStore s = storeWithCells(6, 1, kWhite, {{1, 0}, {4, 0}});
        // The same run over a word that is plainly transparent: a dropped
        // cell must count as that.
        PixelStore reference = storeWithCells(6, 1, kWhite, {});
        reference.row(0)[1] = reference.row(0)[4] = PixelStore::kTransparent;
        for (PixelStore* t : {&s, &reference}) {
            if (c.copy) {
                t->copyRun(1, 4, 0, c.colour);
            } else {
                t->blendRun(1, 4, 0, c.colour);
            }
        }
        EXPECT_EQ(s.cellsInUse(), 0);
        for (int x = 0; x < 6; ++x) EXPECT_EQ(s.row(0)[x], reference.row(0)[x]) << "x " << x;
    }
}

TEST(PixelStore, RunsWithAColourPerPixelMatchPlainRuns) {
    PixelStore a = storeWithCells(8, 2, kWhite, {{2, 0}, {3, 1}});
    PixelStore b = storeWithCells(8, 2, kWhite, {{2, 0}, {3, 1}});
    const uint32_t colour = 0x60808000u;
    a.blendRun(0, 7, 0, colour);
    b.blendRunWith(0, 7, 0, [&](int, int) { return colour; });
    a.copyRun(1, 6, 1, kBlue);
    b.copyRunWith(1, 6, 1, [](int, int) { return kBlue; });
    EXPECT_EQ(a.cellsInUse(), 0);
    EXPECT_EQ(b.cellsInUse(), 0);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(a.row(y)[x], b.row(y)[x]) << x << "," << y;
    }
}

// A translucent run reuses its last blend while the colour under it stays
// the same: every change of colour, a cell or a transparent word included,
// must blend afresh.
TEST(PixelStore, TranslucentRunsOverChangingColours) {
    const uint32_t colour = 0x60336699u;
    const uint32_t under[] = {kWhite, kWhite, kRed,  kRed, kWhite, PixelStore::kTransparent, kWhite,
                              kBlue,  kBlue,  kWhite, 0x80123456u, 0x80123456u, kWhite};
    const int n = int(std::size(under));
    PixelStore s = storeWithCells(n + 2, 1, kBlue, {});
    for (int x = 0; x < n; ++x) s.row(0)[x + 1] = under[x];
    s.row(0)[4] = s.makeTwoColorCell(kRed, kBlue, 0x0f0f);  // under[3], dropped as transparent
    s.blendRun(1, n, 0, colour);
    EXPECT_EQ(s.cellsInUse(), 0);
    EXPECT_EQ(s.row(0)[0], kBlue);
    EXPECT_EQ(s.row(0)[n + 1], kBlue);
    for (int x = 0; x < n; ++x) {
        const uint32_t was = x == 3 ? PixelStore::kTransparent : under[x];
        EXPECT_EQ(s.row(0)[x + 1], ulm::blendColor(was, colour)) << "x " << x;
    }
    // By hand, over opaque white: transparency 0x60 takes 159/255 of each
    // channel from the colour and 96/255 from white, rounded down.
    EXPECT_EQ(s.row(0)[1], 0x007f9fbfu);
}

// Resolving passes over blocks of plain words: cells at the ends of
// blocks and in the tail after the last whole block must all be found.
TEST(PixelStore, ResolvingFindsCellsAnywhere) {
    const std::vector<std::pair<int, int>> cells = {{0, 0}, {15, 0}, {16, 0}, {10, 1}, {21, 2}, {22, 2}, {36, 2}};
    PixelStore s = storeWithCells(37, 3, kWhite, cells);  // 111 words: 6 blocks of 16 and 15 more
    EXPECT_EQ(s.cellsInUse(), 7);
    s.resolveCells();
    EXPECT_EQ(s.cellsInUse(), 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 37; ++x) {
            const bool cell = std::find(cells.begin(), cells.end(), std::make_pair(x, y)) != cells.end();
            // Half red, half blue: blue rounds to 0x80, red truncates to 0x7f.
            EXPECT_EQ(s.row(y)[x], cell ? 0x007f0080u : kWhite) << x << "," << y;
        }
    }
}

TEST(PixelStore, PixelOverACell) {
    PixelStore s = storeWithCells(3, 1, kWhite, {{0, 0}, {1, 0}, {2, 0}});
    s.blendPixel(0, 0, kWhite);                     // opaque: replaces the cell
    s.blendPixel(1, 0, PixelStore::kTransparent);   // nothing to lay on
    s.blendPixel(2, 0, 0x80000000u);                // translucent black darkens both colours
    EXPECT_EQ(s.row(0)[0], kWhite);
    EXPECT_EQ(s.cellsInUse(), 2);
    const uint32_t untouched = s.cellColor(s.row(0)[1]), darkened = s.cellColor(s.row(0)[2]);
    // Half red, half blue; then half covered by black.
    EXPECT_NEAR(double((untouched >> 16) & 0xff), 127.5, 1);
    EXPECT_NEAR(double(untouched & 0xff), 127.5, 1);
    EXPECT_EQ(untouched & 0xff00ff00u, 0u);
    EXPECT_LT(darkened & 0xff, untouched & 0xff);
    EXPECT_LT((darkened >> 16) & 0xff, (untouched >> 16) & 0xff);
    s.resolveCells();
    EXPECT_EQ(s.cellsInUse(), 0);
    for (int x = 0; x < 3; ++x) EXPECT_FALSE(PixelStore::isCellWord(s.row(0)[x]));
}

}  // namespace
