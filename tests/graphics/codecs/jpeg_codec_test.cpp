/*
 * Checks JPEG encoding and decoding of pixels held as 32-bit words with red, green and blue in the
 * low three bytes. Most tests make a picture, encode it to a string and then decode it, compare it
 * with libjpeg's own output or let PIL read it. JPEG is lossy, so decoded colours are held to a
 * tolerance, while files from the same settings are compared byte for byte. Other tests cover
 * streams that refuse bytes, decode limits and damaged input.
 */
#include "graphics/codecs/jpeg_codec.h"

#include <gtest/gtest.h>

#include <random>

#include "graphics/image_check.h"

namespace {

using ulm::DecodedImage;

// Red runs from 0 to 255 across and green from 0 to 255 down, with blue fixed at 0x60 and a zero
// top byte. For w = 120, x = 60 gives 60 * 255 / 119 = 128. Both w and h must be at least 2, or
// the division is by zero.
std::vector<uint32_t> gradient(int w, int h) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(uint32_t((x * 255 / (w - 1)) << 16 | (y * 255 / (h - 1)) << 8 | 0x60));
    return pixels;
}

// The height follows from the pixel count, so pixels must hold whole rows of w. A failed encode
// comes back as an empty string, which no valid JPEG can be.
std::string encode(std::vector<uint32_t>& pixels, int w, bool interlace, int quality) {
    ulm::PixelRows rows(pixels.data(), w, int(pixels.size()) / w);
    ulm::ostrstream out;
    if (!ulm::encodeJPEG(rows, interlace, &out, quality)) return std::string();
    return std::string(out.data(), size_t(out.length()));
}

bool decode(const std::string& bytes, DecodedImage& image, const ulm::DecodeLimits& limits = ulm::DecodeLimits()) {
    return ulm::decodeJPEG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, limits);
}

// Compares all four bytes of each word, so a stray transparency byte counts as an error too. The
// loop runs over a, so b must be at least as long; callers check the size first where it matters.
int maxChannelError(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
    return worst;
}

// A start-of-frame marker: 0xC0 baseline, 0xC2 progressive.
bool hasMarker(const std::string& jpeg, unsigned char marker) {
    // Scan data cannot give a false match, since JPEG follows a 0xff there with a zero byte or a
    // restart marker. Writing i + 1 < size, not i < size - 1, keeps an empty string from wrapping
    // around.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (uint8_t(jpeg[i]) == 0xff && uint8_t(jpeg[i + 1]) == marker) return true;
    return false;
}

TEST(JpegCodec, RoundTripsWithinJpegLoss) {
    const int w = 120, h = 80;
    for (bool interlace : {false, true}) {
        SCOPED_TRACE(interlace);
        std::vector<uint32_t> pixels = gradient(w, h);
        std::string jpeg = encode(pixels, w, interlace, 95);
        ASSERT_FALSE(jpeg.empty());
        // Both markers are tested, so a file carrying the wrong frame type, or both, fails.
        EXPECT_EQ(hasMarker(jpeg, 0xc2), interlace);
        EXPECT_EQ(hasMarker(jpeg, 0xc0), !interlace);
        DecodedImage image;
        ASSERT_TRUE(decode(jpeg, image));
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        EXPECT_EQ(image.progressive, interlace);
        EXPECT_LE(maxChannelError(image.pixels, pixels), 8);  // transparency bytes stay 0
    }
}

// The same picture through libjpeg from packed R, G, B rows, the form the
// library documents first.
std::string plainLibjpeg(const std::vector<uint32_t>& pixels, int w, int h, bool progressive, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error handler has to be in place before the compressor is created, because creation
    // itself can report errors.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer and size 0, libjpeg allocates the memory with malloc and grows it as
    // needed, so this function has to free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before this call; quality and
    // progression then override the defaults and must come after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t p = pixels[size_t(y) * w + x];
            // The narrowing casts keep the low 8 bits, which drops the transparency byte from p >>
            // 16.
            row[size_t(x) * 3] = JSAMPLE(p >> 16);
            row[size_t(x) * 3 + 1] = JSAMPLE(p >> 8);
            row[size_t(x) * 3 + 2] = JSAMPLE(p);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Buffer and size are final only after jpeg_finish_compress has flushed the last bytes, so the
    // copy waits until then.
    std::string out(reinterpret_cast<char*>(buffer), size);
    free(buffer);
    return out;
}

// Handing the words over as they lie must change no byte of the file, at any
// size (partial MCU rows, odd widths) and whatever the transparency bytes hold.
TEST(JpegCodec, WordRowsEncodeAsPackedRgbRows) {
    struct Case { int w, h; bool progressive; int quality; };
    // With the default 2x2 chroma subsampling an MCU covers 16x16 pixels. 17x33 therefore runs one
    // column and one row past full blocks, and 203x37 leaves 11 columns and 5 rows over.
    const Case cases[] = {{1, 1, false, 75}, {17, 33, false, 90}, {64, 16, true, 50}, {203, 37, false, 100}, {8, 100, true, 20}};
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " progressive " << c.progressive);
        std::vector<uint32_t> pixels;
        // All 32 random bits are kept, so the top bytes hold noise that must not reach the file.
        // The fixed seed repeats the same pictures on each run.
        for (int i = 0; i < c.w * c.h; ++i) pixels.push_back(uint32_t(random()));
        EXPECT_EQ(encode(pixels, c.w, c.progressive, c.quality), plainLibjpeg(pixels, c.w, c.h, c.progressive, c.quality));
    }
}

TEST(JpegCodec, PilReadsWhatWeWrite) {
    ASSERT_TRUE(imagecheck::havePil()) << "python3 PIL not installed";
    std::vector<uint32_t> pixels(64 * 48, 0x2050c0);
    // The upper 24 of 48 rows get the light colour. The sampled rows 5 and 40 lie in MCU rows 0-15
    // and 32-47, clear of the one holding the edge, so no blending reaches them.
    for (int i = 0; i < 64 * 24; ++i) pixels[size_t(i)] = 0xf0e0d0;
    std::string jpeg = encode(pixels, 64, true, 90);
    std::string path = imagecheck::tempPath("check.jpg");
    imagecheck::writeFile(path, jpeg);
    std::string out = imagecheck::pilDescribe(path, {{10, 5}, {40, 40}});
    unlink(path.c_str());
    int r1, g1, b1, r2, g2, b2, width, height, progressive;
    char format[16], mode[16];
    // A width of 15 leaves room for the terminator in the 16-byte arrays. A result of 11 means
    // that all fields were converted, so none of the variables is read unset below.
    ASSERT_EQ(sscanf(out.c_str(), "%15s %15s %d %d %d %d %d %d %d %d %d", format, mode, &width, &height, &progressive,
                     &r1, &g1, &b1, &r2, &g2, &b2),
              11)
        << out;
    EXPECT_STREQ(format, "JPEG");
    EXPECT_STREQ(mode, "RGB");
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    EXPECT_EQ(progressive, 1);
    EXPECT_NEAR(r1, 0xf0, 4);
    EXPECT_NEAR(g1, 0xe0, 4);
    EXPECT_NEAR(b1, 0xd0, 4);
    EXPECT_NEAR(r2, 0x20, 4);
    EXPECT_NEAR(g2, 0x50, 4);
    EXPECT_NEAR(b2, 0xc0, 4);
}

TEST(JpegCodec, QualitySettings) {
    std::vector<uint32_t> pixels = gradient(96, 64);
    for (int i = 0; i < 96 * 64; i += 7) pixels[size_t(i)] ^= 0x5a5a5a;  // detail for the quantiser to lose
    std::string q10 = encode(pixels, 96, false, 10), q95 = encode(pixels, 96, false, 95);
    EXPECT_LT(q10.size(), q95.size());
    // A negative quality keeps the library's default, which is 75.
    EXPECT_EQ(encode(pixels, 96, false, -1), encode(pixels, 96, false, 75));
    EXPECT_FALSE(encode(pixels, 96, false, 500).empty());  // clamped by the library
}

TEST(JpegCodec, TransparencyIsIgnored) {
    // The first 128 pixels, the top 8 rows of 16, become white with a half-set top byte, and the
    // rest stay black. Pixels 0 and 255 are opposite corners, one from each half.
    std::vector<uint32_t> pixels(16 * 16, 0xff000000u);  // Transparent: black
    for (int i = 0; i < 128; ++i) pixels[size_t(i)] = 0x80ffffff;
    std::string jpeg = encode(pixels, 16, false, 95);
    DecodedImage image;
    ASSERT_TRUE(decode(jpeg, image));
    // The braces make one-element vectors. The expected words have a zero top byte, so the decoded
    // pixel may not bring 0x80 back.
    EXPECT_LE(maxChannelError({image.pixels[0]}, {0xffffff}), 3);
    EXPECT_LE(maxChannelError({image.pixels[255]}, {0x000000}), 3);
}

TEST(JpegCodec, RefusedBytesFailTheEncode) {
    std::vector<uint32_t> pixels = gradient(300, 200);
    ulm::PixelRows rows(pixels.data(), 300, 200);
    // Quality 100 keeps the file larger than the largest of these budgets, so a refusal comes at
    // the very start, early on, or after thousands of bytes, and each must reach the caller.
    for (int64_t budget : {0, 100, 8191, 8192, 20000}) {
        imagecheck::RefusingStream stream(budget);
        EXPECT_FALSE(ulm::encodeJPEG(rows, false, &stream, 100)) << budget;
    }
    imagecheck::RefusingStream plenty(1 << 24);
    EXPECT_TRUE(ulm::encodeJPEG(rows, true, &plenty, 80));
}

// Over 8x8 pixels the samples reach 7 * 16 + 7 = 119 here and 3 * 60 + 7 = 187 for CMYK, so
// neither cast wraps.
unsigned char greySample(int x, int y, int) { return static_cast<unsigned char>(x * 16 + y); }
unsigned char cmykSample(int x, int, int c) { return static_cast<unsigned char>(c * 60 + x); }

TEST(JpegCodec, GreyFilesLoadAsGreyWords) {
    std::string jpeg = imagecheck::writeRawJpeg(8, 8, JCS_GRAYSCALE, 1, greySample, true);
    DecodedImage image;
    ASSERT_TRUE(decode(jpeg, image));
    EXPECT_TRUE(image.progressive);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint32_t p = image.pixels[size_t(y * 8 + x)];
            // A grey file must still give full colour words: top byte 0 and the one sample
            // repeated in the three channels.
            EXPECT_EQ(p >> 24, 0u);
            EXPECT_EQ(p & 0xff, (p >> 8) & 0xff);
            EXPECT_EQ(p & 0xff, (p >> 16) & 0xff);
            EXPECT_NEAR(int(p & 0xff), x * 16 + y, 6);
        }
}

TEST(JpegCodec, RefusesBadInputAndLeavesTheImage) {
    std::vector<uint32_t> pixels = gradient(64, 64);
    std::string good = encode(pixels, 64, false, 80);
    std::string cmyk = imagecheck::writeRawJpeg(8, 8, JCS_CMYK, 4, cmykSample);
    ulm::DecodeLimits small;
    // One below the picture's 4096 pixels, as 63 is one below its side of 64, so these cases test
    // the exact edge of each limit.
    small.maxPixels = 64 * 64 - 1;
    ulm::DecodeLimits narrow;
    narrow.maxSide = 63;
    ulm::DecodeLimits tight;
    tight.maxLibraryMemory = 1000;
    // A progressive file makes libjpeg hold the coefficients of the whole picture, so it needs far
    // more than the 1000 bytes allowed.
    std::string progressive = encode(pixels, 64, true, 80);
    struct Case { const char* name; std::string bytes; ulm::DecodeLimits limits; };
    const Case cases[] = {
        {"empty", "", {}},
        {"not a JPEG", "\x89PNG and more", {}},
        {"ends in the header", good.substr(0, 100), {}},
        {"CMYK", cmyk, {}},
        {"too many pixels", good, small},
        {"too wide", good, narrow},
        {"library memory", progressive, tight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage image;
        // The image starts as a known 1x1 picture, so a decoder that stores its size or pixels
        // before it refuses the input is caught.
        image.width = 1;
        image.height = 1;
        image.pixels = {0x00abcdef};
        EXPECT_FALSE(decode(c.bytes, image, c.limits));
        EXPECT_EQ(image.width, 1);
        EXPECT_EQ(image.pixels, std::vector<uint32_t>{0x00abcdef});
    }
    // Data cut short is a library warning, not an error: the rows that are
    // missing come out grey.
    DecodedImage image;
    EXPECT_TRUE(decode(good.substr(0, good.size() * 2 / 3), image));
    EXPECT_EQ(image.width, 64);
}

TEST(JpegCodec, ReadsFromAFile) {
    std::vector<uint32_t> pixels = gradient(20, 10);
    std::string jpeg = encode(pixels, 20, false, 100);
    std::string path = imagecheck::tempPath("read.jpg");
    imagecheck::writeFile(path, jpeg);
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    DecodedImage image;
    // The decoder must leave the file open, since the caller closes it on the next line.
    EXPECT_TRUE(ulm::decodeJPEG(f, image));
    fclose(f);
    unlink(path.c_str());
    DecodedImage fromMemory;
    ASSERT_TRUE(decode(jpeg, fromMemory));
    EXPECT_EQ(image.pixels, fromMemory.pixels);
    // Red climbs about 13 per column in a picture 20 wide, against about 2 in one 120 wide, so
    // averaging chroma over neighbours costs more and the bound is looser than in the round trip
    // test.
    EXPECT_LE(maxChannelError(image.pixels, pixels), 20);  // chroma is subsampled
    // The cast gives the null pointer the type that selects the FILE overload.
    EXPECT_FALSE(ulm::decodeJPEG(static_cast<FILE*>(nullptr), image));
}

}  // namespace
