/*
 * Checks the two brightness functions on packed colours, one against a table of fixed results and
 * the other against the same formula in floating point. In both, 1024 is the neutral brightness
 * and the high byte passes through unchanged.
 */
#include "graphics/paint/brightness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Brightness, ScaleBrightnessValues) {
    struct Case {
        const char* name;
        uint32_t colour;
        int b;
        uint32_t want;
    };
    // Up to 1024 a byte is scaled by b / 1024: 255 at 512 gives 127, 0x7f. Above it the distance
    // to 255 shrinks instead: black at 2048 keeps 255 * 1024 / 2048 = 127 of it and ends at 128,
    // 0x80.
    const Case cases[] = {
        {"half", 0x00ff8040u, 512, 0x007f4020u},
        {"double black", 0x00000000u, 2048, 0x00808080u},
        {"keeps alpha", 0x80ff0000u, 512, 0x807f0000u},
        {"unchanged", 0x12345678u, 1024, 0x12345678u},
        {"zero gives black", 0x40ffffffu, 0, 0x40000000u},
        {"negative gives black", 0x00ffffffu, -5, 0x00000000u},
        {"Transparent passes", 0xff000000u, 512, 0xff000000u},
        {"dynamic word passes", 0xfffe0003u, 2048, 0xfffe0003u},
        {"huge brightness is white", 0x00102030u, 0x7fffffff, 0x00ffffffu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ulm::scaleBrightness(c.colour, c.b), c.want);
    }
}

// Against the formula in real arithmetic: exact, since the numerator stays
// far below 2^53.
TEST(Brightness, LightColorMatchesRealArithmetic) {
    const int brightness[] = {0, 300, 1024, 2048, 9000, 100000, 5000000};
    const int specular[] = {0, 1, 512, 1024, 2000, -300};
    for (int b : brightness)
        for (int k : specular)
            for (int c = 0; c < 256; c += 15) {
                uint32_t got = ulm::lightColor(0x20000000u | uint32_t(c) << 16 | uint32_t(c) << 8 | uint32_t(c), b, k);
                // 261120 is 255 * 1024 and 1048576 is 1024 * 1024.
                double v = std::floor((double(c) * (1024 - k) * b + double(k) * 261120) / 1048576.0);
                uint32_t want = uint32_t(std::clamp(v, 0.0, 255.0));
                ASSERT_EQ(got, 0x20000000u | want << 16 | want << 8 | want) << "c=" << c << " b=" << b << " k=" << k;
            }
    EXPECT_EQ(ulm::lightColor(0xff123456u, 2048, 512), 0xff123456u);
}

}  // namespace
