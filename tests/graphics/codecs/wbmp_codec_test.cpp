/*
 * Checks the WBMP writer and reader: header bytes, row packing, dithering, refusal of bad headers,
 * and agreement with the netpbm tools in both directions. The local encode() and decode() wrap the
 * codec so that tests can work with strings. In the format a set bit is white, the leftmost pixel
 * is the highest bit, and rows are padded to whole bytes.
 */
#include "graphics/codecs/wbmp_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "graphics/codecs/codec_check.h"

namespace {

using Words = std::vector<uint32_t>;

std::string encode(Words& words, int w, int h, int dither = 0) {
    ulm::PixelRows rows(words.data(), w, h);
    ulm::ostrstream out;
    EXPECT_TRUE(ulm::encodeWBMP(rows, dither, &out));
    return std::string(out.data(), size_t(out.length()));
}

bool decode(const std::string& wbmp, ulm::DecodedImage& image, ulm::DecodeLimits limits = {}) {
    return ulm::decodeWBMP(reinterpret_cast<const uint8_t*>(wbmp.data()), wbmp.size(), image, limits);
}

TEST(WbmpWriter, HeaderAndRowLayout) {
    struct Case { int width; std::string header; size_t rowBytes; };
    const Case cases[] = {
        {1, std::string("\0\0\x01\x01", 4), 1},
        {10, std::string("\0\0\x0a\x01", 4), 2},
        {127, std::string("\0\0\x7f\x01", 4), 16},
        {128, std::string("\0\0\x81\x00\x01", 5), 16},
        {200, std::string("\0\0\x81\x48\x01", 5), 25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        Words row(size_t(k.width), 0xffffff);
        row[0] = 0;
        std::string wbmp = encode(row, k.width, 1);
        EXPECT_EQ(wbmp.substr(0, k.header.size()), k.header);
        ASSERT_EQ(wbmp.size(), k.header.size() + k.rowBytes);
        // The first pixel is black and the rest white, so the first byte is 0 followed by seven
        // ones. At width 1 the other seven bits are padding and stay 0.
        EXPECT_EQ(uint8_t(wbmp[k.header.size()]), k.width == 1 ? 0x00 : 0x7f);
        if (k.width == 10) {
            EXPECT_EQ(uint8_t(wbmp.back()), 0xc0);  // 2 pixels in bits 7 and 6, padded with 0
        }
    }
}

TEST(WbmpWriter, DitherMethods) {
    Words grey(8 * 8, 0x7f7f7f);  // 381: just under the threshold
    std::string plain = encode(grey, 8, 8, 0);
    // The header takes 4 bytes, since sizes below 128 need one byte each, so the image data starts
    // at index 4.
    for (size_t i = 4; i < plain.size(); ++i) EXPECT_EQ(uint8_t(plain[i]), 0x00) << i;

    // Ordered: the 4x4 offsets make white where they are positive.
    std::string ordered = encode(grey, 8, 8, 1);
    const uint8_t rows[4] = {0xaa, 0x55, 0xaa, 0x55};  // + - + - / - + - + / ...
    for (int y = 0; y < 8; ++y) EXPECT_EQ(uint8_t(ordered[4 + size_t(y)]), rows[y % 4]) << y;

    // Diffusion keeps the average: about half of a mid-grey is white.
    Words big(64 * 64, 0x7f7f7f);
    std::string diffused = encode(big, 64, 64, 2);
    int white = 0;
    for (size_t i = 4; i < diffused.size(); ++i) white += __builtin_popcount(uint8_t(diffused[i]));
    // Half of 4096 pixels is 2048, and the 64 allows for error lost at the borders.
    EXPECT_NEAR(white, 64 * 64 / 2, 64);
    EXPECT_EQ(encode(grey, 8, 8, 7), plain);  // other methods: the plain threshold
}

TEST(WbmpCodec, NetpbmAgrees) {
    ASSERT_TRUE(codeccheck::haveTool("wbmptopbm") && codeccheck::haveTool("pbmtowbmp")) << "netpbm not installed";
    std::mt19937 random(4);
    const int w = 200, h = 37;
    Words words(size_t(w) * h);
    // Pure black and white survive the threshold unchanged, so the words can be compared exactly
    // after the round trip.
    for (uint32_t& p : words) p = random() % 2 ? 0xffffff : 0x000000;
    const std::string wbmp = encode(words, w, h);
    std::string pbm;
    ASSERT_TRUE(codeccheck::runFilter("wbmptopbm", wbmp, pbm));
    codeccheck::Pnm image = codeccheck::parsePnm(pbm);
    ASSERT_TRUE(image.ok);
    ASSERT_EQ(image.width, w);
    ASSERT_EQ(image.height, h);
    EXPECT_EQ(image.rgb, words);

    // And netpbm's WBMP back through our reader.
    std::string again;
    ASSERT_TRUE(codeccheck::runFilter("pbmtowbmp", pbm, again));
    ulm::DecodedImage decoded;
    ASSERT_TRUE(decode(again, decoded));
    EXPECT_EQ(decoded.width, w);
    EXPECT_EQ(decoded.pixels, words);
}

TEST(WbmpReader, HeadersAndSizes) {
    struct Case { const char* name; std::string bytes; int width, height; };  // width 0: refused
    const Case cases[] = {
        {"plain", std::string("\0\0\x02\x01\x80", 5), 2, 1},
        {"extended fix header skipped", std::string("\0\x80\x81\x01\x02\x01\x40", 7), 2, 1},
        {"type 1", std::string("\x01\0\x02\x01\x80", 5), 0, 0},
        {"empty", std::string(), 0, 0},
        {"cut in the fix header", std::string("\0\x80", 2), 0, 0},
        {"cut in the width", std::string("\0\0\x81", 3), 0, 0},
        {"no height", std::string("\0\0\x02", 3), 0, 0},
        {"zero width", std::string("\0\0\0\x01", 4), 0, 0},
        {"zero height", std::string("\0\0\x01\0", 4), 0, 0},
        {"width past the limit", std::string("\0\0\x84\x80\x80\x00\x01", 7), 0, 0},
        {"endless width", std::string("\0\0", 2) + std::string(40, '\xff') + "\x01\x01", 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ulm::DecodedImage image;
        ASSERT_EQ(decode(k.bytes, image), k.width > 0);
        if (k.width > 0) {
            EXPECT_EQ(image.width, k.width);
            EXPECT_EQ(image.height, k.height);
        }
    }
    ulm::DecodedImage image;
    ulm::DecodeLimits limits;
    limits.maxPixels = 99;
    EXPECT_FALSE(decode(std::string("\0\0\x0a\x0a", 4), image, limits));
    limits.maxPixels = 100;
    // There are 10 x 10 = 100 pixels, so a count equal to the limit is accepted. No image data
    // follows the header, which shows that missing rows are not an error; the refusals above must
    // therefore come from the headers.
    EXPECT_TRUE(decode(std::string("\0\0\x0a\x0a", 4), image, limits));
}

}  // namespace
