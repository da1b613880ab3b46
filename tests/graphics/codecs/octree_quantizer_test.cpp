/*
 * Checks a colour quantizer that gathers colours in a tree and folds branches to stay within a
 * limit. The tests add colours, ask for the palette, and then map colours to entries through it.
 * Few enough colours must survive exactly; otherwise entries are rounded means, held to loose
 * distance bounds. Random colours come from fixed seeds, so failures repeat.
 */
#include "graphics/codecs/octree_quantizer.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using ulm::OctreeQuantizer;

// Gives the largest difference among the three low bytes and ignores the top one. For 0x102030 and
// 0x112840 the differences are 1, 8 and 16, so the result is 16.
uint32_t channelDistance(uint32_t a, uint32_t b) {
    uint32_t d = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int x = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
        d = std::max<uint32_t>(d, uint32_t(std::abs(x)));
    }
    return d;
}

TEST(OctreeQuantizer, KeepsEveryColourWhenFewEnough) {
    for (int n : {2, 16, 100, 256}) {
        SCOPED_TRACE(n);
        std::mt19937 random(n);
        std::set<uint32_t> colors;
        while (int(colors.size()) < n) colors.insert(random() & 0xffffff);
        OctreeQuantizer q(n, 0);
        // Seeing a colour again must neither open another entry nor shift its mean, so the set
        // goes in three times.
        for (int pass = 0; pass < 3; ++pass)
            for (uint32_t c : colors) q.addColor(c);
        int32_t count = 0;
        const uint32_t* palette = q.getPalette(count);
        ASSERT_EQ(count, n);
        std::set<uint32_t> got(palette, palette + count);
        EXPECT_EQ(got, colors);
        for (uint32_t c : colors) EXPECT_EQ(palette[q.indexOf(c)], c);
    }
}

TEST(OctreeQuantizer, NeverHoldsMoreThanTheLimit) {
    struct Case { const char* name; int limit; int colors; };
    const Case cases[] = {{"256 of many", 256, 20000}, {"16 of many", 16, 5000}, {"2 of 3", 2, 3}, {"2 of 9", 2, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OctreeQuantizer q(c.limit, 0);
        std::mt19937 random(7);
        // Widely spread colours each open a new branch; the tree must still fold.
        const uint32_t spread[] = {0x000000, 0xffffff, 0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0x00ffff, 0xff00ff, 0x808080};
        for (int i = 0; i < c.colors; ++i) {
            // The two small cases use only the spread colours; the large ones start with all nine
            // and go on at random.
            uint32_t color = i < 9 ? spread[i] : random() & 0xffffff;
            q.addColor(color);
            // The limit is checked after each colour, because a tree that folded only when the
            // palette is asked for would pass a check at the end.
            ASSERT_LE(q.leafCount(), c.limit) << "after colour " << i;
        }
        int32_t count = 0;
        q.getPalette(count);
        EXPECT_LE(count, c.limit);
        // Two entries can hold only colours that share a branch below the
        // root; spread ones fold into the root's single entry.
        EXPECT_GE(count, c.limit == 2 ? 1 : c.limit / 2);
    }
}

TEST(OctreeQuantizer, EntriesAreRoundedMeansAndNearestStaysClose) {
    OctreeQuantizer q(256, 1);  // entry 0 reserved
    std::mt19937 random(3);
    std::vector<uint32_t> colors;
    for (int i = 0; i < 50000; ++i) colors.push_back(random() & 0xffffff);
    for (uint32_t c : colors) q.addColor(c);
    int32_t count = 0;
    const uint32_t* palette = q.getPalette(count);
    EXPECT_GT(count, 100);
    EXPECT_LE(count, 256);
    for (uint32_t c : colors) {
        int32_t i = q.indexOf(c);
        ASSERT_GE(i, 1);  // never the reserved entry
        ASSERT_LT(i, count);
        EXPECT_LE(channelDistance(palette[i], c), 128u);
    }
    for (int k = 0; k < 2000; ++k) {
        int32_t r = random() & 0xff, g = random() & 0xff, b = random() & 0xff;
        // nearest takes its channels by reference and overwrites them with the chosen entry, so
        // the request is saved first.
        uint32_t asked = uint32_t(r << 16 | g << 8 | b);
        int32_t i = q.nearest(r, g, b);
        ASSERT_GE(i, 1);
        ASSERT_LT(i, count);
        EXPECT_EQ(uint32_t(r << 16 | g << 8 | b), palette[i]);
        EXPECT_LE(channelDistance(palette[i], asked), 160u);
    }
}

TEST(OctreeQuantizer, SumsOfVeryLargePicturesDoNotOverflow) {
    // 20 million pixels of 255 make component sums above 2^32.
    OctreeQuantizer q(2, 0);
    q.addColors(0xfffefd, 20000000);
    q.addColors(0x010203, 20000000);
    int32_t count = 0;
    const uint32_t* palette = q.getPalette(count);
    // The two colours differ in the top bit of each channel, so they part at the root and both fit
    // under a limit of 2.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(palette[q.indexOf(0xfffefd)], 0xfffefdu);
    EXPECT_EQ(palette[q.indexOf(0x010203)], 0x010203u);
    // The new colour branches off deep in the bright path: that branch folds
    // into one entry, the rounded mean of 40 million pixels.
    q.addColors(0xfefefe, 20000000);
    palette = q.getPalette(count);
    ASSERT_EQ(count, 2);
    // Red is (255 + 254) / 2 = 254.5, rounded to 255; green stays 254; blue is (253 + 254) / 2 =
    // 253.5, rounded to 254. That makes 0xfffefe.
    EXPECT_EQ(palette[q.indexOf(0xfefefe)], 0xfffefeu);
    EXPECT_EQ(palette[q.indexOf(0x010203)], 0x010203u);
}

TEST(OctreeQuantizer, RunsEqualSingleAdditions) {
    std::mt19937 random(11);
    // A limit of 40 forces many folds. Both trees get the colours in the same order, so a run of k
    // has to weigh exactly as much as k single additions for the entries to agree.
    OctreeQuantizer singles(40, 0), runs(40, 0);
    for (int i = 0; i < 3000; ++i) {
        uint32_t color = random() & 0xffffff;
        uint32_t k = 1 + random() % 5;
        for (uint32_t j = 0; j < k; ++j) singles.addColor(color);
        runs.addColors(color, k);
    }
    int32_t n1 = 0, n2 = 0;
    const uint32_t* p1 = singles.getPalette(n1);
    const uint32_t* p2 = runs.getPalette(n2);
    ASSERT_EQ(n1, n2);
    for (int32_t i = 0; i < n1; ++i) EXPECT_EQ(p1[i], p2[i]) << i;
}

}  // namespace
