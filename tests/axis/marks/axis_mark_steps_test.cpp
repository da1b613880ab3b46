// Marks at the axis itself: their ticks, the labels of on-axis marks beside
// the line, tick labels giving way to them, and the thickness they add; read
// back from the PNG pixels and the SVG texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "axis/axis_impl.h"
#include "axis/mark.h"
#include "axis/axis_paint_support.h"
#include "axis/axis_test_support.h"
#include "axis/canvas_check.h"
#include "graphics/test_fonts.h"

using canvascheck::Canvas;

namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00a000, kBlack = 0;
// The top byte ff marks a fully transparent colour. The literal does not fit a signed int, hence
// the cast.
constexpr int kTransparent = int(0xff000000u);

// A 300 px axis from 0 to 100 (3 px a unit) at (x, y), ticks every 10, its
// own ticks hidden; tick labels in black or hidden.
axistest::AxisPtr axisAt(DrawArea* d, int alignment, int x, int y, bool labels) {
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, d, nullptr)));
    a->setAlignment(alignment);
    a->setPos(x, y, 0);
    a->setLength(300);
    a->setLinearScale(0, 100, 10, 0);
    // With the axis's own ticks transparent, any tick pixel found later must come from a mark.
    a->setTickColor(kTransparent, kTransparent);
    a->setLabelStyle(test_fonts::kSans.c_str(), 8, labels ? kBlack : kTransparent, 0);
    return a;
}

}  // namespace

TEST(AxisMarkSteps, MarkTickInItsTickColourAtItsPixel) {
    struct Case {
        const char* name;
        int alignment, x, y;
        double value;
        int width, textAlignment;
        // The line itself is at y 200 and the tick starts one pixel beyond it: y 201 to 204 below
        // a bottom axis, 196 to 199 above a top one. The left axis runs upward from y 350, so 165
        // px along is y 185. A width of 3 is centred on the position, x 214 to 216, and gives 3 *
        // 4 = 12 pixels.
        canvascheck::Bounds tick;  // count 0: no tick
    };
    // Value 55 lies 165 px along: x 215 on the bottom axis, y 185 on the left.
    const Case cases[] = {
        {"bottom, width 1", 2, 50, 200, 55, 1, -1, {215, 201, 215, 204, 4}},
        {"bottom, width 3", 2, 50, 200, 55, 3, -1, {214, 201, 216, 204, 12}},
        {"left, width 1", 4, 300, 350, 55, 1, -1, {296, 185, 299, 185, 4}},
        {"top, width 1", 8, 50, 200, 55, 1, -1, {215, 196, 215, 199, 4}},
        {"width 0", 2, 50, 200, 55, 0, -1, {}},
        {"outside the range", 2, 50, 200, 120, 1, -1, {}},
        {"own text alignment: drawn across the plot instead", 2, 50, 200, 55, 1, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(400, 400);
        auto a = axisAt(canvas.d, c.alignment, c.x, c.y, false);
        Mark* m = a->addMark(c.value, kRed, "", test_fonts::kSans.c_str(), 8);
        // Line, label and tick get separable colours. The -1 gives the label the line's red, but
        // the mark's text is empty, so any red pixel below could come from the line colour alone.
        m->setMarkColor(kRed, -1, kBlue);
        m->setLineWidth(c.width);
        // The -1 of the table means the alignment is left untouched, which keeps the mark on the
        // axis; the call with 3 takes it off.
        if (c.textAlignment != -1) m->setAlignment(c.textAlignment);
        a->paint(canvas.d);
        const auto picture = canvas.picture();
        const auto b = canvascheck::boundsOf(picture, kBlue, 10);
        EXPECT_EQ(b.count, c.tick.count);
        // Without tick pixels the bounds mean nothing, so the check of the count is enough for
        // these cases.
        if (c.tick.count == 0) continue;
        EXPECT_EQ(b.left, c.tick.left);
        EXPECT_EQ(b.right, c.tick.right);
        EXPECT_EQ(b.top, c.tick.top);
        EXPECT_EQ(b.bottom, c.tick.bottom);
        EXPECT_EQ(canvascheck::boundsOf(picture, kRed, 10).count, 0) << "the line colour is not the tick's";
    }
}

TEST(AxisMarkSteps, OnAxisLabelSitsBesideTheLineLikeATickLabel) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int alignment, x, y;
    };
    const Case cases[] = {
        {"bottom", 2, 50, 200},
        {"top", 8, 50, 200},
        {"left", 4, 300, 350},
        {"right", 6, 100, 350},
    };
    // Tick gap 1 + tick length 4, then a few pixels inside the box margins.
    constexpr int kNear = 5, kSlack = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(400, 400);
        auto a = axisAt(canvas.d, c.alignment, c.x, c.y, false);
        Mark* m = a->addMark(55, kRed, "Limit", test_fonts::kSans.c_str(), 10);
        // Green belongs to the label alone. The tick lies between line and label, so in the same
        // colour it would pull the measured bounds towards the line.
        m->setMarkColor(kRed, kGreen, kBlue);
        a->paint(canvas.d);
        const auto b = canvascheck::boundsOf(canvas.picture(), kGreen);
        // A handful of pixels would not be a word; bounds of a missing label must not reach the
        // distance checks.
        ASSERT_GT(b.count, 10);
        int fromLine = 0;
        double along = 0, expectedAlong = 0;
        // The distance is taken from the line to the nearest glyph edge, positive on the side away
        // from the plot, so one pair of limits fits all four axes.
        switch (c.alignment) {
            case 2: fromLine = b.top - c.y; break;
            case 8: fromLine = c.y - b.bottom; break;
            case 4: fromLine = c.x - b.right; break;
            case 6: fromLine = b.left - c.x; break;
        }
        if (c.alignment == 2 || c.alignment == 8) {
            along = (b.left + b.right) / 2.0;
            expectedAlong = c.x + 165;
        } else {
            along = (b.top + b.bottom) / 2.0;
            // Vertical axes grow upward while pixel rows grow downward, hence the minus: 350 - 165
            // = 185.
            expectedAlong = c.y - 165;
        }
        EXPECT_GE(fromLine, kNear);
        EXPECT_LE(fromLine, kSlack);
        // The glyphs need not be centred exactly within their box, so their middle may be a few
        // pixels off the mark's position.
        EXPECT_NEAR(along, expectedAlong, 3);
    }
}

TEST(AxisMarkSteps, TickLabelGivesWayToAnOnAxisMarkLabel) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int alignment;
        bool withMark;
        int textColor, textAlignment;
        bool fiftyShown;
    };
    // A tick label gives way when the mark's label is really drawn at the axis. A transparent
    // label takes no room, and a mark with its own text alignment has its label elsewhere, so "50"
    // stays in both cases.
    const Case cases[] = {
        {"no mark", 2, false, kGreen, -1, true},
        {"bottom, on-axis mark at 50", 2, true, kGreen, -1, false},
        {"left, on-axis mark at 50", 4, true, kGreen, -1, false},
        {"mark label hidden by its colour", 2, true, kTransparent, -1, true},
        {"mark with its own text alignment", 2, true, kGreen, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        axispaint::ChartFixture f;
        AxisImpl* a = f.axis(c.alignment, c.alignment == 2 ? 50 : 400, 350);
        a->setLinearScale(0, 100, 10, 0);
        a->setLabelStyle(test_fonts::kSans.c_str(), 8, kBlack, 0);
        a->setDataRange(0, 100);
        if (c.withMark) {
            Mark* m = a->addMark(50, kRed, "Limit", test_fonts::kSans.c_str(), 8);
            m->setMarkColor(kRed, c.textColor, -1);
            if (c.textAlignment != -1) m->setAlignment(c.textAlignment);
        }
        a->paint(f.canvas());
        bool ok = false;
        const auto texts = axispaint::svgTexts(f.canvas(), &ok);
        ASSERT_TRUE(ok);
        // Compares whole texts, so "50" is not found inside a longer label.
        auto shown = [&](const char* text) {
            return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
        };
        EXPECT_EQ(shown("50"), c.fiftyShown);
        // The neighbours at 40 and 60 must survive in all cases; otherwise an axis that dropped
        // too many labels would pass.
        EXPECT_TRUE(shown("40"));
        EXPECT_TRUE(shown("60"));
        // The mark's text shows exactly when "50" gave way to it. In the last case the mark exists
        // and its colour is visible, yet painting the axis leaves "Limit" out: a label with its
        // own alignment is painted with the marks across the plot.
        EXPECT_EQ(shown("Limit"), c.withMark && !c.fiftyShown);
    }
}

TEST(AxisMarkSteps, ThicknessGrowsWithALongMarkLabel) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int alignment, x, y;
        const char* text;
        double fontSize;
    };
    // On a vertical axis the label's width adds to the thickness, so a long text is used; on a
    // horizontal axis its height does, so a large font is. "Gypsy" has descenders, which push the
    // lowest pixel further from the line.
    const Case cases[] = {
        {"left, long text", 4, 300, 350, "A rather long mark label", 10},
        {"right, long text", 6, 100, 350, "A rather long mark label", 10},
        {"bottom, tall text", 2, 50, 200, "Gypsy", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(400, 400);
        auto a = axisAt(canvas.d, c.alignment, c.x, c.y, true);
        // Tick labels are visible here, so the plain thickness already holds them and the
        // difference measured later is the mark's own share.
        const int plain = a->getThickness();
        Mark* m = a->addMark(55, kRed, c.text, test_fonts::kSans.c_str(), c.fontSize);
        m->setMarkColor(kRed, kGreen, kBlue);
        // Asked for before painting: the thickness must react to an added mark without needing a
        // paint first.
        const int thickness = a->getThickness();
        a->paint(canvas.d);
        const auto b = canvascheck::boundsOf(canvas.picture(), kGreen);
        ASSERT_GT(b.count, 10);
        int reach = 0;  // the farthest label pixel from the line
        switch (c.alignment) {
            case 2: reach = b.bottom - c.y; break;
            case 4: reach = c.x - b.left; break;
            case 6: reach = b.right - c.x; break;
        }
        // Growth alone is not enough. The two checks after this one tie the thickness to the
        // pixels: it must cover the farthest one and exceed it by 8 px at most.
        EXPECT_GT(thickness, plain + 10);
        // The label box holds its glyphs with a few pixels of margin.
        EXPECT_GE(thickness, reach);
        EXPECT_LE(thickness, reach + 8);
    }
}
