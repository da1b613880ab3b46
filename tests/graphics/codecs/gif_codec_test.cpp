/*
 * Checks the GIF writer byte by byte and against other decoders, and the GIF reader against files
 * built by hand, damaged files and files from PIL. In the writer tests pixels go through encode(),
 * and small helpers then walk the file's blocks to find the fields to check. In the reader tests a
 * GifSpec is changed case by case and buildGif() turns it into bytes for decode(). Both sides use
 * pixel words in which 0xff000000 stands for a transparent pixel. The tests that call PIL or
 * giftopnm need those programs installed, and fail without them.
 */
#include "graphics/codecs/gif_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "graphics/codecs/codec_check.h"

namespace {

using Words = std::vector<uint32_t>;

// The rows refer to the vector's own storage, so words must hold at least w * h pixels. The result
// is copied out because the stream and its buffer end with this function.
std::string encode(Words& words, int w, int h, ulm::ImageSettings settings = {}) {
    ulm::PixelRows rows(words.data(), w, h);
    ulm::ostrstream out;
    EXPECT_TRUE(ulm::encodeGIF(rows, settings, &out));
    return std::string(out.data(), size_t(out.length()));
}

// The image is filled in by reference, and the result says whether the file was accepted. Without
// limits given, the decoder's defaults apply.
bool decode(const std::string& gif, ulm::DecodedImage& image, ulm::DecodeLimits limits = {}) {
    return ulm::decodeGIF(reinterpret_cast<const uint8_t*>(gif.data()), gif.size(), image, limits);
}

// Without the cast, bytes from 0x80 up would be negative where char is signed, and the shifts and
// comparisons below would go wrong.
uint8_t byteAt(const std::string& s, size_t i) { return uint8_t(s[i]); }

// Offset of the byte after the global colour table.
size_t afterGlobalTable(const std::string& gif) { return 13 + 3 * (size_t(2) << (byteAt(gif, 10) & 7)); }

// The image descriptor's offset, past an optional control extension.
size_t imageDescriptor(const std::string& gif) {
    // With a table of 2 entries this is 13 + 3 * 2 = 19. A control extension is 8 bytes long: two
    // of introduction, a length, four of data and a closing zero. Other kinds of extension aren't
    // stepped over.
    size_t at = afterGlobalTable(gif);
    if (byteAt(gif, at) == 0x21) at += 8;
    return at;
}

// The data sub-block lengths after the minimum code size byte.
std::vector<int> subBlockLengths(const std::string& gif) {
    std::vector<int> lengths;
    // The descriptor takes 10 bytes and the minimum code size one more. From there each length
    // byte leads to the next, until a zero length ends the data or the file runs out.
    size_t at = imageDescriptor(gif) + 11;
    while (at < gif.size() && byteAt(gif, at) != 0) {
        lengths.push_back(byteAt(gif, at));
        at += 1 + byteAt(gif, at);
    }
    return lengths;
}

// A chart-like picture: background, grid, bars and an antialiased curve.
Words chartPicture(int w, int h) {
    // The background is 0xf8f8f0, which the test with a transparent background relies on.
    Words p(size_t(w) * h, 0xf8f8f0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& c = p[size_t(y) * w + x];
            if (x % 50 == 0 || y % 40 == 0) c = 0xc0c0c0;
            // Each bar adds 0x20 to red and green per step. Three steps add 0x60, giving 0x93 and
            // 0xc6 at most, so nothing carries into the neighbouring channel.
            if (x % 60 > 10 && x % 60 < 40 && y > h - (x * 7 % h) / 2) c = 0x3366cc + uint32_t((x / 60) % 4) * 0x202000;
            double cy = h / 2.0 + h / 3.0 * std::sin(x / 37.0);
            double d = std::abs(y - cy);
            if (d < 2.5) {
                // The cast cuts the strength down to one of five steps: 0, 63, 127, 191 or 255. At
                // a distance of 1 from the curve, 4 * 1.5 / 2.5 = 2.4 becomes 2 and a is 127.
                uint32_t a = uint32_t(4 * (2.5 - d) / 2.5) * 255 / 4;  // few steps: the picture keeps under 256 colours
                uint32_t bg = c;
                // Blends one channel in place and shifts it back. The weights a and 255 - a add up
                // to 255, so the result stays within the byte.
                auto mix = [&](int shift) {
                    uint32_t fg = (0xcc2200u >> shift) & 0xff, b = (bg >> shift) & 0xff;
                    return ((fg * a + b * (255 - a)) / 255) << shift;
                };
                c = mix(16) | mix(8) | mix(0);
            }
        }
    return p;
}

// ---- writer -------------------------------------------------------------

TEST(GifWriter, HeaderFollowsColoursAndTransparency) {
    struct Case {
        const char* name;
        Words colours;
        uint32_t transparent;
        const char* version;
        int tableEntries, minCodeSize, transparentIndex;
    };
    // The table grows in powers of two, so five colours take 8 entries, while the code size
    // doesn't go below 2 even for one colour. Naming a transparent colour is what raises the
    // version to GIF89a. White then has index 0, although it isn't the first pixel.
    const Case cases[] = {
        {"one colour", {0x102030}, 0xff000000u, "GIF87a", 2, 2, -1},
        {"two colours", {0x102030, 0xffffff}, 0xff000000u, "GIF87a", 2, 2, -1},
        {"three colours", {0x102030, 0xffffff, 0x00ff00}, 0xff000000u, "GIF87a", 4, 2, -1},
        {"five colours", {1, 2, 3, 4, 5}, 0xff000000u, "GIF87a", 8, 3, -1},
        {"transparent white", {0x102030, 0xffffff}, 0xffffff, "GIF89a", 2, 2, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Words words;
        // Goes round the colours, so that all of them occur among the 12 pixels and count towards
        // the palette.
        for (int i = 0; i < 12; ++i) words.push_back(k.colours[size_t(i) % k.colours.size()]);
        ulm::ImageSettings settings;
        settings.transparentColor = k.transparent;
        std::string gif = encode(words, 4, 3, settings);
        EXPECT_EQ(gif.substr(0, 6), k.version);
        // Width and height are stored low byte first.
        EXPECT_EQ(byteAt(gif, 6) | byteAt(gif, 7) << 8, 4);
        EXPECT_EQ(byteAt(gif, 8) | byteAt(gif, 9) << 8, 3);
        // The low three bits n stand for a table of 2 << n entries, so 0 means 2 and 2 means 8.
        EXPECT_EQ(2 << (byteAt(gif, 10) & 7), k.tableEntries);
        EXPECT_EQ(byteAt(gif, 10) & 0x80, 0x80);
        size_t at = afterGlobalTable(gif);
        if (k.transparentIndex >= 0) {
            // The flag byte 01 switches transparency on, the two zeros are the delay, and the next
            // byte is the transparent index.
            EXPECT_EQ(gif.substr(at, 6), std::string("\x21\xf9\x04\x01\x00\x00", 6));
            EXPECT_EQ(byteAt(gif, at + 6), k.transparentIndex);
        } else {
            // Without transparency the image descriptor follows the colour table directly, with no
            // extension between them.
            EXPECT_EQ(byteAt(gif, at), 0x2c);
        }
        EXPECT_EQ(byteAt(gif, imageDescriptor(gif) + 10), k.minCodeSize);
        EXPECT_EQ(byteAt(gif, gif.size() - 1), 0x3b);
        if (k.colours.size() == 3) {
            // The first three entries take 9 bytes after the 13-byte header, so this is the unused
            // fourth one.
            EXPECT_EQ(gif.substr(13 + 9, 3), std::string(3, '\0'));  // fourth entry black
        }
    }
}

TEST(GifWriter, OnePixelIsClearPixelEndInOneSubBlock) {
    Words one = {0x123456};
    // Codes are packed from the low bit up: 4 + (0 << 3) + (5 << 6) = 0x144, stored as 44 01. The
    // bytes around them are the code size 2, the block length 2, the closing zero block and the
    // trailer.
    std::string gif = encode(one, 1, 1);
    // Codes 4, 0, 5 at 3 bits each: 0b101'000'100.
    EXPECT_EQ(gif.substr(imageDescriptor(gif) + 10), std::string("\x02\x02\x44\x01\x00\x3b", 6));
}

TEST(GifWriter, DataGoesInSubBlocksOf254Bytes) {
    std::mt19937 random(7);
    // At most 200 different greys, in random order so that LZW finds few repeats and the data
    // fills several sub-blocks. The fixed seed makes each run the same.
    Words noise(200 * 100);
    for (uint32_t& w : noise) w = (random() % 200) * 0x010101u;
    std::vector<int> lengths = subBlockLengths(encode(noise, 200, 100));
    ASSERT_GT(lengths.size(), 2u);
    // The last block holds whatever is left over, so it is tested apart from the full ones.
    for (size_t i = 0; i + 1 < lengths.size(); ++i) ASSERT_EQ(lengths[i], 254) << i;
    EXPECT_LT(lengths.back(), 254);
}

TEST(GifWriter, InterlacesOnlyPicturesTallerThanEightRows) {
    ASSERT_TRUE(imagecheck::havePil()) << "PIL not installed";
    for (int height : {8, 9}) {
        SCOPED_TRACE(height);
        // Each row has its own red value, 0x1c times y, up to 0xe0 for row 8. One pixel is then
        // enough to tell which row it came from.
        Words rows;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 3; ++x) rows.push_back(uint32_t(y) * 0x1c0000u + 0x0000ff);
        ulm::ImageSettings settings;
        settings.interlace = true;
        std::string gif = encode(rows, 3, height, settings);
        // The packed byte comes last in the 10-byte descriptor, and its bit 0x40 marks an
        // interlaced picture.
        const size_t packed = imageDescriptor(gif) + 9;
        EXPECT_EQ(byteAt(gif, packed), height > 8 ? 0x40 : 0x00);

        std::string path = imagecheck::tempPath("interlace.gif");
        imagecheck::writeFile(path, gif);
        codeccheck::PilImage pil = codeccheck::pilPixels(path);
        ASSERT_TRUE(pil.ok) << pil.error;
        for (size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(pil.argb[i], codeccheck::asPil(rows[i])) << i;

        // Read as if not interlaced, the rows show the order they were stored in.
        gif[packed] = 0;
        imagecheck::writeFile(path, gif);
        pil = codeccheck::pilPixels(path);
        ASSERT_TRUE(pil.ok) << pil.error;
        // Nine rows are stored in four passes: 0 and 8, then 4, then 2 and 6, then the odd rows.
        // Eight rows aren't interlaced, so for them the order isn't used.
        const int order[9] = {0, 8, 4, 2, 6, 1, 3, 5, 7};
        for (int r = 0; r < height; ++r)
            EXPECT_EQ(pil.argb[size_t(r) * 3], codeccheck::asPil(rows[size_t(height > 8 ? order[r] : r) * 3])) << r;
        unlink(path.c_str());
    }
}

TEST(GifWriter, OtherDecodersSeeTheSamePixels) {
    ASSERT_TRUE(imagecheck::havePil()) << "PIL not installed";
    struct Case { const char* name; int w, h; bool interlace; uint32_t transparent; int dither; };
    const Case cases[] = {
        {"chart, exact palette", 300, 200, false, 0xff000000u, 0},
        {"chart, interlaced, transparent background", 300, 200, true, 0xf8f8f0, 0},
        {"noise, octree", 97, 61, false, 0xff000000u, 0},
        {"noise, web palette diffused", 97, 61, true, 0xff000000u, 2},
    };
    std::mt19937 random(11);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Words words = chartPicture(k.w, k.h);
        // The first letter of the case name decides the contents: n replaces the chart by noise,
        // and c below asks for exact colours. A new case must be named accordingly.
        if (k.name[0] == 'n')
            for (uint32_t& w : words) w = random() & 0xffffff;  // far more than 256 colours
        ulm::ImageSettings settings;
        settings.interlace = k.interlace;
        settings.transparentColor = k.transparent;
        settings.ditherMethod = k.dither;
        std::string gif = encode(words, k.w, k.h, settings);
        ulm::DecodedImage ours;
        ASSERT_TRUE(decode(gif, ours));
        ASSERT_EQ(ours.width, k.w);
        ASSERT_EQ(ours.height, k.h);

        std::string path = imagecheck::tempPath("pil.gif");
        imagecheck::writeFile(path, gif);
        codeccheck::PilImage pil = codeccheck::pilPixels(path);
        // Removed before the assertions, since a failing ASSERT leaves the test at once and the
        // file would stay behind.
        unlink(path.c_str());
        ASSERT_TRUE(pil.ok) << pil.error;
        ASSERT_EQ(pil.argb.size(), ours.pixels.size());
        for (size_t i = 0; i < ours.pixels.size(); ++i) {
            // Holds for noise too: its colours are changed by the palette, but both decoders must
            // read the same ones from the file.
            ASSERT_EQ(pil.argb[i], codeccheck::asPil(ours.pixels[i])) << i;
            // A picture of at most 256 colours comes back exactly.
            if (k.name[0] == 'c') {
                // When transparent is 0xff000000 the comparison can't match, because the masked
                // pixel has no top byte, so no pixel is expected to be transparent.
                uint32_t expected = (words[i] & 0xffffff) == k.transparent ? 0xff000000u : words[i] & 0xffffff;
                ASSERT_EQ(ours.pixels[i], expected) << i;
            }
        }
        std::string ppm;
        ASSERT_TRUE(codeccheck::runFilter("giftopnm", gif, ppm));
        codeccheck::Pnm pnm = codeccheck::parsePnm(ppm);
        ASSERT_TRUE(pnm.ok);
        for (size_t i = 0; i < ours.pixels.size(); ++i) {
            // The output of giftopnm has no transparency and shows some colour for transparent
            // pixels, so these are passed over.
            if (ours.pixels[i] != 0xff000000u) {
                ASSERT_EQ(pnm.rgb[i], ours.pixels[i]) << i;
            }
        }
    }
}

// ---- reader -------------------------------------------------------------

// GIFs built by hand: every pixel a literal code, with a clear code before
// the code width would grow, so the data is plain to read and any layout
// can be made.
struct GifSpec {
    // The defaults make a valid 2 x 2 picture with one pixel of each colour. A case then changes
    // just the fields it is about.
    std::string version = "89a";
    int width = 2, height = 2;
    Words globalMap = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
    // Left empty, no local table is written and the global one applies. The same emptiness in
    // globalMap leaves that table out.
    Words localMap;
    bool interlaced = false;
    // An index into the colour table. With -1 no control extension is written.
    int transparent = -1;
    int minCodeSize = 2;
    std::vector<int> values = {0, 1, 2, 3};
    std::string beforeImage;  // bytes between the header and the image
    // Off, the codes simply stop after the last pixel value.
    bool endCode = true;
    // Off, both the closing zero-length block and the trailer are left out, as in a file cut
    // short.
    bool terminated = true;
};

// Writes red, green and blue for each entry, without filling up to a power of two. A map of 3
// entries would be announced as 4 and shift all that follows, so the maps need 2, 4, 8 and so on
// entries.
std::string colourTable(const Words& map) {
    std::string t;
    for (uint32_t c : map) t += {char(c >> 16), char(c >> 8), char(c)};
    return t;
}

// Finds the smallest n for which 2 << n entries are enough: 2 entries give 0, 4 give 1 and 5 give
// 2.
int tableBits(size_t entries) {
    int bits = 0;
    while ((size_t(2) << bits) < entries) ++bits;
    return bits;
}

// Writes each pixel value as a code of its own. With the default spec the codes are 4, 0, 1, 4, 2,
// 3, 5 at 3 bits each, which makes 21 bits and the bytes 44 a8 15.
std::string literalCodes(const GifSpec& s) {
    const int width = s.minCodeSize + 1, clear = 1 << s.minCodeSize;
    // The first free table entry is clear + 2, and the width grows when the entries reach 2 *
    // clear. With code size 2 that leaves entries 6 and 7, and clearing after two values keeps the
    // decoder at 3 bits.
    const size_t perClear = size_t(clear) - 2 > 0 ? size_t(clear) - 2 : 1;
    std::string bytes;
    uint32_t acc = 0;
    int bits = 0;
    // Adds a code above the bits still waiting, then sends off whole bytes from the low end. Fewer
    // than 8 bits stay behind after each call.
    auto put = [&](int code) {
        acc |= uint32_t(code) << bits;
        for (bits += width; bits >= 8; bits -= 8, acc >>= 8) bytes += char(acc & 0xff);
    };
    for (size_t i = 0; i < s.values.size(); ++i) {
        if (i % perClear == 0) put(clear);
        put(s.values[i]);
    }
    if (s.endCode) put(clear + 1);
    // The bits left over go into a final byte, with zeros above them.
    if (bits > 0) bytes += char(acc & 0xff);
    return bytes;
}

std::string buildGif(const GifSpec& s) {
    std::string g = "GIF" + s.version;
    g += {char(s.width), char(s.width >> 8), char(s.height), char(s.height >> 8)};
    // Bit 0x80 says that a table follows. Four entries give 0x81, and an empty map gives 0.
    g += s.globalMap.empty() ? '\0' : char(0x80 | tableBits(s.globalMap.size()));
    g += std::string(2, '\0');
    g += colourTable(s.globalMap);
    if (s.transparent >= 0) g += std::string("\x21\xf9\x04\x01\x00\x00", 6) + char(s.transparent) + '\0';
    g += s.beforeImage;
    // The image starts at the top left corner and has the size of the whole screen, so no part is
    // left uncovered.
    g += {',', 0, 0, 0, 0, char(s.width), char(s.width >> 8), char(s.height), char(s.height >> 8)};
    char packed = char((s.interlaced ? 0x40 : 0) | (s.localMap.empty() ? 0 : 0x80 | tableBits(s.localMap.size())));
    g += packed;
    g += colourTable(s.localMap);
    g += char(s.minCodeSize);
    std::string data = literalCodes(s);
    // 255 is the largest length a single byte can state, so the reader also meets fuller blocks
    // than the writer's 254.
    for (size_t at = 0; at < data.size(); at += 255) {
        std::string part = data.substr(at, 255);
        g += char(part.size()) + part;
    }
    if (s.terminated) g += std::string("\0;", 2);
    return g;
}

TEST(GifReader, ReadsEveryLayout) {
    const uint32_t T = 0xff000000u;
    struct Case {
        const char* name;
        void (*change)(GifSpec&);
        Words expected;  // empty: refused
    };
    // Some neighbouring cases mark a boundary. An end code that comes early leaves the remaining
    // pixels transparent, but data that stops without one is refused. Code size 11 uses codes of
    // 12 bits, the most that GIF allows, so 12 is refused.
    const Case cases[] = {
        {"89a, global map", [](GifSpec&) {}, {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
        {"87a", [](GifSpec& s) { s.version = "87a"; }, {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
        {"88a is refused", [](GifSpec& s) { s.version = "88a"; }, {}},
        {"local map wins", [](GifSpec& s) { s.localMap = {1, 2, 3, 4}; }, {1, 2, 3, 4}},
        {"transparent entry", [](GifSpec& s) { s.transparent = 2; }, {0xff0000, 0x00ff00, T, 0xffffff}},
        {"stray bytes between blocks", [](GifSpec& s) { s.beforeImage = std::string("\0\x07x", 3); },
         {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
        {"other extensions skipped", [](GifSpec& s) { s.beforeImage = std::string("!\xfe\x03" "abc\x02xy\0", 10); },
         {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
        {"indexes past the map read as entry 0",
         [](GifSpec& s) { s.globalMap = {0x111111, 0x222222}; s.minCodeSize = 3; s.values = {1, 5, 7, 0}; },
         {0x222222, 0x111111, 0x111111, 0x111111}},
        {"no colour map", [](GifSpec& s) { s.globalMap.clear(); }, {}},
        {"code size 12 refused", [](GifSpec& s) { s.minCodeSize = 12; s.values = {1, 2, 3, 0}; }, {}},
        {"code size 11", [](GifSpec& s) { s.minCodeSize = 11; }, {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
        {"end code early", [](GifSpec& s) { s.values = {3, 3}; }, {0xffffff, 0xffffff, T, T}},
        {"data cut short",
         [](GifSpec& s) { s.width = s.height = 4; s.values = {3, 3}; s.endCode = false; s.terminated = false; }, {}},
        {"no image", [](GifSpec& s) { s.beforeImage.assign(1, ';'); }, {}},
        {"zero width", [](GifSpec& s) { s.width = 0; }, {}},
        {"interlaced, 2 rows", [](GifSpec& s) { s.width = 1; s.interlaced = true; s.values = {0, 1}; }, {0xff0000, 0x00ff00}},
        {"interlaced, 5 rows",
         [](GifSpec& s) { s.width = 1; s.height = 5; s.interlaced = true; s.values = {0, 1, 2, 3, 0}; },
         {0xff0000, 0xffffff, 0x0000ff, 0xff0000, 0x00ff00}},  // stored as rows 0, 4, 2, 1, 3
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts from the defaults each time, so changes don't carry over from one case to the
        // next.
        GifSpec spec;
        k.change(spec);
        ulm::DecodedImage image;
        const bool ok = decode(buildGif(spec), image);
        ASSERT_EQ(ok, !k.expected.empty());
        if (ok) {
            EXPECT_EQ(image.pixels, k.expected);
        }
    }
}

TEST(GifReader, RefusesSizesPastTheLimits) {
    GifSpec spec;
    spec.width = 300;
    spec.height = 200;
    spec.values.assign(300 * 200, 1);
    const std::string gif = buildGif(spec);
    ulm::DecodeLimits limits;
    ulm::DecodedImage image;
    // The picture is read with the default limits first, so the refusals below are down to the
    // limits and not to the file.
    EXPECT_TRUE(decode(gif, image, limits));
    // Below the width of 300, though the height of 200 would still fit: one side too long is
    // enough.
    limits.maxSide = 250;
    EXPECT_FALSE(decode(gif, image, limits));
    // The side limit is raised out of the way, so that the pixel limit of 59999, one less than the
    // picture has, decides alone.
    limits.maxSide = 1000;
    limits.maxPixels = 300 * 200 - 1;
    EXPECT_FALSE(decode(gif, image, limits));
}

TEST(GifReader, SurvivesDamagedFiles) {
    // Cut and flipped versions of a real LZW stream: each either decodes to
    // the full size or is refused, never reads or writes outside a table.
    Words words = chartPicture(120, 80);
    std::string gif = encode(words, 120, 80);
    // The fixed seed repeats the same 400 damaged files in each run, so a failure can be
    // reproduced.
    std::mt19937 random(3);
    for (int round = 0; round < 400; ++round) {
        std::string damaged = gif;
        // Odd rounds cut the file to a random length, possibly to nothing. The loop below tests
        // for an empty string because the remainder by size 0 is undefined.
        if (round % 2) damaged.resize(random() % gif.size());
        // One to four flips of a single bit, which may hit the header as well as the LZW data.
        for (int flips = 0; flips < 1 + round % 4 && !damaged.empty(); ++flips)
            damaged[random() % damaged.size()] ^= char(1 << (random() % 8));
        ulm::DecodedImage image;
        if (decode(damaged, image)) {
            // Compared with the size the image itself reports, since a flipped bit in the header
            // may have changed width or height.
            ASSERT_EQ(image.pixels.size(), size_t(image.width) * image.height);
        }
    }
}

TEST(GifReader, ReadsWhatPilWrites) {
    ASSERT_TRUE(imagecheck::havePil()) << "PIL not installed";
    // PIL's own LZW, interlaced, with a transparent entry and 200 colours.
    const std::string script =
        "import sys, random\nfrom PIL import Image\nrandom.seed(5)\n"
        "im = Image.new('P', (150, 90))\npal = []\n"
        "for i in range(256): pal += [i * 7 % 256, i * 13 % 256, i * 29 % 256]\nim.putpalette(pal)\n"
        "im.putdata([(x // 3 + y) % 200 if random.random() < 0.7 else random.randrange(200) "
        "for y in range(90) for x in range(150)])\n"
        "im.save(sys.argv[1], 'GIF', interlace=1, transparency=5)\n"
        "print(Image.open(sys.argv[1]).convert('RGBA').tobytes().hex())\n";
    const std::string scriptPath = imagecheck::tempPath("pilgif.py"), gifPath = imagecheck::tempPath("pil_made.gif");
    imagecheck::writeFile(scriptPath, script);
    std::string hex;
    // On failure the script's output is shown, which is where an error message would appear.
    ASSERT_TRUE(imagecheck::runCommand(std::string(imagecheck::pilPython()) + " " + scriptPath + " " + gifPath, hex)) << hex;
    const std::string gif = imagecheck::readFile(gifPath);
    unlink(scriptPath.c_str());
    unlink(gifPath.c_str());
    ulm::DecodedImage image;
    ASSERT_TRUE(decode(gif, image));
    ASSERT_EQ(image.width, 150);
    ASSERT_EQ(image.height, 90);
    // Each pixel takes 8 hex digits. The output may be longer because print() adds a line end.
    ASSERT_GE(hex.size(), image.pixels.size() * 8);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t pil = uint32_t(std::stoul(hex.substr(i * 8, 8), nullptr, 16));  // RRGGBBAA
        // Moves alpha from the low byte to the top, so 102030ff becomes ff102030. Fully
        // transparent pixels become 0, as the colour beneath them has no meaning.
        const uint32_t argb = (pil & 0xff) == 0 ? 0 : (pil & 0xff) << 24 | pil >> 8;
        ASSERT_EQ(argb, codeccheck::asPil(image.pixels[i])) << i;
    }
}

}  // namespace
