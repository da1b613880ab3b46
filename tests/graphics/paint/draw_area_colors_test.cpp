// The colour factories as members of the real canvas: registration, metal
// words through the canvas's memo, sub-canvases and the C exports.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/effect_codes.h"
#include "plotwr.h"

namespace {

// The word for Transparent, which the factories also return when they refuse their arguments.
constexpr uint32_t kT = 0xff000000u;

uint32_t at(DrawArea& c, int colour, int x, int y) { return uint32_t(c.getARGBColor2(colour, x, y)); }

TEST(DrawAreaColors, FactoriesRegisterOneBrushEach) {
    DrawAreaImpl c;
    c.setSize(200, 100, 0xffffff);
    const int stops[] = {0, 0x000000, 256, 0xffffff};
    struct Case {
        const char* name;
        int word;
    };
    // A braced list is evaluated left to right, so the factories run in the order written and row
    // i must get the word 0xfffe0000 + i, from 0xfffe0000 for gradientColor to 0xfffe0008 for
    // lightingColor. Moving a row also moves the indices used below.
    const Case cases[] = {
        {"gradientColor", c.gradientColor(0, 0, 255, 0, 0x000000, 0xffffff)},
        {"linearGradientColor", c.linearGradientColor(0, 0, 255, 0, 0x000000, 0xffffff, false)},
        {"gradientColor2", c.gradientColor2(IntArray(stops, 4), -90, 1, 0, 0)},
        {"linearGradientColor2", c.linearGradientColor2(0, 0, 255, 0, IntArray(stops, 4), false)},
        {"radialGradientColor", c.radialGradientColor(0, 0, 255, 0, 0x000000, 0xffffff, false)},
        {"radialGradientColor2", c.radialGradientColor2(0, 0, 255, 255, IntArray(stops, 4), false)},
        {"dashLineColor", c.dashLineColor(0x000000, 0)},
        {"patternColor", c.patternColor(IntArray(stops, 4), 2, 0, 0)},
        {"lightingColor", c.lightingColor(IntArray(stops, 4), IntArray(), 0x808080, 0, 1, 0, 0)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(uint32_t(cases[i].word), 0xfffe0000u + i);
    }
    EXPECT_EQ(c.brushCount(), int(std::size(cases)));
    // Entry 255 is white, and pixel 256 begins a new period at black. The linear form made with
    // false stays white there instead.
    EXPECT_EQ(at(c, cases[0].word, 255, 3), 0xffffffu);
    EXPECT_EQ(at(c, cases[0].word, 256, 3), 0u);
    EXPECT_EQ(at(c, cases[1].word, 256, 3), 0xffffffu);
    // Half way between the stops the value is 255 x 128 / 256 = 127.5, which rounds up to 0x80.
    EXPECT_EQ(at(c, cases[2].word, 128, 3), 0x808080u);
    // (0, 100) lies 100 pixels from the centre, which is entry 100, or 0x64, for a radius of 255.
    EXPECT_EQ(at(c, cases[4].word, 0, 100), 0x646464u);

    // Rejected arguments add nothing.
    EXPECT_EQ(uint32_t(c.gradientColor2(IntArray(stops, 2), 0, 1, 0, 0)), kT);
    // A zero in the third argument is refused although the fourth is 5; the accepted gradient
    // above had 255 and 0 in these places.
    EXPECT_EQ(uint32_t(c.radialGradientColor(0, 0, 0, 5, 0, 0, false)), kT);
    EXPECT_EQ(uint32_t(c.patternColor2(nullptr, 0, 0)), kT);
    EXPECT_EQ(uint32_t(c.patternColor2("/nonexistent/tile.png", 0, 0)), kT);
    EXPECT_EQ(uint32_t(c.gradientColor2a(nullptr, 0, 1, 0, 0)), kT);
    // The unchanged count shows that a refused call uses up no word.
    EXPECT_EQ(c.brushCount(), int(std::size(cases)));
}

TEST(DrawAreaColors, StopListEndsAtItsMarkerOrAfter256Pairs) {
    DrawAreaImpl c;
    std::vector<int> ended = {0, 0x000000, 256, 0xffffff};
    ended.shrink_to_fit();
    int g = c.gradientColor2a(ended.data(), -90, 1, 0, 0);
    EXPECT_EQ(at(c, g, 128, 0), 0x808080u);
    // No marker: ASan reports any read past the 512 ints.
    std::vector<int> open(512);
    // Positions run from 0 to 255, so the closing 256 never appears and only the limit of 256
    // pairs can end the reading. Pixel 200 then falls exactly on the stop coloured 200 x 0x010101.
    for (int i = 0; i < 256; ++i) open[2 * i] = i, open[2 * i + 1] = i * 0x010101;
    open.shrink_to_fit();
    int h = c.gradientColor2a(open.data(), -90, 1, 0, 0);
    EXPECT_EQ(at(c, h, 200, 0), 200u * 0x010101u);
}

TEST(DrawAreaColors, MetalWordsBecomeDynamicColoursOncePerCanvas) {
    DrawAreaImpl c;
    c.setSize(100, 100, 0xffffff);
    const int metal = ulm::metalColor(0x00336699, 0);
    const uint32_t word = uint32_t(c.getARGBColor(metal));
    EXPECT_EQ(word >> 16, 0xfffeu);
    // Counted after the first lookup, so it already includes what that lookup registered. The
    // second lookup must return the same word and add nothing.
    const int brushes = c.brushCount();
    EXPECT_EQ(uint32_t(c.getARGBColor(metal)), word);
    EXPECT_EQ(c.brushCount(), brushes);
    // Brightest across the middle, as the base colour at the top edge.
    EXPECT_EQ(at(c, metal, 10, 0), 0x00336699u);
    EXPECT_GT(at(c, metal, 10, 50) & 0xff, 0x99u);

    // A textured word adds the noise over the lit colour.
    const int textured = int(uint32_t(metal) | 2u << 18);
    const uint32_t noisy = uint32_t(c.getARGBColor(textured));
    EXPECT_EQ(noisy >> 16, 0xfffeu);
    int differing = 0;
    // Both words carry the same lighting, so a difference comes from the noise. An offset of zero
    // leaves a pixel as it was, hence the demand for more than half rather than all 100.
    for (int x = 0; x < 100; ++x) differing += at(c, textured, x, 20) != at(c, metal, x, 20);
    EXPECT_GT(differing, 50);

    // Palette and dynamic bases.
    const int palette[] = {0x000000, 0x00ff0000};
    c.setColorTable(palette, 2, 0);
    // The field f801 means palette entry 1, and the top row shows the base colour unlit, so the
    // answer is the red set above.
    EXPECT_EQ(at(c, int(0xff80f801u), 5, 0), 0x00ff0000u);
    EXPECT_EQ(at(c, ulm::metalColor(int(word), 0), 5, 0), at(c, int(word), 5, 0));
}

TEST(DrawAreaColors, TransformedColourIsReleasedAfterUse) {
    DrawAreaImpl c;
    const int g = c.linearGradientColor(0, 0, 255, 0, 0x000000, 0xffffff, false);
    // In this matrix 4096 stands for 1.0, so x maps to x + y and pixel (10, 20) reads the gradient
    // at 30. The gradient runs along x alone, so any y would do for the comparison.
    const int t = c.transformedColor(g, 4096, 4096, 0, 0, 4096, 0);
    EXPECT_EQ(c.brushCount(), 2);
    EXPECT_EQ(at(c, t, 10, 20), at(c, g, 30, 0));
    EXPECT_EQ(c.releaseBrush(t), 1);
    EXPECT_EQ(c.brushCount(), 1);
    // A plain colour needs no brush and comes back unchanged. Index 9 was never registered, so its
    // word gives Transparent.
    EXPECT_EQ(uint32_t(c.transformedColor(0x123456, 4096, 0, 0, 0, 4096, 0)), 0x123456u);
    EXPECT_EQ(uint32_t(c.transformedColor(int(0xfffe0009u), 4096, 0, 0, 0, 4096, 0)), kT);
}

TEST(DrawAreaColors, SubCanvasColoursLiveInTheParent) {
    DrawAreaImpl parent;
    // Declared after the parent, the sub-canvas is destroyed before it.
    std::unique_ptr<DrawArea> sub(parent.createSubArea(10, 10));
    const int g = sub->gradientColor(0, 0, 255, 0, 0x000000, 0xffffff);
    EXPECT_EQ(parent.brushCount(), 1);
    EXPECT_EQ(at(parent, g, 255, 0), 0xffffffu);
    EXPECT_EQ(at(*sub, g, 255, 0), 0xffffffu);
}

TEST(DrawAreaColors, CExports) {
    DrawArea* c = CDrawArea_create();
    const int stops[] = {0, 0x000000, 256, 0xffffff};
    // This call passes no length and relies on the closing position 256, while the next one is
    // told that the list has 4 ints.
    const int g = CDrawArea_gradientColor2a(c, stops, -90, 1, 0, 0);
    EXPECT_EQ(uint32_t(CDrawArea_linearGradientColor2(c, 0, 0, 255, 0, stops, 4, false)), 0xfffe0001u);
    EXPECT_EQ(uint32_t(CDrawArea_radialGradientColor(c, 0, 0, 0, 0, 0, 0, false)), kT);
    EXPECT_EQ(uint32_t(c->getARGBColor2(g, 64, 0)), 0x404040u);
    CDrawArea_destroy(c);
}

}  // namespace
