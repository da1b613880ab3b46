/*
 * Checks DrawAreaImpl::rotate and the flips by comparing whole pictures word by word. Each
 * expected picture is made another way: by move, by two flips, by a separately written map of
 * right angles, or by rAffineTransform with a matrix built here. Where two canvases are compared,
 * both are filled from the same seed, so they start out equal and any difference comes from the
 * operations applied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

namespace {

constexpr uint32_t kBg = 0x00123456;

void randomPicture(DrawAreaImpl& c, int w, int h, unsigned seed) {
    c.setSize(w, h, 0);
    std::mt19937 rng(seed);
    // Clearing the top byte keeps the random words plain colours, below the words that stand for
    // two-colour cells.
    for (uint32_t& p : wordSpan(c)) p = rng() & 0x00ffffffu;
}

TEST(CanvasRotate, FullTurnsAreMovesByNothing) {
    struct Case {
        double angle;
        int filter;
        double blur;
    };
    // The expected picture comes from move and not from the untouched source, so a filter such as
    // 7 with blur 2 is held to the same result in both.
    const Case cases[] = {{360, 1, 1.0}, {-360, 1, 1.0}, {720, 0, 1.0}, {360, 7, 2.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.angle);
        DrawAreaImpl turned, moved;
        randomPicture(turned, 13, 9, 2);
        randomPicture(moved, 13, 9, 2);
        turned.rotate(k.angle, int(kBg), -1, -1, k.filter, k.blur);
        moved.move(0, 0, int(kBg), k.filter, k.blur);
        EXPECT_EQ(wordsOf(turned), wordsOf(moved));
    }
}

TEST(CanvasRotate, HalfTurnAboutTheCentreIsBothFlips) {
    // An even and an odd width: the centre column is 2.5 for 6, between two pixels, and 3 for 7,
    // on one.
    for (int w : {6, 7}) {
        DrawAreaImpl turned, flipped;
        randomPicture(turned, w, 5, 3);
        randomPicture(flipped, w, 5, 3);
        turned.rotate(180, int(kBg), -1, -1, 1, 1.0);
        flipped.hFlip();
        flipped.vFlip();
        EXPECT_EQ(wordsOf(turned), wordsOf(flipped));
        // Given explicitly, the same centre takes the in-place path.
        DrawAreaImpl explicitCentre;
        randomPicture(explicitCentre, w, 5, 3);
        explicitCentre.rotate(180, int(kBg), (w - 1) * 0.5, 2, 1, 1.0);
        EXPECT_EQ(wordsOf(explicitCentre), wordsOf(flipped));
    }
}

// Independent statement of the right-angle maps: destination (x, y) takes
// the source pixel at the point turned back about (cx, cy).
uint32_t turnedBack(DrawAreaImpl& old, int quarterTurns, double cx, double cy, int x, int y) {
    double sx = x, sy = y;
    for (int i = 0; i < quarterTurns; ++i) {  // one quarter: (cx + cy - y, cy - cx + x)
        // Both values must come from the old pair before either is replaced. For a quarter about
        // (49.5, 24.5), destination (25, 10) reads source (74 - 10, -25 + 25), which is (64, 0).
        const double nx = cx + cy - sy, ny = cy - cx + sx;
        sx = nx;
        sy = ny;
    }
    if (sx < 0 || sy < 0 || sx >= old.store().width() || sy >= old.store().height()) return kBg;
    // The casts lose nothing: with the centres used here the point ends on whole numbers, even if
    // a step on the way passes through halves.
    return old.store().row(int(sy))[int(sx)];
}

TEST(CanvasRotate, RightAnglesCopyWordsExactly) {
    struct Case {
        double angle;
        int quarters;
        double cx, cy;  // -1: the centre
        double useX, useY;
    };
    // A turn by -90 is listed as three quarters. The half turn about (10, 5.5) reads source (20 -
    // x, 11 - y), so destination (0, 0) takes (20, 11).
    const Case cases[] = {
        {90, 1, -1, -1, 49.5, 24.5}, {270, 3, -1, -1, 49.5, 24.5}, {180, 2, 10, 5.5, 10, 5.5},
        {90, 1, 30, 20, 30, 20},     {270, 3, 3, 40, 3, 40},       {-90, 3, 60, 10, 60, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.angle << " about " << k.cx << "," << k.cy);
        DrawAreaImpl c, old;
        randomPicture(c, 100, 50, 4);
        randomPicture(old, 100, 50, 4);
        c.rotate(k.angle, int(kBg), k.cx, k.cy, 1, 1.0);
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) {
                ASSERT_EQ(c.store().row(y)[x], turnedBack(old, k.quarters, k.useX, k.useY, x, y))
                    << x << "," << y;
            }
        }
    }
    // A 100 x 50 canvas turned by 90 about its centre fills columns 25 to 74.
    DrawAreaImpl c;
    c.setSize(100, 50, 0x00ff0000);
    c.rotate(90, int(kBg), -1, -1, 1, 1.0);
    for (int x = 0; x < 100; ++x) {
        const bool filled = x >= 25 && x <= 74;
        EXPECT_EQ(c.store().row(10)[x], filled ? 0x00ff0000u : kBg) << x;
    }
}

TEST(CanvasRotate, OtherAnglesAndOffGridCentresSample) {
    struct Case {
        double angle, cx, cy;
        int filter;
        double blur;
    };
    // A centre of 10.25 puts right angles between pixels, so they cannot be copied. The last case
    // maps pixels onto pixels, but its filter and blur still have to be applied.
    const Case cases[] = {{30, -1, -1, 0, 1.0},  {90, 10.25, 3, 1, 1.0},
                          {180, 10.25, 3, 1, 1.0}, {90, -1, -1, 7, 2.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.angle);
        DrawAreaImpl turned, sampled;
        randomPicture(turned, 21, 15, 5);
        randomPicture(sampled, 21, 15, 5);
        turned.rotate(k.angle, int(kBg), k.cx, k.cy, k.filter, k.blur);
        // 10 and 7 are the middle of a 21 x 15 canvas, which rotate works out itself when given
        // -1.
        const double cx = k.cx == -1 ? 10 : k.cx, cy = k.cy == -1 ? 7 : k.cy;
        const double t = k.angle * 3.14159265358979 / 180, c = std::cos(t), s = std::sin(t);
        // The two offsets keep the centre in place. At 90 degrees about (10, 7) they are 17 and
        // -3, and (10, 7) maps to (-7 + 17, 10 - 3), itself again.
        sampled.rAffineTransform(c, -s, s * cy - c * cx + cx, s, c, cy - (s * cx + c * cy),
                                 kBg, k.filter, k.blur);
        EXPECT_EQ(wordsOf(turned), wordsOf(sampled));
    }
}

TEST(CanvasRotate, FourQuarterTurnsOfASquareRestoreIt) {
    DrawAreaImpl c, old;
    // A square with an odd side has its centre on a pixel and loses no corners when turned; a
    // longer canvas would lose its ends in the first turn.
    randomPicture(c, 11, 11, 6);
    randomPicture(old, 11, 11, 6);
    c.store().row(3)[4] = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    // The same pixel is a black and white cell in the other canvas; after the turns it must
    // compare equal to this blend of the two.
    old.store().row(3)[4] = 0x7f7f80;
    for (int i = 0; i < 4; ++i) c.rotate(90, int(kBg), -1, -1, 1, 1.0);
    EXPECT_EQ(wordsOf(c), wordsOf(old));
}

TEST(CanvasRotate, FlipsMirrorAndKeepCells) {
    DrawAreaImpl c;
    c.setSize(3, 2, 0);
    const uint32_t cell = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    c.store().row(0)[0] = cell;
    c.store().row(1)[2] = 0x00010203;
    c.hFlip();
    EXPECT_EQ(c.store().row(0)[2], cell);
    EXPECT_EQ(c.store().row(1)[0], 0x00010203u);
    c.vFlip();
    EXPECT_EQ(c.store().row(1)[2], cell);
    EXPECT_EQ(c.store().row(0)[0], 0x00010203u);
    // Still one cell: the flips moved the word that refers to it without making a second cell or
    // freeing the first.
    EXPECT_EQ(c.store().cellsInUse(), 1);
}

TEST(CanvasRotate, BadArgumentsLeaveThePicture) {
    DrawAreaImpl c, old;
    randomPicture(c, 8, 6, 7);
    randomPicture(old, 8, 6, 7);
    // An unknown filter, an angle that is no number and an infinite centre must each change
    // nothing. The calls share one canvas, so a single comparison afterwards catches any of them.
    c.rotate(45, int(kBg), -1, -1, 14, 1.0);
    c.rotate(NAN, int(kBg), -1, -1, 1, 1.0);
    c.rotate(90, int(kBg), INFINITY, 2, 1, 1.0);
    EXPECT_EQ(wordsOf(c), wordsOf(old));
    // Finite, so it is accepted, although the centre lies far outside the range of int.
    c.rotate(90, int(kBg), 1e15, -1e15, 1, 1.0);  // far centre: all background
    for (uint32_t p : wordsOf(c)) EXPECT_EQ(p, kBg);
    // Turning 8 x 6 by 90 leaves columns 0 and 7 uncovered, so the background does get written; it
    // must arrive as a plain colour and not as a word that would be taken for a cell.
    c.rotate(90, int(0xfffe0009u), -1, -1, 1, 1.0);  // unknown dynamic background
    for (uint32_t p : wordsOf(c)) EXPECT_LT(p, DrawAreaImpl::kCellWord);
}

}  // namespace
