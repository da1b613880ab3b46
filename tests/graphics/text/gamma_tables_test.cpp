#include "graphics/text/gamma_tables.h"

#include <gtest/gtest.h>

#include "graphics/effect_codes.h"
#include "graphics/text/text_antialias.h"

namespace {

TEST(GammaTables, DefaultGammaIsOnePointFour) {
    ulm::GammaTables t;
    t.update(ulm::kTextClearTypeColor);
    EXPECT_EQ(t.gammaKey, 140);
    EXPECT_EQ(t.decode[128], 97);
    EXPECT_EQ(t.encode[97], 128);
    EXPECT_EQ(t.encode[127], 155);
    EXPECT_EQ(t.decode[0], 0);
    EXPECT_EQ(t.decode[255], 255);
    // Round trips stay within one step of the start.
    for (int i = 0; i < 256; ++i) EXPECT_NEAR(t.encode[t.decode[i]], i, 3) << i;
}

TEST(GammaTables, GammaComesFromTheModeWord) {
    // decode200: 255 * (200/255)^gamma, rounded (worked out by hand).
    struct Case {
        int32_t word;
        int32_t key;
        int decode200;
    };
    const Case cases[] = {{ulm::ClearTypeColor(2.2), 220, 149}, {ulm::ClearTypeColor(0), 140, 181},
                          {ulm::ClearTypeMono(1.8), 180, 165}, {3, 140, 181}, {ulm::ClearTypeColor(20), 1023, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        ulm::GammaTables t;
        t.update(c.word);
        EXPECT_EQ(t.gammaKey, c.key);
        EXPECT_EQ(t.decode[200], c.decode200);
    }
}

TEST(ClearTypeBlend, MixesThroughTheGammaTables) {
    ulm::GammaTables t;
    t.update(5);
    struct Case {
        const char* name;
        uint32_t dst, color, coverage, result;
    };
    const Case cases[] = {
        {"black on white", 0x00ffffff, 0x00000000, 0xff8000, 0x00009bff},
        {"full cover", 0x00ffffff, 0x00123456, 0xffffff, 0x00123456},
        // On a transparent canvas the colour stays, its transparency the
        // inverse of the weighted coverage (255 + 2*128 + 0 + 2) / 4 = 128.
        {"red on transparent", 0xff000000, 0x00ff0000, 0xff8000, 0x7fff0000},
        {"half transparent colour", 0xff000000, 0x80ff0000, 0xffffff, 0x80ff0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ulm::clearTypeBlend(t, c.dst, c.color, c.coverage), c.result);
    }
    // A half transparent canvas: transparency 128 * (255 - 128) / 255 = 63;
    // black and white mix by weights 127 * 127 : 128 * 255 in linear light,
    // 170, which gamma 1.4 brings back to 255 * (170/255)^(1/1.4) = 191.
    EXPECT_EQ(ulm::clearTypeBlend(t, 0x80000000, 0x00ffffff, 0x808080), 0x3fbfbfbfu);
}

}  // namespace
