// What hostile texts may cost: huge font sizes, long texts, pictures and
// special files named in mark-up. Memory is measured as the heap bytes a
// text holds (the sanitizer's count, or malloc's without it).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_LCD_FILTER_H

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/text/lib_ttf_font_driver.h"
#include "graphics/text_layout.h"
#include "tests/graphics/image_check.h"
#include "tests/graphics/test_fonts.h"

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

int64_t heapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return int64_t(__sanitizer_get_current_allocated_bytes());
    return int64_t(mallinfo2().uordblks);
}

struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};
using Canvas = std::unique_ptr<DrawArea, CanvasDeleter>;

Canvas newCanvas(int w, int h) {
    Canvas c(createDrawArea());
    c->setSize(w, h, 0xffffff);
    return c;
}

// A face of one font file, apart from the process-wide cache.
struct OwnFace {
    explicit OwnFace(const std::string& file) {
        FT_Init_FreeType(&library);
        FT_Library_SetLcdFilter(library, FT_LCD_FILTER_NONE);
        FT_New_Face(library, file.c_str(), 0, &entry.face);
        entry.path = file;
    }
    ~OwnFace() {
        entry.sizes.clear();
        if (entry.face) FT_Done_Face(entry.face);
        entry.face = nullptr;
        FT_Done_FreeType(library);
    }
    FT_Library library = nullptr;
    ulm::FontFileEntry entry;
};

TEST(BoundedTextCost, WindowedGlyphsMatchWholeOnes) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int32_t style, kind;
    };
    const Case cases[] = {{"grey", 0, ulm::kRenderGrey},
                          {"bold", ulm::kStyleBold, ulm::kRenderGrey},
                          {"italic", ulm::kStyleItalic, ulm::kRenderGrey},
                          {"bold italic", ulm::kStyleBold | ulm::kStyleItalic, ulm::kRenderGrey}};
    const int64_t saved = ulm::maxWholeGlyphBytes;
    for (const Case& c : cases) {
        for (uint32_t ch : {uint32_t('A'), uint32_t('g'), uint32_t(0x20AC), uint32_t('W')}) {
            SCOPED_TRACE(testing::Message() << c.name << " U+" << std::hex << ch);
            OwnFace whole(test_fonts::kSans), windowed(test_fonts::kSans);
            ulm::LibTTFSizedFontFace wholeFace(whole.entry, 36, 36, c.style);
            ulm::FontGlyph* a = wholeFace.getGlyph(ch, c.kind);
            ulm::maxWholeGlyphBytes = 0;
            ulm::LibTTFSizedFontFace windowedFace(windowed.entry, 36, 36, c.style);
            ulm::FontGlyph* b = windowedFace.getGlyph(ch, c.kind);
            ulm::maxWholeGlyphBytes = saved;
            ASSERT_TRUE(a && b);
            EXPECT_FALSE(a->windowed);
            ASSERT_TRUE(b->windowed);
            EXPECT_TRUE(b->coverage.empty());
            EXPECT_EQ(b->top, a->top);
            EXPECT_EQ(b->left, a->left);
            EXPECT_EQ(b->rows, a->rows);
            EXPECT_EQ(b->rowBytes, a->rowBytes);
            EXPECT_EQ(b->advance, a->advance);
            // Windows: the whole bitmap, an inner piece, and one reaching past it.
            const int32_t windows[][4] = {{0, 0, a->rowBytes, a->rows},
                                          {a->rowBytes / 3, a->rows / 4, a->rowBytes / 2 + 1, a->rows / 2 + 1},
                                          {-3, -2, a->rowBytes + 6, a->rows + 4}};
            for (const auto& w : windows) {
                std::vector<uint8_t> out;
                ASSERT_TRUE(b->renderWindow(w[0], w[1], w[2], w[3], out));
                ASSERT_EQ(out.size(), size_t(w[2]) * size_t(w[3]));
                int mismatches = 0;
                for (int32_t y = 0; y < w[3]; ++y)
                    for (int32_t x = 0; x < w[2]; ++x) {
                        const int32_t gx = w[0] + x, gy = w[1] + y;
                        const bool inside = gx >= 0 && gy >= 0 && gx < a->rowBytes && gy < a->rows;
                        const uint8_t expected = inside ? a->row(gy)[gx] : 0;
                        // The rasteriser's bands may round an edge pixel one level apart.
                        mismatches += std::abs(out[size_t(y) * size_t(w[2]) + size_t(x)] - expected) > 1;
                    }
                EXPECT_EQ(mismatches, 0) << "window " << w[0] << "," << w[1] << " " << w[2] << "x" << w[3];
            }
            a->release();
            b->release();
        }
    }
}

TEST(BoundedTextCost, HugeFontRendersOnlyWhatReachesTheCanvas) {
    REQUIRE_FONTS();
    Canvas c = newCanvas(800, 600);
    const std::string chars = "IABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const int64_t cachedBefore = ulm::wholeGlyphBytes();
    const int64_t before = heapBytes();
    TTFText* t = c->createText(chars.c_str(), test_fonts::kSans.c_str(), 0, 4096, 4096, 0, false, 0, 1);
    ASSERT_NE(t, nullptr);
    t->draw(-400, -1500, 0x000000, 7);
    const int64_t held = heapBytes() - before;
    std::printf("[ figures  ] 62 characters at 4096 pt on 800x600: %.1f MB held\n", double(held) / (1 << 20));
    EXPECT_LT(held, int64_t(64) << 20);
    // No huge bitmap kept. Small glyphs other tests left in the shared cache
    // may be swept or remade meanwhile, so allow a little either way: one
    // whole glyph at this size would take megabytes.
    EXPECT_LT(std::llabs(ulm::wholeGlyphBytes() - cachedBefore), int64_t(64) << 10);
    // The stem of a 5000-pixel "I" covers most of the canvas.
    int ink = 0;
    for (int y = 0; y < 600; y += 10)
        for (int x = 0; x < 800; x += 10) ink += (uint32_t(c->getPixel(x, y)) & 0xffffffu) == 0;
    EXPECT_GT(ink, 1000);
    c->close(t);
}

TEST(BoundedTextCost, LongTextsHoldLittlePerCharacter) {
    REQUIRE_FONTS();
    Canvas c = newCanvas(800, 600);
    struct Case {
        const char* name;
        std::string unit;
        double maxPerChar;
    };
    // Short lines keep their records and a small entry, empty lines of one
    // style share one entry; an item and a placement per line remain.
    const Case cases[] = {{"short lines", "ab\n", 60},
                          {"one-character lines", "a\n", 60},
                          {"empty lines", "\n", 48},
                          {"break tags", "a<*br*>", 20},
                          {"one line", "abcdefgh", 52},
                          {"a block per line", "<*block*>ab<*/*>\n", 40}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::string text;
        while (text.size() + k.unit.size() <= (size_t(1) << 20)) text += k.unit;
        const int64_t before = heapBytes();
        TTFText* t = c->createText(text.c_str(), test_fonts::kSans.c_str(), 0, 10, 10, 0, false, 0, 0x7fffffff);
        ASSERT_NE(t, nullptr);
        const double perChar = double(heapBytes() - before) / double(text.size());
        std::printf("[ figures  ] 1 MB of %s: %.1f bytes per character\n", k.name, perChar);
        EXPECT_LT(perChar, k.maxPerChar);
        c->close(t);
    }
}

TEST(BoundedTextCost, SpecialFilesAreRefused) {
    REQUIRE_FONTS();
    imagecheck::TempDir dir("special");
    const std::string fifo = dir / "pipe.gif";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Canvas c = newCanvas(20, 20);
    for (const std::string& name : {std::string("/dev/zero"), fifo, dir.path}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(c->loadGIF(name.c_str()));  // a FIFO with no writer must not block
        EXPECT_FALSE(c->load(name.c_str()));
        EXPECT_EQ(c->resolvePath(name.c_str(), "rb"), nullptr);
        TTFText* t = c->createText(("<*img=" + name + "*>").c_str(), test_fonts::kSans.c_str(), 0, 10, 10, 0,
                                   false, 0, 1);
        EXPECT_LE(t->getWidth(), 1);
        c->close(t);
    }
}

TEST(BoundedTextCost, MarkupPicturesDecodeToACappedSize) {
    REQUIRE_FONTS();
    imagecheck::TempDir dir("picture");
    // Six bytes stating a 4096 x 4096 bi-level picture, rows missing.
    const std::string path = dir / "big.wbmp";
    const unsigned char wbmp[] = {0, 0, 0xA0, 0x00, 0xA0, 0x00};
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(wbmp, 1, sizeof wbmp, f);
    std::fclose(f);
    Canvas c = newCanvas(20, 20);
    Canvas whole = newCanvas(1, 1);
    ASSERT_TRUE(whole->loadWMP(path.c_str()));  // a canvas may load it
    EXPECT_EQ(whole->getWidth(), 4096);
    const int64_t before = heapBytes();
    TTFText* t = c->createText(("<*img=" + path + "*>").c_str(), test_fonts::kSans.c_str(), 0, 10, 10, 0, false, 0, 1);
    EXPECT_LT(heapBytes() - before, int64_t(8) << 20);
    EXPECT_LE(t->getWidth(), 1);  // refused: more pixels than a text picture may have
    c->close(t);
}

}  // namespace
