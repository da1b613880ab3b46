// Mark lines and labels across the plot area, and the circles of radial
// marks, read back from the SVG shapes and the PNG pixels.
#include <gtest/gtest.h>

#include <vector>

#include "axis/axis_impl.h"
#include "axis/marks/mark_impl.h"
#include "axis/axis_test_support.h"
#include "axis/canvas_check.h"
#include "graphics/test_fonts.h"

using canvascheck::Canvas;

namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff;
// The plot area: bottom-left corner and size.
constexpr int kX = 40, kY = 190, kW = 200, kH = 150;

// A left (4) or right (6) axis of kH px, or a bottom (2) or top (8) axis of
// kW px, 10 px a unit.
axistest::AxisPtr axisOn(DrawArea* d, int alignment) {
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, d, nullptr)));
    // Any other alignment counts as horizontal here. The test of circular marks passes 5 and then
    // sets its own length and scale.
    const bool vertical = alignment == 4 || alignment == 6;
    a->setAlignment(alignment);
    a->setLength(vertical ? kH : kW);
    // 150 px for 15 units and 200 px for 20 both give 10 px a unit, so value 10 lies 100 px from
    // the start on either axis.
    a->setLinearScale(0, vertical ? 15 : 20, 5, 0);
    return a;
}

// End points in whole plot pixels, in drawing order; the half pixel the canvas adds is applied in
// the comparison.
struct Segment {
    double x1, y1, x2, y2;
};

struct Paint {
    bool vertical;  // marks of a left axis: lines across
    int depth;      // depthX = depthY
    bool onTop, farSide;
};

// A vertical axis has horizontal mark lines and the other way round, so the length passed on is
// the plot's width for one and its height for the other. Both calls start from the bottom-left
// corner.
void paintMarks(Axis* a, const Paint& p) {
    if (p.vertical)
        a->paintHorizontalMarks(kX, kY, kW, p.depth, p.depth, p.onTop, p.farSide);
    else
        a->paintVerticalMarks(kX, kY, kH, p.depth, p.depth, p.onTop, p.farSide);
}

}  // namespace

TEST(MarkPainter, LinesLieOnTheBackPlaneOrAcrossTheFront) {
    struct Case {
        const char* name;
        Paint paint;
        bool markOnTop;
        double value;
        int width;
        // With depth 10 the back plane is shifted 10 px right and 10 px up. A mark behind runs
        // there from (50, 80) to (250, 80), plus a short piece joining it to the axis at (40, 90).
        // On top it stays at y 90 and runs to x 250, over the depth as well; on the far side it
        // stops at the front edge, x 240, and slants back to (250, 80). The bottom axis is the
        // same picture turned. The order of the segments counts.
        std::vector<Segment> lines;
    };
    // Left axis: value 10 is 100 px up, at y 90. Bottom axis: value 10 is at x 140.
    const Case cases[] = {
        {"behind, flat", {true, 0, false, false}, false, 10, 1, {{40, 90, 240, 90}}},
        {"behind, depth: back plane and left wall", {true, 10, false, false}, false, 10, 1,
         {{50, 80, 250, 80}, {40, 90, 50, 80}}},
        {"on top", {true, 10, true, false}, true, 10, 1, {{40, 90, 250, 90}}},
        {"on top, far side", {true, 10, true, true}, true, 10, 1, {{40, 90, 240, 90}, {240, 90, 250, 80}}},
        {"the other band", {true, 0, false, false}, true, 10, 1, {}},
        {"outside the axis", {true, 0, true, false}, true, 16, 1, {}},
        {"invisible", {true, 0, true, false}, true, 10, 0, {}},
        {"bottom axis behind, depth", {false, 10, false, false}, false, 10, 1,
         {{150, 180, 150, 30}, {140, 190, 150, 180}}},
        {"bottom axis on top", {false, 10, true, false}, true, 10, 1, {{140, 190, 140, 30}}},
        {"bottom axis on top, far side", {false, 10, true, true}, true, 10, 1,
         {{140, 190, 140, 40}, {140, 40, 150, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(320, 240, true);
        auto a = axisOn(canvas.d, c.paint.vertical ? 4 : 2);
        // An empty text adds no shape of its own, so the shape count below is the number of line
        // segments.
        Mark* m = a->addMark(c.value, kRed, "", "", 8);
        // A paint call draws the marks whose setting matches its own onTop argument; "the other
        // band" has the two differ and expects no shapes.
        m->setDrawOnTop(c.markOnTop);
        m->setLineWidth(c.width);
        paintMarks(a.get(), c.paint);
        bool ok = false;
        const auto shapes = canvascheck::shapesOf(canvas.svg(), &ok);
        ASSERT_TRUE(ok);
        // Stops the test on a mismatch because the loop indexes the expected lines by shape
        // number. An empty list is a real expectation: nothing drawn.
        ASSERT_EQ(shapes.size(), c.lines.size()) << canvas.svg();
        for (size_t i = 0; i < shapes.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& s = shapes[i];
            EXPECT_EQ(s.tag, "line");
            EXPECT_EQ(s.stroke, "#ff0000");
            ASSERT_EQ(s.numbers.size(), 4u);
            // The canvas moves lines to pixel centres.
            const Segment& e = c.lines[i];
            EXPECT_EQ(s.numbers, (std::vector<double>{e.x1 + 0.5, e.y1 + 0.5, e.x2 + 0.5, e.y2 + 0.5}));
        }
    }
}

TEST(MarkPainter, LabelsSitAtTheEndAndSideTheirAlignmentNames) {
    REQUIRE_FONTS();
    // The side is across the line: above or below a horizontal one, left or right of a vertical
    // one.
    enum Side { Above, Below, LeftOf, RightOf };
    enum End { Start, Finish };  // left or bottom end; right or top end
    struct Case {
        const char* name;
        bool vertical;
        int alignment;
        Side side;
        End end;
    };
    // The alignment numbers lie as on a keypad: 7 top left, 9 top right, 1 bottom left, 3 bottom
    // right. For a horizontal line the vertical half names the side and the horizontal half the
    // end; for a vertical line they swap roles. So 3 means below the line at its right end on a
    // left axis, but right of the line at its bottom end on a bottom axis.
    const Case cases[] = {
        {"left axis, bottom right", true, 3, Below, Finish},
        {"left axis, top left", true, 7, Above, Start},
        {"left axis, bottom left", true, 1, Below, Start},
        {"left axis, top right", true, 9, Above, Finish},
        {"bottom axis, bottom left", false, 1, LeftOf, Start},
        {"bottom axis, top right", false, 9, RightOf, Finish},
        {"bottom axis, bottom right", false, 3, RightOf, Start},
    };
    // From the plot corner (40, 190): 190 - 100 = 90 going up and 40 + 100 = 140 going right.
    const int line = 90, lineX = 140;  // value 10 on each axis
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(320, 240);
        auto a = axisOn(canvas.d, c.vertical ? 4 : 2);
        MarkImpl* m = dynamic_cast<MarkImpl*>(a->addMark(10, kBlue, "Limit", test_fonts::kSans.c_str(), 10));
        // The label is red and the line blue, so the red bounds hold glyphs alone even where the
        // two are close.
        m->setMarkColor(kBlue, kRed, -1);
        m->setAlignment(c.alignment);
        paintMarks(a.get(), {c.vertical, 0, true, false});
        EXPECT_EQ(m->getAlignment(), c.alignment) << "painting keeps the alignment";
        // Setting an alignment is what takes the mark off the axis, and painting must not put it
        // back.
        EXPECT_FALSE(m->isOnAxis());
        const auto b = canvascheck::boundsOf(canvas.picture(), kRed);
        ASSERT_GT(b.count, 10);
        // Glyphs sit a few pixels inside their box's margins.
        constexpr int kSlack = 8;
        // The glyphs' distance from the line (positive: on the named side)
        // and from the named end of the line.
        int fromLine = 0, fromEnd = 0;
        switch (c.side) {
            case Above: fromLine = line - b.bottom; break;
            case Below: fromLine = b.top - line; break;
            case LeftOf: fromLine = lineX - b.right; break;
            case RightOf: fromLine = b.left - lineX; break;
        }
        if (c.vertical)
            fromEnd = c.end == Start ? b.left - kX : kX + kW - b.right;
        else
            fromEnd = c.end == Start ? kY - b.bottom : b.top - (kY - kH);
        EXPECT_GT(fromLine, 0);
        EXPECT_LT(fromLine, kSlack);
        EXPECT_GE(fromEnd, 0);
        EXPECT_LT(fromEnd, kSlack);
    }
}

TEST(MarkPainter, LabelFollowsTheLineOntoTheBackPlane) {
    REQUIRE_FONTS();
    // Builds a new canvas, axis and mark per call, so the flat and the deep picture differ in
    // depth alone.
    auto labelBounds = [](int depth, bool vertical) {
        Canvas canvas(320, 240);
        auto a = axisOn(canvas.d, vertical ? 4 : 2);
        Mark* m = a->addMark(10, kBlue, "Limit", test_fonts::kSans.c_str(), 10);
        m->setMarkColor(kBlue, kRed, -1);
        m->setAlignment(7);
        // Marks start out on top, where the line stays on the front plane; this puts the line, and
        // with it the label, on the back plane.
        m->setDrawOnTop(false);
        paintMarks(a.get(), {vertical, depth, false, false});
        return canvascheck::boundsOf(canvas.picture(), kRed);
    };
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "left axis" : "bottom axis");
        const auto flat = labelBounds(0, vertical), deep = labelBounds(10, vertical);
        ASSERT_GT(flat.count, 10);
        // The back plane is depth px to the right and depth px up, and rows count downward, so
        // left grows by 10 and top shrinks by 10.
        EXPECT_EQ(deep.left, flat.left + 10);
        EXPECT_EQ(deep.top, flat.top - 10);
        // The same number of pixels shows that the label was moved as a whole, neither clipped nor
        // redrawn at another size.
        EXPECT_EQ(deep.count, flat.count);
    }
}

TEST(MarkPainter, OnAxisLabelsAreLeftToTheAxisAndInvisibleLinesKeepTheirLabel) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int alignment, width;
        bool label, line;
    };
    // The first case passes -1, which keeps the mark on the axis: this pass draws its line but not
    // its text. The second shows that a width of 0 hides the line alone.
    const Case cases[] = {
        {"on-axis label", -1, 1, false, true},
        {"invisible line, label drawn", 7, 0, true, false},
        {"both", 7, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(320, 240);
        auto a = axisOn(canvas.d, 4);
        Mark* m = a->addMark(10, kBlue, "Limit", test_fonts::kSans.c_str(), 10);
        m->setMarkColor(kBlue, kRed, -1);
        m->setAlignment(c.alignment);
        m->setLineWidth(c.width);
        paintMarks(a.get(), {true, 0, true, false});
        const auto p = canvas.picture();
        EXPECT_EQ(canvascheck::boundsOf(p, kRed).count > 0, c.label);
        EXPECT_EQ(canvascheck::boundsOf(p, kBlue, 30).count > 0, c.line);
    }
}

TEST(MarkPainter, CircularMarksAreCirclesAtTheirRadius) {
    struct Case {
        const char* name;
        double value;
        bool markOnTop, paintOnTop;
        std::vector<double> angles;
        // With spokes the ring is a closed polygon, so four angles give four lines; without angles
        // it is a circle and the SVG holds no line element.
        size_t svgLines;  // 0: a circle
        bool drawn;
    };
    const Case cases[] = {
        {"circle", 40, true, true, {}, 0, true},
        {"behind the layers", 40, false, false, {}, 0, true},
        {"the other band", 40, false, true, {}, 0, false},
        {"outside the axis", 120, true, true, {}, 0, false},
        {"square through four spokes", 40, true, true, {0, 90, 180, 270}, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same mark is painted on both canvases, the bitmap to test pixels and the SVG to test
        // which shapes were used.
        Canvas canvas(200, 200), vector(200, 200, true);
        for (Canvas* target : {&canvas, &vector}) {
            auto a = axisOn(target->d, 5);
            a->setLength(90);
            // 90 units over 90 px make a value its own radius in pixels: 40 is drawn 40 px from
            // the centre, and 120 is past the end and not drawn.
            a->setLinearScale(0, 90, 30, 0);
            Mark* m = a->addMark(c.value, kRed, "", "", 8);
            m->setDrawOnTop(c.markOnTop);
            a->paintCircularMarks(100, 100, DoubleArray(c.angles.data(), int(c.angles.size())), c.paintOnTop);
        }
        const auto p = canvas.picture();
        // (140, 100) is 40 px right of the centre. It lies on the circle and is also a corner of
        // the square, so one probe serves both shapes.
        EXPECT_EQ(canvascheck::rgb(p, 140, 100) == uint32_t(kRed), c.drawn);
        // A point 10 px inside the ring must stay white, so the shape is an outline and not a
        // filled disc.
        EXPECT_EQ(canvascheck::rgb(p, 130, 100), uint32_t(canvascheck::kWhite));
        bool ok = false;
        const auto shapes = canvascheck::shapesOf(vector.svg(), &ok);
        ASSERT_TRUE(ok);
        size_t lines = 0;
        for (const auto& s : shapes) lines += s.tag == "line";
        EXPECT_EQ(lines, c.drawn ? c.svgLines : 0u);
        // Counting lines cannot tell a missing circle from a drawn one, since both give 0, so
        // undrawn marks must leave no shapes at all.
        if (!c.drawn) {
            EXPECT_TRUE(shapes.empty());
        }
    }
}
