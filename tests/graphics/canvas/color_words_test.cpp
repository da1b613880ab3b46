/*
 * Checks how a colour word becomes a paintable colour. Words 0xffffNNNN name palette entries,
 * 0xfffeNNNN name brushes evaluated at each pixel, and others such as 0xff000000 stand for
 * Transparent. The tests register palettes and brushes on a canvas, then resolve words with
 * getARGBColor or, where a position matters, getARGBColor2. Order counts: a brush's word follows
 * from how many were added before it, and palette entries are resolved as they are set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/canvas/color_blend.h"
#include "graphics/canvas/draw_area_impl.h"

namespace {

// A brush that paints one colour, counting its evaluations.
class SolidBrush : public ulm::ColorBrush {
public:
    // The counter is borrowed, not owned, and must outlive the evaluations of the brush.
    explicit SolidBrush(int32_t color, int* calls = nullptr) : color_(color), calls_(calls) {}
    // Ignores the position and returns the word as given, which may itself name a palette entry or
    // another brush for the canvas to resolve further.
    int32_t getColor(int, int) override {
        if (calls_) ++*calls_;
        return color_;
    }

private:
    int32_t color_;
    int* calls_;
};

// Entry i holds i * 0x10, so a resolved colour tells which entry it came from.
std::vector<int32_t> paletteOf(int n) {
    std::vector<int32_t> p;
    for (int i = 0; i < n; ++i) p.push_back(i * 0x10);
    return p;
}

TEST(ColorWords, PaletteResolution) {
    struct Case {
        const char* name;
        int paletteSize;
        uint32_t word, want;
    };
    // Past the end, a palette of more than 8 entries wraps over those from 8 on: with 20 entries,
    // index 20 gives 8 + (20 - 8) % 12 = 8, and so does 32. A palette of 5 wraps as a whole, 7 % 5
    // = 2.
    const Case cases[] = {
        {"no palette gives the index", 0, 0xffff0003, 0x00000003},
        {"inside", 20, 0xffff0013, 19 * 0x10},
        {"wraps over data colours", 20, 0xffff0014, 8 * 0x10},
        {"wraps twice", 20, 0xffff0014 + 12, 8 * 0x10},
        {"small palette wraps whole", 5, 0xffff0007, 2 * 0x10},
        {"-1 is Transparent", 20, 0xffffffff, 0xff000000},
        {"high index is the index", 20, 0xffff9000, 0x00009000},
        {"plain colour unchanged", 20, 0x12345678, 0x12345678},
        {"dynamic word unchanged", 20, 0xfffe0003, 0xfffe0003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawAreaImpl canvas;
        const std::vector<int32_t> p = paletteOf(c.paletteSize);
        canvas.setColorTable(p.data(), int(p.size()), 0);
        EXPECT_EQ(uint32_t(canvas.getARGBColor(int(c.word))), c.want);
    }
}

TEST(ColorWords, SetColorTableLimitsAndOrder) {
    DrawAreaImpl canvas;
    const int32_t three[] = {1, 2, 3};
    // Three entries from 0x7ffe would end at 0x8000. The palette stops at 0x8000 entries, so the
    // third is dropped and the second is the last one stored.
    canvas.setColorTable(three, 3, 0x7ffe);
    EXPECT_EQ(canvas.paletteWords().size(), 0x8000u);
    EXPECT_EQ(canvas.paletteWords()[0], 0xff000000u);  // filled as Transparent
    EXPECT_EQ(canvas.paletteWords()[0x7fff], 2u);
    canvas.setColorTable(three, 3, 0x8000);  // bit 15: nothing
    canvas.setColorTable(three, 0, 0);
    EXPECT_EQ(canvas.paletteWords()[0], 0xff000000u);
    // A palette word in the list sees entries set earlier in the same call.
    DrawAreaImpl b;
    const int32_t chain[] = {0x00abcdef, int32_t(0xffff0000u)};
    b.setColorTable(chain, 2, 0x10000);  // only the low 16 bits of the offset count
    // Entry 1 holds the colour that entry 0 had when the list was read, not the palette word
    // itself.
    EXPECT_EQ(b.paletteWords()[1], 0x00abcdefu);
}

TEST(ColorWords, TestsOnWords) {
    DrawAreaImpl canvas;
    EXPECT_FALSE(canvas.isOpaque(int(0xfffe0000u)));
    EXPECT_TRUE(canvas.isOpaque(0x00ffffff));
    EXPECT_FALSE(canvas.isOpaque(0x01000000));
    EXPECT_FALSE(canvas.isSpecialColor(int(0xff000000u)));
    EXPECT_TRUE(canvas.isSpecialColor(int(0xff000001u)));
    canvas.setTransparentColor(-1);
    EXPECT_EQ(canvas.imageSettings().transparentColor, 0xffffffffu);
    const int32_t p[] = {0x00112233};
    canvas.setColorTable(p, 1, 0);
    canvas.setTransparentColor(int(0xffff0000u));
    // A palette word is resolved when the transparent colour is set, whereas -1 above is kept as
    // it is.
    EXPECT_EQ(canvas.imageSettings().transparentColor, 0x00112233u);
}

TEST(ColorWords, BrightnessOfPlainAndMissingColours) {
    DrawAreaImpl canvas;
    EXPECT_EQ(uint32_t(canvas.halfColor(0x00ff8040)), 0x007f4020u);
    // Brightening is not plain multiplication, which would leave black at 0: a factor of 2 lifts
    // it to mid grey.
    EXPECT_EQ(uint32_t(canvas.adjustBrightness(0x00000000, 2.0)), 0x00808080u);
    // The top byte, the transparency, is kept; just the colour bytes are scaled, 255 * 0.5 giving
    // 127.
    EXPECT_EQ(uint32_t(canvas.adjustBrightness(int(0x80ff0000u), 0.5)), 0x807f0000u);
    EXPECT_EQ(uint32_t(canvas.adjustBrightness(0x123456, 1.0)), 0x123456u);
    // A dynamic word for which no brush has been added comes out as Transparent, and a factor that
    // is not a number leaves the colour alone.
    EXPECT_EQ(uint32_t(canvas.adjustBrightness(int(0xfffe0000u), 0.5)), 0xff000000u);
    EXPECT_EQ(uint32_t(canvas.adjustBrightness(0x123456, std::nan(""))), 0x123456u);
}

TEST(ColorWords, DynamicColoursResolvePerPixelThroughChains) {
    DrawAreaImpl canvas;
    const int32_t p[] = {0x00aa0000};
    canvas.setColorTable(p, 1, 0);
    EXPECT_EQ(uint32_t(canvas.getARGBColor2(int(0xfffe0000u), 0, 0)), 0xff000000u);
    const int red = canvas.addBrush(new SolidBrush(int32_t(0xffff0000u)));  // palette word
    EXPECT_EQ(uint32_t(red), 0xfffe0000u);
    const int chained = canvas.addBrush(new SolidBrush(red));
    // Two steps through brushes and one through the palette: chained gives red's word, red gives
    // 0xffff0000, and palette entry 0 gives the colour.
    EXPECT_EQ(uint32_t(canvas.getARGBColor2(chained, 3, 4)), 0x00aa0000u);
    // A brush naming itself stops after twenty evaluations.
    int calls = 0;
    // This must be the third brush added, since its colour 0xfffe0002 names index 2. The chain
    // never ends in a colour, so the unresolved word comes back.
    canvas.addBrush(new SolidBrush(int32_t(0xfffe0002u), &calls));
    EXPECT_EQ(uint32_t(canvas.getARGBColor2(int(0xfffe0002u), 0, 0)), 0xfffe0002u);
    EXPECT_EQ(calls, 20);
}

// A gradient laid down a run at a time paints what each of its pixels
// resolves to: the table's end entry is a palette word that names another
// brush, and the translucent entries blend with the background.
TEST(ColorWords, GradientRunsPaintWhatEachPixelResolvesTo) {
    DrawAreaImpl canvas;
    canvas.setSize(700, 3, 0x102030);
    const int solid = canvas.addBrush(new SolidBrush(0x00336699));
    const int32_t entries[6] = {0, 0, 0, 0, 0, solid};
    canvas.setColorTable(entries, 6, 0);
    // Fading in from Transparent keeps the end's RGB: the first entry is the
    // word 0xffff0005, palette entry 5.
    const int fade = canvas.linearGradientColor(50, 0, 650, 0, int(0xff000000u), 0x40ff0005, false);
    canvas.hline(0, 699, 1, fade);
    // The expected value resolves the gradient for this one pixel and blends it by hand, so
    // hline's runs are checked against the per-pixel route. Columns before 50 and after 650 lie
    // beyond the gradient's ends.
    for (int x = 0; x < 700; ++x) {
        const uint32_t want = ulm::blendColor(0x102030u, uint32_t(canvas.getARGBColor2(fade, x, 1)));
        ASSERT_EQ(uint32_t(canvas.getPixel(x, 1)), want) << x;
    }
    // Column 10 is before the start, so it takes the first entry: palette entry 5, then the solid
    // brush, an opaque colour.
    EXPECT_EQ(uint32_t(canvas.getPixel(10, 1)), 0x336699u);
    EXPECT_NE(uint32_t(canvas.getPixel(640, 1)), 0x336699u);
    EXPECT_EQ(uint32_t(canvas.getPixel(10, 0)), 0x102030u);
}

TEST(ColorWords, ReleaseBrushDropsOnlyTheNewest) {
    DrawAreaImpl canvas;
    const int a = canvas.addBrush(new SolidBrush(1));
    const int b = canvas.addBrush(new SolidBrush(2));
    // Brush words are indices, so taking out an older brush would shift or orphan those after it.
    // The call is ignored, as is one with a word that names no brush.
    canvas.releaseBrush(a);
    EXPECT_EQ(size_t(canvas.brushCount()), 2u);
    canvas.releaseBrush(0x123);
    EXPECT_EQ(size_t(canvas.brushCount()), 2u);
    canvas.releaseBrush(b);
    EXPECT_EQ(size_t(canvas.brushCount()), 1u);
    EXPECT_EQ(uint32_t(canvas.getARGBColor2(b, 0, 0)), 0xff000000u);
    EXPECT_EQ(canvas.addBrush(nullptr), int(0xff000000u));
}

TEST(ColorWords, BrushSpaceRunsOutToTransparent) {
    DrawAreaImpl canvas;
    for (int i = 0; i < DrawAreaImpl::kMaxBrushes; ++i) canvas.addBrush(new SolidBrush(i));
    // Brush i paints colour i, so getting 0xffff from index 0xffff shows that the 16-bit index
    // range was handed out to its end.
    EXPECT_EQ(uint32_t(canvas.getARGBColor2(int(0xfffeffffu), 0, 0)), 0xffffu);
    EXPECT_EQ(uint32_t(canvas.addBrush(new SolidBrush(7))), 0xff000000u);
    EXPECT_EQ(size_t(canvas.brushCount()), size_t(DrawAreaImpl::kMaxBrushes));
}

}  // namespace

namespace {

TEST(ColorWords, BrightnessVariantsOfDynamicColoursAreMemoised) {
    DrawAreaImpl canvas;
    const int base = canvas.addBrush(new SolidBrush(0x00ff8040));
    const int half = canvas.adjustBrightness(base, 0.5);
    EXPECT_EQ(canvas.adjustBrightness(base, 0.5), half);
    // Two brushes, the base and its half-bright variant: the second request found the first one's
    // word instead of adding another.
    EXPECT_EQ(size_t(canvas.brushCount()), 2u);
    EXPECT_EQ(uint32_t(canvas.getARGBColor2(half, 5, 5)), 0x007f4020u);
    // Palette slots 4 to 7 are followed as they change.
    std::vector<int32_t> p(8, 0x00ff8040);
    canvas.setColorTable(p.data(), 8, 0);
    // The result is a brush that looks the palette entry up when painted, not a fixed colour, so
    // the later change to entry 5 shows through.
    const int slot = canvas.adjustBrightness(int(0xffff0005u), 0.5);
    EXPECT_TRUE(DrawAreaImpl::isDynamicWord(uint32_t(slot)));
    p[5] = 0x00204080;
    canvas.setColorTable(p.data(), 8, 0);
    EXPECT_EQ(uint32_t(canvas.getARGBColor2(slot, 0, 0)), 0x00102040u);
    // A memo entry never names a brush that was released.
    canvas.releaseBrush(slot);
    EXPECT_NE(canvas.adjustBrightness(int(0xffff0005u), 0.5), int(0xff000000u));
}

}  // namespace
