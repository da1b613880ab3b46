/*
 * Checks the scaling side of the canvas: resize, which replaces a picture with a resampled one,
 * and clone, which draws one canvas onto another at a given place and size. Expected words are
 * worked out by hand or from a second canvas filled with the same seed, because resize overwrites
 * its own source. The top byte of a word is transparency, so 0x00 is opaque and 0xff fully
 * transparent. Bad arguments are tested as well, with the rule that a scaled result holds plain
 * colours and no cell words.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/resample_filters.h"
#include "tests/graphics/canvas_words.h"

namespace {

// The same size and seed give the same words, so a second canvas can stand for the picture before
// a change. About one pixel in three gets a transparency from 0 to 254; 255 is left out, so no
// pixel is fully transparent.
void randomPicture(DrawAreaImpl& c, int w, int h, unsigned seed) {
    c.setSize(w, h, 0);
    std::mt19937 rng(seed);
    for (uint32_t& p : wordSpan(c)) {
        p = rng() & 0x00ffffffu;
        if (rng() % 3 == 0) p |= uint32_t(rng() % 255) << 24;
    }
}

TEST(CanvasScaling, SameSizeCloneCopiesWordsThroughPixel) {
    DrawAreaImpl source, target;
    randomPicture(source, 10, 10, 1);
    // The target starts fully transparent, so whatever it holds afterwards came from the source.
    target.setSize(10, 10, int(0xff000000u));
    source.clone(&target, 0, 0, 7, -1, -1, 5, 1.0);
    EXPECT_EQ(wordsOf(target), wordsOf(source));  // blending over Transparent keeps each word
}

TEST(CanvasScaling, UniformPicturesStayExactUnderEveryFilter) {
    const uint32_t colours[] = {0x00336699u, 0x40123456u};
    for (uint32_t colour : colours) {
        for (int filter = 0; filter < ulm::kResampleFilterCount; ++filter) {
            // From 37x23, the first size widens and flattens, the second narrows and heightens,
            // and the third shrinks both ways, so each filter has to enlarge and reduce along both
            // axes.
            for (auto [w, h] : {std::pair{80, 11}, std::pair{9, 50}, std::pair{5, 3}}) {
                SCOPED_TRACE(testing::Message() << "filter " << filter << " to " << w << "x" << h);
                DrawAreaImpl c;
                c.setSize(37, 23, int(colour));
                c.resize(w, h, filter, filter == 7 ? 1.7 : 1.0);
                ASSERT_EQ(c.store().width(), w);
                ASSERT_EQ(c.store().height(), h);
                for (uint32_t p : wordsOf(c)) ASSERT_EQ(p, colour);
            }
        }
    }
}

TEST(CanvasScaling, HalvingWithTheBoxAveragesPairs) {
    DrawAreaImpl c;
    randomPicture(c, 16, 12, 2);
    for (uint32_t& p : wordSpan(c)) p &= 0x00ffffffu;  // opaque: plain averages
    DrawAreaImpl old;
    // Same seed and same mask as above, so this is the picture as it was before the resize.
    randomPicture(old, 16, 12, 2);
    for (uint32_t& p : wordSpan(old)) p &= 0x00ffffffu;
    c.resize(8, 6, 0, 1.0);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            uint32_t want = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    // Output pixel (x, y) covers source columns 2x and 2x + 1 and rows 2y and 2y +
                    // 1; (3, 2) averages columns 6 and 7 of rows 4 and 5.
                    for (int dx = 0; dx < 2; ++dx) sum += (old.store().row(2 * y + dy)[2 * x + dx] >> shift) & 0xff;
                }
                // Adding 2 before dividing by 4 rounds: a sum of 5 (1.25) gives 1, a sum of 6
                // (1.5) gives 2.
                want |= uint32_t((sum + 2) / 4) << shift;  // exact quarters round half up
            }
            ASSERT_EQ(c.store().row(y)[x], want) << x << "," << y;
        }
    }
}

TEST(CanvasScaling, DoublingWithTheTriangleInterpolates) {
    DrawAreaImpl c;
    c.setSize(3, 1, 0);
    c.store().row(0)[0] = 0x00000000;
    c.store().row(0)[1] = 0x00c86432;
    c.store().row(0)[2] = 0x00ffffff;
    c.resize(6, 1, 1, 1.0);
    // Output x samples the source at x / 2. Pixel 3 lies at 1.5, where red is (0xc8 + 0xff) / 2 =
    // 227.5, rounded up to 0xe4. Pixel 5 lies at 2.5, past the last pixel, and takes that pixel's
    // colour without fading.
    const uint32_t want[6] = {0x00000000, 0x00643219, 0x00c86432, 0x00e4b299, 0x00ffffff, 0x00ffffff};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(c.store().row(0)[x], want[x]) << x;
}

TEST(CanvasScaling, ResizeEdgesAndFailures) {
    DrawAreaImpl c;
    randomPicture(c, 20, 10, 3);
    c.store().row(2)[2] = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    c.setClipRect(1, 1, 3, 3);
    // Taken with the cell and the clip in place, so a refused resize must neither resolve cells
    // nor touch the clip.
    const std::vector<uint32_t> before = wordsOf(c);
    c.resize(40, 20, 14, 1.0);  // no such filter
    c.resize(1 << 21, 5, 1, 1.0);  // too large
    EXPECT_EQ(wordsOf(c), before);
    EXPECT_EQ(c.store().clipRight(), 3);
    c.resize(-5, 0, 1, 1.0);  // sizes below 1 become 1
    EXPECT_EQ(c.store().width(), 1);
    EXPECT_EQ(c.store().height(), 1);
    // A resize that succeeds releases the cells and sets the clip to the whole new canvas; clip
    // edges are inclusive, so width 1 gives a right edge of 0.
    EXPECT_EQ(c.store().cellsInUse(), 0);
    EXPECT_EQ(c.store().clipRight(), 0);
    EXPECT_LT(c.store().row(0)[0], DrawAreaImpl::kCellWord);
}

TEST(CanvasScaling, ClonePlacesClipsAndScales) {
    DrawAreaImpl source;
    source.setSize(4, 4, 0x00ff0000);
    DrawAreaImpl target;
    target.setSize(20, 20, 0xffffff);
    source.clone(&target, 10, 10, 5, 8, 6, 1, 1.0);  // centred on (10, 10)
    int red = 0, left = 99, top = 99;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (target.store().row(y)[x] != 0x00ff0000u) continue;
            ++red;
            left = std::min(left, x);
            top = std::min(top, y);
        }
    }
    EXPECT_EQ(red, 8 * 6);
    // 8 wide and 6 high around (10, 10) starts at 10 - 4 = 6 and 10 - 3 = 7.
    EXPECT_EQ(left, 6);
    EXPECT_EQ(top, 7);
    // Off the target's edge, with huge sizes, onto itself, without a target.
    source.clone(&target, -3, 17, 7, -1, -1, 1, 1.0);
    // A 4x4 picture at (-3, 17) covers columns -3 to 0 and rows 17 to 20, so just column 0 of rows
    // 17 to 19 lands on the target.
    EXPECT_EQ(target.store().row(19)[0], 0x00ff0000u);
    // Position plus size exceeds the int range here, so the clipping cannot rest on a plain int
    // sum.
    source.clone(&target, 0x7fffffff, 0, 7, 0x7fffffff, 0x7fffffff, 1, 1.0);
    source.clone(&target, 0, 0, 5, 0x7fffffff, 3, 13, 16.0);
    target.clone(&target, 1, 1, 7, 10, 10, 1, 1.0);
    target.clone(nullptr, 0, 0, 7, -1, -1, 1, 1.0);
    source.clone(&target, 0, 0, 7, -1, -1, 99, 1.0);
    for (uint32_t p : wordsOf(target)) EXPECT_LT(p, DrawAreaImpl::kCellWord);
}

TEST(CanvasScaling, CloneReadsCellsAsColours) {
    DrawAreaImpl source, target;
    source.setSize(2, 1, 0xffffff);
    source.store().row(0)[0] = source.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    target.setSize(4, 4, 0x000000);
    source.clone(&target, 0, 0, 7, -1, -1, 1, 1.0);
    // Half of the sixteen mask bits are set, so the cell reads as an even mix of black and white,
    // and the target receives that colour, not the cell word.
    EXPECT_EQ(target.store().row(0)[0], 0x7f7f80u);
    // Scaling 2x1 to 4x2 takes the resampling path, which must turn cells into colours too.
    source.clone(&target, 0, 2, 7, 4, 2, 1, 1.0);
    for (int x = 0; x < 4; ++x) EXPECT_LT(target.store().row(2)[x], DrawAreaImpl::kCellWord);
    EXPECT_EQ(source.store().cellsInUse(), 1);  // the source is left as it was
}

}  // namespace
