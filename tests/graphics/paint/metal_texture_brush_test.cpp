/*
 * Checks the metal grain brush, which shifts a pixel's brightness by the average of hashed noise
 * over the 100 pixels ending at it. A direct sum over the whole window serves as the reference for
 * each pixel. The brush is then asked for the same pixels in several orders, because nothing it
 * carries from one call to the next may alter the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "graphics/paint/fake_brush_canvas.h"
#include "graphics/paint/raster_brushes.h"

namespace {

using brush_test::FakeCanvas;

// Plain reference: the full window summed for every pixel.
uint32_t referenceMetal(uint32_t base, int x, int y, int strength) {
    int32_t sum = 0;
    // The counter is 64-bit because x - 99 would underflow near the lowest int. The cast then
    // wraps such positions round to the top of the int range.
    for (int64_t p = int64_t(x) - 99; p <= x; ++p) sum += ulm::MetalTextureBrush::noise(int(uint32_t(p)), y);
    int32_t divisor = 10 * (100000 / strength);
    // 3276800 is 100 x 32768, so the offset measures how far the window's mean lies from 32768. At
    // strength 48 the divisor is 10 x 2083 = 20830, so a sum 104150 too high brightens by 5.
    // Division truncates towards zero, so small deviations change nothing.
    int32_t offset = (sum - 3276800) / divisor;
    uint32_t out = base & 0xff000000u;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= uint32_t(std::clamp(int((base >> shift) & 0xff) + offset, 0, 255)) << shift;
    return out;
}

TEST(MetalTextureBrush, NoiseIsWangsHash) {
    // Values from an independent implementation of the hash.
    struct Case {
        int x, y, want;
    };
    const Case cases[] = {{0, 0, 51875}, {1, 0, 3062}, {0, 1, 50516}, {123, 45, 46170}, {-1, -1, 46032}, {65535, 7, 42702}};
    for (const Case& c : cases) EXPECT_EQ(ulm::MetalTextureBrush::noise(c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST(MetalTextureBrush, AnyPaintingOrderGivesTheReferenceColours) {
    FakeCanvas canvas;
    const uint32_t grey = 0x00808080u;
    std::vector<std::pair<int, int>> pixels;
    for (int y = -2; y < 3; ++y)
        for (int x = -150; x < 150; ++x) pixels.push_back({x, y});
    std::mt19937 rng(7);
    std::vector<std::vector<std::pair<int, int>>> orders;
    orders.push_back(pixels);                                   // rows left to right
    // Reversing the list also takes the rows from bottom to top.
    orders.push_back({pixels.rbegin(), pixels.rend()});         // right to left
    auto shuffled = pixels;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    orders.push_back(shuffled);
    // Small jumps of every size along one row.
    std::vector<std::pair<int, int>> hops;
    // Both ends lie in -150 to 149, so jumps go up to 299 pixels either way, shorter and longer
    // than the window of 100.
    for (int i = 0; i < 2000; ++i) hops.push_back({int(rng() % 300) - 150, 0});
    orders.push_back(hops);
    for (int strength : {24, 36, 48})
        for (const auto& order : orders) {
            // Each order gets a new brush, so no state comes over from the order before.
            ulm::MetalTextureBrush b(canvas.view(), grey, strength);
            for (auto [x, y] : order)
                ASSERT_EQ(uint32_t(b.getColor(x, y)), referenceMetal(grey, x, y, strength))
                    << x << "," << y << " strength " << strength;
        }
    ulm::MetalTextureBrush edge(canvas.view(), grey, 48);
    for (int x : {-2147483647 - 1, -2147483647, 2147483647, 2147483600})
        EXPECT_EQ(uint32_t(edge.getColor(x, 3)), referenceMetal(grey, x, 3, 48)) << x;
}

TEST(MetalTextureBrush, KeepsAlphaAndPassesTransparent) {
    FakeCanvas canvas;
    // The channels are close to 255, where an unclamped offset would carry into the next byte and
    // finally into alpha.
    ulm::MetalTextureBrush b(canvas.view(), 0x80fffefdu, 48);
    for (int x = 0; x < 50; ++x) EXPECT_EQ(uint32_t(b.getColor(x, 0)) >> 24, 0x80u);
    ulm::MetalTextureBrush t(canvas.view(), 0xff000000u, 48);
    for (int x = 0; x < 50; ++x) EXPECT_EQ(uint32_t(t.getColor(x, 0)), 0xff000000u);
}

}  // namespace
