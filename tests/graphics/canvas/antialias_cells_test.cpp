/*
 * Pins down how antialiased edge pixels are held as cells: a pixel word stands for two colours and
 * a 16-bit mask, or for 16 samples, until flattening turns it into a plain colour. The tests plant
 * cells through the pixel store, then draw over them, add masks to them or flatten them. Several
 * also count the cells in use, since a replaced or resolved cell must give its place back.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "graphics/canvas/draw_area_impl.h"

namespace {

// getPixel hands back the stored word unresolved, so a pixel still held in a cell reads as a cell
// word.
uint32_t at(DrawAreaImpl& c, int x, int y) { return uint32_t(c.getPixel(x, y)); }

TEST(AntialiasCells, TwoColourCellResolvesToWeightedMix) {
    DrawAreaImpl c;
    c.setSize(4, 4, 0xffffff);
    c.store().row(0)[0] = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    EXPECT_EQ(c.store().cellsInUse(), 1);
    c.flattenAntiAlias();
    // The mask gives each colour 8 of 16 samples. Blue is rounded, (2040 + 8) / 16 = 128, while
    // red and green drop their fraction, 127.5 to 127.
    EXPECT_EQ(at(c, 0, 0), 0x7f7f80u);
    EXPECT_EQ(c.store().cellsInUse(), 0);
}

TEST(AntialiasCells, SampleCellResolvesToRoundedMean) {
    DrawAreaImpl c;
    c.setSize(2, 2, 0);
    c.store().row(0)[1] = c.store().makeSampleCell(0x00000000, 0x00ff0010, 0x0003);  // 2 of 16 samples
    c.flattenAntiAlias();
    // each byte (sum + 8) >> 4: red 510 -> 32, blue 32 -> 2
    EXPECT_EQ(at(c, 1, 0), 0x00200002u);
    c.store().row(0)[0] = c.store().makeSampleCell(0xff000000, 0xff000000, 0xffff);
    c.flattenAntiAlias();
    EXPECT_EQ(at(c, 0, 0), 0xff000000u);
}

TEST(AntialiasCells, OpaquePixelFreesCellTranslucentCompositesIntoIt) {
    DrawAreaImpl c;
    c.setSize(3, 1, 0xffffff);
    c.store().row(0)[0] = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    c.store().row(0)[1] = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    c.pixel(0, 0, 0x0000ff);
    EXPECT_EQ(at(c, 0, 0), 0x0000ffu);
    EXPECT_EQ(c.store().cellsInUse(), 1);
    c.pixel(1, 0, 0x800000ff);
    EXPECT_TRUE(DrawAreaImpl::isCellWord(at(c, 1, 0)));
    c.flattenAntiAlias();
    // Composited into both colours before mixing: 0x7f over black and white.
    EXPECT_EQ(at(c, 1, 0), ulm::mixColors(ulm::overColor(0x800000ff, 0xffffff), 8,
                                          ulm::overColor(0x800000ff, 0x000000), 8));
}

TEST(AntialiasCells, ComplementaryMasksCompleteEachOther) {
    DrawAreaImpl c;
    c.setSize(2, 1, 0xffffff);
    // A reference into the row: applyCellMask rewrites the word itself, first into a cell and
    // then, once the two masks add up to 0xffff, back into a plain colour.
    uint32_t& w = c.store().row(0)[0];
    c.store().applyCellMask(w, 0x0f0f, 0x00336699);  // first triangle's share
    ASSERT_TRUE(DrawAreaImpl::isCellWord(w));
    c.store().applyCellMask(w, 0xf0f0, 0x00336699);  // the neighbour's share, same colour
    EXPECT_EQ(w, 0x00336699u);
    EXPECT_EQ(c.store().cellsInUse(), 0);
}

TEST(AntialiasCells, ThirdColourPromotesToSamples) {
    DrawAreaImpl c;
    c.setSize(1, 1, 0xffffff);
    uint32_t& w = c.store().row(0)[0];
    c.store().applyCellMask(w, 0x000f, 0x00ff0000);
    c.store().applyCellMask(w, 0x00f0, 0x0000ff00);  // far from red: a third colour
    ASSERT_TRUE(w & DrawAreaImpl::kSampleCellBit);
    c.store().applyCellMask(w, 0xff00, 0x000000ff);
    c.flattenAntiAlias();
    // 4 red, 4 green, 8 blue samples.
    EXPECT_EQ(w, 0x00404080u);
}

TEST(AntialiasCells, FullStoresFlattenInsteadOfOverflowing) {
    ulm::PixelStore s(1000);  // cell stores capped at 1000 cells each
    ASSERT_TRUE(s.resize(210, 210));  // more pixels than cell indices
    int64_t cellsMade = 0;
    for (int y = 0; y < 210; ++y) {
        uint32_t* p = s.row(y);
        for (int x = 0; x < 210; ++x) {
            p[x] = s.makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
            cellsMade += ulm::PixelStore::isCellWord(p[x]);
        }
    }
    // More cells were made than a store may hold, so older ones must have been resolved along the
    // way to make room.
    EXPECT_GT(cellsMade, 1000);
    EXPECT_LE(s.cellsInUse(), 1000);
    s.resolveCells();
    for (int y = 0; y < 210; ++y) {
        for (int x = 0; x < 210; ++x) ASSERT_EQ(s.row(y)[x], 0x7f7f80u) << x << "," << y;
    }
    // Promotion to samples when the sample store is full still gives a picture.
    s.row(0)[0] = s.makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    // Fills the sample store to its cap using rows 1 to 5, which leaves the two-colour cell in row
    // 0 intact for the next mask.
    for (int i = 0; i < 1000; ++i) s.row(1 + i / 210)[i % 210] = s.makeSampleCell(0, 0, 0);
    s.applyCellMask(s.row(0)[0], 0x0f00, 0x00ff0000);
    s.resolveCells();
    EXPECT_LT(s.row(0)[0], 0x01000000u);
}

}  // namespace
