/*
 * Checks the text boxes an axis keeps for its title and its labels, both owned by the axis
 * painter. Settings go in through the axis (setTitle, setLabelStyle, setColors, setTitlePos) or
 * through the box it returns, and are read back from the painter's title and labelStyle. The title
 * chooses between a set angle and an automatic one. The label style also acts on the layout, since
 * its widths limit the texts and its angle changes how closely the axis places its ticks.
 */
#include <gtest/gtest.h>

#include "axis/labels/axis_label_prototype.h"
#include "axis/paint/axis_title.h"
#include "axis_test_support.h"

using axistest::makeAxis;
using axistest::ticksOf;

TEST(AxisTitle, AngleIsAutomaticUntilSet) {
    auto a = makeAxis();
    EXPECT_EQ(a->setTitle("Revenue", "", 10, -1)->getFontAngle(), 0);

    AxisTitle title(nullptr);
    EXPECT_EQ(title.getFontAngle(), 0);
    title.setAutoAngle(90);
    EXPECT_EQ(title.getFontAngle(), 90);
    title.setFontAngle(45, false);
    EXPECT_EQ(title.getFontAngle(), 45);
    title.setAutoAngle(0);  // a set angle wins
    EXPECT_EQ(title.getFontAngle(), 45);
    // kAutoAngle withdraws the 45 degrees set before, so the automatic angle, by now 0, shows
    // again.
    title.setFontAngle(AxisTitle::kAutoAngle, false);
    EXPECT_EQ(title.getFontAngle(), 0);
    // Automatic angles are brought into the range from 0 up to 360: -90 becomes 270, and 720.5
    // loses two full turns and becomes 0.5.
    title.setAutoAngle(-90);
    EXPECT_EQ(title.getAutoAngle(), 270);
    EXPECT_EQ(title.getFontAngle(), 270);
    title.setAutoAngle(720.5);
    EXPECT_DOUBLE_EQ(title.getFontAngle(), 0.5);
}

TEST(AxisTitle, SetTitleFillsTheBox) {
    struct Case {
        const char* name;
        const char* font;
        const char* expectFont;
    };
    const Case cases[] = {{"empty font", "", "bold"}, {"null font", nullptr, "bold"}, {"given font", "arial.ttf", "arial.ttf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis();
        EXPECT_FALSE(a->isUsed());
        a->setTitle("Title", c.font, 10, -1);
        const AxisTitle& t = a->getPainter().title;
        EXPECT_STREQ(t.getText(), "Title");
        EXPECT_STREQ(t.getFontName(), c.expectFont);
        EXPECT_EQ(t.getFontHeight(), 10);
        EXPECT_EQ(t.getFontColor(), -1);
        EXPECT_TRUE(a->isUsed());  // a title makes the axis drawn
    }
    // This axis gets no title at all, so the values are the defaults. An alignment of -1 is what
    // both boxes hold until one is set.
    auto a = makeAxis();
    const AxisTitle& t = a->getPainter().title;
    EXPECT_STREQ(t.getFontName(), "bold");
    EXPECT_EQ(t.getFontHeight(), 8);
    EXPECT_EQ(t.getAlignment(), -1);
    EXPECT_EQ(a->getPainter().labelStyle.getAlignment(), -1);
}

TEST(AxisLabelStyle, WidthLimitOfLabels) {
    struct Case {
        const char* name;
        int width, maxWidth;
        int expected;
    };
    // A 0 means that the setter isn't called. With neither width set the limit is the largest int,
    // so nothing is cut; a maximum width of 40 after a width of 60 lowers the limit to 40.
    const Case cases[] = {
        {"neither", 0, 0, 0x7fffffff},
        {"width", 60, 0, 60},
        {"width then max width", 60, 40, 40},
        {"max width alone", 0, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis();
        TextBox* style = a->setLabelStyle("arial.ttf", 9, 0x000000, 0);
        if (c.width) style->setWidth(c.width);
        if (c.maxWidth) style->setMaxWidth(c.maxWidth);
        EXPECT_EQ(a->getPainter().labelStyle.getTruncateWidth(), c.expected);
    }
    // A size set without a truncation still limits the labels.
    auto a = makeAxis();
    TextBox* style = a->setLabelStyle(nullptr, 8, 0, 0);
    style->setSize(70, 0);
    EXPECT_EQ(a->getPainter().labelStyle.getTruncateWidth(), 70);
}

TEST(AxisLabelStyle, SettingsAndColours) {
    auto a = makeAxis();
    TextBox* style = a->setLabelStyle("times.ttf", 11, 0x123456, -30);
    // The returned box is the painter's own member and not a copy, so the reference s below also
    // shows what the second setLabelStyle call writes.
    EXPECT_EQ(style, static_cast<const TextBox*>(&a->getPainter().labelStyle));
    const AxisLabelPrototype& s = a->getPainter().labelStyle;
    EXPECT_STREQ(s.getFontName(), "times.ttf");
    EXPECT_EQ(s.getFontHeight(), 11);
    EXPECT_EQ(s.getFontColor(), 0x123456);
    // The angle is kept in the same range as the title's: -30 + 360 = 330.
    EXPECT_EQ(s.getFontAngle(), 330);
    // Marker values leave a setting to the root style.
    a->setLabelStyle("x.ttf", 11, -3, 1.7e308);
    EXPECT_EQ(s.getFontColor(), int(0xffff0002));
    EXPECT_EQ(s.getFontAngle(), 0);

    a->setColors(0x111111, 0x222222, -1, -1);
    const AxisPainter& p = a->getPainter();
    EXPECT_EQ(p.axisColor, 0x111111);
    EXPECT_EQ(p.labelStyle.getFontColor(), 0x222222);
    EXPECT_EQ(p.title.getFontColor(), 0x222222);  // -1: as the labels
    EXPECT_EQ(p.majorTickColor, 0x111111);        // -1: as the line
    a->setColors(1, 2, 3, 4);
    EXPECT_EQ(p.title.getFontColor(), 3);
    EXPECT_EQ(p.majorTickColor, 4);
    a->setTitlePos(7, 12);
    EXPECT_EQ(p.title.getAlignment(), 7);
    EXPECT_EQ(p.titleGap, 12);
}

// Both axes have the same length and the same data, so the halved step can only come from the 45
// degree labels.
TEST(AxisLabelStyle, SlantedLabelsAllowCloserTicks) {
    auto flat = makeAxis(300, 2);
    auto slanted = makeAxis(300, 2);
    slanted->setLabelStyle(nullptr, 8, -3, 45);
    flat->setDataRange(0, 100);
    slanted->setDataRange(0, 100);
    EXPECT_EQ(flat->getMajorTickStep(), 20);
    EXPECT_EQ(slanted->getMajorTickStep(), 10);
    EXPECT_GT(ticksOf(slanted.get()).size(), ticksOf(flat.get()).size());
}
