/*
 * Checks the weights of the shadow kernel and the blur that applies them to a rectangle of an
 * 8-bit image. The same kernel goes to a direct two-pass sum and to the in-place blur, and the two
 * images must match byte for byte, both inside and outside the rectangle.
 */
#include "graphics/transform/shadow_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The blur written out plainly: every value of every window, no shortcut
// for flat runs.
std::vector<uint8_t> plainBlur(std::vector<uint8_t> img, int stride, int x0, int y0, int w, int h,
                               const std::vector<int32_t>& k) {
    const int r = int(k.size() / 2);
    int64_t sum = 0;
    for (int32_t v : k) sum += v;
    // Starting from a copy keeps the pixels outside the rectangle as they were.
    std::vector<uint8_t> tmp(img);
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            int64_t acc = 0;
            // Clamps to the rectangle, not the image: with x0 = 5 and r = 2, the window at x = 5
            // reads columns 5, 5, 5, 6, 7.
            for (int t = -r; t <= r; ++t) acc += k[size_t(t + r)] * img[size_t(y * stride + std::clamp(x + t, x0, x0 + w - 1))];
            // Each pass truncates on its own; rounding, or dividing once at the end, would give
            // other bytes.
            tmp[size_t(y * stride + x)] = uint8_t(acc / sum);
        }
    }
    img = tmp;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            int64_t acc = 0;
            for (int t = -r; t <= r; ++t) acc += k[size_t(t + r)] * tmp[size_t(std::clamp(y + t, y0, y0 + h - 1) * stride + x)];
            img[size_t(y * stride + x)] = uint8_t(acc / sum);
        }
    }
    return img;
}

TEST(ShadowMask, KernelIsAGaussianOfHalfTheRadius) {
    // Radius 10 means a sigma of 5: distance 5 weighs e^-0.5 and distance 10 weighs e^-2, scaled
    // by 10000.
    const std::vector<int32_t> k = ulm::shadowKernel(10);
    ASSERT_EQ(k.size(), 21u);
    EXPECT_EQ(k[10], 10000);
    EXPECT_EQ(k[0], k[20]);
    EXPECT_EQ(k[0], 1353);  // e^-2 = 0.135335...
    EXPECT_EQ(k[15], 6065);  // e^-0.5 = 0.606530...
    EXPECT_EQ(ulm::shadowKernel(0), std::vector<int32_t>{10000});
}

TEST(ShadowMask, BlurAgreesWithThePlainSum) {
    std::mt19937 rng(11);
    for (int round = 0; round < 30; ++round) {
        const int stride = 40, rows = 30;
        std::vector<uint8_t> img(size_t(stride * rows));
        // Flat blocks with some noise, as masks are.
        for (size_t i = 0; i < img.size(); ++i) img[i] = (i / 7 + i / stride / 5) % 3 == 0 ? 0 : 255;
        for (int n = 0; n < 40; ++n) img[rng() % img.size()] = uint8_t(rng());
        const int r = 1 + int(rng() % 9);
        const int x0 = int(rng() % 10), y0 = int(rng() % 10);
        // Keeps the rectangle within the image, yet lets it be narrower than the window, so both
        // ends can clamp at once.
        const int w = 1 + int(rng() % (stride - x0)), h = 1 + int(rng() % (rows - y0));
        const std::vector<int32_t> k = ulm::shadowKernel(r);
        // Must come before blurRect, which overwrites img.
        const std::vector<uint8_t> want = plainBlur(img, stride, x0, y0, w, h, k);
        ulm::blurRect(img.data(), stride, x0, y0, w, h, k);
        ASSERT_EQ(img, want) << "radius " << r << " rect " << x0 << "," << y0 << " " << w << "x" << h;
    }
}

}  // namespace
