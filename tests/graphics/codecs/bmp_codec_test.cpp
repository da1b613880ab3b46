/*
 * Checks the BMP writer in two ways: by reading header fields at fixed offsets, and by letting PIL
 * decode the files. Both encode small pictures in memory through the same helper. The palette mode
 * and the number of colours decide between 8-bit rows with a palette and 24-bit rows without one.
 */
#include "graphics/codecs/bmp_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "graphics/codecs/codec_check.h"

namespace {

using Words = std::vector<uint32_t>;

// The default transparent colour has a non-zero top byte, so it equals none of the plain words
// used here. The string is built with an explicit length because the file contains zero bytes.
std::string encode(Words& words, int w, int h, int paletteMode, uint32_t transparent = 0xff000000u) {
    ulm::PixelRows rows(words.data(), w, h);
    ulm::ImageSettings settings;
    settings.paletteMode = paletteMode;
    settings.transparentColor = transparent;
    ulm::ostrstream out;
    EXPECT_TRUE(ulm::encodeBMP(rows, settings, &out));
    return std::string(out.data(), size_t(out.length()));
}

// Each char goes through uint8_t first; otherwise bytes from 0x80 up could sign-extend and spoil
// the higher bits.
uint32_t le32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}

TEST(BmpWriter, LayoutFollowsThePalette) {
    std::mt19937 random(1);
    Words many(20 * 20);
    for (uint32_t& w : many) w = random() & 0xffffff;
    Words two = {0x102030, 0xffffff, 0x102030, 0xffffff, 0xffffff, 0x102030};
    struct Case { const char* name; Words* words; int w, h, mode; size_t size; int bits, colours; };
    // Rows are padded to 4 bytes. Two colours take 54 + 2 * 4 + 2 * 4 = 70 bytes; without a
    // palette, 9-byte rows grow to 12, giving 54 + 2 * 12 = 78. A size of 0 is worked out in the
    // loop.
    const Case cases[] = {
        {"two colours", &two, 3, 2, 0, 70, 8, 2},
        {"two colours, no palette", &two, 3, 2, 2, 78, 24, 0},
        {"many colours", &many, 20, 20, 0, 54 + 60 * 20, 24, 0},
        {"many colours, forced palette", &many, 20, 20, 1, 0, 8, 0},  // as many entries as the quantiser made
    };
    // Taken by value, since the loop fills in the missing size and colour count.
    for (Case k : cases) {
        SCOPED_TRACE(k.name);
        std::string bmp = encode(*k.words, k.w, k.h, k.mode);
        if (k.size == 0) {
            k.colours = int(le32(bmp, 46));
            EXPECT_GT(k.colours, 200);
            EXPECT_LE(k.colours, 256);
            k.size = 54 + 4 * size_t(k.colours) + 20 * 20;
        }
        ASSERT_EQ(bmp.size(), k.size);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(le32(bmp, 2), k.size);
        // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per
        // palette entry: 62 for two colours.
        EXPECT_EQ(le32(bmp, 10), 54u + 4u * uint32_t(k.colours));
        EXPECT_EQ(le32(bmp, 14), 40u);
        EXPECT_EQ(le32(bmp, 18), uint32_t(k.w));
        EXPECT_EQ(le32(bmp, 22), uint32_t(k.h));
        EXPECT_EQ(uint8_t(bmp[28]), k.bits);
        EXPECT_EQ(le32(bmp, 34), k.size - le32(bmp, 10));
        EXPECT_EQ(le32(bmp, 46), uint32_t(k.colours));
        EXPECT_EQ(le32(bmp, 50), uint32_t(k.colours));
    }
    // A transparent colour makes a palette even without force.
    Words keyed = many;
    keyed[0] = 0x00ff00;
    EXPECT_EQ(uint8_t(encode(keyed, 20, 20, 0, 0x00ff00)[28]), 8);
}

TEST(BmpWriter, PilSeesTheSamePixels) {
    ASSERT_TRUE(imagecheck::havePil()) << "PIL not installed";
    std::mt19937 random(2);
    // Width 37 forces padding in both formats: 37 to 40 bytes and 111 to 112.
    Words few(37 * 11), many(37 * 11);
    for (size_t i = 0; i < few.size(); ++i) {
        // The largest value, 4 * 0x331177 = 0xcc45dc, still leaves the top byte clear.
        few[i] = (random() % 5) * 0x331177u;
        many[i] = random() & 0xffffff;
    }
    struct Case { const char* name; Words* words; int mode; };
    const Case cases[] = {{"8-bit", &few, 0}, {"24-bit", &few, 2}, {"24-bit, many colours", &many, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::string path = imagecheck::tempPath("pil.bmp");
        imagecheck::writeFile(path, encode(*k.words, 37, 11, k.mode));
        codeccheck::PilImage pil = codeccheck::pilPixels(path);
        // Removed before the assertions, which would leave the test early and keep the file.
        unlink(path.c_str());
        ASSERT_TRUE(pil.ok) << pil.error;
        EXPECT_EQ(pil.format, "BMP");
        ASSERT_EQ(pil.argb.size(), k.words->size());
        // PIL's top byte is alpha, so an opaque word, whose top byte is 0 here, comes back with
        // 0xff.
        for (size_t i = 0; i < pil.argb.size(); ++i) ASSERT_EQ(pil.argb[i], 0xff000000u | (*k.words)[i]) << i;
    }
}

}  // namespace
