// Renders sample texts and checks where their ink lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/text_layout.h"
#include "tests/graphics/test_fonts.h"

namespace {

// The bounding box of pixels that differ from white.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};
Box inkBox(DrawArea* c, int x0, int y0, int x1, int y1) {
    Box b;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if ((uint32_t(c->getPixel(x, y)) & 0xffffffu) != 0xffffffu) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

}  // namespace

TEST(DrawAreaTextPicture, SampleSheet) {
    REQUIRE_FONTS();
    DrawArea* c = createDrawArea();
    c->setSize(640, 420, 0xffffff);
    const std::string sans = test_fonts::kSans;
    const char* f = sans.c_str();
    c->text("Plain 12 point text", f, 12, 10, 10, 0x000000);
    c->text(("<*font=" + sans + " bold*>Bold<*/font*> and <*font=" + sans + " italic*>italic<*/font*> words").c_str(), f,
            12, 10, 35, 0x000000);
    c->text("Mixed <*size=18,color=cc0000*>sizes<*/font*> and <*color=0000cc*>colours<*color=008800,size=8*> small",
            f, 12, 10, 60, 0x000000);
    c->text("H<*font,sub*>2<*/font*>O and x<*font,super*>2<*/font*> + <*underline=1*>underlined words<*underline=0*> end", f,
            12, 10, 90, 0x000000);
    c->text("<*block,width=180,bgcolor=ffffcc,edgecolor=999999,margin=4,halign=center*>A block of wrapped text "
            "centred in 180 pixels with a pale background<*/*>",
            f, 10, 10, 120, 0x000000);
    TTFText* cut = c->createText("This long label is cut to one line", f, 0, 10, 10, 0, false, 120, 1);
    cut->draw(10, 230, 0x000000, 7);
    cut->destroy();
    c->text("<*bgcolor=ccffcc*>background<*bgcolor=ff000000*> behind", f, 12, 10, 260, 0x000000);
    const int angles[] = {0, 45, 90, 270};
    for (int i = 0; i < 4; ++i) {
        std::string label = "Angle " + std::to_string(angles[i]);
        c->text2(label.c_str(), f, 0, 12, 12, angles[i], false, 300 + i * 80, 200, 0x000000, 5);
        c->pixel(300 + i * 80, 200, 0xff0000);
    }
    // Plain text starts at its point and is about a line high.
    Box plain = inkBox(c, 0, 0, 300, 29);
    // Text that draws no glyphs is a regression, never a reason to skip.
    if (plain.empty()) {
        c->destroy();
        FAIL() << "no glyphs drawn";
    }
    EXPECT_NEAR(plain.left, 11, 2);
    EXPECT_GE(plain.top, 10);
    EXPECT_LE(plain.bottom, 30);
    // Text at 90 degrees stands upright around its centre point.
    Box up = inkBox(c, 450, 100, 500, 300);
    ASSERT_FALSE(up.empty());
    EXPECT_GT(up.bottom - up.top, 3 * (up.right - up.left));
    EXPECT_NEAR((up.top + up.bottom) / 2, 200, 4);
    // Text at 45 degrees rises to the right around its centre point: its ink
    // box is about square and the top-left and bottom-right corners stay blank.
    Box slant = inkBox(c, 330, 100, 420, 300);
    ASSERT_FALSE(slant.empty());
    int slantW = slant.right - slant.left, slantH = slant.bottom - slant.top;
    EXPECT_GT(slantW, 40);
    EXPECT_NEAR(slantW, slantH, 6);
    EXPECT_NEAR((slant.left + slant.right) / 2, 380, 4);
    EXPECT_NEAR((slant.top + slant.bottom) / 2, 200, 4);
    EXPECT_TRUE(inkBox(c, slant.left, slant.top, slant.left + slantW / 4, slant.top + slantH / 4).empty());
    EXPECT_TRUE(inkBox(c, slant.right - slantW / 4, slant.bottom - slantH / 4, slant.right, slant.bottom).empty());
    // The truncated label keeps within its 120 pixels.
    Box cutBox = inkBox(c, 10, 228, 300, 250);
    EXPECT_LE(cutBox.right, 10 + 120);
    c->destroy();
}

// A rotated block too large to draw whole draws the window that lands on
// the canvas: the same pixels as drawing it whole.
TEST(DrawAreaTextPicture, LargeRotatedBlockDrawsItsVisibleWindow) {
    REQUIRE_FONTS();
    const char* text = "<*block,width=700,height=600,halign=right,valign=bottom*>Far corner<*/*>";
    std::vector<uint32_t> pictures[2];
    for (int pass = 0; pass < 2; ++pass) {
        const int64_t maxWholeRotatedPixels = pass == 0 ? (int64_t(1) << 40) : 1000;
        for (int angle : {90, 180, 270}) {
            DrawArea* c = createDrawArea();
            c->setSize(200, 200, 0xffffff);
            // Placed so that the words, in the far corner of the block, land on the canvas.
            int x = angle == 90 ? -560 : 20, y = angle == 270 ? -580 : 20;
            TTFText* t = c->text4(text, test_fonts::kSans.c_str(), 0, 12, 12, angle, false);
            static_cast<TTFBlocks*>(t)->draw(c, x, y, 0x000000, 7, maxWholeRotatedPixels);
            t->destroy();
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x) pictures[pass].push_back(uint32_t(c->getPixel(x, y)));
            c->destroy();
        }
    }
    size_t ink = 0;
    for (uint32_t p : pictures[0]) ink += (p & 0xffffffu) != 0xffffffu;
    EXPECT_GT(ink, 3 * 50u);  // the words show at each angle
    EXPECT_TRUE(pictures[0] == pictures[1]);
}
