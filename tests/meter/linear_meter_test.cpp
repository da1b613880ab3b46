// The linear meter's settings and geometry: defaults, coordinates by scale
// side and direction, automatic tick lengths, zones and pointers as objects.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/text_box.h"
#include "meter/base/meter_pointer_impl.h"
#include "meter/linear/linear_meter_impl.h"
#include "meter/meter_test_support.h"

using metertest::impl;

namespace {

// The cast reaches implementation getters such as railOffset and resolveTickLength. Its result is
// dereferenced at once, so m has to be a LinearMeterImpl.
LinearMeterImpl& linear(LinearMeter* m) { return *dynamic_cast<LinearMeterImpl*>(m); }

}  // namespace

TEST(LinearMeter, Defaults) {
    auto m = metertest::newLinear();
    const BaseMeterImpl& b = impl(m.get());
    // The literal is larger than the largest int, so it is converted to compare as a signed
    // colour; the same goes for the tick and font colours below.
    EXPECT_EQ(b.axisColor(), int(0xff000000u)) << "no axis line";
    EXPECT_EQ(b.axisWidth(), 2);
    EXPECT_FALSE(b.labelsInside());
    EXPECT_EQ(b.labelOffset(), 0);
    // Index 0 is the major tick, 1 the minor and 2 the micro. These lengths are codes, not pixels:
    // resolveTickLength turns them into a share of the body's thickness.
    const int lengths[3] = {0x7fff, 0x7ffe, 0x7ffd}, widths[3] = {2, 1, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.tickLength(k), lengths[k]);
        EXPECT_EQ(b.tickWidth(k), widths[k]);
        EXPECT_EQ(b.tickColor(k), int(0xffff0001u));
    }
    const TextBoxImpl& style = b.labelStyle();
    EXPECT_EQ(style.getFontName(), "bold");
    EXPECT_EQ(style.getFontHeight(), 8);
    EXPECT_EQ(style.getFontColor(), int(0xffff0002u));
    EXPECT_EQ(style.getAlignment(), -1) << "chosen per label by the scale side";
    EXPECT_FALSE(linear(m.get()).isFullCircle());
    EXPECT_EQ(linear(m.get()).railOffset(), 6);
}

TEST(LinearMeter, CoordinatesBySideAndDirection) {
    struct Case {
        const char* name;
        int x, y, w, h, side;
        bool reversed;
        int at0, at50, at100, at150;
    };
    // Sides 2 and 8 run along x, the others along y. Horizontally 50 gives 20 + 0.5 * 200 = 120;
    // vertically the scale starts at the lower edge, because y grows downwards, and 50 gives 30 +
    // 200 - 100 = 130. Reversing swaps the ends, and 150 continues past them by the same rule: 220
    // - 300 = -80.
    const Case cases[] = {
        {"bottom scale", 20, 30, 200, 40, 2, false, 20, 120, 220, 320},
        {"bottom scale reversed", 20, 30, 200, 40, 2, true, 220, 120, 20, -80},
        {"top scale", 20, 30, 200, 40, 8, false, 20, 120, 220, 320},
        {"left scale grows upwards", 20, 30, 40, 200, 4, false, 230, 130, 30, -70},
        {"left scale reversed", 20, 30, 40, 200, 4, true, 30, 130, 230, 330},
        {"right scale", 20, 30, 40, 200, 6, false, 230, 130, 30, -70},
        {"unknown side is left", 20, 30, 40, 200, 5, false, 230, 130, 30, -70},
        {"default side 0 is left", 20, 30, 40, 200, 0, false, 230, 130, 30, -70},
        {"negative side is left", 20, 30, 40, 200, -2, false, 230, 130, 30, -70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newLinear();
        m->setMeter(c.x, c.y, c.w, c.h, c.side, c.reversed);
        m->setScale(0, 100, 10, 0, 0);
        EXPECT_EQ(m->getCoor(0), c.at0);
        EXPECT_EQ(m->getCoor(50), c.at50);
        EXPECT_EQ(m->getCoor(100), c.at100);
        EXPECT_EQ(m->getCoor(150), c.at150) << "unclamped";
    }
}

TEST(LinearMeter, AutomaticTickLengths) {
    struct Case {
        const char* name;
        int w, h, side, length;
        int64_t expected;
    };
    // The thickness is h for sides 2 and 8 and w for 4 and 6. A code gives a negative length,
    // while 12 comes back unchanged. 30 % of 45 is 13.5 and becomes -13, not -14. The two huge
    // bodies need wide arithmetic: 400,000,000 * 6 already exceeds 32 bits.
    const Case cases[] = {
        {"major: the whole height", 200, 40, 2, 0x7fff, -40},
        {"minor: 60 %", 200, 40, 8, 0x7ffe, -24},
        {"micro: 30 %", 200, 40, 2, 0x7ffd, -12},
        {"vertical: the width", 40, 200, 4, 0x7fff, -40},
        {"vertical minor", 45, 200, 6, 0x7ffe, -27},
        {"truncated towards zero", 45, 200, 6, 0x7ffd, -13},
        {"other lengths as they are", 200, 40, 2, 12, 12},
        {"0x7ffc is no code", 200, 40, 2, 0x7ffc, 0x7ffc},
        {"no body: no ticks", 0, 0, 2, 0x7fff, 0},
        {"400,000,000 thick", 10, 400000000, 2, 0x7ffe, -240000000},
        {"2147483647 thick", 2147483647, 10, 4, 0x7ffd, -644245094},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newLinear();
        m->setMeter(0, 0, c.w, c.h, c.side, false);
        EXPECT_EQ(linear(m.get()).resolveTickLength(c.length), c.expected);
    }
}

TEST(LinearMeter, DerivedLengthsFromTheAutomaticMajorAreOrdinaryNumbers) {
    auto m = metertest::newLinear();
    m->setMeter(20, 30, 200, 40, 2, false);
    m->setTickLength(0x7fff, -2147483647, -2147483647);
    const LinearMeterImpl& l = linear(m.get());
    EXPECT_EQ(l.resolveTickLength(l.tickLength(0)), -40);
    // The minor and micro lengths derive from the number 0x7fff = 32767 itself, not from the 40
    // pixels it resolves to: 60 % is 19660.2 and 30 % is 9830.1, both truncated. Neither is a
    // code, so both pass through unchanged.
    EXPECT_EQ(l.resolveTickLength(l.tickLength(1)), 19660);
    EXPECT_EQ(l.resolveTickLength(l.tickLength(2)), 9830);
}

TEST(LinearMeter, ZonesAndPointersAreDrawingObjectsOfTheMeter) {
    auto m = metertest::newLinear();
    TextBox* zone = m->addZone(30, 70, 0x00ff00, "ok");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->getZOrder(), 4095) << "behind the scale";
    EXPECT_STREQ(zone->getText(), "ok");
    EXPECT_STREQ(m->addZone(0, 10, 0xff0000, nullptr)->getText(), "");
    // A NaN value is stored as 0, and the edge colour -1 takes over the fill colour, as the checks
    // below show.
    auto* pointer = dynamic_cast<MeterPointerImpl*>(m->addPointer(std::nan(""), 0x0000ff, -1));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getZOrder(), 0xffff);
    EXPECT_EQ(pointer->shapeCode(), 5);
    EXPECT_EQ(pointer->lengthRatio(), 0.75);
    EXPECT_EQ(pointer->widthRatio(), 1.0);
    EXPECT_EQ(pointer->value(), 0);
    EXPECT_EQ(pointer->edgeColor(), 0x0000ff);
}
