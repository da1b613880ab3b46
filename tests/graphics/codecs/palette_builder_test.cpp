/*
 * Checks the building of palettes of up to 256 entries and the reduction of colours in place. The
 * palette tests run a picture through one helper, which returns the palette, the pixel indexes,
 * the count and the transparent index together. Few colours must map back exactly; with too many,
 * the dither setting decides between an octree and the fixed web palette. The reduction tests look
 * at the changed pixels themselves.
 */
#include "graphics/codecs/palette_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

using ulm::ImageSettings;
using ulm::PixelRows;

// The transparent index starts at -2, which is neither -1 for none nor a valid entry, so a value
// that was never set shows.
struct Built {
    uint32_t palette[256];
    std::vector<uint8_t> indexes;
    int32_t count = 0;
    int32_t transparentIndex = -2;
};

Built build(std::vector<uint32_t>& pixels, int32_t width, const ImageSettings& s, bool force) {
    Built b;
    PixelRows rows(pixels.data(), width, int32_t(pixels.size()) / width);
    // Indexes are filled with 0xee, or 238, so a pixel that was skipped falls outside any smaller
    // palette.
    b.indexes.assign(pixels.size(), 0xee);
    b.count = ulm::buildPalette(rows, s, b.palette, b.indexes.data(), b.transparentIndex, force);
    return b;
}

// n distinct colours, each used at least once, in a w-wide picture.
std::vector<uint32_t> distinctColours(int n, int total, uint32_t seed) {
    std::mt19937 random(seed);
    std::set<uint32_t> seen;
    std::vector<uint32_t> colors;
    while (int(colors.size()) < n) {
        uint32_t c = random() & 0xffffff;
        // 0x123456 is kept out because tests use it as the transparent colour. A duplicate makes
        // insert report false and is drawn again.
        if (c != 0x123456 && seen.insert(c).second) colors.push_back(c);
    }
    std::vector<uint32_t> pixels;
    // Colours repeat in order, so all n appear only if total is at least n, and pixel 0 holds the
    // first one.
    for (int i = 0; i < total; ++i) pixels.push_back(colors[size_t(i % n)]);
    return pixels;
}

TEST(PaletteBuilder, ExactPaletteMapsEveryPixelBack) {
    for (int n : {1, 2, 200, 256}) {
        SCOPED_TRACE(n);
        std::vector<uint32_t> pixels = distinctColours(n, 64 * 8, n);
        Built b = build(pixels, 64, ImageSettings(), false);
        ASSERT_EQ(b.count, n);
        EXPECT_EQ(b.transparentIndex, -1);
        for (size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(b.palette[b.indexes[i]], pixels[i]) << i;
        EXPECT_EQ(b.indexes[0], 0);  // first seen, first entry
        // Entries past the count must be written as zero, since the helper leaves the array unset.
        for (int i = b.count; i < 256; ++i) EXPECT_EQ(b.palette[i], 0u);
    }
}

TEST(PaletteBuilder, TransparencyByteIsIgnoredForTheKey) {
    std::vector<uint32_t> pixels = {0x00ff0000, 0x80ff0000, 0xff000000, 0x000000ff};
    Built b = build(pixels, 2, ImageSettings(), false);
    // The two reds differ only in the top byte and share an entry; with black and blue that makes
    // 3.
    ASSERT_EQ(b.count, 3);
    EXPECT_EQ(b.indexes[0], b.indexes[1]);
    EXPECT_EQ(b.palette[b.indexes[2]], 0x000000u);  // Transparent counts as black
}

TEST(PaletteBuilder, TransparentColourTakesEntryZeroEvenWhenUnused) {
    ImageSettings s;
    s.transparentColor = 0x00123456;
    std::vector<uint32_t> pixels = {0xffffff, 0x000000, 0xffffff, 0x000000};
    Built b = build(pixels, 2, s, false);
    // White and black take two entries and the unused transparent colour the third.
    ASSERT_EQ(b.count, 3);
    EXPECT_EQ(b.transparentIndex, 0);
    EXPECT_EQ(b.palette[0], 0x123456u);
    EXPECT_EQ(b.palette[1], 0xffffffu);
    pixels[3] = 0x00123456;
    b = build(pixels, 2, s, false);
    // Pixel 3 moves to entry 0, but black is still used by pixel 1, so the count stays 3.
    EXPECT_EQ(b.count, 3);
    EXPECT_EQ(b.indexes[3], 0);
}

TEST(PaletteBuilder, TooManyColours) {
    struct Case {
        const char* name;
        int colors;
        uint32_t transparent;
        int dither;
        bool force;
        int countMin, countMax;
        int transparentIndex;
    };
    // Without force, only the case with no transparent colour gives up with count 0. The octree
    // puts the transparent colour at entry 0, while the web palette appends it after its 216
    // colours, giving index 216 and count 217.
    const Case cases[] = {
        {"257 colours, try mode", 257, 0xff000000, 0, false, 0, 0, -1},
        {"256 + transparent not among them", 256, 0x123456, 0, false, 2, 256, 0},
        {"octree, forced", 5000, 0xff000000, 0, true, 200, 256, -1},
        {"octree with transparent", 5000, 0x123456, 0, false, 200, 256, 0},
        {"web ordered", 5000, 0xff000000, 1, true, 216, 216, -1},
        {"web diffusion with transparent", 5000, 0x123456, 2, false, 217, 217, 216},
        {"web plain", 5000, 0x123456, 7, true, 217, 217, 216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageSettings s;
        s.transparentColor = c.transparent;
        s.ditherMethod = c.dither;
        std::vector<uint32_t> pixels = distinctColours(c.colors, 100 * 60, 5);
        // Replacing this pixel loses no colour: even with 5000 of them in 6000 pixels, colour 17
        // comes round again at pixel 5017.
        pixels[17] = 0x00123456;
        Built b = build(pixels, 100, s, c.force);
        EXPECT_GE(b.count, c.countMin);
        EXPECT_LE(b.count, c.countMax);
        EXPECT_EQ(b.transparentIndex, c.transparentIndex);
        // With count 0 there is no palette, so the index checks do not apply.
        if (b.count == 0) continue;
        for (size_t i = 0; i < pixels.size(); ++i) ASSERT_LT(b.indexes[i], b.count) << i;
        if (c.transparentIndex >= 0) {
            EXPECT_EQ(b.indexes[17], c.transparentIndex);
            EXPECT_EQ(b.palette[c.transparentIndex] & 0xffffff, 0x123456u);
        }
    }
}

TEST(PaletteBuilder, OctreePaletteStaysCloseToThePicture) {
    // A smooth gradient of 65536 colours: every pixel's entry must be near it.
    std::vector<uint32_t> pixels;
    // x and y each fill a channel of their own, so all 65536 words differ; blue is their average
    // and stays within 255.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) pixels.push_back(uint32_t(x << 16 | y << 8 | ((x + y) / 2)));
    ImageSettings s;
    Built b = build(pixels, 256, s, true);
    ASSERT_GT(b.count, 100);
    long worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        uint32_t p = pixels[i], q = b.palette[b.indexes[i]];
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::labs(long((p >> shift) & 0xff) - long((q >> shift) & 0xff)));
    }
    EXPECT_LE(worst, 40);
}

TEST(ReduceColors, PosterisesInPlace) {
    struct Case { const char* name; int asked; bool grey; int dither; int maxColours; };
    // Requests are brought into range: 1 becomes 2, and 1000 becomes 256.
    const Case cases[] = {{"1 means 2", 1, false, 0, 2},       {"16 plain", 16, false, 0, 16},
                          {"16 ordered", 16, false, 1, 16},    {"16 diffusion", 16, false, 2, 16},
                          {"1000 grey", 1000, true, 0, 256},   {"8 grey diffusion", 8, true, 2, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x) pixels.push_back(0x80000000u | uint32_t(x << 16 | (y * 4) << 8 | (255 - x)));
        PixelRows rows(pixels.data(), 256, 64);
        int32_t n = ulm::reduceColors(rows, c.asked, c.grey, c.dither);
        EXPECT_LE(n, c.maxColours);
        // Asked for two, the octree may fold everything into a single entry, so 1 is accepted
        // there.
        EXPECT_GE(n, c.maxColours == 2 ? 1 : 2);
        std::set<uint32_t> used(pixels.begin(), pixels.end());
        // The result counts palette entries, and some may end up unused, so the pixels may show
        // fewer colours but not more.
        EXPECT_LE(int(used.size()), n);
        for (uint32_t p : used) {
            EXPECT_LT(p, 0x01000000u);  // opaque afterwards
            if (c.grey) {
                // Multiplying the low byte by 0x010101 repeats it in all three channels, which
                // only a grey word equals.
                EXPECT_EQ(p, (p & 0xff) * 0x010101u);
            }
        }
    }
}

TEST(ReduceColors, KeepsEveryColourWhenFewEnough) {
    std::vector<uint32_t> pixels = distinctColours(12, 40 * 10, 9);
    // The reduction writes into pixels, so a copy is needed to show that nothing changed.
    std::vector<uint32_t> before = pixels;
    PixelRows rows(pixels.data(), 40, 10);
    EXPECT_EQ(ulm::reduceColors(rows, 12, false, 0), 12);
    EXPECT_EQ(pixels, before);
}

}  // namespace
