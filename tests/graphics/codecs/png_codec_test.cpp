/*
 * Checks the PNG encoder and decoder against readers that share none of their code: libpng's own
 * reader, PIL, pngcheck, and chunk and filter walks done by hand with zlib. Synthetic pictures
 * (bands, noise, chart-like drawings) go through encode(), and the bytes are then tested for
 * layout, exact pixels, size and row filters. Pixels are 32-bit words with transparency, not
 * alpha, in the top byte, so 0x00 there is opaque and 0xff fully transparent. The decoder is fed
 * both this encoder's output and PNGs written raw through libpng, along with damaged or oversized
 * ones that it must refuse.
 */
#include "graphics/codecs/png_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

#include <zlib.h>

#include "graphics/codecs/codec_check.h"
#include "graphics/image_check.h"

namespace {

using imagecheck::PngChunks;
using imagecheck::RgbaImage;
using ulm::ImageSettings;

// The height is derived from the vector's size, so the size must be a multiple of width. A failed
// encode comes back as an empty string, which callers detect through chunks.valid or an emptiness
// check.
std::string encode(std::vector<uint32_t>& pixels, int32_t width, const ImageSettings& s) {
    ulm::PixelRows rows(pixels.data(), width, int32_t(pixels.size()) / width);
    ulm::ostrstream out;
    if (!ulm::encodePNG(rows, s, &out)) return std::string();
    return std::string(out.data(), size_t(out.length()));
}

// n colours spread over a w x h picture in bands, as chart pictures are.
std::vector<uint32_t> banded(int n, int w, int h) {
    std::vector<uint32_t> pixels;
    // The pixel's running index is scaled to a band number from 0 to n - 1, and the band times a
    // fixed step gives its colour. Band 0 is therefore black, which some tests rely on when they
    // name 0 as the transparent colour. With n up to 256 the product stays inside int: 255 *
    // 0x010203 * 37 is about 623 million.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(uint32_t(((x + y * w) * n / (w * h)) * 0x010203 * 37 % 0xffffff));
    return pixels;
}

// Red follows x, green follows y and blue is noise, so a picture of a few thousand pixels has far
// more than 256 colours and compresses poorly. The fixed seed gives the same picture on each run,
// and the top byte stays 0, meaning opaque.
std::vector<uint32_t> photo(int w, int h) {
    std::vector<uint32_t> pixels;
    std::mt19937 random(1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(uint32_t((x * 255 / w) << 16 | (y * 255 / h) << 8 | (random() & 0xff)));
    return pixels;
}

// The picture as libpng's own reader sees it, in canvas words: a pixel with
// alpha 0 is Transparent, otherwise transparency = 255 - alpha.
std::vector<uint32_t> decodeIndependently(const std::string& png) {
    RgbaImage im = imagecheck::readPngWithLibpng(png);
    EXPECT_TRUE(im.ok);
    std::vector<uint32_t> words;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            uint32_t p = im.at(x, y);
            uint32_t alpha = p >> 24;
            // The colour under alpha 0 is discarded, so a fully transparent pixel compares equal
            // to 0xff000000 whatever it held before. For the rest the colour is exact: alpha 0x7f
            // becomes transparency 0x80.
            words.push_back(alpha == 0 ? 0xff000000u : (p & 0xffffff) | (255 - alpha) << 24);
        }
    return words;
}

TEST(PngEncode, PaletteBitDepthFollowsColourCount) {
    struct Case { int colours, depth; };
    // The counts sit on both sides of each depth limit: 2 and 3, 4 and 5, 16 and 17. At width 37 a
    // 1-bit row fills 5 bytes with 3 bits left over, and a 4-bit row fills 19 bytes with 4 left
    // over.
    const Case cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 4}, {16, 4}, {17, 8}, {256, 8}};
    for (const Case& c : cases) {
        for (bool interlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.colours << " colours, interlace " << interlace);
            std::vector<uint32_t> pixels = banded(c.colours, 37, 23);  // odd sizes test row packing
            ImageSettings s;
            s.interlace = interlace;
            std::string png = encode(pixels, 37, s);
            PngChunks chunks = imagecheck::readPngChunks(png);
            ASSERT_TRUE(chunks.valid);
            EXPECT_EQ(chunks.colorType, PNG_COLOR_TYPE_PALETTE);
            EXPECT_EQ(chunks.bitDepth, c.depth);
            EXPECT_EQ(chunks.paletteEntries, c.colours);
            EXPECT_EQ(chunks.interlace, interlace ? 1 : 0);
            EXPECT_FALSE(chunks.hasTrns);
            EXPECT_EQ(decodeIndependently(png), pixels);
        }
    }
}

TEST(PngEncode, ChoosesLayoutFromSettings) {
    struct Case {
        const char* name;
        uint32_t transparentColor;
        bool hasTransparency;
        // As the cases below use it, 0 tries a palette, 1 forces one even if colours must be
        // merged, and 2 forbids it.
        int paletteMode;
        bool manyColours;
        int colorType;
        // A positive value is the exact tRNS length in bytes. -2 means the chunk must exist with a
        // single zero entry, its length left open.
        int trnsLength;  // -1 none
    };
    const Case cases[] = {
        {"opaque few colours", 0xff000000, false, 0, false, PNG_COLOR_TYPE_PALETTE, -1},
        {"transparent colour present", 0x00000000 | 0x3050a0, false, 0, false, PNG_COLOR_TYPE_PALETTE, -2},
        {"alpha requested", 0xffffffff, false, 0, false, PNG_COLOR_TYPE_RGB_ALPHA, -1},
        {"transparent background", 0xff000000, true, 0, false, PNG_COLOR_TYPE_RGB_ALPHA, -1},
        {"no palette", 0xff000000, false, 2, false, PNG_COLOR_TYPE_RGB, -1},
        {"no palette, colour key", 0x3050a0, false, 2, false, PNG_COLOR_TYPE_RGB, 6},
        {"many colours, try", 0xff000000, false, 0, true, PNG_COLOR_TYPE_RGB, -1},
        {"many colours, forced", 0xff000000, false, 1, true, PNG_COLOR_TYPE_PALETTE, -1},
        {"many colours, transparent colour", 0x3050a0, false, 0, true, PNG_COLOR_TYPE_PALETTE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> pixels = c.manyColours ? photo(64, 40) : banded(6, 64, 40);
        // Plants the colour that some cases name as transparent, so that it occurs in the picture
        // whichever generator made it.
        pixels[5] = 0x3050a0;
        // Shows what becomes of partial transparency: the RGBA layout must keep the 0x80, while
        // the palette and RGB layouts drop it and write 0x112233 as opaque.
        pixels[6] = 0x80112233;  // half transparent
        ImageSettings s;
        s.transparentColor = c.transparentColor;
        s.hasTransparency = c.hasTransparency;
        s.paletteMode = c.paletteMode;
        std::string png = encode(pixels, 64, s);
        PngChunks chunks = imagecheck::readPngChunks(png);
        ASSERT_TRUE(chunks.valid);
        EXPECT_EQ(chunks.colorType, c.colorType);
        if (c.colorType != PNG_COLOR_TYPE_PALETTE) {
            EXPECT_EQ(chunks.bitDepth, 8);
        }
        if (c.trnsLength == -1) {
            EXPECT_FALSE(chunks.hasTrns);
        }
        std::vector<uint32_t> got = decodeIndependently(png);
        ASSERT_EQ(got.size(), pixels.size());
        if (c.trnsLength == -2) {
            // Only the transparent colour's entry is 0.
            ASSERT_TRUE(chunks.hasTrns);
            EXPECT_EQ(std::count(chunks.trns.begin(), chunks.trns.end(), '\0'), 1);
        } else if (c.trnsLength > 0) {
            ASSERT_TRUE(chunks.hasTrns);
            // For RGB the key is three 16-bit samples, hence 6 bytes. For a palette the bytes
            // belong to entries from index 0 upwards, so a length of 1 means the transparent
            // colour was placed first and the other entries are implicitly opaque.
            EXPECT_EQ(int(chunks.trns.size()), c.trnsLength);
        }
        if (c.colorType == PNG_COLOR_TYPE_RGB_ALPHA) {
            EXPECT_EQ(got, pixels);  // alpha = 255 - transparency, exactly
        } else if (!c.manyColours || c.colorType == PNG_COLOR_TYPE_RGB) {
            for (size_t i = 0; i < pixels.size(); ++i) {
                uint32_t expected = pixels[i] & 0xffffff;
                // With a tRNS chunk the key colour reads back as transparent, and
                // decodeIndependently() reports that as 0xff000000 with the colour gone.
                if (chunks.hasTrns && expected == 0x3050a0) expected = 0xff000000u;
                ASSERT_EQ(got[i], expected) << i;
            }
        }
        // This also covers the merged palette: even there the transparent colour must keep an
        // entry of its own rather than be folded into a near neighbour.
        if (c.transparentColor == 0x3050a0) {
            EXPECT_EQ(got[5], 0xff000000u);
        }
    }
}

TEST(PngEncode, IndependentToolsAgree) {
    std::vector<uint32_t> pixels = banded(12, 50, 30);
    ImageSettings s;
    s.interlace = true;
    // Making the first band's colour transparent is what brings a tRNS chunk into the file, which
    // pngcheck's listing is searched for below.
    s.transparentColor = pixels[0];
    std::string png = encode(pixels, 50, s);
    std::string path = imagecheck::tempPath("check.png");
    imagecheck::writeFile(path, png);
    {
        std::string out;
        EXPECT_TRUE(imagecheck::runCommand("pngcheck -v " + path, out)) << out;
        EXPECT_NE(out.find("4-bit palette, interlaced"), std::string::npos) << out;
        EXPECT_NE(out.find("12 palette entries"), std::string::npos) << out;
        EXPECT_NE(out.find("chunk tRNS"), std::string::npos) << out;
        EXPECT_NE(out.find("No errors"), std::string::npos) << out;
    }
    {
        std::string out = imagecheck::pilDescribe(path, {{0, 0}, {49, 29}, {25, 15}});
        std::ostringstream expected;
        expected << "PNG P 50 30 0\n";
        // The three words match the coordinates given to PIL: (49, 29) is index 29 * 50 + 49 =
        // 1499, the last pixel, and (25, 15) is index 775.
        for (uint32_t p : {pixels[0], pixels[29 * 50 + 49], pixels[15 * 50 + 25]})
            expected << ((p >> 16) & 0xff) << " " << ((p >> 8) & 0xff) << " " << (p & 0xff) << "\n";
        EXPECT_EQ(out, expected.str());
    }
    unlink(path.c_str());
}

// A chart as it looks once drawn: plain background, grid, flat bars and an
// antialiased curve.
std::vector<uint32_t> chartLike(int w, int h) {
    std::vector<uint32_t> p(size_t(w) * h, 0xffffff);
    for (int y = 10; y < h - 10; ++y)
        for (int x = 20; x < w - 10; ++x) p[size_t(y) * w + x] = y % 25 == 0 ? 0xcccccc : 0xf4f4f4;
    for (int b = 0; b < 6; ++b)
        for (int y = 40 + b * 11; y < h - 10; ++y)
            for (int x = 30 + b * 35; x < 55 + b * 35; ++x) p[size_t(y) * w + x] = 0x4472c4 + uint32_t(b) * 0x102030;
    for (int x = 20; x < w - 10; ++x) {
        double yc = h / 2 + h / 3 * std::sin(x / 30.0);
        for (int y = int(yc) - 2; y <= int(yc) + 2; ++y) {
            // The level falls linearly from 255 on the curve to 0 at two rows away. At a distance
            // of 0.5 it is 255 - int(0.25 * 255) = 192, which gives many close reds that a picture
            // of flat areas would lack.
            int level = 255 - int(std::min(1.0, std::fabs(y - yc) / 2) * 255);
            p[size_t(y) * w + x] = uint32_t(level) << 16 | 0x20;
        }
    }
    return p;
}

// The filter byte of every row of a non-interlaced PNG, from its inflated
// image data.
std::vector<int> rowFilters(const std::string& png, size_t rowBytes) {
    std::string compressed;
    // Starts after the 8-byte signature. A chunk is 4 bytes of length, 4 of type, the data and 4
    // of CRC, so the step is 12 plus the data length.
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = imagecheck::be32(png, at);
        // The IDAT chunks together hold one zlib stream, so they have to be joined before
        // inflating; a single chunk need not inflate by itself.
        if (png.compare(at + 4, 4, "IDAT") == 0) compressed += png.substr(at + 8, length);
        at += 12 + length;
    }
    // The inflated size isn't known here, so the buffer is made generous. uncompress() then sets
    // size to the real length, and the loop below must stop there instead of at the end of the
    // buffer.
    std::string raw(rowBytes * 4096, '\0');
    uLongf size = uLongf(raw.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                         uLong(compressed.size())),
              Z_OK);
    std::vector<int> filters;
    for (size_t at = 0; at < size; at += rowBytes + 1) filters.push_back(uint8_t(raw[at]));
    return filters;
}

// The same pixels through libpng with every default.
std::string plainLibpng(const std::vector<uint32_t>& pixels, int w, bool alpha) {
    imagecheck::RawPng raw;
    raw.width = uint32_t(w);
    raw.height = uint32_t(pixels.size() / size_t(w));
    raw.bitDepth = 8;
    raw.colorType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    for (size_t y = 0; y < raw.height; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x) {
            uint32_t p = pixels[y * size_t(w) + size_t(x)];
            row += char(p >> 16);
            row += char(p >> 8);
            row += char(p);
            // The PNG stores alpha while the word stores transparency, so the value is inverted:
            // 0x40 becomes 0xbf.
            if (alpha) row += char(255 - (p >> 24));
        }
        raw.rows.push_back(row);
    }
    return imagecheck::writeRawPng(raw);
}

// True-colour pictures choose their row filters: a chart takes the Up filter
// on every row and comes out no larger than libpng's per-row choice; a
// photograph keeps that choice. Either way, interlaced or not, the file is
// valid and decodes to the same pixels.
TEST(PngEncode, RowFiltersSuitThePicture) {
    const int w = 240, h = 160;
    std::vector<uint32_t> photograph = photo(w, h);
    std::vector<uint32_t> translucentChart = chartLike(w, h);
    for (size_t i = 0; i < translucentChart.size(); i += 7) translucentChart[i] |= 0x40000000u;
    std::vector<uint32_t> translucentPhoto = photograph;
    // The remainder stays at 250 or less, so no pixel becomes fully transparent. A value of 255
    // would make the reader report 0xff000000 and the comparison with the original pixels would
    // fail.
    for (size_t i = 0; i < translucentPhoto.size(); i += 3) translucentPhoto[i] |= uint32_t(i % 251) << 24;
    enum Filters { kUpEverywhere, kAsLibpng, kUnchecked };
    struct Case {
        const char* name;
        std::vector<uint32_t> pixels;
        bool alpha, interlace;
        Filters filters;
    };
    const Case cases[] = {{"chart", chartLike(w, h), false, false, kUpEverywhere},
                          {"chart with alpha", translucentChart, true, false, kUpEverywhere},
                          {"photograph", photograph, false, false, kAsLibpng},
                          {"photograph with alpha", translucentPhoto, true, false, kAsLibpng},
                          {"interlaced chart", chartLike(w, h), false, true, kUnchecked},
                          {"interlaced photograph with alpha", translucentPhoto, true, true, kUnchecked}};
    ASSERT_TRUE(imagecheck::havePngcheck());
    const std::string path = imagecheck::tempPath("filters.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // encode() takes a non-const vector, so it gets a copy. Comparing that copy with the case
        // afterwards proves that the encoder left the caller's pixels alone.
        std::vector<uint32_t> pixels = c.pixels;
        ImageSettings s;
        s.paletteMode = 2;
        s.interlace = c.interlace;
        // This value asks for an alpha channel and is not a colour key.
        if (c.alpha) s.transparentColor = 0xffffffffu;
        std::string png = encode(pixels, w, s);
        ASSERT_FALSE(png.empty());
        EXPECT_EQ(pixels, c.pixels);
        EXPECT_EQ(imagecheck::readPngChunks(png).interlace, c.interlace ? 1 : 0);
        EXPECT_EQ(decodeIndependently(png), c.pixels);
        imagecheck::writeFile(path, png);
        std::string out;
        EXPECT_TRUE(imagecheck::runCommand("pngcheck -q " + path, out)) << out;
        // The interlaced cases stop here, as rowFilters() and the comparison with plainLibpng()
        // both assume plain rows.
        if (c.filters == kUnchecked) continue;

        const std::string plain = plainLibpng(c.pixels, w, c.alpha);
        std::vector<int> filters = rowFilters(png, size_t(w) * (c.alpha ? 4 : 3));
        ASSERT_EQ(filters.size(), size_t(h));
        if (c.filters == kUpEverywhere) {
            // 2 is the PNG number of the Up filter, which stores each byte as the difference from
            // the byte above it.
            EXPECT_EQ(filters, std::vector<int>(size_t(h), 2));
            EXPECT_LE(png.size(), plain.size());
        } else {
            // Byte equality is stricter than equal filters: the compression settings and the
            // chunks written must match libpng's defaults as well.
            EXPECT_EQ(png, plain);
        }
    }
    unlink(path.c_str());
}

// The same rows written again by libpng with its defaults: our file's
// chunks read by hand, its image data inflated by zlib and unfiltered here.
// Empty when the file holds a row filter other than None or Up.
std::string rewrittenByLibpng(const std::string& png) {
    imagecheck::PngChunks chunks = imagecheck::readPngChunks(png);
    imagecheck::RawPng raw;
    raw.width = chunks.width;
    raw.height = chunks.height;
    raw.bitDepth = chunks.bitDepth;
    raw.colorType = chunks.colorType;
    std::string compressed;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = imagecheck::be32(png, at);
        const std::string type = png.substr(at + 4, 4), data = png.substr(at + 8, length);
        if (type == "IDAT") compressed += data;
        if (type == "PLTE")
            for (size_t i = 0; i + 2 < data.size(); i += 3)
                raw.palette.push_back({png_byte(data[i]), png_byte(data[i + 1]), png_byte(data[i + 2])});
        if (type == "tRNS" && chunks.colorType == PNG_COLOR_TYPE_PALETTE) raw.trns = data;
        if (type == "tRNS" && chunks.colorType == PNG_COLOR_TYPE_RGB) {
            raw.trnsColor = true;
            // The key's samples are 16-bit big-endian, and at depth 8 the value is in the low
            // byte. The key 0xf4f4f4 is stored as 00 f4 00 f4 00 f4, so bytes 1, 3 and 5 are read.
            raw.key.red = png_uint_16(uint8_t(data[1]));
            raw.key.green = png_uint_16(uint8_t(data[3]));
            raw.key.blue = png_uint_16(uint8_t(data[5]));
        }
        at += 12 + length;
    }
    const int channels = chunks.colorType == PNG_COLOR_TYPE_RGB ? 3 : chunks.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 1;
    // Bits are rounded up to whole bytes because small depths pack several pixels in one. 203
    // pixels at 2 bits are 406 bits, which gives (406 + 7) / 8 = 51 bytes.
    const size_t rowBytes = (size_t(chunks.width) * channels * size_t(chunks.bitDepth) + 7) / 8;
    std::string inflated((rowBytes + 1) * chunks.height, '\0');
    uLongf size = uLongf(inflated.size());
    if (uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                   uLong(compressed.size())) != Z_OK ||
        size != inflated.size())
        return std::string();
    // The row above the first one counts as zeros, so an Up filter on row 0 leaves its bytes
    // unchanged.
    std::string above(rowBytes, '\0');
    for (uint32_t y = 0; y < chunks.height; ++y) {
        const size_t at = y * (rowBytes + 1);
        const int filter = uint8_t(inflated[at]);
        std::string row = inflated.substr(at + 1, rowBytes);
        // Up works on bytes, not pixels, so the same addition modulo 256 serves packed palette
        // rows and true colour alike.
        if (filter == 2)
            for (size_t i = 0; i < rowBytes; ++i) row[i] = char(uint8_t(row[i]) + uint8_t(above[i]));
        else if (filter != 0)
            return std::string();
        raw.rows.push_back(row);
        // The next row was filtered against the restored bytes, so the unfiltered row has to be
        // kept here, not the stored one.
        above = row;
    }
    return imagecheck::writeRawPng(raw);
}

// The layouts a chart is written in without interlace, each checked with
// three other readers (libpng, PIL, pngcheck) and against libpng's own
// encode of the same rows, which it must not exceed. Pictures have odd
// widths (packing of small depths) and runs of equal rows.
TEST(PngEncode, ChartLayoutsStayValidAndSmall) {
    ASSERT_TRUE(imagecheck::havePngcheck());
    ASSERT_TRUE(imagecheck::havePil());
    const int w = 203, h = 121;
    std::vector<uint32_t> translucent = chartLike(w, h);
    for (size_t i = 0; i < translucent.size(); i += 9) translucent[i] |= 0x60000000u;
    struct Case {
        const char* name;
        std::vector<uint32_t> pixels;
        int width;
        uint32_t transparentColor;
        int paletteMode;
        int colorType, bitDepth;
    };
    const Case cases[] = {
        {"2 colours", banded(2, w, h), w, 0xff000000u, 0, PNG_COLOR_TYPE_PALETTE, 1},
        {"3 colours", banded(3, w, h), w, 0xff000000u, 0, PNG_COLOR_TYPE_PALETTE, 2},
        {"11 colours, one transparent", banded(11, w, h), w, 0x000000u, 0, PNG_COLOR_TYPE_PALETTE, 4},
        {"chart, 8-bit palette", chartLike(w, h), w, 0xff000000u, 0, PNG_COLOR_TYPE_PALETTE, 8},
        {"chart, true colour", chartLike(w, h), w, 0xff000000u, 2, PNG_COLOR_TYPE_RGB, 8},
        {"chart, true colour with a key", chartLike(w, h), w, 0xf4f4f4u, 2, PNG_COLOR_TYPE_RGB, 8},
        {"chart with alpha", translucent, w, 0xffffffffu, 0, PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"one row", banded(5, w, 1), w, 0xff000000u, 0, PNG_COLOR_TYPE_PALETTE, 4},
        {"one column", banded(7, 1, h), 1, 0xff000000u, 2, PNG_COLOR_TYPE_RGB, 8},
    };
    const std::string path = imagecheck::tempPath("layouts.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = c.width;
        std::vector<uint32_t> pixels = c.pixels;
        ImageSettings s;
        s.transparentColor = c.transparentColor;
        s.paletteMode = c.paletteMode;
        const std::string png = encode(pixels, width, s);
        const imagecheck::PngChunks chunks = imagecheck::readPngChunks(png);
        ASSERT_TRUE(chunks.valid);
        EXPECT_EQ(chunks.colorType, c.colorType);
        EXPECT_EQ(chunks.bitDepth, c.bitDepth);

        // Expected pixels as PIL reports them: the colour key or alpha 0
        // makes a pixel transparent.
        std::vector<uint32_t> expected;
        for (uint32_t p : c.pixels) {
            // The masked colour is below 0x1000000, so transparentColor values such as 0xff000000
            // and 0xffffffff cannot match it; just a real key such as 0xf4f4f4 can.
            const bool keyed = s.hasTransparentColor() && (p & 0xffffff) == c.transparentColor;
            // There are three outcomes: a keyed pixel is 0, the alpha layout keeps its
            // translucency in PIL's form, and the remaining pixels are fully opaque.
            expected.push_back(keyed ? 0 : c.transparentColor == 0xffffffffu ? codeccheck::asPil(p) : (p | 0xff000000u));
        }
        imagecheck::writeFile(path, png);
        std::string out;
        EXPECT_TRUE(imagecheck::runCommand("pngcheck -q " + path, out)) << out;
        const codeccheck::PilImage pil = codeccheck::pilPixels(path);
        ASSERT_TRUE(pil.ok) << pil.error;
        EXPECT_EQ(pil.argb, expected);
        const imagecheck::RgbaImage viaLibpng = imagecheck::readPngWithLibpng(png);
        ASSERT_TRUE(viaLibpng.ok);
        for (int y = 0; y < viaLibpng.height; ++y)
            for (int x = 0; x < viaLibpng.width; ++x) {
                uint32_t p = viaLibpng.at(x, y);
                // libpng may still return a colour under alpha 0, so such pixels are folded to 0
                // to match the expected value for a keyed pixel.
                ASSERT_EQ(p >> 24 == 0 ? 0 : p, expected[size_t(y) * size_t(width) + size_t(x)]) << x << "," << y;
            }

        const std::string plain = rewrittenByLibpng(png);
        ASSERT_FALSE(plain.empty());
        // Holds for the small pictures too, the single row and the single column, where extra
        // chunks or a poor choice of settings would show at once.
        EXPECT_LE(png.size(), plain.size());
    }
    unlink(path.c_str());
}

// Encoders on several threads at once, each reusing what its thread kept
// from the picture before, write the bytes a lone encode writes.
TEST(PngEncode, ThreadsWriteTheSameBytes) {
    std::vector<std::vector<uint32_t>> pictures = {chartLike(300, 200), banded(9, 300, 200), chartLike(300, 200)};
    // Gives the second chart an alpha channel's worth of data, so the three pictures differ in
    // settings as well as content and a thread changes layout between rounds.
    for (size_t i = 0; i < pictures[2].size(); i += 3) pictures[2][i] |= 0x30000000u;
    std::vector<ImageSettings> settings(3);
    settings[1].paletteMode = 2;
    settings[2].transparentColor = 0xffffffffu;
    std::vector<std::string> alone;
    // The reference bytes are made on this thread before the others start, so no concurrent encode
    // can influence them.
    for (size_t i = 0; i < pictures.size(); ++i) alone.push_back(encode(pictures[i], 300, settings[i]));
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    // t is captured by value since the loop changes it. The other captures are references, which
    // is sound because the threads are joined before those objects go out of scope.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 6; ++round) {
                // Threads start on different pictures and move on by one each round. Thread 1
                // encodes 1, 2, 0, 1, 2, 0, so state left from one picture is met by a different
                // one, and each picture comes up twice per thread.
                const size_t i = size_t(t + round) % pictures.size();
                std::vector<uint32_t> pixels = pictures[i];
                // A thread writes to its own element alone, so the counters need no lock, and the
                // result is asserted after the join.
                if (encode(pixels, 300, settings[i]) != alone[i]) ++mismatches[size_t(t)];
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
    for (const std::string& png : alone) EXPECT_TRUE(imagecheck::readPngChunks(png).valid);
}

TEST(PngEncode, RgbaForSvgLeavesTheCallersPixels) {
    std::vector<int32_t> pixels = {0x00ff0000, int32_t(0x8000ff00), int32_t(0xff0000ff), 0x00123456};
    std::vector<int32_t> before = pixels;
    ulm::ostrstream out;
    ASSERT_TRUE(ulm::encodeRgbaPNG(&out, pixels.data(), 2, 2));
    EXPECT_EQ(pixels, before);
    std::string png(out.data(), size_t(out.length()));
    EXPECT_EQ(imagecheck::readPngChunks(png).colorType, PNG_COLOR_TYPE_RGB_ALPHA);
    // The third pixel was transparent blue, 0xff0000ff. Its colour is lost in
    // decodeIndependently(), so the expected word has no blue, while the half-transparent green
    // keeps 0x80.
    std::vector<uint32_t> expected = {0x00ff0000, 0x8000ff00, 0xff000000, 0x00123456};
    EXPECT_EQ(decodeIndependently(png), expected);
}

TEST(PngEncode, RefusedBytesFailTheEncode) {
    std::vector<uint32_t> pixels = photo(200, 100);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        ImageSettings s;
        s.paletteMode = mode;
        ulm::PixelRows rows(pixels.data(), 200, 100);
        // The budgets make the stream give out at different stages: at once, just past the 8-byte
        // signature, and later in the file. Each must be smaller than the encoded picture in all
        // three modes, which the noise in photo() ensures.
        for (int64_t budget : {0, 10, 200, 5000}) {
            imagecheck::RefusingStream stream(budget);
            EXPECT_FALSE(ulm::encodePNG(rows, s, &stream)) << budget;
        }
        // 16 MiB is far above the 60000 bytes of raw colour, so the same rows must encode now,
        // showing that the earlier failures left them usable.
        imagecheck::RefusingStream plenty(1 << 24);
        EXPECT_TRUE(ulm::encodePNG(rows, s, &plenty));
    }
}

// ---- decoding ----------------------------------------------------------------

TEST(PngDecode, ReadsWhatWeWrite) {
    std::vector<uint32_t> pixels = photo(31, 17);
    pixels[3] = 0x40abcdef;
    pixels[4] = 0xff000000;
    for (int mode : {0, 1, 2}) {
        for (bool interlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " interlace " << interlace);
            ImageSettings s;
            s.paletteMode = mode;
            s.interlace = interlace;
            // Asking for alpha makes the round trip exact in all three modes. Without it, mode 1
            // would have to merge the colours of photo() and the partly transparent pixel 3 would
            // lose its 0x40.
            s.transparentColor = 0xffffffff;
            std::string png = encode(pixels, 31, s);
            ulm::DecodedImage image;
            ASSERT_TRUE(ulm::decodePNG(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image));
            EXPECT_EQ(image.width, 31);
            EXPECT_EQ(image.height, 17);
            EXPECT_EQ(image.pixels, pixels);
        }
    }
}

// The expected words are worked out by hand, so an error shared by this encoder and decoder cannot
// hide. Row strings carry an explicit length because many contain zero bytes, which would
// otherwise end them early.
TEST(PngDecode, ExpandsEveryLayoutToWords) {
    using imagecheck::RawPng;
    struct Case { const char* name; RawPng png; std::vector<uint32_t> words; };
    std::vector<Case> cases;
    {
        RawPng p;
        p.width = 3;
        p.colorType = PNG_COLOR_TYPE_GRAY;
        p.rows = {std::string("\x00\x80\xff", 3)};
        cases.push_back({"grey 8-bit", p, {0x000000, 0x808080, 0xffffff}});
    }
    {
        RawPng p;
        p.width = 3;
        p.bitDepth = 2;
        p.colorType = PNG_COLOR_TYPE_GRAY;
        // Two-bit grey is stretched to the full range by multiplying by 85, so 1 becomes 0x55 and
        // 2 becomes 0xaa. The fourth value in the byte must not appear as a pixel.
        p.rows = {std::string("\x1b", 1)};  // 00 01 10 (11 padding)
        cases.push_back({"grey 2-bit", p, {0x000000, 0x555555, 0xaaaaaa}});
    }
    {
        RawPng p;
        p.width = 2;
        p.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
        p.rows = {std::string("\x40\xff\x40\x00", 4)};
        cases.push_back({"grey with alpha", p, {0x404040, 0xff000000}});
    }
    {
        RawPng p;
        p.width = 2;
        p.bitDepth = 16;
        p.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
        // Sixteen-bit samples are reduced to their high byte: 0x1200 gives 0x12, and alpha 0x8000
        // gives 0x80, hence transparency 255 - 128 = 0x7f.
        p.rows = {std::string("\x12\x00\x34\x00\x56\x00\xff\xff" "\x12\x00\x34\x00\x56\x00\x80\x00", 16)};
        cases.push_back({"16-bit RGBA", p, {0x123456, 0x7f123456}});
    }
    {
        RawPng p;
        p.width = 4;
        p.bitDepth = 4;
        p.colorType = PNG_COLOR_TYPE_PALETTE;
        p.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        p.trns = std::string("\xff\x00\x40", 3);
        // The indexes are 0, 1, 2, 2. Entry 1 has alpha 0 and turns into 0xff000000 without its
        // green; entry 2 has alpha 0x40 and so transparency 0xbf.
        p.rows = {std::string("\x01\x22", 2)};
        cases.push_back({"palette with tRNS", p, {0xff0000, 0xff000000, 0xbf0000ff, 0xbf0000ff}});
    }
    {
        RawPng p;
        p.width = 2;
        p.colorType = PNG_COLOR_TYPE_RGB;
        p.trnsColor = true;
        p.key.red = 1;
        p.key.green = 2;
        p.key.blue = 3;
        // The second pixel differs from the key by one step of blue and must stay opaque, so the
        // match has to be exact.
        p.rows = {std::string("\x01\x02\x03\x01\x02\x04", 6)};
        cases.push_back({"RGB with colour key", p, {0xff000000, 0x010204}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = imagecheck::writeRawPng(c.png);
        ASSERT_FALSE(bytes.empty());
        ulm::DecodedImage image;
        ASSERT_TRUE(ulm::decodePNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image));
        EXPECT_EQ(image.pixels, c.words);
    }
}

TEST(PngDecode, RefusesBadInputAndLeavesTheImage) {
    std::vector<uint32_t> pixels = photo(40, 30);
    std::string good = encode(pixels, 40, ImageSettings());
    imagecheck::RawPng wide;
    wide.width = 70000;
    wide.height = 1;
    wide.colorType = PNG_COLOR_TYPE_GRAY;
    wide.bitDepth = 1;
    wide.rows = {std::string(70000 / 8 + 1, '\0')};
    std::string tooWide = imagecheck::writeRawPng(wide);
    std::string huge = good;  // IHDR claims 60000 x 60000: more pixels than allowed
    // Bytes 16 to 19 hold the width and 20 to 23 the height, both big-endian; 0xea60 is 60000.
    huge[16] = huge[20] = 0;
    huge[17] = huge[21] = 0;
    huge[18] = huge[22] = char(0xea);
    huge[19] = huge[23] = 0x60;
    // The IHDR checksum covers the 4 type bytes and 13 data bytes from offset 12, and is stored at
    // 29. It is recomputed so that the file is refused for its size and not for a bad CRC.
    uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17));
    for (int i = 0; i < 4; ++i) huge[size_t(29 + i)] = char(crc >> (24 - 8 * i));

    struct Case { const char* name; std::string bytes; ulm::DecodeLimits limits; };
    ulm::DecodeLimits small;
    // One pixel fewer than the 1200 of the good file, as maxSide below is one less than its width,
    // so both limits are tested right at the edge.
    small.maxPixels = 40 * 30 - 1;
    ulm::DecodeLimits narrow;
    narrow.maxSide = 39;
    const Case cases[] = {
        {"empty", "", {}},
        {"not a PNG", "GIF89a and some more bytes", {}},
        {"signature only", good.substr(0, 8), {}},
        {"ends in the header", good.substr(0, 20), {}},
        {"ends in the data", good.substr(0, good.size() / 2), {}},
        {"no end chunk", good.substr(0, good.size() - 12), {}},
        {"bad CRC", [&] { std::string b = good; b[29] ^= 1; return b; }(), {}},
        {"too many pixels for the limit", good, small},
        {"too wide for the limit", good, narrow},
        {"wider than the default limit", tooWide, {}},
        {"huge header", huge, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ulm::DecodedImage image;
        image.width = 1;
        image.height = 1;
        // Recognisable contents are put in first. A refused decode must leave them as they were,
        // even when it fails halfway through the image data.
        image.pixels = {0x00abcdef};
        EXPECT_FALSE(ulm::decodePNG(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), image, c.limits));
        EXPECT_EQ(image.width, 1);
        EXPECT_EQ(image.pixels, std::vector<uint32_t>{0x00abcdef});
    }
}

TEST(PngDecode, ReadsFromAFile) {
    std::vector<uint32_t> pixels = banded(5, 9, 4);
    std::string png = encode(pixels, 9, ImageSettings());
    std::string path = imagecheck::tempPath("read.png");
    imagecheck::writeFile(path, png);
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ulm::DecodedImage image;
    EXPECT_TRUE(ulm::decodePNG(f, image));
    fclose(f);
    unlink(path.c_str());
    EXPECT_EQ(image.pixels, pixels);
    // A null FILE must be refused with false, not a crash. The cast picks the FILE overload.
    EXPECT_FALSE(ulm::decodePNG(static_cast<FILE*>(nullptr), image));
}

}  // namespace
