/*
 * Checks the transforms that redraw a canvas in place: affine maps, moves, shears, triangles,
 * cylinders, spheres and waves. For an output pixel they compute a source position, sample the old
 * picture there, and write the background where no source exists. The tests compare exact words,
 * using maps that land on whole pixels, flat pictures that sampling cannot alter, or a copy saved
 * beforehand. Refused arguments must leave the canvas unchanged, and finished transforms must
 * leave plain colours within the clip rectangle.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

namespace {

// These pictures are fully opaque, and the same size and seed give the same words, so a second
// call provides the untouched copy.
void randomPicture(DrawAreaImpl& c, int w, int h, unsigned seed) {
    c.setSize(w, h, 0);
    std::mt19937 rng(seed);
    for (uint32_t& p : wordSpan(c)) p = rng() & 0x00ffffffu;
}

int countWord(const DrawAreaImpl& c, uint32_t word) {
    int n = 0;
    for (uint32_t p : wordsOf(c)) n += p == word;
    return n;
}

// Opaque and different from the colours of the flat pictures, so finding it means that a pixel had
// no source.
constexpr uint32_t kBg = 0x00123456;

TEST(ImageTransforms, IdentityAndWholeShiftsAreExactWithTheTriangleFilter) {
    DrawAreaImpl c, copy;
    randomPicture(c, 17, 11, 1);
    randomPicture(copy, 17, 11, 1);
    // The first three numbers give the source x and the next three the source y, as a * x + b * y
    // + c; this is the identity.
    c.rAffineTransform(1, 0, 0, 0, 1, 0, kBg, 1, 1.0);
    EXPECT_EQ(wordsOf(c), wordsOf(copy));
    // Fractional move by whole steps of a half: pixel (x, y) takes (x + 2, y - 1).
    c.move(2, 1, int(kBg), 1, 1.0);  // whole: the exact path
    DrawAreaImpl sampled;
    sampled.setSize(17, 11, 0);
    setWords(sampled, wordsOf(copy));
    // The two axes of move have opposite signs in this map: 2 across becomes + 2 for the source x,
    // 1 down becomes - 1 for the source y.
    sampled.rAffineTransform(1, 0, 2, 0, 1, -1, kBg, 1, 1.0);  // the sampling path
    EXPECT_EQ(wordsOf(c), wordsOf(sampled));
    EXPECT_EQ(c.store().row(0)[3], kBg);             // row 0 takes row -1: none
    EXPECT_EQ(c.store().row(1)[0], copy.store().row(0)[2]);  // (0, 1) takes (2, 0)
    EXPECT_EQ(c.store().row(5)[16], kBg);            // column 18 does not exist
}

TEST(ImageTransforms, FractionalMoveSamplesBetweenPixels) {
    DrawAreaImpl c;
    c.setSize(4, 1, 0x000000);
    c.store().row(0)[1] = 0x00c86432;
    c.move(0.5, 0, int(kBg), 1, 1.0);  // (x, 0) takes (x + 0.5, 0)
    EXPECT_EQ(c.store().row(0)[0], 0x00643219u);  // half way between black and the colour
    // Pixel 1 takes 1.5, again half way between the colour and black, so the single coloured pixel
    // spreads over two.
    EXPECT_EQ(c.store().row(0)[1], 0x00643219u);
    EXPECT_EQ(c.store().row(0)[2], 0x00000000u);
    EXPECT_EQ(c.store().row(0)[3], kBg);  // 3.5 lies past the last pixel
    // Taken after the valid move, so that the refused calls are measured against the current
    // picture.
    const std::vector<uint32_t> before = wordsOf(c);
    c.move(1, 0, int(kBg), 14, 1.0);  // no such filter, even for a whole shift
    c.move(0.5, 0, int(kBg), -1, 1.0);
    c.move(NAN, 0, int(kBg), 1, 1.0);
    EXPECT_EQ(wordsOf(c), before);
    c.move(0, 0, int(kBg), 1, NAN);  // no blur factor: blur 1, nothing moves
    EXPECT_EQ(wordsOf(c), before);
}

TEST(ImageTransforms, AffineSamplesTheInverseMap) {
    DrawAreaImpl c;
    c.setSize(40, 30, 0xffffff);
    // Red grows by 6 a column up to 234 and blue by 8 a row up to 232, so neither overflows its
    // byte and each pixel has its own word; a sample from the wrong place shows.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) c.store().row(y)[x] = uint32_t(x * 6) << 16 | uint32_t(y * 8);
    }
    DrawAreaImpl old;
    old.setSize(40, 30, 0);
    setWords(old, wordsOf(c));
    // Unlike rAffineTransform this takes the forward map, old (x, y) going to (2x + 10, 2y + 10),
    // so it has to be inverted for sampling.
    c.affineTransform(2, 0, 10, 0, 2, 10, int(kBg), 1, 1.0);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Column 9 would sample at -0.5, before the first pixel, so it is background already.
            // Odd offsets fall between pixels and are not compared.
            if (x < 10 || y < 10) {
                EXPECT_EQ(c.store().row(y)[x], kBg);
            } else if ((x - 10) % 2 == 0 && (y - 10) % 2 == 0) {
                // (x, y) samples the old picture at ((x - 10) / 2, (y - 10) / 2).
                EXPECT_EQ(c.store().row(y)[x], old.store().row((y - 10) / 2)[(x - 10) / 2]);
            }
        }
    }
    const uint32_t before = c.store().row(5)[5];
    // The determinant is 1 * 4 - 2 * 2 = 0, so there is no inverse to sample with.
    c.affineTransform(1, 2, 0, 2, 4, 0, int(kBg), 1, 1.0);  // singular: nothing
    EXPECT_EQ(c.store().row(5)[5], before);
}

TEST(ImageTransforms, ShapesOfTheMaps) {
    // These must stay constants: the lambdas below use them without a capture, which plain
    // function pointers require.
    const int w = 60, h = 40;
    struct Case {
        const char* name;
        void (*apply)(DrawAreaImpl&);
        // Whether the output pixel (x, y) must have a source.
        bool (*covered)(int x, int y);
    };
    // The predicates stay 1.5 pixels inside the slanted edges, where filtering may mix in the
    // outside. With the apex on top, row 20 has a half width of 30 * 20 / 40 = 15, so pixels less
    // than 13.5 from the centre must be covered: columns 17 to 43.
    const Case cases[] = {
        {"sphere of the canvas size keeps the inscribed ellipse",
         [](DrawAreaImpl& c) { c.sphereTransform(w, h, int(kBg), 1, 1.0); },
         [](int x, int y) {
             // Scaled so that the inscribed ellipse is the unit circle, with centre (30, 20) and
             // half axes 30 and 20; the limit of 0.85 keeps clear of its rim.
             const double ex = (x - w / 2.0) / (w / 2.0), ey = (y - h / 2.0) / (h / 2.0);
             return ex * ex + ey * ey < 0.85;
         }},
        {"vertical triangle with its apex on the top row",
         [](DrawAreaImpl& c) { c.vTriangleTransform(-1, int(kBg), 1, 1.0); },
         [](int x, int y) { return std::fabs(x - w / 2.0) < (w / 2.0) * y / h - 1.5; }},
        {"vertical triangle with its base on the top row",
         [](DrawAreaImpl& c) { c.vTriangleTransform(-h, int(kBg), 1, 1.0); },
         [](int x, int y) { return std::fabs(x - w / 2.0) < (w / 2.0) * (h - y) / h - 1.5; }},
        {"horizontal triangle with its base on the left",
         [](DrawAreaImpl& c) { c.hTriangleTransform(-1, int(kBg), 1, 1.0); },
         [](int x, int y) { return std::fabs(y - h / 2.0) < (h / 2.0) * (w - x) / w - 1.5; }},
        {"horizontal cylinder of the canvas height covers every row",
         [](DrawAreaImpl& c) { c.hCylinderTransform(h, int(kBg), 1, 1.0); },
         [](int, int y) { return y > 0 && y < h - 1; }},
        {"vertical cylinder of the canvas width covers every column",
         [](DrawAreaImpl& c) { c.vCylinderTransform(w, int(kBg), 1, 1.0); },
         [](int x, int) { return x > 0 && x < w - 1; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawAreaImpl c;
        c.setSize(w, h, 0x00ff0000);
        k.apply(c);
        int outside = 0, inside = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint32_t p = c.store().row(y)[x];
                if (k.covered(x, y)) {
                    ASSERT_EQ(p, 0x00ff0000u) << x << "," << y;  // a uniform picture stays exact
                    ++inside;
                } else {
                    outside += p == kBg;
                }
            }
        }
        // Guards the test itself: a predicate that is hardly ever true would let the loop pass
        // without checking anything.
        EXPECT_GT(inside, 200);
    }
    DrawAreaImpl sphere;
    sphere.setSize(w, h, 0x00ff0000);
    sphere.sphereTransform(w, h, int(kBg), 1, 1.0);
    EXPECT_EQ(sphere.store().row(0)[0], kBg);  // corners lie outside the ellipse
    EXPECT_EQ(sphere.store().row(h - 1)[w - 1], kBg);
}

TEST(ImageTransforms, TriangleApexAveragesTheWholeRow) {
    DrawAreaImpl c;
    c.setSize(10, 5, 0x000000);
    for (int x = 0; x < 5; ++x) c.store().row(0)[x] = 0x00c8c8c8;
    // At the apex the whole row shrinks to one point, so each pixel of row 0 gets the same
    // average. Transparency 25.5 rounds to 0x1a and the grey 88.9 to 0x59.
    c.vTriangleTransform(-1, int(kBg), 0, 1.0);
    // Row 0 samples x = 5 with the horizontal scale 10: the box takes
    // columns 1 to 10, four of them grey (200 * 4 / 9 = 89) and column 10
    // outside the canvas (transparency 255 / 10).
    for (int x = 0; x < 10; ++x) EXPECT_EQ(c.store().row(0)[x], 0x1a595959u) << x;
}

TEST(ImageTransforms, WaveShiftsByItsTable) {
    DrawAreaImpl c;
    c.setSize(16, 30, 0xffffff);
    for (int x = 0; x < 16; ++x) c.store().row(10)[x] = 0x000000;
    DrawAreaImpl same;
    same.setSize(16, 30, 0);
    setWords(same, wordsOf(c));
    same.waveTransform(1, 5.0, 0, 0, false, int(kBg), 1, 1.0);  // A(0) = 0: no shift
    EXPECT_EQ(wordsOf(same), wordsOf(c));
    // Period 4, amplitude 3, direction 0: column x moves down by
    // 3 sin(90 (x mod 4)) = 0, 3, 0, -3.
    c.waveTransform(4, 3.0, 0, 0, false, int(kBg), 1, 1.0);
    const int lineRow[4] = {10, 13, 10, 7};
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(c.store().row(lineRow[x % 4])[x], 0x000000u) << x;
        // One black pixel for each of the 16 columns: the line is moved by whole pixels, neither
        // doubled nor blended, and no part leaves the canvas.
        EXPECT_EQ(countWord(c, 0x000000u), 16);
    }
    DrawAreaImpl along;
    along.setSize(8, 4, 0xffffff);
    along.waveTransform(8, 2.0, 0, 0, true, int(kBg), 1, 1.0);  // compresses, keeps the colour
    for (int x = 0; x < 8; ++x) {
        // Averaging white with white stays white, so a pixel of this row is either the picture or
        // the background, not a mixture.
        EXPECT_TRUE(along.store().row(1)[x] == 0xffffffu || along.store().row(1)[x] == kBg) << x;
    }
}

TEST(ImageTransforms, ClipEmptyArgumentsAndBackgrounds) {
    DrawAreaImpl c, copy;
    randomPicture(c, 20, 10, 3);
    randomPicture(copy, 20, 10, 3);
    // The right and bottom edges lie before the left and top ones, so the clip is empty and a
    // valid map has nothing to write.
    c.setClipRect(5, 5, 4, 4);
    c.rAffineTransform(1, 0, 3, 0, 1, 0, kBg, 1, 1.0);
    EXPECT_EQ(wordsOf(c), wordsOf(copy));
    // The clip is the whole canvas again, so it is the bad arguments below, and not an empty clip,
    // that keep the picture unchanged.
    c.setClipRect(0, 0, 19, 9);
    c.rAffineTransform(NAN, 0, 3, 0, 1, 0, kBg, 1, 1.0);
    c.rAffineTransform(1, 0, 3, 0, 1, 0, kBg, 14, 1.0);
    c.rAffineTransform(1, 0, 3, 0, 1, 0, kBg, -1, 1.0);
    // A period of 0 would be a division by zero when a position is reduced to its place in the
    // wave.
    c.waveTransform(0, 3, 0, 0, false, kBg, 1, 1.0);
    c.waveTransform(4, INFINITY, 0, 0, false, kBg, 1, 1.0);
    EXPECT_EQ(wordsOf(c), wordsOf(copy));

    // Only the clip rectangle changes.
    c.setClipRect(2, 2, 9, 6);
    // Column x takes column x + 100, beyond the 20 that exist, so each pixel in the clip gets the
    // background.
    c.rAffineTransform(1, 0, 100, 0, 1, 0, kBg, 1, 1.0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Clip edges are inclusive, so columns 2 to 9 and rows 2 to 6 change.
            const bool inClip = x >= 2 && x <= 9 && y >= 2 && y <= 6;
            ASSERT_EQ(c.store().row(y)[x], inClip ? kBg : copy.store().row(y)[x]) << x << "," << y;
        }
    }

    // Special background words are resolved, never stored as cell words.
    DrawAreaImpl d;
    d.setSize(6, 6, 0xffffff);
    const int32_t palette[] = {0x00aabbcc, 0x00010203};
    d.setColorTable(palette, 2, 0);
    // The low bits of this word select entry 1 of the colour table, 0x00010203, and that colour is
    // what gets stored.
    d.rAffineTransform(1, 0, 100, 0, 1, 0, int(0xffff0001u), 1, 1.0);
    EXPECT_EQ(d.store().row(3)[3], 0x00010203u);
    d.rAffineTransform(1, 0, 100, 0, 1, 0, int(0xff800005u), 1, 1.0);  // a metal word
    d.rAffineTransform(1, 0, 100, 0, 1, 0, int(0xfffe0077u), 1, 1.0);  // no such brush
    for (uint32_t p : wordsOf(d)) EXPECT_LT(p, DrawAreaImpl::kCellWord);
}

TEST(ImageTransforms, CellsAreResolvedFirst) {
    DrawAreaImpl c;
    c.setSize(4, 4, 0xffffff);
    c.store().row(1)[1] = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    // Even the identity map rewrites the pixels as colours and releases the cell, whereas sampling
    // with getPixel leaves the cells in use.
    c.rAffineTransform(1, 0, 0, 0, 1, 0, kBg, 1, 1.0);
    EXPECT_EQ(c.store().row(1)[1], 0x7f7f80u);
    EXPECT_EQ(c.store().cellsInUse(), 0);
}

TEST(ImageTransforms, ExtremeArgumentsStayBounded) {
    DrawAreaImpl c;
    c.setSize(50, 40, 0x00ff0000);
    c.hTriangleTransform(INT_MAX, int(kBg), 7, 1e9);
    // INT_MIN has no positive counterpart in an int, so the size cannot simply be negated.
    c.vTriangleTransform(INT_MIN, int(kBg), 7, 1e9);
    c.vTriangleTransform(0, int(kBg), 1, 1.0);
    c.sphereTransform(INT_MIN, 0, int(kBg), 1, 1.0);
    c.hCylinderTransform(-7, int(kBg), 1, 1.0);
    c.vCylinderTransform(INT_MAX, int(kBg), 1, 1.0);
    c.waveTransform(INT_MAX, 1e300, 45, 10, true, int(kBg), 1, 1.0);
    // Positions near 1e300 do not fit an int and have to be ruled out before a conversion.
    c.rAffineTransform(1e300, 0, 0, 0, 1e300, 0, int(kBg), 13, 1.0);
    // The source barely moves from (10, 10) whatever the pixel, so the map is almost a single
    // point and has no usable inverse.
    c.rAffineTransform(1e-300, 0, 10, 0, 0, 10, int(kBg), 13, 1.0);
    // The product of the two shears is beyond the range of a double and becomes infinite.
    c.shearTransform(1e200, -1e200, int(kBg), 7, 16.0);
    // No particular picture is expected after these calls; they must return, and whatever is left
    // must be plain colours.
    for (uint32_t p : wordsOf(c)) EXPECT_LT(p, DrawAreaImpl::kCellWord);
}

}  // namespace
