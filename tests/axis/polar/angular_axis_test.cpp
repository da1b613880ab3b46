// The angular axis of polar charts: label markers, scales, the mapping of
// values to angles, labels around the circle, zones and image maps. Angles
// and positions are worked out in the tests from the circle's geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "axis/polar/angular_axis_impl.h"
#include "axis/polar/angular_label_marker.h"
#include "axis/axis_paint_support.h"
#include "axis/canvas_check.h"
#include "core/text/value_formatter.h"
#include "graphics/test_fonts.h"

using canvascheck::Canvas;

namespace {

// These tests drive the angular axis through its scale, label and layout calls and compare ticks,
// texts, angles and box positions with values worked out from a circle of radius 100 round (150,
// 150). A fixture owns the frame, the formatter and the axis, and is built afresh for each table
// row that needs one, so no row sees the scale or labels of another. Scales and labels are set
// first, since ticks and angles are derived from them, and label boxes can be read only after
// layoutLabels. Most tests run without a draw area; only the layout test reads back pixels.
constexpr double kPi = 3.14159265358979323846;
constexpr int kRed = 0xff0000;
constexpr int kCx = 150, kCy = 150, kRadius = 100;

// The circle a polar chart would give its angular axis.
struct Frame : PolarFrame {
    BaseChart* getPolarBaseChart() override { return nullptr; }
    // The tests here add no zones, so the axis gets by without a radial axis.
    Axis* getRadialAxis() override { return nullptr; }
    int getPolarCenterX() const override { return kCx; }
    int getPolarCenterY() const override { return kCy; }
    int getPolarRadius() const override { return kRadius; }
};

// The axis is released through its own destroy(), so a plain unique_ptr, which would call delete,
// does not fit.
struct AxisDeleter {
    void operator()(AngularAxis* a) const { a->destroy(); }
};

// The axis is given pointers to the frame and the formatter. Both are declared before it, so they
// are built first and outlive it on destruction.
struct Fixture {
    Frame frame;
    ulm::ValueFormatter formatter;
    std::unique_ptr<AngularAxisImpl, AxisDeleter> axis;
    explicit Fixture(DrawArea* d = nullptr)
        : axis(dynamic_cast<AngularAxisImpl*>(createAngularAxis(&frame, d, &formatter))) {}
};

// Copies the ticks into a vector, which compares with == and stays unchanged when the axis is
// given a new scale later.
std::vector<double> ticksOf(const AngularAxis& a, bool minor = true, bool noTick = true) {
    DoubleArray t = a.getTicks(minor, noTick);
    return std::vector<double>(t.data, t.data + t.len);
}

// The canvas point at the angle (degrees clockwise from 12 o'clock).
struct Point {
    double x, y;
};
// Sine gives x and minus cosine gives y, because the angle starts at 12 o'clock and canvas y grows
// downward. For example, at(90, 110) is (260, 150).
Point at(double degrees, double r) {
    const double a = degrees * kPi / 180;
    return {kCx + r * std::sin(a), kCy - r * std::cos(a)};
}

}  // namespace

// Leading characters of a raw label choose its tick: '-' a minor one, '~' none, '~~' no tick and
// hidden text. A backslash makes a following '-' or '~' plain text, also after a marker, but
// before any other character it stays in the text, as in "\n". A lone '^' takes its text from the
// style, while "^^" is ordinary text.
TEST(AngularAxis, LabelMarkersChooseTickAndShownText) {
    using M = AngularLabelMarker;
    struct Case {
        const char* raw;
        M::Tick tick;
        bool hidden, fromStyle;
        const char* text;
    };
    const Case cases[] = {
        {"^", M::Major, false, true, ""},
        {"-half", M::Minor, false, false, "half"},
        {"~quiet", M::NoTick, false, false, "quiet"},
        {"-~secret", M::Minor, true, false, "secret"},
        {"~~word", M::Absent, true, false, "word"},
        {"-\\~tilde", M::Minor, false, false, "~tilde"},
        {"~\\~tilde", M::NoTick, false, false, "~tilde"},
        {"\\-5", M::Major, false, false, "-5"},
        {"\\~5", M::Major, false, false, "~5"},
        {"\\n", M::Major, false, false, "\\n"},
        {"", M::Absent, false, false, ""},
        {"North", M::Major, false, false, "North"},
        {"^^", M::Major, false, false, "^^"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const M m = readAngularLabel(c.raw);
        EXPECT_EQ(m.tick, c.tick);
        EXPECT_EQ(m.hidden, c.hidden);
        EXPECT_EQ(m.fromStyle, c.fromStyle);
        EXPECT_EQ(m.text, c.text);
    }
}

TEST(AngularAxis, LinearScaleLabelsStopBeforeTheEnd) {
    struct Case {
        const char* name;
        double min, max, major, minor;
        std::vector<double> majors, minors;
    };
    // Labels run upward from the lower end whichever way the range is given, and a step of -50
    // works as 50. The upper end is left out, as it shares its angle with the lower one: 0 to 360
    // by 30 gives 12 labels, the last at 330.
    const Case cases[] = {
        {"full turn", 0, 360, 30, 0, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}, {}},
        {"minor halfway", 0, 100, 10, 5, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, {5, 15, 25, 35, 45, 55, 65, 75, 85, 95}},
        {"downward range", 100, 0, 25, 0, {0, 25, 50, 75}, {}},
        {"negative step", 0, 100, -50, 0, {0, 50}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.axis->setLinearScale(c.min, c.max, c.major, c.minor);
        EXPECT_EQ(ticksOf(*f.axis, false, false), c.majors);
        // Ticks come back in ascending order, so the expected minors are merged into the majors.
        // Where both steps meet, as at 10 with steps 10 and 5, there is one tick and it is the
        // major one.
        std::vector<double> all = c.majors;
        all.insert(all.end(), c.minors.begin(), c.minors.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(ticksOf(*f.axis), all);
        for (double v : c.majors) EXPECT_STREQ(f.axis->getLabel(v), "^") << v;
        for (double v : c.minors) EXPECT_STREQ(f.axis->getLabel(v), "-") << v;
        // The range may run downward, so the larger end is looked up. A null pointer means no
        // label, unlike an empty text.
        EXPECT_EQ(f.axis->getLabel(std::max(c.min, c.max)), nullptr);
    }
}

TEST(AngularAxis, ScaleSettersKeepTheAxisOnBadInput) {
    Fixture f;
    f.axis->setLinearScale(0, 360, 90, 0);
    const std::vector<double> before = ticksOf(*f.axis);
    f.axis->setLabels(StringArray());
    f.axis->setLabels2(DoubleArray(), "{value}");
    f.axis->setLinearScale2(0, 10, StringArray());
    f.axis->setLinearScale(NAN, 10, 1, 0);
    // The maximum is checked along with the ticks, because a setter that rejected its labels after
    // storing the new range would leave the ticks right and the range wrong.
    EXPECT_EQ(ticksOf(*f.axis), before);
    EXPECT_EQ(f.axis->getMaxValue(), 360);
    // A zero step sets the range only.
    f.axis->setLinearScale(0, 720, 0, 0);
    EXPECT_EQ(ticksOf(*f.axis), before);
    EXPECT_EQ(f.axis->getMaxValue(), 720);
    // A step that no longer moves the value ends the scale.
    f.axis->setLinearScale(1e17, 1e17 + 1e4, 5, 1);
    // Doubles near 1e17 lie 16 apart, so adding 5 gives the same number back. Without a stop the
    // label loop would never reach the end; only the tick at the start remains.
    EXPECT_EQ(ticksOf(*f.axis).size(), 1u);
}

TEST(AngularAxis, ValuesMapToAnglesClockwiseFromTheStart) {
    struct Case {
        const char* name;
        double min, max, start;
        bool reverse;
        double value, angle;
        bool reversed;
    };
    // The angle is start + 360 * (value - min) / (max - min), with the turn negated when reversed,
    // then wrapped. With start 90, the value 300 gives 390 and so 30; -25 on 0 to 100 gives -90
    // and so 270. A downward range already turns the other way, so reversing it as well cancels
    // out and isReversed() is false.
    const Case cases[] = {
        {"five names, second", 0, 5, 0, false, 1, 72, false},
        {"five names reversed", 0, 5, 0, true, 1, 288, true},
        {"start at 90", 0, 360, 90, false, 300, 30, false},
        {"downward range", 360, 0, 0, false, 270, 90, true},
        {"downward and reversed", 360, 0, 0, true, 270, 270, false},
        {"outside the range wraps", 0, 100, 0, false, 125, 90, false},
        {"below the range wraps", 0, 100, 0, false, -25, 270, false},
        {"zero-width range: the start", 5, 5, 40, false, 7, 40, false},
        {"NaN value", 0, 360, 0, false, NAN, 0, false},
        {"huge start angle", 0, 360, 1e300, false, 0, std::fmod(1e300, 360.0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.axis->setLinearScale(c.min, c.max, 0, 0);
        f.axis->setAngle(c.start);
        f.axis->setReverse(c.reverse);
        const double a = f.axis->valueToAngle(c.value);
        EXPECT_NEAR(a, c.angle, 1e-9);
        // The result is half open: a full turn must come back as 0, not 360, and negative angles
        // must be wrapped up.
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
        EXPECT_EQ(f.axis->getCoor(c.value), int(std::floor(c.angle + 0.5)));
        EXPECT_EQ(f.axis->isReversed(), c.reversed);
    }
}

TEST(AngularAxis, LabelSettersPlaceTextsByIndexOrRange) {
    Fixture f;
    const char* names[] = {"N", "E", "S", "W", "X"};
    f.axis->setLabels(StringArray(names, 5));
    // Names sit at their index and the range ends at their count, not at the last index. Five
    // names are therefore 72 degrees apart and the last does not fall on the first.
    EXPECT_EQ(f.axis->getMinValue(), 0);
    EXPECT_EQ(f.axis->getMaxValue(), 5);
    EXPECT_EQ(ticksOf(*f.axis), (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(f.axis->getCoor(0), 0);
    EXPECT_EQ(f.axis->getCoor(1), 72);
    EXPECT_STREQ(f.axis->getLabel(3), "W");

    const double values[] = {-5, 2.5, NoValue};
    f.axis->setLabels2(DoubleArray(values, 3), "{value|1}");
    EXPECT_EQ(f.axis->getMaxValue(), 3);
    // The formatted number would start with '-', which reads as the minor marker, so the setter
    // escapes it. NoValue becomes an empty text: it still takes up a place in the range but has no
    // tick.
    EXPECT_STREQ(f.axis->getLabel(0), "\\-5.0") << "a negative value is no minor marker";
    EXPECT_STREQ(f.axis->getDisplayLabel(0), "-5.0");
    EXPECT_STREQ(f.axis->getLabel(1), "2.5");
    EXPECT_STREQ(f.axis->getLabel(2), "");
    EXPECT_EQ(ticksOf(*f.axis), (std::vector<double>{0, 1}));
    f.axis->setLabels2(DoubleArray(values, 1), "-{value}");
    EXPECT_STREQ(f.axis->getLabel(0), "--5") << "a format that asks for a minor tick keeps it";

    const char* spread[] = {"a", "b", "c", "d"};
    f.axis->setLinearScale2(10, 50, StringArray(spread, 4));
    // Four labels over 10 to 50 are (50 - 10) / 4 = 10 apart, which leaves the end 50 free.
    EXPECT_EQ(ticksOf(*f.axis), (std::vector<double>{10, 20, 30, 40}));
    f.axis->addLabel(45, nullptr);
    EXPECT_STREQ(f.axis->getLabel(45), "");
}

TEST(AngularAxis, DisplayLabelsAndTicksFollowTheMarkers) {
    Fixture f;
    f.axis->setLinearScale(0, 360, 0, 0);
    const struct {
        double value;
        const char* raw;
        const char* shown;
    } labels[] = {{0, "^", "0"},        {45, "-~half", "half"}, {90, "~~word", "word"}, {135, "\\-5", "-5"},
                  {180, "~quiet", "quiet"}, {225, "-minor", "minor"}, {270, "", ""}};
    for (const auto& l : labels) f.axis->addLabel(l.value, l.raw);
    for (const auto& l : labels) EXPECT_STREQ(f.axis->getDisplayLabel(l.value), l.shown) << l.raw;
    // The two flags add the minor ticks (45 and 225) and the labels without a tick mark (180). The
    // values 90 and 270 are absent under every setting, though 90 still has a display text.
    EXPECT_EQ(ticksOf(*f.axis), (std::vector<double>{0, 45, 135, 180, 225}));
    EXPECT_EQ(ticksOf(*f.axis, true, false), (std::vector<double>{0, 45, 135, 225}));
    EXPECT_EQ(ticksOf(*f.axis, false, true), (std::vector<double>{0, 135, 180}));
    EXPECT_EQ(ticksOf(*f.axis, false, false), (std::vector<double>{0, 135}));
    EXPECT_STREQ(f.axis->getDisplayLabel(1), "") << "no label there";
}

TEST(AngularAxis, LabelsAroundTheCircleFaceTheCentre) {
    REQUIRE_FONTS();
    Canvas canvas(300, 300);
    Fixture f(canvas.d);
    f.axis->setLabelStyle(test_fonts::kSans.c_str(), 10, 0x000000, 0);
    f.axis->setLinearScale(0, 360, 45, 0);
    f.axis->addLabel(90, "~~word");  // hidden: no box
    f.axis->layoutLabels(kCx, kCy, kRadius);
    struct Case {
        double value;
        int anchor;
    };
    // Each anchor is the box point nearest the circle, so the text extends outward: at 45 degrees
    // the bottom left corner, at 180 the middle of the top edge.
    const Case cases[] = {{0, 2}, {45, 1}, {135, 7}, {180, 8}, {225, 9}, {270, 6}, {315, 3}};
    const double r = kRadius + 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const TextBoxImpl2* box = f.axis->getLabelBox(c.value);
        ASSERT_NE(box, nullptr);
        const Point p = at(c.value, r);
        const int px = int(p.x), py = int(p.y);
        const int left = box->getLeftX(), top = box->getTopY(), w = box->getWidth(), h = box->getHeight();
        // The anchor names the box point that sits on the label's spot.
        const int col = (c.anchor - 1) % 3, row = (c.anchor - 1) / 3;  // 0 left/bottom .. 2 right/top
        // Anchor 7, used at 135 degrees, gives column 0 and row 2, so the point compared is the
        // top left corner.
        const double ax = col == 0 ? left : col == 1 ? left + w / 2.0 : left + w;
        const double ay = row == 0 ? top + h : row == 1 ? top + h / 2.0 : top;
        // The tolerance covers one pixel of integer rounding in the box position.
        EXPECT_NEAR(ax, px, 1.01);
        EXPECT_NEAR(ay, py, 1.01);
    }
    EXPECT_EQ(f.axis->getLabelBox(90), nullptr);
    // Labels at 90 and 180 take their anchors from the angle alone.
    f.axis->addLabel(90, "E");
    // The new text replaces the hidden one at 90, but its box appears only after another layout.
    f.axis->layoutLabels(kCx, kCy, kRadius);
    const TextBoxImpl2* east = f.axis->getLabelBox(90);
    ASSERT_NE(east, nullptr);
    EXPECT_NEAR(east->getLeftX(), int(at(90, r).x), 1.01);
    EXPECT_NEAR(east->getTopY() + east->getHeight() / 2.0, int(at(90, r).y), 1.01);
    // The drawn text lies where the box is.
    const auto picture = canvas.picture();
    const auto b = canvascheck::boundsOf(picture, 0x000000);
    EXPECT_GT(b.count, 0);
    EXPECT_GE(b.left, 0);
    // The label at 0 degrees stands on the point 110 px above the centre, y = 40, so ink must
    // reach at least that high.
    EXPECT_LE(b.top, int(at(0, r).y));
}

TEST(AngularAxis, TransparentLabelsLeaveNoBoxes) {
    Fixture f;
    // The colour 0xff000000 does not fit a signed int, hence the cast. Fully transparent text gets
    // no box, and the fixture has no draw area to lay it out on.
    f.axis->setLabelStyle("", 10, int(0xff000000u), 0);
    f.axis->setLinearScale(0, 360, 90, 0);
    f.axis->layoutLabels(kCx, kCy, kRadius);
    EXPECT_EQ(f.axis->getLabelBox(0), nullptr);
}
