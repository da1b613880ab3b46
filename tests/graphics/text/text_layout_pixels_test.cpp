// Ordinary marked-up texts against reference pictures and checksums of
// their SVG, recorded from the layout before its records were made smaller:
// a change to how the layout stores characters must not move a pixel. The
// pictures are stored as PNG in tests/data/text_layout/ (written and read
// with libpng); a case that differs writes a picture of where it differs.
// With PLOTWR_WRITE_TEXT_REFERENCES set the references are written anew:
// look at them before keeping them.
// The SVG checksums were recorded again when a canvas sized before its vector
// record began passing its size and background to it: both documents of every
// case, read with an XML parser, differed only in the root viewBox and the
// background rectangle's width and height (100 x 100 before, 320 x 200 now),
// and matched element for element the output of the layout before the smaller
// records, so no text moved.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"
#include "tests/graphics/image_check.h"
#include "tests/graphics/svg/svg_check.h"
#include "tests/graphics/test_fonts.h"

namespace {

struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};
using Canvas = std::unique_ptr<DrawArea, CanvasDeleter>;

uint64_t fnv1a(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

constexpr int kWidth = 320, kHeight = 200;

struct Render {
    std::vector<uint32_t> rgb;  // row by row, 0xRRGGBB
    uint64_t svg;
};

Render render(const char* text, double size, double angle, int maxWidth, int maxLines, int antiAlias,
              bool vertical) {
    Render out{{}, 0xcbf29ce484222325ull};
    for (bool svg : {false, true}) {
        Canvas c(createDrawArea());
        c->setSize(kWidth, kHeight, 0xffffff);
        if (svg) c->enableVectorOutput();
        c->setAntiAliasText(antiAlias);
        TTFText* t = c->createText(text, test_fonts::kSans.c_str(), 0, size, size, angle, vertical, maxWidth,
                                   maxLines);
        if (!t) continue;
        t->draw(12, 10, 0x203040, 7);
        c->close(t);
        if (svg) {
            // Element ids count across the process: left out.
            MemBlock m = c->outSVG2();
            const std::string svgText = svgcheck::withoutNumbers(std::string(m.data ? m.data : "", size_t(m.len)));
            EXPECT_NE(svgText.find("viewBox='0 0 320 200'"), std::string::npos);  // the canvas's own size
            out.svg = fnv1a(out.svg, svgText.data(), svgText.size());
        } else {
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) out.rgb.push_back(uint32_t(c->getPixel(x, y)) & 0xffffff);
        }
    }
    return out;
}

std::string writeRgbPng(const std::vector<uint32_t>& rgb) {
    imagecheck::RawPng png;
    png.width = kWidth, png.height = kHeight;
    for (int y = 0; y < kHeight; ++y) {
        std::string row;
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = rgb[size_t(y) * kWidth + size_t(x)];
            row += char(p >> 16), row += char(p >> 8), row += char(p);
        }
        png.rows.push_back(row);
    }
    return imagecheck::writeRawPng(png);
}

// Antialiased edges may move by a step of rounding; a moved or missing
// glyph differs by far more.
constexpr int kChannelTolerance = 8;

// The pixels of got that differ from the reference picture by more than
// the tolerance; writes a picture of them (red on the faded reference) to
// diffPath when there are any.
int compareWithReference(const std::vector<uint32_t>& got, const std::string& referencePath,
                         const std::string& diffPath) {
    const imagecheck::RgbaImage want = imagecheck::readPngWithLibpng(imagecheck::readFile(referencePath));
    if (!want.ok || want.width != kWidth || want.height != kHeight) {
        ADD_FAILURE() << "no reference picture of " << kWidth << " x " << kHeight << " at " << referencePath;
        return -1;
    }
    int differing = 0;
    std::vector<uint32_t> diff(got.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t a = got[size_t(y) * kWidth + size_t(x)], b = want.at(x, y) & 0xffffff;
            bool off = false;
            for (int shift : {16, 8, 0}) off |= std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > kChannelTolerance;
            differing += off;
            const uint32_t grey = 192 + ((b & 255) >> 2);
            diff[size_t(y) * kWidth + size_t(x)] = off ? 0xff0000 : grey << 16 | grey << 8 | grey;
        }
    if (differing > 0) imagecheck::writeFile(diffPath, writeRgbPng(diff));
    return differing;
}

TEST(TextLayoutPixels, OrdinaryTextsKeepTheirPixels) {
    REQUIRE_FONTS();
    struct Case {
        const char* text;
        double size, angle;
        int maxWidth, maxLines, antiAlias;
        bool vertical;
        uint64_t pixels, svg;  // pixels: the checksum the references were made to match
    };
    const Case cases[] = {
        {"Sales 2024: 1,234.5", 10, 0, 0, 100, 1, false, 0xe608f516312d61d5ull, 0x439e47c6d185ca37ull},
        {"Two\nlines", 12, 0, 0, 100, 2, false, 0xd8d56ac3d051b5e3ull, 0xc67903e982436b1cull},
        {"<*color=FF0000*>red<*/*> and <*bgcolor=FFFF00*>marked<*/*> words", 11, 0, 0, 100, 1, false,
         0x3ec409738325a51full, 0xa3a3a9454f33ed56ull},
        {"<*underline=2*>under<*/*>lined<*color=0000FF,underline=1*> blue<*/*>", 12, 0, 0, 100, 1, false,
         0xdcd56fd7de971530ull, 0xaa14f86c21ffa361ull},
        {"H<*sub*>2<*/*>O and x<*super*>2<*/*>", 12, 0, 0, 100, 0, false,
         0x7e63a81fa7397f55ull, 0xe7246e10df684b10ull},
        {"<*font=" "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf" ",size=14*>Bold<*/font*> plain",
         10, 0, 0, 100, 1, false, 0xf20bcfce2e1fdfb3ull, 0x890f7ffcf73fb630ull},
        {"a<*advance=20*>b<*advanceto=80*>c", 10, 0, 0, 100, 1, false, 0x42be9358b3eb94feull, 0x0efcd305b6ff2a47ull},
        {"a long sentence that wraps over several short lines of text", 10, 0, 90, 100, 1, false,
         0x471cc24e65c52f0full, 0x99b5c666564e2acbull},
        {"a long sentence cut with dots on its last allowed line", 10, 0, 90, 2, 1, false,
         0x5480a49a23ea4960ull, 0x4abfe495fda803cdull},
        {"<*block,halign=center,bgcolor=DDEEFF,margin=3*>centred<*br*>block<*/*> after", 10, 0, 0, 100, 1, false,
         0x034e5110bb243893ull, 0xd0a4f3757352aeddull},
        {"Angled label", 12, 45, 0, 100, 1, false, 0x3f2f70a73a7e8d85ull, 0x5a5f34f8c7169e57ull},
        {"Up", 12, 90, 0, 100, 1, false, 0xa34c28abcbec11deull, 0xfa61be1fd80da673ull},
        {"Vert", 12, 0, 0, 100, 1, true, 0x61079904b1b44bc6ull, 0x08697c300a0a8da3ull},
        {"ClearType text", 10, 0, 0, 100, 4, false, 0xf68760ef375e4d47ull, 0x10cd71aac4b42132ull},
        {"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d (world) 123", 12, 0, 0, 100, 1, false,
         0xec8e9623945b57ebull, 0x2a96e8b738ade9b7ull},
        {"\xd8\xa7\xd9\x84\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 abc", 12, 0, 0, 100, 1, false,
         0x508d98f81a2e5b46ull, 0xcfd671c788f3d4c7ull},
        {"<*color=80FF0000*>translucent<*/*> \xf0\x9d\x90\x80 <<* literal", 12, 0, 0, 100, 1, false,
         0x53710c484c8e2b21ull, 0xb723e69303969529ull},
    };
    const bool writeReferences = std::getenv("PLOTWR_WRITE_TEXT_REFERENCES") != nullptr;
    int number = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const std::string name = "case" + std::to_string(++number) + ".png";
        const std::string reference = std::string(PLOTWR_TEST_DATA_DIR "/text_layout/") + name;
        const Render r = render(k.text, k.size, k.angle, k.maxWidth, k.maxLines, k.antiAlias, k.vertical);
        ASSERT_EQ(r.rgb.size(), size_t(kWidth) * kHeight);
        if (writeReferences) {
            // Only a picture with the recorded checksum becomes a reference.
            uint64_t h = 0xcbf29ce484222325ull;
            for (uint32_t p : r.rgb) {
                const int word = int(p);
                h = fnv1a(h, &word, sizeof word);
            }
            ASSERT_EQ(h, k.pixels) << "not written: the picture is not the recorded one";
            imagecheck::writeFile(reference, writeRgbPng(r.rgb));
        }
        const std::string diff = "text_layout_diff_" + name;
        EXPECT_EQ(compareWithReference(r.rgb, reference, diff), 0) << "where they differ: " << diff;
        EXPECT_EQ(r.svg, k.svg);
    }
}

}  // namespace
