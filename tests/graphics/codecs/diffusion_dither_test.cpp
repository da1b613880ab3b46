#include <gtest/gtest.h>

#include <vector>

#include "graphics/codecs/dither.h"
#include "graphics/codecs/web_quantizer.h"

namespace {

TEST(DiffusionDither, KeepsTheMeanOfAFlatColour) {
    // 80 lies between web levels 51 and 102: the average must stay near 80.
    // (Errors of a few units are rounded away by the 1/16 shares, so a
    // colour just next to a level, like 100, is not dithered at all.)
    const int w = 64, h = 64;
    std::vector<uint32_t> pixels(w * h, 0x505050);
    ulm::PixelRows rows(pixels.data(), w, h);
    ulm::WebQuantizer web;
    std::vector<uint8_t> indexes(w * h);
    ulm::ditherDiffusion(rows, web, indexes.data(), -1, 0xff000000u);
    int32_t count = 0;
    const uint32_t* palette = web.getPalette(count);
    double sum = 0;
    int levels[256] = {};
    for (uint8_t i : indexes) {
        sum += palette[i] & 0xff;
        levels[palette[i] & 0xff]++;
    }
    EXPECT_NEAR(sum / (w * h), 80.0, 2.0);
    EXPECT_GT(levels[51], w * h / 4);
    EXPECT_EQ(levels[51] + levels[102], w * h);
}

TEST(DiffusionDither, NoErrorCrossesTransparentPixels) {
    // Row of mid grey with a transparent key pixel in the middle: the pixel
    // after it must be dithered as if it started a row.
    std::vector<uint32_t> a = {0x646464, 0x646464, 0x00abcdef, 0x646464};
    std::vector<uint32_t> b = {0x646464, 0x646464, 0x00abcdef, 0x646464};
    b[0] = 0x000000;  // a different error before the key must not change what follows it
    ulm::WebQuantizer web;
    std::vector<uint8_t> ia(4), ib(4);
    ulm::PixelRows ra(a.data(), 4, 1), rb(b.data(), 4, 1);
    ulm::ditherDiffusion(ra, web, ia.data(), 216, 0xffabcdef);
    ulm::ditherDiffusion(rb, web, ib.data(), 216, 0xffabcdef);
    EXPECT_EQ(ia[2], 216);
    EXPECT_EQ(ib[2], 216);
    // The pixel right after the key gets the error of the key's neighbour
    // only through the key itself, which passes nothing on.
    int32_t r = 100, g = 100, bl = 100;
    EXPECT_EQ(ia[3], web.nearest(r, g, bl));
    EXPECT_EQ(ib[3], ia[3]);
}

}  // namespace
