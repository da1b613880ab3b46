/*
 * Checks the quantizer from two sides: the rounding of one channel to a multiple of 51, and the
 * 216-entry palette with the lookups that lead back into it. Palette and lookups must share one
 * order, r * 36 + g * 6 + b with each channel as a step from 0 to 5, so an index from either
 * lookup is also a palette position.
 */
#include "graphics/codecs/web_quantizer.h"

#include <gtest/gtest.h>

namespace {

using ulm::WebQuantizer;

TEST(WebQuantizer, LevelsRoundToNearestStepOf51) {
    struct Case { int in, out; };
    const Case cases[] = {{0, 0},     {25, 0},    {26, 51},   {76, 51},   {77, 102},  {127, 102},
                          {128, 153}, {178, 153}, {179, 204}, {229, 204}, {230, 255}, {255, 255}};
    for (const Case& c : cases) EXPECT_EQ(WebQuantizer::webLevel(c.in), c.out) << c.in;
    // Independently: the level is the multiple of 51 nearest to v (ties go up).
    for (int v = 0; v < 256; ++v) {
        int best = 0;
        for (int l = 0; l <= 255; l += 51)
            if (std::abs(v - l) <= std::abs(v - best)) best = l;
        EXPECT_EQ(WebQuantizer::webLevel(v), best) << v;
    }
}

TEST(WebQuantizer, PaletteAndLookupsAgree) {
    WebQuantizer q;
    int32_t count = 0;
    const uint32_t* palette = q.getPalette(count);
    ASSERT_EQ(count, 216);
    EXPECT_EQ(palette[0], 0x000000u);
    EXPECT_EQ(palette[36 * 1 + 6 * 2 + 3], 0x336699u);
    EXPECT_EQ(palette[215], 0xffffffu);
    for (int32_t i = 0; i < count; ++i) {
        // The transparency byte is ignored.
        EXPECT_EQ(q.indexOf(palette[i] | 0x80000000u), i);
        int32_t r = (palette[i] >> 16) & 0xff, g = (palette[i] >> 8) & 0xff, b = palette[i] & 0xff;
        EXPECT_EQ(q.nearest(r, g, b), i);
    }
    // nearest also rewrites its arguments to the colour it chose: 130 becomes 153 (step 3), 20
    // becomes 0 and 240 becomes 255 (step 5), entry 113.
    int32_t r = 130, g = 20, b = 240;
    EXPECT_EQ(q.nearest(r, g, b), 3 * 36 + 0 * 6 + 5);
    EXPECT_EQ(r, 153);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 255);
    // 0x82, 0x14 and 0xf0 are 130, 20 and 240 again, this time packed.
    EXPECT_EQ(q.indexOf(0x008214f0), 3 * 36 + 0 * 6 + 5);
}

}  // namespace
