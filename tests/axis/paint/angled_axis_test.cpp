// Axes drawn from their origin at a free angle, and the radial axis of
// polar charts built on them: label anchors beside the line, ticks across
// it (read back from the SVG), marks, and the radial axis's defaults.
// Expected positions come from the axis geometry: the point at pixel p lies
// at O + p (sin t, -cos t), labels d px across at + d (cos t, sin t).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "axis/angular_axis.h"
#include "axis/axis_impl.h"
#include "axis/marks/mark_impl.h"
#include "axis/axis_test_support.h"
#include "axis/canvas_check.h"
#include "chart/text_box_impl2.h"
#include "core/text/value_formatter.h"
#include "graphics/test_fonts.h"

using canvascheck::Canvas;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kOx = 100, kOy = 150, kLength = 100;

// One unit of the scale is one pixel here, since 0 to 100 spans 100 px, so the tests below use a
// label's value directly as its pixel p. The data range has to follow the scale. Callers declare
// the canvas and the formatter before the axis, so both outlive it.
axistest::AxisPtr angledAxis(DrawArea* d, ulm::ValueFormatter* f, double angle, int gap) {
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, d, f)));
    a->setAlignment(5);
    a->setAngle(angle);
    a->setPos(kOx, kOy, 0);
    a->setLength(kLength);
    a->setLinearScale(0, 100, 50, 0);
    a->setDataRange(0, 100);  // as the chart's layout does: completes the labels
    a->setLabelGap(gap);
    a->setLabelStyle(test_fonts::kSans.c_str(), 10, 0x000000, 0);
    return a;
}

// Null means that v has no entry, or that its entry has no box because the label was dropped. The
// lookup needs the exact double the scale produced, which holds for whole values such as 50. The
// pointer leads into the axis's own entries, so it must not be kept beyond them.
const TextBoxImpl2* boxAt(const AxisImpl& a, double v) {
    auto it = a.getLabelEntries().find(v);
    if (it == a.getLabelEntries().end() || !it->second.box) return nullptr;
    return dynamic_cast<const TextBoxImpl2*>(it->second.box.get());
}

// The point of the box that its anchor names.
void anchorPoint(const TextBoxImpl2& b, int anchor, double* x, double* y) {
    // Anchors run 1 to 9 like a numeric keypad, with 1 to 3 along the bottom. Anchor 8 gives
    // column 7 % 3 = 1 and row 7 / 3 = 2, the top centre; anchor 6 gives column 2 and row 1, the
    // middle of the right edge.
    const int col = (anchor - 1) % 3, row = (anchor - 1) / 3;
    *x = col == 0 ? b.getLeftX() : col == 1 ? b.getLeftX() + b.getWidth() / 2.0 : b.getLeftX() + b.getWidth();
    *y = row == 0 ? b.getTopY() + b.getHeight() : row == 1 ? b.getTopY() + b.getHeight() / 2.0 : b.getTopY();
}

}  // namespace

TEST(AngledAxis, LabelsSitBesideTheLineFacingAway) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        double angle;
        int gap;
        int anchor;  // of the box at its spot, and its text alignment
    };
    // The anchor is the point of the box that touches the spot, so a label below the line hangs
    // from its top centre, 8. Of the slanted lines, 45 degrees is treated like an upright axis and
    // 120 like a flat one. A negative gap swaps 8 for 2, and a gap of 0 centres the box on the
    // line itself.
    const Case cases[] = {
        {"pointing right: below", 90, 3, 8},   {"pointing left: above", 270, 3, 2},
        {"upright: right of it", 0, 3, 4},     {"pointing down: left of it", 180, 3, 6},
        {"gap 0: centred", 90, 0, 5},          {"gap 0 upright: centred", 0, 0, 5},
        {"slanted, upright rule", 45, 3, 4},   {"slanted, flat rule", 120, 3, 8},
        {"negative gap: other side", 90, -3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(300, 300);
        ulm::ValueFormatter formatter;
        auto a = angledAxis(canvas.d, &formatter, c.angle, c.gap);
        a->paint(canvas.d);
        // An angled axis claims no room from the layout, even with ticks and labels beside its
        // line.
        EXPECT_EQ(a->getThickness(), 0);
        const double t = c.angle * kPi / 180;
        // A positive gap adds the tick length (4); none for a gap of 0.
        const double d = c.gap > 0 ? c.gap + 4 : c.gap;
        for (double v : {0.0, 50.0, 100.0}) {
            SCOPED_TRACE(v);
            const TextBoxImpl2* box = boxAt(*a, v);
            ASSERT_NE(box, nullptr);
            // Pointing right with a gap of 3, d is 7 and the label 50 belongs at (100 + 50, 150 +
            // 7) = (150, 157). Pointing left, sin t is -1, so the same 7 px lead upward to y 143.
            const double px = kOx + v * std::sin(t) + d * std::cos(t), py = kOy - v * std::cos(t) + d * std::sin(t);
            double x = 0, y = 0;
            anchorPoint(*box, c.anchor, &x, &y);
            // The tolerance leaves a pixel for rounding the box to the canvas, plus a little for
            // the floating-point sines.
            EXPECT_NEAR(x, px, 1.01);
            EXPECT_NEAR(y, py, 1.01);
            EXPECT_EQ(box->getAlignment(), c.anchor);
        }
    }
}

TEST(AngledAxis, TicksRunAcrossTheLine) {
    struct Case {
        const char* name;
        double angle;
        double minorStep;
        // Expected segments: x1 y1 x2 y2 before the canvas's half-pixel move.
        std::vector<std::vector<double>> lines;
    };
    // The segments are compared in drawing order: the axis line first, then the ticks from the
    // origin outward, with minor ticks in their place between the major ones.
    const Case cases[] = {
        {"pointing right", 90, 0, {{100, 150, 200, 150}, {100, 150, 100, 154}, {150, 150, 150, 154}, {200, 150, 200, 154}}},
        {"upright", 0, 0, {{100, 150, 100, 50}, {100, 150, 104, 150}, {100, 100, 104, 100}, {100, 50, 104, 50}}},
        // Minor ticks take the major colour and width; their length is 3.
        {"with minor ticks", 90, 25,
         {{100, 150, 200, 150}, {100, 150, 100, 154}, {125, 150, 125, 153}, {150, 150, 150, 154},
          {175, 150, 175, 153}, {200, 150, 200, 154}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument goes with reading the drawing back through svg(); tests that only
        // look at label boxes leave it out.
        Canvas canvas(300, 300, true);
        ulm::ValueFormatter formatter;
        auto a = angledAxis(canvas.d, &formatter, c.angle, 3);
        // This replaces the helper's scale, which has no minor ticks, so the data range must be
        // set again to complete the new one.
        a->setLinearScale(0, 100, 50, c.minorStep);
        a->setDataRange(0, 100);
        a->setLabelStyle("", 10, int(0xff000000u), 0);  // ticks stay without labels
        a->paint(canvas.d);
        bool ok = false;
        const auto shapes = canvascheck::shapesOf(canvas.svg(), &ok);
        ASSERT_TRUE(ok);
        std::vector<std::vector<double>> lines;
        for (const auto& s : shapes)
            if (s.tag == "line") {
                std::vector<double> n = s.numbers;
                // Whole numbers and halves are exact in a double, so after this shift the segments
                // can be compared without a tolerance.
                for (double& v : n) v -= 0.5;
                lines.push_back(n);
            }
        EXPECT_EQ(lines, c.lines);
    }
}

// The mark at 50 wants the same spot as the tick label 50. Only that label may vanish, which is
// why the label 0 is checked too.
TEST(AngledAxis, MarksGetTicksAndTheirLabelsWin) {
    REQUIRE_FONTS();
    Canvas canvas(300, 300, true);
    ulm::ValueFormatter formatter;
    auto a = angledAxis(canvas.d, &formatter, 90, 3);
    MarkImpl* m = dynamic_cast<MarkImpl*>(a->addMark(50, 0xff0000, "Mark", test_fonts::kSans.c_str(), 10));
    // The third colour is the one the mark's tick is drawn in. Nothing else here uses it, so the
    // loop below can pick out mark ticks by their stroke.
    m->setMarkColor(0xff0000, 0x0000ff, 0x00ff00);
    a->addMark(500, 0xff0000, "Far", test_fonts::kSans.c_str(), 10);  // off the axis: nothing
    a->paint(canvas.d);
    EXPECT_EQ(boxAt(*a, 50), nullptr) << "the tick label under the mark label gives way";
    EXPECT_NE(boxAt(*a, 0), nullptr);
    double x = 0, y = 0;
    // A mark is itself a text box and is placed like a tick label: 100 + 50 across, and 150 + gap
    // 3 + tick 4 down.
    anchorPoint(*m, 8, &x, &y);
    EXPECT_NEAR(x, 150, 1.01);
    EXPECT_NEAR(y, 157, 1.01);
    bool ok = false;
    const auto shapes = canvascheck::shapesOf(canvas.svg(), &ok);
    ASSERT_TRUE(ok);
    int markTicks = 0;
    for (const auto& s : shapes)
        if (s.tag == "line" && s.stroke == "#00ff00") {
            ++markTicks;
            EXPECT_EQ(s.numbers, (std::vector<double>{150.5, 150.5, 150.5, 154.5}));
        }
    // A count of one also proves that the mark at 500, beyond the scale's end, drew no tick.
    EXPECT_EQ(markTicks, 1);
}

TEST(AngledAxis, NothingToDrawLeavesTheCanvasBlank) {
    Canvas canvas(300, 300, true);
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, canvas.d, nullptr)));
    a->setAlignment(5);
    a->setLength(100);
    a->paint(canvas.d);
    bool ok = false;
    // An unreadable SVG could also yield an empty list, so the flag checked next is what makes
    // this result count as blank.
    EXPECT_TRUE(canvascheck::shapesOf(canvas.svg(), &ok).empty());
    EXPECT_TRUE(ok);
    // Painting without a canvas has to return quietly; reaching the end of the test is the check.
    a->paint(nullptr);
}

TEST(RadialAxis, BoxedCentredLabelsFromZero) {
    REQUIRE_FONTS();
    Canvas canvas(300, 300);
    ulm::ValueFormatter formatter;
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createRadialAxis(nullptr, canvas.d, &formatter)));
    EXPECT_EQ(a->getScaleType(), 1);
    EXPECT_EQ(a->getAlignment(), 5);
    EXPECT_EQ(a->getPainter().labelGap, 0);
    const AxisLabelPrototype& style = a->getPainter().labelStyle;
    EXPECT_EQ(style.getFontHeight() > 0, true);
    EXPECT_EQ(style.getAlignment(), 5);
    EXPECT_EQ(style.getFontColor(), int(0xffff0002u));
    EXPECT_EQ(style.getBgColor(), int(0xffff0000u));
    EXPECT_EQ(style.getEdgeColor(), int(0xffff0001u));
    // Marks added to a radial axis take over the background and edge colours of its labels.
    MarkImpl* m = dynamic_cast<MarkImpl*>(a->addMark(20, 0xff0000, "M", "", 8));
    EXPECT_EQ(m->getBgColor(), int(0xffff0000u));
    EXPECT_EQ(m->getEdgeColor(), int(0xffff0001u));

    a->setPos(150, 150, 0);
    a->setLength(100);
    a->setAngle(45);
    // No scale was set, so the axis derives one from the data alone. It has to reach down to 0
    // although the data starts at 3.
    a->setDataRange(3, 87);
    EXPECT_EQ(a->getMinValue(), 0) << "the scale starts at zero";
    EXPECT_GE(a->getMaxValue(), 87);
    a->paint(canvas.d);
    // Each label is centred on its point of the spoke.
    const double t = 45 * kPi / 180;
    int checked = 0;
    // The automatic scale picks the label values, so the loop takes whatever is there and passes
    // over labels that have no box. The count at the end keeps it from succeeding with nothing
    // checked.
    for (const auto& [v, e] : a->getLabelEntries()) {
        const TextBoxImpl2* box = boxAt(*a, v);
        if (box == nullptr) continue;
        const double p = a->valueToPixel(v);
        EXPECT_NEAR(box->getLeftX() + box->getWidth() / 2.0, 150 + p * std::sin(t), 1.01) << v;
        EXPECT_NEAR(box->getTopY() + box->getHeight() / 2.0, 150 - p * std::cos(t), 1.01) << v;
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

TEST(AngledAxis, OffsetsMoveTicksAndLabelsAlongTheLine) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        double angle;
        int anchor;  // of the labels at their spot
    };
    const Case cases[] = {{"pointing right", 90, 8}, {"upright", 0, 4}, {"pointing down", 180, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(300, 300, true);
        ulm::ValueFormatter formatter;
        auto a = angledAxis(canvas.d, &formatter, c.angle, 3);
        a->setColors(0x0000ff, 0x000000, -1, 0x00ff00);
        // Five slots of 20 px: the value v sits at (v + 0.5) * 20.
        a->setLinearScale(0, 4, 1, 0);
        a->setIndent(true);
        // Half a slot moves the tick of the value 0 from 10 px to 20 px and that of 4 to 100 px,
        // the end of the line. The edge tick at 0 px makes it six ticks for five values.
        a->setTickOffset(0.5);
        a->setLabelOffset(0.25);
        a->setDataRange(0, 4);
        a->paint(canvas.d);
        const double t = c.angle * kPi / 180, s = std::sin(t), co = std::cos(t);
        // Gives x for i = 0 and y otherwise. Upright, with p = 40 and 4 px across, that is (100 +
        // 4, 150 - 40) = (104, 110).
        auto onLine = [&](double p, double across, int i) {
            return i == 0 ? kOx + p * s + across * co : kOy - p * co + across * s;
        };
        // Ticks between the slots, the edge tick at the origin first.
        std::vector<std::vector<double>> expected;
        for (double p : {0, 20, 40, 60, 80, 100})
            expected.push_back({onLine(p, 0, 0), onLine(p, 0, 1), onLine(p, 4, 0), onLine(p, 4, 1)});
        bool ok = false;
        const auto shapes = canvascheck::shapesOf(canvas.svg(), &ok);
        ASSERT_TRUE(ok);
        std::vector<std::vector<double>> ticks;
        for (const auto& sh : shapes)
            if (sh.tag == "line" && sh.stroke == "#00ff00") {
                std::vector<double> n = sh.numbers;
                // Both sides are rounded before the comparison, because sin 180 and cos 90 come
                // out as tiny non-zero numbers.
                for (double& v : n) v = std::round(v - 0.5);
                ticks.push_back(n);
            }
        for (auto& line : expected)
            for (double& v : line) v = std::round(v);
        EXPECT_EQ(ticks, expected);
        // Labels a quarter slot past their values: 7 px out (gap 3 + tick 4).
        for (double v : {0.0, 1.0, 2.0, 3.0, 4.0}) {
            SCOPED_TRACE(v);
            const TextBoxImpl2* box = boxAt(*a, v);
            ASSERT_NE(box, nullptr);
            // Half a slot from the indent and a quarter from the label offset: the label 0 sits at
            // 15 px and the label 4 at 95 px, still on the line.
            const double p = (v + 0.75) * 20;
            double x = 0, y = 0;
            anchorPoint(*box, c.anchor, &x, &y);
            EXPECT_NEAR(x, onLine(p, 7, 0), 1.01);
            EXPECT_NEAR(y, onLine(p, 7, 1), 1.01);
        }
    }
}
