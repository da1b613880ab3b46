/*
 * Checks the conversion between values, ratios and pixels on one axis, and the settings that shape
 * it: margins, reversal, indent, log scales and offsets. Further tests cover axes that answer
 * through a source axis, including sources that form a cycle or are destroyed first. The painter
 * tests check tick lengths, label spacing and the tick directions of 3D axes. Most cases set a
 * scale by hand, so the expected pixels follow from the axis length and margins alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "axis/axis_test_support.h"

using axistest::makeAxis;

// The first margin is taken off the far end and the second off the near end. A length of 300 with
// margins 10 and 20 leaves pixels 20..290, with the middle at 155. Reversal swaps the two ends but
// leaves the margins where they are.
TEST(AxisMapping, MarginsAndReversalPlaceTheEnds) {
    struct Case {
        const char* name;
        bool reversed;
        double value, pixel;
    };
    const Case cases[] = {
        {"start", false, 0, 20}, {"end", false, 100, 290}, {"middle", false, 50, 155},
        {"reversed start", true, 0, 290}, {"reversed end", true, 100, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis(300);
        a->setMargin(10, 20);
        a->setLinearScale(0, 100, 20, 0);
        a->setReverse(c.reversed);
        EXPECT_DOUBLE_EQ(a->valueToPixel(c.value), c.pixel);
        EXPECT_NEAR(a->pixelToValue(c.pixel), c.value, 1e-9);
        EXPECT_EQ(a->getCoor(c.value), int(c.pixel));
    }
    auto a = makeAxis(300);
    a->setMargin(10, 20);
    a->setMargin(5);  // the near margin stays
    a->setLinearScale(0, 100, 20, 0);
    EXPECT_DOUBLE_EQ(a->valueToPixel(0), 20);
    EXPECT_DOUBLE_EQ(a->valueToPixel(100), 295);
}

// The values 0 to 4 share 100 pixels as five slots of 20, and each value sits in the middle of its
// slot: (0 + 0.5) / 5 = 0.1. The scale therefore accepts values up to half a slot beyond its ends,
// from -0.5 to 4.5.
TEST(AxisMapping, IndentGivesEachValueASlot) {
    auto a = makeAxis(100);
    a->setScaleRange(0, 4);
    a->setIndent(true);
    EXPECT_DOUBLE_EQ(a->valueToPixel(0), 10);  // ratio 0.1
    EXPECT_DOUBLE_EQ(a->valueToPixel(4), 90);  // ratio 0.9
    EXPECT_NEAR(a->pixelToValue(90), 4, 1e-12);
    struct Case {
        double value;
        bool inside;
    };
    const Case cases[] = {{4.4, true}, {4.6, false}, {-0.4, true}, {-0.6, false}};
    for (const Case& c : cases) EXPECT_EQ(a->containsValue(c.value), c.inside) << c.value;
    // Without slots the tolerance is 1e-4 of the span of 4, that is 0.0004, so 4.0003 is still
    // inside.
    a->setIndent(false);
    EXPECT_FALSE(a->containsValue(4.4));
    EXPECT_TRUE(a->containsValue(4.0003));  // ends widen by 1e-4 of the range
}

// Three decades over 300 pixels take 100 each. Zero and negative values have no logarithm and go
// to the end with the smallest value, which is pixel 0 on the upward scale and pixel 300 on the
// downward one.
TEST(AxisMapping, LogScaleMapsDecadesEvenlyAndNonPositiveToTheStart) {
    auto a = makeAxis(300);
    a->setLogScale(1, 1000, 10, 0);
    EXPECT_NEAR(a->valueToPixel(10), 100, 1e-9);
    EXPECT_NEAR(a->valueToPixel(100), 200, 1e-9);
    EXPECT_NEAR(a->pixelToValue(200), 100, 1e-9);
    EXPECT_EQ(a->valueToPixel(0), 0);
    EXPECT_EQ(a->valueToPixel(-5), 0);
    a->setLogScale(1000, 1, 0.1, 0);  // runs downward
    EXPECT_EQ(a->valueToPixel(0), 300);
    EXPECT_NEAR(a->valueToPixel(100), 100, 1e-9);
    EXPECT_TRUE(a->isLogScale());
}

// The limit is 2^30 - 1, so the sum of two such coordinates still fits in a 32-bit int. NaN must
// not reach the conversion to int, which is undefined for it, and goes to the negative limit.
TEST(AxisMapping, CoordinatesClampHugeAndMissingValues) {
    auto a = makeAxis(300);
    a->setLinearScale(0, 1, 1, 0);
    struct Case {
        double value;
        int coor;
    };
    const Case cases[] = {
        {1e300, 1073741823}, {-1e300, -1073741823}, {std::nan(""), -1073741823},
        {INFINITY, 1073741823}, {0.5, 150}, {1.0 / 600, 1},  // 0.5 pixel rounds up
    };
    for (const Case& c : cases) EXPECT_EQ(a->getCoor(c.value), c.coor) << c.value;
}

// A follower value v stands for (v - 10) / 2 on the source, and pixels and ratios come from the
// source, margins included. For example, 30 on the source is 70 here, and the ratio 0.5 is 2 * 50
// + 10 = 110.
TEST(AxisMapping, SyncedAxisFollowsItsSource) {
    auto a = makeAxis(300);
    auto b = makeAxis(300);
    a->setLinearScale(0, 100, 20, 0);
    a->setMargin(10, 5);
    b->syncAxis(a.get(), 2, 10);
    EXPECT_EQ(b->getScaleType(), AxisImpl::Synced);
    EXPECT_DOUBLE_EQ(b->getMinValue(), 10);
    EXPECT_DOUBLE_EQ(b->getMaxValue(), 210);
    for (double v : {10.0, 50.0, 123.0, 210.0}) {
        EXPECT_DOUBLE_EQ(b->valueToPixel(v), a->valueToPixel((v - 10) / 2)) << v;
        EXPECT_DOUBLE_EQ(b->valueToRatio(v), a->valueToRatio((v - 10) / 2)) << v;
    }
    EXPECT_DOUBLE_EQ(b->pixelToValue(a->valueToPixel(30)), 70);
    EXPECT_DOUBLE_EQ(b->ratioToValue(0.5), 110);
    EXPECT_EQ(b->getEffectiveScaleType(), AxisImpl::FixedLinear);
    // The follower is not synchronised again, so it must ask the source for its scale type at the
    // time of the query.
    a->setLogScale(1, 100, 10, 0);
    EXPECT_TRUE(b->isLogScale());

    // An axis made to follow itself would ask itself without end, so it is left with no source and
    // answers from its own scale.
    b->syncAxis(b.get(), 1, 0);  // itself: no source
    EXPECT_EQ(b->getScaleType(), AxisImpl::Automatic);
    EXPECT_DOUBLE_EQ(b->getMinValue(), 0);
    b->copyAxis(a.get());
    EXPECT_EQ(b->getScaleType(), AxisImpl::Copied);
    EXPECT_DOUBLE_EQ(b->getMaxValue(), 100);
}

// Each query on a cycle must end with a fixed answer, 0 for values, pixels and offsets, instead of
// recursing from axis to axis.
TEST(AxisMapping, CycleOfSyncedAxesAnswersAtOnce) {
    auto a = makeAxis(300);
    auto b = makeAxis(300);
    auto c = makeAxis(300);
    a->syncAxis(b.get(), 1, 0);
    b->syncAxis(a.get(), 1, 0);
    EXPECT_EQ(a->getMinValue(), 0);
    EXPECT_EQ(a->valueToPixel(50), 0);
    EXPECT_EQ(a->pixelToValue(50), 0);
    EXPECT_EQ(a->valueToRatio(50), 0);
    EXPECT_EQ(a->getEffectiveScaleType(), 3);
    EXPECT_EQ(a->getTickOffset(), 0);
    // A ring of three.
    a->syncAxis(b.get(), 1, 0);
    b->syncAxis(c.get(), 1, 0);
    c->syncAxis(a.get(), 1, 0);
    EXPECT_EQ(c->getMaxValue(), 0);
    EXPECT_EQ(b->getCoor(3), 0);
}

// An offset of the order of 1e200 is a multiple of the major step: 0.5e200 means 0.5 * 20 = 10.
// Smaller numbers, up to at least 9.9e193, are plain distances in axis values.
TEST(AxisMapping, RelativeOffsetsCountInMajorSteps) {
    struct Case {
        const char* name;
        double offset, expected;
    };
    const Case cases[] = {
        {"half a step", 0.5e200, 10}, {"minus a step", -1e200, -20}, {"plain value", 3, 3},
        {"just below the relative band", 9.9e193, 9.9e193}, {"top of the band", 1e206, 1e6 * 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis(300);
        a->setLinearScale(0, 100, 20, 0);
        a->setTickOffset(c.offset);
        a->setLabelOffset(c.offset);
        EXPECT_DOUBLE_EQ(a->getTickOffset(), c.expected);
        EXPECT_DOUBLE_EQ(a->getLabelOffset(), c.expected);
    }
}

// An offset is a distance, so the source's 10 is scaled by the slope of 2 but the intercept is not
// added. With rounding at the lower end off, the follower uses its own offset of 7.
TEST(AxisMapping, SyncedOffsetsFollowTheSourceOnlyWithRounding) {
    auto a = makeAxis(300);
    auto b = makeAxis(300);
    a->setLinearScale(0, 100, 20, 0);
    a->setTickOffset(0.5e200);
    b->setTickOffset(7);
    b->syncAxis(a.get(), 2, 10);
    EXPECT_DOUBLE_EQ(b->getTickOffset(), 20);  // source offset 10 times the slope
    b->setRounding(false, true);
    EXPECT_DOUBLE_EQ(b->getTickOffset(), 7);
}

// Ticks moved by 0.5 stand at 0.5 to 4.5, which leaves the slot edge at -0.5, next to value 0,
// without one. Moved by -0.5 they leave out the edge at 4.5, next to value 4. Other offsets, or an
// axis without slots, give NoValue.
TEST(AxisMapping, EdgeTickOfAnIndentedAxis) {
    struct Case {
        const char* name;
        bool indent;
        double offset, expected;
    };
    const Case cases[] = {
        {"offset half", true, 0.5, 0}, {"offset minus half", true, -0.5, 4},
        {"other offset", true, 0.25, NoValue}, {"no indent", false, 0.5, NoValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis(100);
        a->setScaleRange(0, 4);
        a->setIndent(c.indent);
        a->setTickOffset(c.offset);
        EXPECT_EQ(a->getEdgeTickValue(), c.expected);
    }
}

TEST(AxisMapping, QueriesOfTheStoredSettings) {
    auto a = makeAxis(300);
    EXPECT_EQ(a->getScaleType(), AxisImpl::NeverSet);
    EXPECT_EQ(a->getEffectiveScaleType(), AxisImpl::FixedLinear);
    // -1 marks an indent that has not been set, distinct from on and off.
    EXPECT_EQ(a->getIndent(), -1);
    EXPECT_FALSE(a->isUsed());
    a->setUsed(true);
    EXPECT_TRUE(a->isUsed());
    a->setPos(10, 20, 0);
    a->setOffset(3, -4);
    EXPECT_EQ(a->getX(), 13);
    EXPECT_EQ(a->getY(), 16);
    a->setAlignment(4);
    EXPECT_TRUE(a->isVertical());
    EXPECT_EQ(a->getPosition(), 4);
    a->setReverse(true);
    EXPECT_TRUE(a->isInverted());
    // The minimum is the value at the start of the axis, so reversing the default 0..100 makes it
    // 100.
    EXPECT_DOUBLE_EQ(a->getMinValue(), 100);
    a->setLogScale(true);
    EXPECT_EQ(a->getScaleKind(), AutoScaleSettings::Log);
    EXPECT_TRUE(a->isLogScale());
    // Angles are brought into the range from 0 up to 360: -90 becomes 270 and 720.5 becomes 0.5.
    a->setAngle(-90);
    EXPECT_EQ(a->getPainter().angle, 270);
    a->setAngle(720.5);
    EXPECT_DOUBLE_EQ(a->getPainter().angle, 0.5);
}

// The minor length is half the major one, with halves rounded away from zero: 5 gives 3 and -5
// gives -3. The largest int must give 1073741824, which adding 1 before halving in int would
// overflow.
TEST(AxisPainterRecord, TickLengthsAndSums) {
    struct Case {
        int major, minor;
    };
    const Case cases[] = {{5, 3}, {-5, -3}, {4, 2}, {0, 0}, {2147483647, 1073741824}, {-2147483647 - 1, -1073741824}};
    for (const Case& c : cases) {
        auto a = makeAxis();
        a->setTickLength(c.major);
        EXPECT_EQ(a->getPainter().majorTickLength, c.major);
        EXPECT_EQ(a->getPainter().minorTickLength, c.minor) << c.major;
    }
    auto a = makeAxis();
    EXPECT_EQ(a->getPainter().minorTickLength, 3);
    // Position plus offset stops at the limits of int instead of wrapping round.
    a->setPos(2147483647, -2147483647 - 1, 0);
    a->setOffset(10, -10);
    EXPECT_EQ(a->getX(), 2147483647);
    EXPECT_EQ(a->getY(), -2147483647 - 1);
    a->setLength(2147483647);
    a->setMargin(-2147483647 - 1, -2147483647 - 1);
    a->setLinearScale(0, 1, 1, 0);
    EXPECT_GT(a->valueToPixel(1), 4e9);  // no int overflow on the way
}

// Labels that run along the axis need 50 pixels, and those that stand across it or slant need 20.
// Angles that differ by half or full turns count alike, so -180 is flat and -270 is the same as
// 90. An angled axis, alignment 5, is measured from straight up, so 30 and 200 count as vertical
// and 90 and 270 as horizontal.
TEST(AxisPainterRecord, DefaultTickSpacingFollowsTheLabelAngle) {
    struct Case {
        const char* name;
        int alignment;
        double axisAngle, fontAngle;
        int spacing;
    };
    const Case cases[] = {
        {"bottom, flat labels", 2, 0, 0, 50},
        {"bottom, slanted labels", 2, 0, 45, 20},
        {"bottom, upside-down labels", 2, 0, -180, 50},
        {"left, flat labels", 4, 0, 0, 20},
        {"left, upright labels", 4, 0, 90, 50},
        {"right, upright labels given negative", 6, 0, -270, 50},
        {"angled axis pointing up is vertical", 5, 30, 0, 20},
        {"angled axis pointing down is vertical", 5, 200, 0, 20},
        {"angled axis pointing sideways is horizontal", 5, 90, 0, 50},
        {"angled axis sideways, slanted labels", 5, 270, 30, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxisPainter p(nullptr);
        p.alignment = c.alignment;
        p.angle = c.axisAngle;
        EXPECT_EQ(p.defaultTickSpacing(c.fontAngle), c.spacing);
    }
}

// Negating the alignment turns the direction round, and an alignment with no direction, such as 7,
// gives the zero vector.
TEST(AxisPainterRecord, TickDirectionOf3DAxes) {
    struct Case {
        int alignment, y;
        double x0, y0, z0;
    };
    const Case cases[] = {
        {1, 0, 0, -1, 0}, {-4, 5, 0, 1, 0}, {2, 0, -1, 0, 0}, {-2, 0, 1, 0, 0},
        {3, 0, 0, 0, -1}, {-3, 0, 0, 0, 1}, {7, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto a = makeAxis();
        a->setAlignment(c.alignment);
        a->setPos(0, c.y, 0);
        AxisImpl::Vector3 v = a->tickDirection3D();
        EXPECT_EQ(v.x, c.x0) << c.alignment;
        EXPECT_EQ(v.y, c.y0) << c.alignment;
        EXPECT_EQ(v.z, c.z0) << c.alignment;
    }
}

// A source that dies (its chart destroyed first) detaches its followers:
// they answer from their own scale and scale from their own data again.
TEST(AxisMapping, DeadSourceDetachesItsFollowers) {
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "copied" : "synchronised");
        auto source = makeAxis(300);
        auto follower = makeAxis(300);
        source->setLinearScale(0, 100, 20, 0);
        if (copy)
            follower->copyAxis(source.get());
        else
            follower->syncAxis(source.get(), 2, 10);
        ASSERT_EQ(follower->getScaleType(), copy ? AxisImpl::Copied : AxisImpl::Synced);
        // The follower still refers to the source here, so the source's end must clear that link,
        // or the queries below would read a destroyed axis.
        source.reset();
        EXPECT_EQ(follower->getScaleType(), AxisImpl::NeverSet);
        auto fresh = makeAxis(300);
        EXPECT_EQ(follower->getMinValue(), fresh->getMinValue());
        EXPECT_EQ(follower->getMaxValue(), fresh->getMaxValue());
        follower->setDataRange(3, 97);
        // With no source left, this must not disturb the scale just made from the follower's own
        // data, which is compared with that of an axis that never had a source.
        follower->updateFromSyncedAxis();
        auto alone = makeAxis(300);
        alone->setDataRange(3, 97);
        EXPECT_EQ(follower->getMinValue(), alone->getMinValue());
        EXPECT_EQ(follower->getMaxValue(), alone->getMaxValue());
        EXPECT_EQ(axistest::entryKeys(*follower, false), axistest::entryKeys(*alone, false));
    }
}
