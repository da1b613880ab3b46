// Axes of 3D charts drawn through a scene: the ticks as projected segments,
// the label anchors by how the projected axis runs, the reach returned for
// the layout, the title, and an axis seen end-on. The scene maps 3D y
// upward on the canvas: canvas (x + 50, 250 - y).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "axis/axis_impl.h"
#include "axis/marks/mark_impl.h"
#include "axis/axis_test_support.h"
#include "axis/canvas_check.h"
#include "chart/text_box_impl2.h"
#include "core/text/value_formatter.h"
#include "graphics/scene3d.h"
#include "graphics/test_fonts.h"

using canvascheck::Canvas;

namespace {

constexpr int kTransparent = int(0xff000000u);

struct Scene {
    ulm::Scene3D scene;
    explicit Scene(double turnDegrees = 0) {
        const double t = turnDegrees * 3.14159265358979323846 / 180, c = std::cos(t), s = std::sin(t);
        const double m[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
        scene.setRotation(m);
        scene.setScreenMapping(1, -1, 50, 250);
    }
};

axistest::AxisPtr axis3D(DrawArea* d, ulm::ValueFormatter* f, int code) {
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, d, f)));
    a->setAlignment(code);
    a->setPos(0, 0, 0);
    a->setLength(200);
    a->setLinearScale(0, 100, 50, 0);
    a->setDataRange(0, 100);  // as the chart's layout does: completes the labels
    a->setLabelStyle(test_fonts::kSans.c_str(), 10, 0x000000, 0);
    return a;
}

const TextBoxImpl2* boxAt(const AxisImpl& a, double v) {
    auto it = a.getLabelEntries().find(v);
    if (it == a.getLabelEntries().end() || !it->second.box) return nullptr;
    return dynamic_cast<const TextBoxImpl2*>(it->second.box.get());
}

void anchorPoint(const TextBoxImpl2& b, int anchor, double* x, double* y) {
    const int col = (anchor - 1) % 3, row = (anchor - 1) / 3;
    *x = col == 0 ? b.getLeftX() : col == 1 ? b.getLeftX() + b.getWidth() / 2.0 : b.getLeftX() + b.getWidth();
    *y = row == 0 ? b.getTopY() + b.getHeight() : row == 1 ? b.getTopY() + b.getHeight() / 2.0 : b.getTopY();
}

}  // namespace

TEST(Axis3DPaint, NothingToDrawGivesTheEmptyRectangle) {
    Scene s;
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, nullptr, nullptr)));
    a->setAlignment(1);
    const AxisExtent e = a->paint3D(&s.scene, nullptr, 5);
    EXPECT_EQ(e.left, 0x7fffffff);
    EXPECT_EQ(e.top, 0x7fffffff);
    EXPECT_EQ(e.right, int32_t(0x80000001));
    EXPECT_EQ(e.bottom, int32_t(0x80000001));
}

TEST(Axis3DPaint, LabelsAnchorByTheProjectedDirection) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int code;
        double turn;
        int anchor;
        // Expected anchor spot of the label at pixel p, from the scene
        // mapping, the tick direction and the label gap (1).
        double (*x)(double p);
        double (*y)(double p);
    };
    static const double kR = std::sqrt(0.5);
    const Case cases[] = {
        // x axis, flat: ticks point down 5 + 4 px, labels 1 px below.
        {"flat x axis", 1, 0, 8, [](double p) { return 50 + p; }, [](double) { return 260.0; }},
        // y axis (code 2): ticks point left; labels 1 + 9 px out, right-anchored.
        {"y axis", 2, 0, 6, [](double) { return 40.0; }, [](double p) { return 250 - p; }},
        // Depth axis seen end-on: no canvas direction, labels as on a flat axis.
        {"end-on depth axis", 4, 0, 8, [](double) { return 50.0; }, [](double) { return 260.0; }},
        // x axis turned 45 degrees: slanted; tick end shifted right by
        // floor(6 a b + gap b + 0.5) = 4.
        {"slanted x axis", 1, 45, 7, [](double p) { return 50 + p * kR + 9 * kR + 4; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(400, 400);
        ulm::ValueFormatter formatter;
        Scene s(c.turn);
        auto a = axis3D(canvas.d, &formatter, c.code);
        const AxisExtent e = a->paint3D(&s.scene, canvas.d, 5);
        EXPECT_EQ(e.top, 0);
        EXPECT_EQ(e.bottom, 0);
        EXPECT_GT(e.right, 0);
        EXPECT_LT(e.right, 100);
        for (double v : {0.0, 50.0, 100.0}) {
            SCOPED_TRACE(v);
            const TextBoxImpl2* box = boxAt(*a, v);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getAlignment(), 8) << "flat labels, below: the horizontal table";
            double x = 0, y = 0;
            anchorPoint(*box, c.anchor, &x, &y);
            const double p = a->valueToPixel(v);
            EXPECT_NEAR(x, c.x(p), 1.01);
            if (c.y) {
                EXPECT_NEAR(y, c.y(p), 1.01);
            }
        }
    }
}

TEST(Axis3DPaint, ReachAndTitleOfAFlatAxis) {
    REQUIRE_FONTS();
    Canvas canvas(400, 400, true);
    ulm::ValueFormatter formatter;
    Scene s;
    auto a = axis3D(canvas.d, &formatter, 1);
    a->setTitle("Width", test_fonts::kSans.c_str(), 10, 0x000000);
    a->setColors(0x0000ff, 0x000000, -1, 0x00ff00);
    const AxisExtent e = a->paint3D(&s.scene, canvas.d, 5);
    int lowest = 0;
    for (double v : {0.0, 50.0, 100.0}) {
        const TextBoxImpl2* box = boxAt(*a, v);
        ASSERT_NE(box, nullptr);
        lowest = std::max(lowest, box->getTopY() + box->getHeight());
    }
    EXPECT_NEAR(e.right, lowest - 250, 1);
    a->paint3DAxisLine(&s.scene, canvas.d);
    const TextBoxImpl2& title = a->getPainter().title;
    double x = 0, y = 0;
    anchorPoint(title, 8, &x, &y);
    EXPECT_NEAR(x, 150, 1.01);
    EXPECT_NEAR(y, 250 + e.right + 3, 1.01);
    bool ok = false;
    const auto shapes = canvascheck::shapesOf(canvas.svg(), &ok);
    ASSERT_TRUE(ok);
    std::vector<std::vector<double>> ticks, lines;
    for (const auto& sh : shapes) {
        if (sh.tag != "line") continue;
        if (sh.stroke == "#00ff00") ticks.push_back(sh.numbers);
        if (sh.stroke == "#0000ff") lines.push_back(sh.numbers);
    }
    EXPECT_EQ(ticks, (std::vector<std::vector<double>>{
                         {50.5, 250.5, 50.5, 259.5}, {150.5, 250.5, 150.5, 259.5}, {250.5, 250.5, 250.5, 259.5}}));
    EXPECT_EQ(lines, (std::vector<std::vector<double>>{{50.5, 250.5, 250.5, 250.5}}));
}

TEST(Axis3DPaint, TransparentLabelsLeaveOnlyTicks) {
    Scene s;
    Canvas canvas(400, 400);
    ulm::ValueFormatter formatter;
    auto a = axis3D(canvas.d, &formatter, -1);
    a->setLabelStyle("", 10, kTransparent, 0);
    const AxisExtent e = a->paint3D(&s.scene, canvas.d, 0);
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.right, 0);
    EXPECT_EQ(boxAt(*a, 50), nullptr);
}

TEST(Axis3DPaint, OffsetsAndMarksOnAFlatAxis) {
    REQUIRE_FONTS();
    Canvas canvas(400, 400, true);
    ulm::ValueFormatter formatter;
    Scene s;
    auto a = axis3D(canvas.d, &formatter, 1);
    a->setColors(0x0000ff, 0x000000, -1, 0x00ff00);
    // Five slots of 40 px: the value v sits at canvas x 50 + (v + 0.5) * 40.
    a->setLinearScale(0, 4, 1, 0);
    a->setIndent(true);
    a->setTickOffset(0.5);
    a->setLabelOffset(0.25);
    a->setDataRange(0, 4);
    MarkImpl* m = dynamic_cast<MarkImpl*>(a->addMark(2, 0xff0000, "", test_fonts::kSans.c_str(), 10));
    m->setMarkColor(0xff0000, 0x0000ff, 0xff00ff);
    a->addMark(9, 0xff0000, "", test_fonts::kSans.c_str(), 10);  // off the axis: no tick
    a->paint3D(&s.scene, canvas.d, 5);
    bool ok = false;
    const auto shapes = canvascheck::shapesOf(canvas.svg(), &ok);
    ASSERT_TRUE(ok);
    std::vector<std::vector<double>> ticks, markTicks;
    for (const auto& sh : shapes) {
        if (sh.tag != "line") continue;
        if (sh.stroke == "#00ff00") ticks.push_back(sh.numbers);
        if (sh.stroke == "#ff00ff") markTicks.push_back(sh.numbers);
    }
    // Ticks between the slots, 5 + 4 px down, the edge tick at the origin first.
    std::vector<std::vector<double>> expected;
    for (double x : {50, 90, 130, 170, 210, 250}) expected.push_back({x + 0.5, 250.5, x + 0.5, 259.5});
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(markTicks, (std::vector<std::vector<double>>{{150.5, 250.5, 150.5, 259.5}}));
    // Labels a quarter slot past their values, centred under the tick ends.
    for (double v : {0.0, 1.0, 2.0, 3.0, 4.0}) {
        SCOPED_TRACE(v);
        const TextBoxImpl2* box = boxAt(*a, v);
        ASSERT_NE(box, nullptr);
        double x = 0, y = 0;
        anchorPoint(*box, 8, &x, &y);
        EXPECT_NEAR(x, 50 + (v + 0.75) * 40, 1.01);
        EXPECT_NEAR(y, 260, 1.01);
    }
}

TEST(Axis3DPaint, TitlesOfUprightAndSlantedAxes) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int code, titleAlignment;
        double turn;
        int anchor;
        double autoAngle;
        // Expected anchor spot from the projected axis, the reach r plus
        // the title gap, and the label font height h.
        double (*x)(double r, double h);
        double (*y)(double r, double h);
    };
    static const double kR = std::sqrt(0.5);
    const Case cases[] = {
        // Ticks point left: the title stands left of the axis middle.
        {"y axis, title beside", 2, 4, 0, 6, 90, [](double r, double) { return 50 - r; },
         [](double, double) { return 150.0; }},
        // Over the far end (depth 0 counts as facing), two font heights up.
        {"y axis, title on top", 2, -1, 0, 3, 0, [](double, double) { return 50.0; },
         [](double, double h) { return 50 - 2 * h; }},
        // Axis turned 45 degrees up-right, ticks down-right: the title
        // leaves the middle (50 + 100 kR, 250 - 100 kR) along the tick.
        {"slanted x axis", 1, -1, 45, 7, 0, [](double r, double) { return 50 + (100 + r) * kR; },
         [](double r, double) { return 250 - (100 - r) * kR; }},
        // Axis turned upright: the title moves sideways, to the right.
        {"x axis turned upright", 1, -1, 90, 4, 0, [](double r, double) { return 50 + r; },
         [](double, double) { return 150.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(400, 400);
        ulm::ValueFormatter formatter;
        Scene s(c.turn);
        auto a = axis3D(canvas.d, &formatter, c.code);
        a->setTitle("Depth", test_fonts::kSans.c_str(), 10, 0x000000);
        a->setTitlePos(c.titleAlignment, 3);
        const AxisExtent e = a->paint3D(&s.scene, canvas.d, 5);
        a->paint3DAxisLine(&s.scene, canvas.d);
        const AxisTitle& title = a->getPainter().title;
        EXPECT_EQ(title.getAutoAngle(), c.autoAngle);
        const double r = e.right + 3, h = a->getPainter().labelStyle.getFontHeight();
        double x = 0, y = 0;
        anchorPoint(title, c.anchor, &x, &y);
        EXPECT_NEAR(x, c.x(r, h), 1.01);
        EXPECT_NEAR(y, c.y(r, h), 1.01);
    }
}
