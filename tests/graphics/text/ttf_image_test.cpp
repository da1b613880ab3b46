/*
 * Draws inline image symbols such as stars and circles as text on a white canvas, then measures
 * the ink they leave. inkOf scans the canvas for the bounds and the reddish pixels, which the test
 * compares with the size and colour asked for in the tag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/ttf_text.h"
#include "tests/graphics/test_fonts.h"

namespace {

// Where the canvas is not white, and how many of those pixels are reddish.
struct Ink {
    // The bounds start inverted so that the first inked pixel sets all four. On a white canvas
    // they stay that way, and only the counts mean anything.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0, red = 0;
};

Ink inkOf(DrawArea& c) {
    Ink ink;
    for (int y = 0; y < c.getHeight(); ++y)
        for (int x = 0; x < c.getWidth(); ++x) {
            const uint32_t p = uint32_t(c.getPixel(x, y)) & 0xffffff;
            if (p == 0xffffff) continue;
            ++ink.count;
            const int r = int(p >> 16), g = int(p >> 8 & 0xff), b = int(p & 0xff);
            // Red must lead both other channels by more than 30, so black, grey and very pale edge
            // pixels count as ink but not as red.
            if (r > g + 30 && r > b + 30) ++ink.red;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

TEST(TTFImage, InlineSymbolsAreMeasuredAndDrawn) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        const char* text;
        int width, height;
        bool visible;
    };
    // A circle of even width 10 is measured as 11, and a symbol without a colour still takes up 7
    // pixels although it draws nothing.
    const Case cases[] = {
        {"star", "<*img=@star(7),width=12,color=FF0000*>", 12, 12, true},
        {"even circle gets a centre pixel", "<*img=@circle,width=10,color=FF0000*>", 11, 11, true},
        {"sphere", "<*img=@solidsphere,width=9,color=FF0000*>", 9, 9, true},
        {"glass sphere", "<*img=@glasssphere,width=15,color=FF0000*>", 15, 15, true},
        {"cross", "<*img=@cross(0.3),width=13,color=FF0000*>", 13, 13, true},
        {"no colour: invisible", "<*img=@triangle*>", 7, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawAreaImpl canvas;
        canvas.setSize(60, 40, 0xffffff);
        TTFText* t = canvas.createText(c.text, test_fonts::kSans.c_str(), 0, 10, 10, 0, false, -1, -1);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getWidth(), c.width);
        // The text colour is black, so red ink can only come from the colour in the tag.
        t->draw(10, 10, 0x000000, 7);
        const Ink ink = inkOf(canvas);
        if (!c.visible) {
            EXPECT_EQ(ink.count, 0);
        } else {
            // One symbol of the asked size, in its colour, where the text goes.
            EXPECT_GT(ink.red, c.width * c.height / 3);
            EXPECT_LE(ink.right - ink.left + 1, c.width);
            EXPECT_LE(ink.bottom - ink.top + 1, c.height);
            EXPECT_GE(ink.left, 10);
            EXPECT_GE(ink.top, 10);
        }
        t->destroy();
    }
}

}  // namespace
