// Glyphs of a sized face against FreeType driven directly with the same
// load flags and render modes.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_LCD_FILTER_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/text/lib_ttf_font_driver.h"
#include "graphics/test_fonts.h"

namespace {

using test_fonts::FakeClock;

// A rendered glyph in the layout the driver's glyphs use, so that the two can be compared field by
// field. For LCD rendering the width counts subpixels, three to a pixel.
struct Bitmap {
    int top = 0, left = 0, width = 0, rows = 0;
    double advance = 0;
    std::vector<uint8_t> bytes;  // width * rows, one byte per column
};

// FreeType on its own: a fresh library and face per call.
Bitmap freeTypeReference(const std::string& file, int pixels, uint32_t ch, FT_Int32 loadFlags,
                         FT_Render_Mode mode) {
    Bitmap out;
    FT_Library lib;
    FT_Face face;
    EXPECT_EQ(FT_Init_FreeType(&lib), 0);
    // Leaves the subpixels unsmoothed, because lcdFiltered applies the filter itself and a second
    // one would change the values.
    FT_Library_SetLcdFilter(lib, FT_LCD_FILTER_NONE);
    EXPECT_EQ(FT_New_Face(lib, file.c_str(), 0, &face), 0);
    EXPECT_EQ(FT_Set_Pixel_Sizes(face, 0, pixels), 0);
    EXPECT_EQ(FT_Load_Glyph(face, FT_Get_Char_Index(face, ch), loadFlags), 0);
    EXPECT_EQ(FT_Render_Glyph(face->glyph, mode), 0);
    const FT_Bitmap& b = face->glyph->bitmap;
    out.top = face->glyph->bitmap_top;
    out.left = face->glyph->bitmap_left;
    out.width = int(b.width);
    out.rows = int(b.rows);
    // FreeType gives the advance in 26.6 fixed point: 1280 units are 20 pixels.
    out.advance = face->glyph->advance.x / 64.0;
    for (int y = 0; y < out.rows; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Rows are pitch bytes apart, which may be more than the width because of padding.
            const uint8_t* row = b.buffer + y * b.pitch;
            // Monochrome bitmaps pack eight pixels to a byte, leftmost in the highest bit: x = 10
            // is bit 5 of byte 1. A set bit becomes 255, so the result has one byte per pixel like
            // the grey one.
            out.bytes.push_back(b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255
                                                                   : row[x]);
        }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return out;
}

// The ClearType filter written the slow way: quantise each subpixel, then
// convolve with 1 4 7 4 1 over the row padded by one pixel each side.
Bitmap lcdFiltered(const Bitmap& raw, bool colour) {
    Bitmap out = raw;
    // One pixel of padding is three subpixels on each side. The left bearing is in whole pixels
    // and so moves by one.
    out.width = raw.width + 6;
    out.left = raw.left - 1;
    out.bytes.assign(size_t(out.width) * raw.rows, 0);
    // The weights add up to 17 but the sum is divided by 16, so a fully covered area gives 255 *
    // 17 / 16 = 270 and needs the clamp to 255.
    const int taps[5] = {1, 4, 7, 4, 1};
    for (int y = 0; y < raw.rows; ++y)
        for (int k = 0; k < out.width; ++k) {
            int sum = 0;
            for (int t = 0; t < 5; ++t) {
                // Output 3 with the middle tap reads input 0. Output 1 reaches input 0 only with
                // its last tap, and output 0 reaches nothing and stays zero.
                int src = k + t - 5;  // output k is centred on input k - 3
                if (src < 0 || src >= raw.width) continue;
                int v = raw.bytes[size_t(y) * raw.width + src];
                // Coverage is cut to three levels before weighting: 200 counts as 255, 100 as 128
                // and 50 as 0. A lone full subpixel leaves 7 * 255 / 16 = 111 at its centre.
                sum += taps[t] * (v >= 192 ? 255 : v >= 64 ? 128 : 0);
            }
            out.bytes[size_t(y) * out.width + k] = uint8_t(std::min(255, sum / 16));
        }
    if (colour) return out;
    Bitmap mono = out;
    mono.width = out.width / 3;
    mono.bytes.clear();
    for (int y = 0; y < out.rows; ++y)
        for (int x = 0; x < mono.width; ++x) {
            // Three subpixels fold into one pixel with weights 1 2 1: 0, 128, 255 gives 511 / 4 =
            // 127.
            const uint8_t* p = &out.bytes[size_t(y) * out.width + 3 * x];
            mono.bytes.push_back(uint8_t((p[0] + 2 * p[1] + p[2]) / 4));
        }
    return mono;
}

// The comparison is exact, the advance included: multiples of 1/64 pixel are represented without
// error in a double. A row's bytes equal the reference width, which for ClearType colour is three
// per pixel.
void expectSame(const ulm::FontGlyph& g, const Bitmap& ref) {
    EXPECT_EQ(g.top, ref.top);
    EXPECT_EQ(g.left, ref.left);
    EXPECT_EQ(g.rowBytes, ref.width);
    EXPECT_EQ(g.rows, ref.rows);
    EXPECT_EQ(g.advance, ref.advance);
    EXPECT_EQ(g.coverage, ref.bytes);
}

class SizedFontFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_FONTS();
        driver = std::make_unique<ulm::LibTTFFontDriver>(
            std::vector<std::string>{test_fonts::kLiberationDir, test_fonts::kDejaVuDir}, test_fonts::FakeClock::read, &clock);
    }
    // Remembers each face for TearDown, so the tests release only their glyphs. A null face is
    // remembered too and skipped there.
    ulm::FontFace* face(const char* spec, double height, double width = 0) {
        ulm::FontFace* f = driver->getFontFace(spec, 0, height, width);
        EXPECT_NE(f, nullptr) << spec;
        faces.push_back(f);
        return f;
    }
    // Runs before the fixture's members are destroyed, so the faces are given back while their
    // driver still exists.
    void TearDown() override {
        for (ulm::FontFace* f : faces)
            if (f) f->release();
    }

    // Declared before the driver, which holds its address, and therefore destroyed after it.
    FakeClock clock;
    std::unique_ptr<ulm::LibTTFFontDriver> driver;
    std::vector<ulm::FontFace*> faces;
};

TEST_F(SizedFontFaceTest, FifteenPointsIsTwentyPixelsWithFreeTypeMetrics) {
    ulm::FontFace* f = face("LiberationSans-Regular.ttf", 15);
    // 15 points at 96 dots per inch are 15 * 96 / 72 = 20 pixels.
    EXPECT_EQ(f->getPixelSize(), 20);
    // With a zero height the width alone sets the size, 7.5 points being 10 pixels. When both are
    // given the width wins, so 15 by 12 below gives 16 pixels and not 20.
    EXPECT_EQ(face("LiberationSans-Regular.ttf", 0, 7.5)->getPixelSize(), 10);
    EXPECT_EQ(face("LiberationSans-Regular.ttf", 15, 12)->getPixelSize(), 16);

    FT_Library lib;
    FT_Face ref;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    ASSERT_EQ(FT_New_Face(lib, test_fonts::kSans.c_str(), 0, &ref), 0);
    FT_Set_Pixel_Sizes(ref, 0, 20);
    EXPECT_EQ(f->ascent, ref->size->metrics.ascender >> 6);
    // The descender is negative in FreeType and positive in the face. The shift comes before the
    // sign change and rounds down, so -4.25 pixels would become 5, not 4.
    EXPECT_EQ(f->descent, -(ref->size->metrics.descender >> 6));
    EXPECT_EQ(f->lineHeight, ref->size->metrics.height >> 6);
    FT_Done_Face(ref);
    FT_Done_FreeType(lib);
}

TEST_F(SizedFontFaceTest, GlyphsEqualWhatFreeTypeRendersWithTheSameFlags) {
    // Monochrome glyphs are loaded with the LCD target as well, not with the mono one; other load
    // flags could hint the outline differently and break the exact match.
    const FT_Int32 lcdFlags = FT_LOAD_TARGET_LCD | FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH;
    const FT_Int32 greyFlags = FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH;
    struct Font {
        const char* name;
        std::string file;
    };
    const Font fonts[] = {{"LiberationSans-Regular.ttf", test_fonts::kSans},
                          {"DejaVuSans.ttf", test_fonts::kDejaVuSans}};
    for (const Font& font : fonts) {
        for (double points : {7.5, 10.0, 15.0, 36.0}) {
            ulm::FontFace* f = face(font.name, points);
            // Points to pixels, rounded to nearest by adding half of 72 before the integer
            // division: 10 points give 996 / 72 = 13, and 7.5 points give 756 / 72 = 10.
            int pixels = int(points * 96 + 36) / 72;
            for (uint32_t ch : {uint32_t('A'), uint32_t('g'), uint32_t(','), uint32_t('@'), 0x00E9u, 0x20ACu}) {
                SCOPED_TRACE(std::string(font.name) + " " + std::to_string(points) + "pt char " +
                             std::to_string(ch));
                struct Kind {
                    int32_t kind;
                    FT_Int32 flags;
                    FT_Render_Mode mode;
                };
                for (Kind k : {Kind{ulm::kRenderMono, lcdFlags, FT_RENDER_MODE_MONO},
                               Kind{ulm::kRenderGrey, greyFlags, FT_RENDER_MODE_NORMAL},
                               Kind{ulm::kRenderClearTypeMono, lcdFlags, FT_RENDER_MODE_LCD},
                               Kind{ulm::kRenderClearTypeColor, lcdFlags, FT_RENDER_MODE_LCD}}) {
                    SCOPED_TRACE(k.kind);
                    ulm::FontGlyph* g = f->getGlyph(ch, k.kind);
                    ASSERT_NE(g, nullptr);
                    Bitmap ref = freeTypeReference(font.file, pixels, ch, k.flags, k.mode);
                    // Only the ClearType kinds pass through the filter; the other two are compared
                    // with FreeType's bitmap as it is.
                    if (k.mode == FT_RENDER_MODE_LCD) ref = lcdFiltered(ref, k.kind == ulm::kRenderClearTypeColor);
                    expectSame(*g, ref);
                    // A monochrome glyph reports the grey kind: its coverage is also one byte per
                    // pixel, just limited to 0 and 255.
                    EXPECT_EQ(g->kind, k.kind == ulm::kRenderMono ? ulm::kRenderGrey : k.kind);
                    EXPECT_EQ(g->cellHeight, f->lineHeight);
                    g->release();
                }
            }
        }
    }
}

TEST_F(SizedFontFaceTest, SyntheticBoldIsOnePixelWider) {
    for (int32_t kind : {ulm::kRenderMono, ulm::kRenderGrey, ulm::kRenderClearTypeMono, ulm::kRenderClearTypeColor}) {
        SCOPED_TRACE(kind);
        ulm::FontGlyph* plain = face("LiberationSans-Regular.ttf", 15)->getGlyph('l', kind);
        ulm::FontGlyph* bold = face("LiberationSans-Regular.ttf bold", 15)->getGlyph('l', kind);
        ASSERT_TRUE(plain && bold);
        // Three subpixels for ClearType colour, else one pixel.
        EXPECT_EQ(bold->rowBytes, plain->rowBytes + 1 + (kind == ulm::kRenderClearTypeColor ? 2 : 0));
        // The extra column does not change the advance, so a line set in synthetic bold is as long
        // as the plain one.
        EXPECT_EQ(bold->advance, plain->advance);
        if (kind == ulm::kRenderGrey) {
            // Each pixel is itself plus its left neighbour, saturated.
            for (int y = 0; y < plain->rows; ++y)
                for (int x = 0; x < bold->rowBytes; ++x) {
                    // A plain row of 200, 100 becomes 200, 255, 100: the middle sum of 300
                    // saturates, and the added last column is the left neighbour alone.
                    int self = x < plain->rowBytes ? plain->row(y)[x] : 0;
                    int leftOf = x > 0 ? plain->row(y)[x - 1] : 0;
                    ASSERT_EQ(bold->row(y)[x], std::min(255, self + leftOf)) << x << "," << y;
                }
        }
        plain->release();
        bold->release();
    }
}

TEST_F(SizedFontFaceTest, SyntheticItalicSlantsAQuarterPixelPerRow) {
    for (int32_t kind : {ulm::kRenderMono, ulm::kRenderGrey}) {
        SCOPED_TRACE(kind);
        ulm::FontGlyph* g = face("LiberationSans-Regular.ttf italic", 30)->getGlyph('l', kind);
        ASSERT_NE(g, nullptr);
        // First column of a row with at least half coverage, or -1 if there is none. The
        // lower-case l has an upright stem, so without the slant this column would hardly differ
        // between the top and bottom rows.
        auto firstInk = [&](int y) {
            for (int x = 0; x < g->rowBytes; ++x)
                if (g->row(y)[x] >= 128) return x;
            return -1;
        };
        // A glyph of 29 rows should lean by 28 / 4 = 7 columns from bottom to top. The tolerance
        // takes up rounding and soft edges.
        double expectedShift = (g->rows - 1) / 4.0;
        EXPECT_NEAR(firstInk(0) - firstInk(g->rows - 1), expectedShift, 1.5);
        EXPECT_TRUE(face("LiberationSans-Regular.ttf italic", 30)->isItalic());
        g->release();
    }
}

TEST_F(SizedFontFaceTest, AutomaticKindIsGreyFromFifteenPointsOrBoldFromEight) {
    struct Case {
        const char* spec;
        double height, width;
        bool grey;
    };
    // Both limits are inclusive. As for the pixel size, a given width counts instead of the
    // height, so 10 by 15 is grey. A font file that is bold by itself follows the same limit as
    // synthetic bold.
    const Case cases[] = {
        {"LiberationSans-Regular.ttf", 15, 0, true},  {"LiberationSans-Regular.ttf", 14.9, 0, false},
        {"LiberationSans-Regular.ttf", 10, 15, true}, {"LiberationSans-Regular.ttf bold", 8, 0, true},
        {"LiberationSans-Regular.ttf bold", 7.9, 0, false}, {"LiberationSans-Bold.ttf", 8, 0, true},
        {"LiberationSans-Bold.ttf", 7, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + std::to_string(c.height));
        ulm::FontGlyph* g = face(c.spec, c.height, c.width)->getGlyph('e', ulm::kRenderAuto);
        ASSERT_NE(g, nullptr);
        // The glyph's kind field cannot tell the two apart, since monochrome glyphs report grey
        // too, so the test looks for in-between coverage values.
        bool hasGrey = std::any_of(g->coverage.begin(), g->coverage.end(), [](uint8_t v) { return v && v != 255; });
        EXPECT_EQ(hasGrey, c.grey);
        g->release();
    }
}

TEST_F(SizedFontFaceTest, BoxForCharacterZeroNothingForMissingCharacters) {
    ulm::FontFace* f = face("LiberationSans-Regular.ttf", 15);
    ulm::FontGlyph* box = f->getGlyph(0, ulm::kRenderGrey);
    ASSERT_NE(box, nullptr);
    // At least three rows and columns are needed for the frame to have an inside to check.
    ASSERT_GE(box->rows, 3);
    ASSERT_GE(box->rowBytes, 3);
    for (int y = 0; y < box->rows; ++y)
        for (int x = 0; x < box->rowBytes; ++x) {
            bool edge = y == 0 || x == 0 || y == box->rows - 1 || x == box->rowBytes - 1;
            ASSERT_EQ(box->row(y)[x], edge ? 255 : 0);
        }
    box->release();
    // A character the font lacks gives null rather than the box, which lets a caller try another
    // font.
    EXPECT_EQ(f->getGlyph(0xE000, ulm::kRenderGrey), nullptr);

    // A character beyond U+FFFF never answers with a BMP glyph.
    ulm::FontGlyph* a = f->getGlyph('A', ulm::kRenderGrey);
    ASSERT_NE(a, nullptr);
    // The low 16 bits of 0x10041 are 0x41, the letter A. With A already cached, a lookup that
    // dropped the upper bits would return it here.
    EXPECT_EQ(f->getGlyph(0x10041, ulm::kRenderGrey), nullptr);
    a->release();
}

TEST_F(SizedFontFaceTest, GlyphsAreRenderedOncePerSizeStyleAndKind) {
    ulm::FontFace* f = face("LiberationSans-Regular.ttf", 10);
    // Sizes are matched in twentieths of a point: 10.01 is 200.2 and falls together with 200,
    // while 10.05 is 201 and gets a face of its own.
    EXPECT_EQ(face("LiberationSans-Regular.ttf", 10.01), f) << "sizes match to 1/20 point";
    EXPECT_NE(face("LiberationSans-Regular.ttf", 10.05), f);
    EXPECT_NE(face("LiberationSans-Regular.ttf bold", 10), f);
    ulm::FontGlyph* first = f->getGlyph('x', ulm::kRenderGrey);
    ulm::FontGlyph* second = f->getGlyph('x', ulm::kRenderGrey);
    EXPECT_EQ(first, second);
    // Both calls returned the same glyph, yet each added a reference and needs its own release.
    EXPECT_EQ(static_cast<ulm::LibTTFFontGlyph*>(first)->refCount, 2);
    EXPECT_NE(f->getGlyph('x', ulm::kRenderMono), first);
    // Automatic resolves to the kind it stands for (monochrome at 10
    // points) and shares its glyph.
    EXPECT_EQ(f->getGlyph('x', 77), f->getGlyph('x', ulm::kRenderMono));
    first->release();
    second->release();
}

}  // namespace
