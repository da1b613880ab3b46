/*
 * Checks ordered dithering onto the web palette, by working out the expected level for each matrix
 * cell and by mixing in a transparent key.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/codecs/dither.h"
#include "graphics/codecs/web_quantizer.h"

namespace {

TEST(OrderedDither, FlatGreyAlternatesBetweenNeighbouringWebLevels) {
    std::vector<uint32_t> pixels(16, 0x808080);
    ulm::PixelRows rows(pixels.data(), 4, 4);
    ulm::WebQuantizer web;
    std::vector<uint8_t> indexes(16);
    ulm::ditherOrdered(rows, web, indexes.data(), -1, 0xff000000u);
    const int matrix[4][4] = {{15, -1, 11, -5}, {-8, 7, -13, 3}, {9, -7, 13, -3}, {-15, 1, -11, 5}};
    int32_t count = 0;
    const uint32_t* palette = web.getPalette(count);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Web levels are 51 apart, and 127.5 lies midway between 102 and 153. Offset -1 gives
            // 128 - 1 = 127 and so 102, while 1 gives 129 and so 153. The division truncates
            // towards zero.
            int v = 128 + matrix[y][x] * 51 / 32;
            uint32_t level = uint32_t(v <= 127 ? 102 : 153);
            EXPECT_EQ(palette[indexes[size_t(y * 4 + x)]], level * 0x010101u) << x << "," << y;
        }
}

TEST(OrderedDither, TransparentKeyTakesItsIndexWhateverItsAlpha) {
    std::vector<uint32_t> pixels = {0x00123456, 0x80123456, 0x00ffffff, 0x00000000};
    ulm::PixelRows rows(pixels.data(), 4, 1);
    ulm::WebQuantizer web;
    std::vector<uint8_t> indexes(4);
    ulm::ditherOrdered(rows, web, indexes.data(), 216, 0x00123456);
    EXPECT_EQ(indexes[0], 216);
    EXPECT_EQ(indexes[1], 216);
    // White must stay at 215, the last of the 216 web colours, and black at 0, even where the
    // matrix offset pushes them out of range.
    EXPECT_EQ(indexes[2], 215);
    EXPECT_EQ(indexes[3], 0);
}

}  // namespace
