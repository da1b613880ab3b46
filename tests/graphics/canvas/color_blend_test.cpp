/*
 * Compares the integer colour arithmetic with slower, plainer versions of the same formulas.
 * blendReference restates blendColor in floating point and mixReference restates mixColors with
 * 64-bit sums; both are run on random words. A table of known values adds the special cases that
 * the blend reference does not model. The generators have fixed seeds, so a failing pair comes up
 * again on the next run.
 */
#include "graphics/canvas/color_blend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

namespace {

// Straight floating-point statement of the canvas's blend, to compare the
// integer code (with its opaque fast path) against.
uint32_t blendReference(uint32_t old, uint32_t n) {
    const double a = old >> 24, t = n >> 24;
    if (a == 255 || t == 0) return n;
    if (t == 255) return old;
    // The two weights add up to sum, which makes this a weighted average. For 0x80ff0000 over
    // opaque white, wo is 255 * 128 = 32640, so green is 255 * 32640 / 65025 = 128. The early
    // returns rule out t = a = 255, where sum would be zero.
    const double wn = 65025 - 255 * t, wo = (255 - a) * t, sum = 65025 - t * a;
    uint32_t out = uint32_t(std::floor(t * a / 255)) << 24;
    for (int s = 0; s < 24; s += 8) {
        const double v = (((n >> s) & 0xff) * wn + ((old >> s) & 0xff) * wo) / sum;
        // The small addend keeps a quotient that should be whole from being floored to one less by
        // floating-point error.
        out |= uint32_t(std::floor(v + 1e-9)) << s;
    }
    return out;
}

TEST(ColorBlend, BlendAgreesWithReferenceOnRandomColours) {
    std::mt19937 rng(7);
    for (int i = 0; i < 200000; ++i) {
        // Clearing bit 24 keeps the new colour's top byte from being 255. blendColor treats some
        // of those words specially, while the reference would return them unchanged over a
        // transparent pixel.
        uint32_t old = rng(), n = rng() & 0xfeffffffu;
        if (i % 3 == 0) old &= 0x00ffffffu;  // opaque backgrounds are the common case
        ASSERT_EQ(ulm::blendColor(old, n), blendReference(old, n))
            << std::hex << "old=" << old << " n=" << n;
    }
}

TEST(ColorBlend, KnownValues) {
    struct Case {
        const char* name;
        uint32_t got, want;
    };
    const Case cases[] = {
        {"half red over white", ulm::blendColor(0x00ffffff, 0x80ff0000), 0x00ff8080},
        {"opaque replaces", ulm::blendColor(0x00123456, 0x00abcdef), 0x00abcdef},
        {"fully transparent keeps", ulm::blendColor(0x00123456, 0xff000000), 0x00123456},
        {"over transparent pixel", ulm::blendColor(0xff000000, 0x80ff0000), 0x80ff0000},
        {"cell word never stored", ulm::blendColor(0xff000000, 0xff812345), 0xff000000},
        {"two-colour cell mix", ulm::mixColors(0xffffff, 8, 0x000000, 8), 0x7f7f80},
        {"over of fully transparent tops", ulm::overColor(0xff000000, 0x00102030), 0x00102030},
        {"over of two transparents", ulm::overColor(0xff000000, 0xff000000), 0xff000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want) << std::hex << c.got;
    }
}

}  // namespace

namespace {

// The mix as written out with 64-bit sums, for any weights.
uint32_t mixReference(uint32_t c1, uint64_t w1, uint32_t c2, uint64_t w2) {
    const uint64_t n = w1 + w2, half = n / 2;
    auto ch = [&](int s) { return std::pair<uint64_t, uint64_t>((c1 >> s) & 0xff, (c2 >> s) & 0xff); };
    const auto [t1, t2] = ch(24);
    const uint64_t t = (half + w1 * t1 + w2 * t2) / n;
    if (t > 254) return 0xff000000u;
    const auto [b1, b2] = ch(0);
    const auto [g1, g2] = ch(8);
    const auto [r1, r2] = ch(16);
    const uint64_t b = (w1 * b1 + w2 * b2 + half) / n;
    // Half is added after scaling by 256, so it cannot carry a fraction such as 127.5 upwards:
    // green and red are truncated while blue is rounded.
    const uint64_t g = ((w1 * g1 + w2 * g2) * 256 + half) / n;
    const uint64_t r = ((w1 * r1 + w2 * r2) * 65536 + half) / n;
    return uint32_t(t << 24 | (r & 0xff0000) | (g & 0xff00) | (b & 0xff));
}

TEST(ColorBlend, MixAgreesWithReferenceForAllWeights) {
    std::mt19937 rng(11);
    for (int i = 0; i < 100000; ++i) {
        const uint32_t c1 = rng(), c2 = rng();
        // Odd rounds use weights that add up to 16, as a cell's samples do; even rounds try other
        // sums. Both weights can then be zero, which would divide by zero.
        const uint32_t w1 = rng() % 17, w2 = i % 2 ? 16 - w1 : rng() % 40;
        if (w1 + w2 == 0) continue;
        ASSERT_EQ(ulm::mixColors(c1, w1, c2, w2), mixReference(c1, w1, c2, w2))
            << std::hex << c1 << " " << c2 << std::dec << " " << w1 << " " << w2;
    }
}

}  // namespace
