/*
 * Checks the packing of effects, text rendering options and metal colours into single 32-bit
 * words, and the unpacking of those words again. Expected words are written out in hex, so a
 * change to the bit layout shows up as a failure here. Encoders are fed values outside their
 * range, such as NaN and the ends of int, and must saturate or fall back. The later tests turn a
 * cylinder code into a list of brightness stops and place points by alignment number. Nothing is
 * shared between the tests, so they can run in any order.
 */
#include "graphics/effect_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/align_offset.h"
#include "plotwr.h"

namespace {

TEST(EffectCodes, EffectAndTextCodesThroughTheCInterface) {
    struct Case {
        const char* name;
        int got;
        uint32_t want;
    };
    // Coefficients up to 1 are stored in hundredths, so .5 becomes 0x32. Shininess 1 leaves bits
    // 24 to 28 at 0, and 40 saturates them at 31. The ClearType codes hold hundredths from bit 6
    // up: 1.5 gives 150 x 64 + 5 = 9605, and 20 is capped at 1023 x 64 + 4 = 65476. Metal words
    // keep four bits a channel, so 0xff0000 becomes 0f00; a leading f marks an index instead, f8
    // for the palette and f0 for a dynamic colour, of which the low 11 bits stay.
    const Case cases[] = {
        {"cylinderEffect(4,.5,.5,0,1)", ZOzava_cylinderEffect(4, .5, .5, 0, 1), 0x20003232u},
        {"glassEffect(5,4,-80)", ZOzava_glassEffect(5, 4, -80), 0x973032u},
        {"softLighting(4,10)", ZOzava_softLighting(4, 10), 0x9d303cu},
        {"glassEffect(1,6,10)", ZOzava_glassEffect(1, 6, 10), 0x9d303cu},
        {"barLighting(.5,1.5)", ZOzava_barLighting(.5, 1.5), 0x10008f32u},
        {"metalColor(0x00ff0000,90)", ZOzava_metalColor(0x00ff0000, 90), 0xff820f00u},
        {"metalColor(palette 3,0)", ZOzava_metalColor(int(0xffff0003u), 0), 0xff80f803u},
        {"metalColor(Transparent)", ZOzava_metalColor(int(0xff000000u), 0), 0xff000000u},
        {"metalColor(no colour)", ZOzava_metalColor(-1, 0), 0xff000000u},
        {"metalColor(dynamic 0x1805)", ZOzava_metalColor(int(0xfffe1805u), 45), 0xff81f005u},
        {"metalColor(palette word of a plain colour)", ZOzava_metalColor(int(0xffff8000u), 0), 0xff800080u},
        {"metalColor(alpha 0xf7)", ZOzava_metalColor(int(0xf7123456u), 0), 0xff000000u},
        {"ClearTypeColor(1.5)", ZOzava_ClearTypeColor(1.5), 9605},
        {"ClearTypeMono(20)", ZOzava_ClearTypeMono(20), 65476},
        {"ClearTypeMono(0)", ZOzava_ClearTypeMono(0), 4},
        {"ClearTypeMono(1.8)", ZOzava_ClearTypeMono(1.8), (180 << 6) | 4},
        {"ClearTypeColor(-3)", ZOzava_ClearTypeColor(-3), 5},
        {"ClearTypeColor(NaN)", ZOzava_ClearTypeColor(std::nan("")), 5},
        {"phongLighting shininess 40", ZOzava_phongLighting(0, 0, 0, 40), 0x7f000000u},
        {"cylinderEffect(2,...)", ZOzava_cylinderEffect(2, 0, 0, 0, 0), 0x40000000u},
        {"cylinderEffect(7,...)", ZOzava_cylinderEffect(7, 0, 0, 0, 1), 0x60000000u},
        {"glassEffect amount caps at 4095", ZOzava_glassEffect(-1, 8, 2147483647), 0x903fffu},
        {"glassEffect huge negative amount", ZOzava_glassEffect(0, 2, -2147483647 - 1), 0x983032u},
        {"softLighting(2,0)", ZOzava_softLighting(2, 0), 0x913000u},
        {"softLighting(6,0)", ZOzava_softLighting(6, 0), 0x953000u},
        {"softLighting(8,0)", ZOzava_softLighting(8, 0), 0x993000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(uint32_t(c.got), c.want);
    }
}

TEST(EffectCodes, MetalAngleSteps) {
    struct Case {
        int angle, step;
    };
    // Angles round to steps of 45 degrees and repeat after 180, so 158 rounds to step 4, which is
    // step 0 again. The lowest int is -128 modulo 180, the same direction as 52 degrees, and that
    // rounds to step 1.
    const Case cases[] = {{0, 0}, {22, 0}, {23, 1}, {67, 1}, {68, 2}, {112, 2}, {113, 3},
                          {157, 3}, {158, 0}, {170, 0}, {-45, 3}, {270, 2}, {-2147483647 - 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // The step sits in bits 16 and 17 of the word.
        EXPECT_EQ((uint32_t(ulm::metalColor(0, c.angle)) >> 16) & 3, uint32_t(c.step));
    }
}

TEST(EffectCodes, LightingCoefficientEncoding) {
    struct Case {
        double x;
        int code;
    };
    // Codes 0 to 100 are hundredths, and larger values continue on a coarser scale up to 228. That
    // top code decodes to 1280, so 1000 and infinity both end there, while NaN and negative values
    // give 0.
    const Case cases[] = {{0.5, 50}, {-1, 0}, {1, 100}, {2, 164}, {1000, 228},
                          {INFINITY, 228}, {std::nan(""), 0}, {1.0000001, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ulm::encodeLightingCoefficient(c.x), c.code);
    }
    EXPECT_DOUBLE_EQ(ulm::decodeLightingCoefficient(164), 2.0);
    EXPECT_DOUBLE_EQ(ulm::decodeLightingCoefficient(228), 1280.0);
    EXPECT_DOUBLE_EQ(ulm::decodeLightingCoefficient(50), 0.5);
    // Every code above 100 decodes back to itself.
    for (int code = 101; code <= 228; ++code)
        EXPECT_EQ(ulm::encodeLightingCoefficient(ulm::decodeLightingCoefficient(code)), code) << code;
}

TEST(EffectCodes, DecodeLightingAndFamilies) {
    double buffer[4];
    // The coefficients come back in argument order without the orientation. The values used here
    // have exact codes, so no rounding enters the comparison.
    DoubleArray v = ulm::decodeLighting(ulm::cylinderEffect(6, 0.25, 2, 0.75, 12), buffer);
    ASSERT_EQ(v.len, 4);
    EXPECT_DOUBLE_EQ(v[0], 0.25);
    EXPECT_DOUBLE_EQ(v[1], 2.0);
    EXPECT_DOUBLE_EQ(v[2], 0.75);
    EXPECT_DOUBLE_EQ(v[3], 12);

    struct Case {
        int code;
        bool cylinder;
        int orientation;
    };
    // 0x1fffffff lies just below the lowest cylinder code, and 0xa0000000 is above the range.
    // Codes that are no cylinder effect report orientation 5, the same answer as phongLighting.
    const Case cases[] = {{ulm::cylinderEffect(4, 0, 0, 0, 1), true, 4}, {ulm::cylinderEffect(8, 0, 0, 0, 1), true, 8},
                          {ulm::phongLighting(0, 0, 0, 1), true, 5},     {0x1fffffff, false, 5},
                          {int(0xa0000000u), false, 5},                   {0x00ff0000, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ulm::isCylinderEffect(c.code), c.cylinder);
        EXPECT_EQ(ulm::effectOrientation(c.code), c.orientation);
    }
}

TEST(EffectCodes, MetalWordFields) {
    EXPECT_EQ(ulm::metalBaseColor(0xff80f801u), 0xffff0001u);
    EXPECT_EQ(ulm::metalBaseColor(0xff80f005u), 0xfffe0005u);
    // Each nibble is doubled on the way back, so 1f80 becomes 0x11ff8800.
    EXPECT_EQ(ulm::metalBaseColor(0xff821f80u), 0x11ff8800u);
    EXPECT_EQ(ulm::metalAngle(0xff830000u), 135);
    const int strengths[4] = {0, 24, 36, 48};
    // The shift binds tighter than the bitwise or, so t lands in bits 18 and 19.
    for (uint32_t t = 0; t < 4; ++t) EXPECT_EQ(ulm::metalTextureStrength(0xff800000u | t << 18), strengths[t]);
    // A plain colour survives packing to within a nibble's rounding.
    uint32_t c = 0x00336699u;
    // The channels 0x33, 0x66 and 0x99 are doubled nibbles, so this colour survives without loss.
    EXPECT_EQ(ulm::metalBaseColor(uint32_t(ulm::metalColor(int(c), 0))), c);
}

TEST(EffectCodes, CylinderShadingProfile) {
    int buffer[256];
    // A vector of length zero has no direction across the cylinder, so the profile is empty.
    EXPECT_EQ(ulm::cylinderShadingProfile(ulm::cylinderEffect(4, .5, .5, 0, 1), 0, 0, buffer).len, 0);

    int code = ulm::cylinderEffect(4, 0.2, 0.6, 0.5, 8);
    IntArray p = ulm::cylinderShadingProfile(code, 5, 0, buffer);
    ASSERT_EQ(p.len, 34);  // 17 pairs for a vector of length 5
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[32], 256);
    // Independent evaluation: the normal at angle a across the cylinder has
    // the cosine sin(a) with a light along the x axis.
    for (int i = 0; i <= 16; ++i) {
        double b = 1 - i / 8.0;
        // Keeps rounding at the edges from handing sqrt a negative number.
        double d = std::sqrt(std::max(0.0, 1 - b * b));
        // Ambient, diffuse and specular parts are summed. The specular part starts at 0.707, where
        // 2 x d x d - 1 turns positive. In the middle d is 1, giving 0.2 + 0.6 + 0.5 = 1.3, or
        // 1331 in units of 1/1024; at the edges only 0.2 remains, or 205.
        double e = 0.2 + (d > 0 ? 0.6 * d : 0) + (d > 0.707 ? 0.5 * std::pow(2 * d * d - 1, 8) : 0);
        EXPECT_EQ(p[2 * i], 256 * i / 16) << i;
        EXPECT_NEAR(p[2 * i + 1], e * 1024, 0.5 + 1e-6) << i;
    }
    // Long vectors stay within 128 segments and the caller's buffer.
    for (int len : {63, 64, 100, 1000, 100000, 2147483647}) {
        IntArray q = ulm::cylinderShadingProfile(code, len, len, buffer);
        // 256 ints hold 128 pairs, which is all the room the caller's buffer has.
        EXPECT_LE(q.len, 256) << len;
        // However the count is capped, the last position must still be 256, the end of the stop
        // list.
        EXPECT_EQ(q[q.len - 2], 256) << len;
    }
}

TEST(EffectCodes, AlignOffsets) {
    struct Case {
        int size, alignment, x, y;
    };
    // Alignments follow the numeric keypad: 7 is top left, 5 the centre and 3 bottom right. The
    // far edge is size - 1 and the middle size / 2, truncated towards zero, so -7 gives -3.
    // Numbers off the keypad, 0 and 10, give no offset.
    const Case cases[] = {{7, 5, 3, 3}, {7, 1, 0, 6}, {7, 0, 0, 0}, {7, 9, 6, 0}, {7, 2, 3, 6},
                          {7, 4, 0, 3}, {7, 6, 6, 3}, {7, 10, 0, 0}, {-7, 5, -3, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(ulm::alignOffsetX(c.size, c.alignment), c.x);
        EXPECT_EQ(ulm::alignOffsetY(c.size, c.alignment), c.y);
    }
    // Taking 1 from the lowest int would overflow, so the size itself is expected back.
    EXPECT_EQ(ulm::alignOffsetX(std::numeric_limits<int>::min(), 3), std::numeric_limits<int>::min());
}

}  // namespace
