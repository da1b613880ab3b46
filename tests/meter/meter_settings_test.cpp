// Settings shared by the meters: defaults, derived tick lengths, colours,
// the label style box, label texts, getCoor's rounding and the pointers.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/text_box.h"
#include "meter/angular/angular_pointer.h"
#include "meter/meter_test_support.h"

using metertest::impl;

// Checks that settings made through the public meter interface reach the meter's internal state.
// The tests build their own meter with newAngular, change it through the AngularMeter or
// MeterPointer handle and read the result back through the BaseMeterImpl or AngularPointer behind
// it. References taken from impl() stay bound to the live object, so a check after a later call
// sees the new value. Several tests call setters one after another on the same meter, so the order
// of their steps matters.
TEST(MeterSettings, AngularDefaults) {
    auto m = metertest::newAngular();
    const BaseMeterImpl& b = impl(m.get());
    // The colour literal is above the int range and therefore unsigned; the cast turns 0xffff0001
    // into -65535, the signed form that the getter is compared in.
    EXPECT_EQ(b.axisColor(), int(0xffff0001u));
    EXPECT_EQ(b.axisWidth(), 1);
    EXPECT_EQ(b.lowerLimit(), 0);
    EXPECT_EQ(b.upperLimit(), 100);
    EXPECT_EQ(m->getTicks().len, 0);
    EXPECT_TRUE(b.labelsInside());
    EXPECT_EQ(b.labelOffset(), 0);
    const int lengths[3] = {-10, -6, -3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.tickLength(k), lengths[k]);
        EXPECT_EQ(b.tickWidth(k), 1);
        EXPECT_EQ(b.tickColor(k), int(0xffff0001u));
    }
    const TextBoxImpl& style = b.labelStyle();
    EXPECT_EQ(style.getFontName(), "bold");
    EXPECT_EQ(style.getFontHeight(), 10);
    EXPECT_EQ(style.getFontColor(), int(0xffff0002u));
    EXPECT_EQ(style.getAlignment(), 5);
    EXPECT_EQ(style.getMarginLeft(), 0);
    EXPECT_EQ(style.getMarginBottom(), 0);
    EXPECT_STREQ(style.getText(), "");
    EXPECT_EQ(m->getWidth(), 200);
}

TEST(MeterSettings, DerivedTickLengths) {
    constexpr int kDerived = -2147483647;
    struct Case {
        int major, minor, micro;
        int expected[3];
    };
    // A derived minor length is 0.6 of the major and a derived micro length is half the minor: 12
    // gives 7.2, kept as 7, then 3.5, taken as 4. The third row shows that the micro length
    // follows a given minor (5 gives 3), not the major. The extreme rows must not overflow on the
    // way, and the last one shows that a major length equal to kDerived is stored as an ordinary
    // length.
    const Case cases[] = {
        {12, kDerived, kDerived, {12, 7, 4}},
        {-10, kDerived, kDerived, {-10, -6, -3}},
        {20, 5, kDerived, {20, 5, 3}},
        {20, kDerived, 1, {20, 12, 1}},
        {2147483647, kDerived, kDerived, {2147483647, 1288490188, 644245094}},
        {-2147483647, kDerived, kDerived, {-2147483647, -1288490188, -644245094}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.major);
        auto m = metertest::newAngular();
        m->setTickLength(c.major, c.minor, c.micro);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(impl(m.get()).tickLength(k), c.expected[k]) << k;
    }
}

TEST(MeterSettings, ColoursWidthsAndLabelStyle) {
    auto m = metertest::newAngular();
    const BaseMeterImpl& b = impl(m.get());
    // With -1 the label and tick colours stay at their defaults and do not pick up the new axis
    // colour.
    m->setMeterColors(0x112233, -1, -1);
    EXPECT_EQ(b.axisColor(), 0x112233);
    EXPECT_EQ(b.labelStyle().getFontColor(), int(0xffff0002u));
    EXPECT_EQ(b.tickColor(0), int(0xffff0001u));
    m->setMeterColors(-1, 0x445566, 0x778899);
    EXPECT_EQ(b.axisColor(), -1) << "the axis colour is stored as given";
    EXPECT_EQ(b.labelStyle().getFontColor(), 0x445566);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(b.tickColor(k), 0x778899);

    // Axis, major, minor and micro width in that order; the -1 is stored as given.
    m->setLineWidth(4, 3, 2, -1);
    EXPECT_EQ(b.axisWidth(), 4);
    EXPECT_EQ(b.tickWidth(0), 3);
    EXPECT_EQ(b.tickWidth(1), 2);
    EXPECT_EQ(b.tickWidth(2), -1);

    TextBox* style = m->setLabelStyle("italic", 14, 0x0000ff, 30);
    // The handle returned is the meter's own style box, not a copy, so a caller's edits to it
    // reach the meter.
    ASSERT_EQ(style, static_cast<const TextBox*>(&b.labelStyle()));
    EXPECT_EQ(b.labelStyle().getFontName(), "italic");
    EXPECT_EQ(b.labelStyle().getFontHeight(), 14);
    EXPECT_EQ(b.labelStyle().getFontAngle(), 30);
    // A negative or NaN size keeps the size; a null font is the empty name.
    m->setLabelStyle(nullptr, -1, 0x00ff00, 0);
    m->setLabelStyle(nullptr, std::nan(""), 0x00ff00, 0);
    EXPECT_EQ(b.labelStyle().getFontName(), "");
    EXPECT_EQ(b.labelStyle().getFontHeight(), 14);
    EXPECT_EQ(b.labelStyle().getFontColor(), 0x00ff00);

    m->setLabelFormat("{value}%");
    EXPECT_STREQ(b.labelStyle().getText(), "{value}%");
    m->setLabelFormat(nullptr);
    EXPECT_STREQ(b.labelStyle().getText(), "");
    m->setLabelPos(false, 7);
    EXPECT_FALSE(b.labelsInside());
    EXPECT_EQ(b.labelOffset(), 7);
}

TEST(MeterSettings, LabelTexts) {
    auto m = metertest::newAngular();
    BaseMeterImpl& b = impl(m.get());
    struct Case {
        const char* format;  // the label style's text
        const char* text;
        double value;
        const char* expected;
    };
    // A "^" is replaced by the value in the label style's format, or by the plain value when that
    // format is empty. A text without "^" ignores the format and fills in its own {value} fields,
    // and a field it does not know, such as {label}, passes through unchanged.
    const Case cases[] = {
        {"", "^", 5, "5"},
        {"{value|1}%", "^", 5, "5.0%"},
        {"", "{value}", -2.5, "-2.5"},
        {"", "{={value}*2}", 21, "42"},
        {"", "Max {label}", 5, "Max {label}"},
        {"{value}", "\\x", 5, "\\x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m->setLabelFormat(c.format);
        EXPECT_EQ(b.formatMeterLabel(c.text, c.value), c.expected);
    }
}

TEST(MeterSettings, CoordinatesRoundHalfUp) {
    auto m = metertest::newAngular();
    m->setMeter(100, 100, 80, 0, 100);  // the angle is the value
    struct Case {
        double v;
        int expected;
    };
    // Rounding is floor(v + 0.5), so halves go up on both sides of zero: 10.5 gives 11 but -10.5
    // gives -10. Values beyond int stop at its limits and NaN gives 0.
    const Case cases[] = {{10.5, 11}, {-10.5, -10}, {10.49, 10}, {1e300, 2147483647}, {-1e300, -2147483648},
                          {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(m->getCoor(c.v), c.expected) << c.v;
    // The defaults: -90 to 90 degrees over 0 to 100.
    m->setMeter(100, 100, 80, -90, 90);
    EXPECT_EQ(m->getCoor(0), -90);
    EXPECT_EQ(m->getCoor(50), 0);
    EXPECT_EQ(m->getCoor(100), 90);
    EXPECT_EQ(m->getCoor(150), 180) << "no clamping";
}

TEST(MeterSettings, PointerSettings) {
    auto m = metertest::newAngular();
    // A NaN value is stored as 0, and an edge colour of -1 takes the fill colour here, unlike in
    // setColor below.
    MeterPointer* p = m->addPointer(std::nan(""), 0xff0000, -1);
    auto* pointer = dynamic_cast<AngularPointer*>(p);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getZOrder(), 0xffff);
    EXPECT_EQ(pointer->value(), 0);
    EXPECT_EQ(pointer->fillColor(), 0xff0000);
    EXPECT_EQ(pointer->edgeColor(), 0xff0000);
    EXPECT_EQ(pointer->shapeCode(), 0);
    EXPECT_EQ(pointer->lengthRatio(), 1.0);
    EXPECT_EQ(pointer->widthRatio(), 1.0);

    p->setColor(0x00ff00, -1);
    EXPECT_EQ(pointer->edgeColor(), -1) << "setColor keeps -1";
    p->setPos(42);
    EXPECT_EQ(pointer->value(), 42);
    p->setPos(std::nan(""));
    EXPECT_EQ(pointer->value(), 0);

    // NoValue leaves a ratio as it was, so the width stays at 1.0 while the length changes.
    p->setShape(3, 0.5, NoValue);
    EXPECT_EQ(pointer->shapeCode(), 3);
    EXPECT_EQ(pointer->lengthRatio(), 0.5);
    EXPECT_EQ(pointer->widthRatio(), 1.0);
    // Three x, y pairs and a stray seventh number, which must be dropped.
    const int custom[] = {0, 0, 10, 1000, -10, 1000, 7};
    p->setShape2(IntArray(custom, 7), NoValue, 2);
    EXPECT_EQ(pointer->shapeCode(), 3) << "the code is kept under a custom shape";
    EXPECT_EQ(pointer->lengthRatio(), 0.5);
    EXPECT_EQ(pointer->widthRatio(), 2);
    // shapeOr returns the custom shape if one is set, otherwise the shape passed in; 6 numbers
    // against the 16 of built-in shape 3 tell which one came back.
    const IntArray shape = pointer->shapeOr(AngularPointer::builtInShape(3));
    EXPECT_EQ(shape.len, 6) << "whole pairs only";
    EXPECT_EQ(shape[3], 1000);
    p->setShape2(IntArray(), NoValue, NoValue);
    EXPECT_EQ(pointer->shapeOr(AngularPointer::builtInShape(3)).len, 16) << "back to the shape code";
    p->setShape2(IntArray(custom, 7), NoValue, NoValue);
    p->setShape(1, NoValue, NoValue);
    EXPECT_EQ(pointer->shapeOr(AngularPointer::builtInShape(1)).len, 6) << "setShape drops the custom shape";
}
