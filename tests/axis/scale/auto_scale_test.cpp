/*
 * Checks how an axis turns a data range into a scale with ticks, from the step arithmetic up to
 * whole axes. The first tests call the rounding and range-widening functions directly. The later
 * ones build an axis, apply settings, pass a data range and read back its ends, step and labels.
 * Settings come before the data range, because the scale is worked out from those in force when
 * the range arrives. Axes that follow another take their ticks in a separate update step, which
 * the last tests cover together with cycles of followers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "axis/scale/auto_scale.h"
#include "axis/scale/nice_step.h"
#include "axis/scale/scale_extension.h"
#include "axis/scale/tick_generator.h"
#include "core/text/value_formatter.h"
#include "axis/axis_test_support.h"

using axistest::entryKeys;
using axistest::isoTimes;
using axistest::makeAxis;
using axistest::pythonChartTime;
using axistest::ticksOf;

// The step is the argument rounded up to 1, 2 or 5 times a power of ten, with a small tolerance:
// 1.00000001 stays 1 instead of jumping to 2. The minor step must divide the major one evenly, so
// 40 with four parts gives 50 and 25, not 12.5, while five parts give 50 and 10.
TEST(NiceStep, RoundsUpToOneTwoOrFive) {
    struct Case {
        double x;
        int n;
        double step, minor;
    };
    const Case cases[] = {
        {0.185, 1, 0.2, 0.2}, {1, 1, 1, 1}, {1.00000001, 1, 1, 1}, {2.5, 1, 5, 5}, {7, 1, 10, 10},
        {0.03, 1, 0.05, 0.05}, {8.33, 5, 10, 2}, {40, 4, 50, 25}, {40, 5, 50, 10}, {150, 2, 200, 100},
    };
    for (const Case& c : cases) {
        double minor = 0;
        EXPECT_NEAR(ulm::niceStep(c.x, &minor, c.n), c.step, c.step * 1e-12) << c.x;
        EXPECT_NEAR(minor, c.minor, c.minor * 1e-12) << c.x << " / " << c.n;
    }
    EXPECT_EQ(ulm::niceValue(0), 0);
    EXPECT_TRUE(std::isnan(ulm::niceValue(std::nan(""))));
}

// The margins are fractions of the widened range, not of the data. For 60..100 with 0.1 at both
// ends, the span of 40 is 0.8 of the result, which is therefore 50 long and gains 5 at each end.
TEST(ScaleExtension, WidensByTheFinalRangesFractions) {
    struct Case {
        const char* name;
        double min, max, top, bottom, affinity;
        double expectMin, expectMax;
    };
    // Widening does not carry an end across zero: 0.5..9.7 would start at -0.65 and is cut to 0,
    // while its top stays at 10.85. Equal ends are first spread by half their value, so 7 becomes
    // 3.5..10.5 and then 2.625..11.375. Margins that add up to 1 would divide by zero, so that
    // range is left as it was.
    const Case cases[] = {
        {"plain", 60, 100, 0.1, 0.1, 0, 55, 105},
        {"pulled to zero", 60, 100, 0.1, 0.1, 0.8, 0, 100 + 100.0 / 9},
        {"not below zero", 0.5, 9.7, 0.1, 0.1, 0, 0, 10.85},
        {"equal ends", 7, 7, 0.1, 0.1, 0, 2.625, 11.375},
        {"both zero", 0, 0, 0.1, 0.1, 0, 0, 100 + 100.0 / 9},
        {"negative range stops at zero", -100, -1, 0.5, 0.1, 0, -100 - 99 * 0.1 / 0.4, 0},
        {"negative range pulled to zero", -100, -60, 0.1, 0.1, 0.8, -100 - 100.0 / 9, 0},
        {"margins too large", 1, 2, 0.5, 0.5, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double min = c.min, max = c.max;
        ulm::extendLinearRange(min, max, c.top, c.bottom, c.affinity);
        EXPECT_NEAR(min, c.expectMin, 1e-9);
        EXPECT_NEAR(max, c.expectMax, 1e-9);
    }
    // The same fractions apply to the logarithms: a margin of 0.1 at both ends adds 0.1 / 0.8 =
    // 0.125 of the log span to either side.
    double min = 1, max = 1000;
    ulm::extendLogRange(min, max, 0.1, 0.1);
    EXPECT_NEAR(max, std::exp(std::log(1000) * 1.125), 1e-6);
    EXPECT_NEAR(min, std::exp(-std::log(1000) * 0.125), 1e-9);
    // Two equal dates still need a span, even with margins of 0, and here 30 becomes 0..120.
    min = 30;
    max = 30;
    ulm::extendDateRange(min, max, 0, 0);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 120);
}

// A 300-pixel bottom axis with labels 50 pixels apart and the default
// extensions of 0.1, scaled from a data range.
struct AutoCase {
    const char* name;
    double min, max;
    // With 0.8, the low end of 60..100 is drawn down to zero; with 0 it is not.
    double affinity;
    double expectMin, expectMax, expectStep;
};

TEST(AutoScale, LinearRangesAndSteps) {
    const AutoCase cases[] = {
        {"60..100", 60, 100, 0, 50, 110, 10},
        {"60..100 drawn to zero", 60, 100, 0.8, 0, 120, 20},
        {"0.5..9.7 stays above zero", 0.5, 9.7, 0, 0, 12, 2},
        {"-3..7 has a tick at zero", -3, 7, 0, -5, 10, 5},
        {"7..7", 7, 7, 0, 2, 12, 2},
        {"0..0", 0, 0, 0, 0, 120, 20},
        {"all negative", -97, -12, 0, -120, 0, 20},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis(300);
        a->setAutoScale(NoValue, NoValue, c.affinity);
        a->setDataRange(c.min, c.max);
        EXPECT_EQ(a->getScaleType(), AxisImpl::FixedLinear);
        EXPECT_NEAR(a->getMinValue(), c.expectMin, 1e-9);
        EXPECT_NEAR(a->getMaxValue(), c.expectMax, 1e-9);
        EXPECT_NEAR(a->getMajorTickStep(), c.expectStep, 1e-9);
        std::vector<double> ticks = entryKeys(*a, false);
        ASSERT_FALSE(ticks.empty());
        EXPECT_NEAR(ticks.front(), c.expectMin, 1e-9);
        EXPECT_NEAR(ticks.back(), c.expectMax, 1e-9);
        // A scale that crosses zero must have a label exactly at 0, so the tick there may not
        // carry a rounding error.
        if (c.expectMin < 0 && c.expectMax > 0) {
            EXPECT_NE(a->getLabelAt(0), nullptr);
        }
    }
}

// The range 1..1000 widens to about 0.42..2371 and then rounds outward to whole decades,
// 0.1..10000, which makes six major ticks.
TEST(AutoScale, LogRanges) {
    auto a = makeAxis(300);
    a->setLogScale(true);
    a->setDataRange(1, 1000);
    EXPECT_EQ(a->getScaleType(), AxisImpl::FixedLog);
    EXPECT_NEAR(a->getMinValue(), 0.1, 1e-12);
    EXPECT_NEAR(a->getMaxValue(), 10000, 1e-8);
    std::vector<double> decades = entryKeys(*a, false);
    ASSERT_EQ(decades.size(), 6u);
    for (size_t i = 0; i < decades.size(); ++i) EXPECT_NEAR(decades[i], std::pow(10.0, int(i) - 1), decades[i] * 1e-12);

    // Less than a decade: plain ticks.
    auto b = makeAxis(300);
    // The widened range is about 19..31.6, and a sixth of it rounds up to a step of 5, so the ends
    // become 15 and 35. The scale type remains logarithmic although the ticks are evenly spaced in
    // value.
    b->setLogScale(true);
    b->setDataRange(20, 30);
    EXPECT_EQ(b->getScaleType(), AxisImpl::FixedLog);
    EXPECT_EQ(entryKeys(*b, false), (std::vector<double>{15, 20, 25, 30, 35}));

    // A range across zero keeps the larger end's side.
    auto c = makeAxis(300);
    c->setLogScale(true);
    c->setDataRange(-5, 100);
    EXPECT_GT(c->getMinValue(), 0);
    for (double t : ticksOf(c.get())) EXPECT_GT(t, 0);
    // All negative: the ticks of the mirrored range.
    auto d = makeAxis(300);
    // The range is scaled as 1..1000 and negated afterwards, so the ticks run from -10000 up to
    // -0.1.
    d->setLogScale(true);
    d->setDataRange(-1000, -1);
    std::vector<double> neg = entryKeys(*d, false);
    ASSERT_FALSE(neg.empty());
    EXPECT_NEAR(neg.front(), -10000, 1e-6);
    EXPECT_NEAR(neg.back(), -0.1, 1e-12);
}

// Widening works on logarithms, so the results can leave the range of a double: 1.7e307 to the
// power 1.125 overflows, and a lower end below the smallest subnormal becomes 0. Both ends must
// stay finite and positive, and the number of ticks must stay within the generator's limit.
TEST(AutoScale, LogRangesOverHundredsOfDecadesFinish) {
    // p-values of 1e-300 are ordinary data; so are the largest doubles.
    struct Case { const char* name; double min, max; };
    const Case cases[] = {
        {"up to 1e300", 1, 1e300},         {"down to 1e-300", 1e-300, 1},
        {"both ends", 1e-300, 1e300},      {"near the largest double", 1, 1.7e307},
        {"smallest subnormal", 4.9e-324, 1}, {"whole double range", 4.9e-324, 1.7e307},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis(300);
        a->setLogScale(true);
        a->setDataRange(c.min, c.max);
        EXPECT_EQ(a->getScaleType(), AxisImpl::FixedLog);
        EXPECT_GT(a->getMinValue(), 0);
        EXPECT_TRUE(std::isfinite(a->getMaxValue()));
        EXPECT_GE(a->getMaxValue(), c.max);
        const std::vector<double> ticks = ticksOf(a.get());
        ASSERT_FALSE(ticks.empty());
        EXPECT_LE(ticks.size(), size_t(ulm::TickGenerator::kMaxTicks));
        for (double t : ticks) EXPECT_TRUE(std::isfinite(t) && t > 0) << t;
    }
}

// No date setter is called: the axis takes the date kind from the size of the values. Ninety days
// from 1 January end exactly on 1 April, so both ends are month starts.
TEST(AutoScale, DateRangeTicksOnMonthStarts) {
    auto a = makeAxis(300);
    double start = pythonChartTime("2023-01-01 00:00:00");
    a->setDataRange(start, start + 90 * 86400.0);
    EXPECT_EQ(a->getScaleKind(), AutoScaleSettings::Date);
    EXPECT_EQ(a->getScaleType(), AxisImpl::FixedDate);
    bool ok = false;
    EXPECT_EQ(isoTimes(entryKeys(*a, false), &ok),
              (std::vector<std::string>{"2023-01-01 00:00:00", "2023-02-01 00:00:00", "2023-03-01 00:00:00",
                                        "2023-04-01 00:00:00"}));
    ASSERT_TRUE(ok);
    // The minor ticks fall on the 16th of each month, February included, and not at the exact
    // middle of the month.
    EXPECT_EQ(isoTimes(entryKeys(*a, true), &ok),
              (std::vector<std::string>{"2023-01-16 00:00:00", "2023-02-16 00:00:00", "2023-03-16 00:00:00"}));
}

// The step is a calendar unit that leaves room for at most six intervals. One day would need at
// least 4 hours a step and gets 6; 50 seconds would need 8.33 and get 10.
TEST(AutoScale, DateStepsByTheSpan) {
    struct Case {
        const char* name;
        const char *from, *to;
        std::vector<std::string> majors;
    };
    const Case cases[] = {
        {"hours over a day", "2023-05-17 00:00:00", "2023-05-18 00:00:00",
         {"2023-05-17 00:00:00", "2023-05-17 06:00:00", "2023-05-17 12:00:00", "2023-05-17 18:00:00",
          "2023-05-18 00:00:00"}},
        {"years over five years", "2019-01-01 00:00:00", "2024-01-01 00:00:00",
         {"2019-01-01 00:00:00", "2020-01-01 00:00:00", "2021-01-01 00:00:00", "2022-01-01 00:00:00",
          "2023-01-01 00:00:00", "2024-01-01 00:00:00"}},
        {"seconds", "2023-05-17 10:00:00", "2023-05-17 10:00:50",
         {"2023-05-17 10:00:00", "2023-05-17 10:00:10", "2023-05-17 10:00:20", "2023-05-17 10:00:30",
          "2023-05-17 10:00:40", "2023-05-17 10:00:50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis(300);
        a->setDataRange(pythonChartTime(c.from), pythonChartTime(c.to));
        bool ok = false;
        EXPECT_EQ(isoTimes(entryKeys(*a, false), &ok), c.majors);
        ASSERT_TRUE(ok);
    }
}

// Flat labels on a vertical axis need less room along it, 20 pixels instead of 50. The range
// 0..111.1 is then divided by 15 instead of 6, which gives 7.4 and a step of 10, against 18.5 and
// 20.
TEST(AutoScale, VerticalAxisWithFlatLabelsGetsMoreTicks) {
    auto horizontal = makeAxis(300, 2);
    auto vertical = makeAxis(300, 4);
    horizontal->setDataRange(0, 100);
    vertical->setDataRange(0, 100);
    EXPECT_GT(ticksOf(vertical.get()).size(), ticksOf(horizontal.get()).size());
    EXPECT_EQ(horizontal->getMajorTickStep(), 20);
    EXPECT_EQ(vertical->getMajorTickStep(), 10);
}

TEST(AutoScale, DensityRoundingAndMinimumStep) {
    auto a = makeAxis(300);
    a->setTickDensity(100, 25);  // 3 major intervals of 4 minor ones
    a->setDataRange(0, 100);
    // A third of 111.1 is 37, which rounds up to 50.
    EXPECT_EQ(a->getMajorTickStep(), 50);
    // Minors of 25 within majors of 50 on 0..150: one per interval.
    EXPECT_EQ(entryKeys(*a, true), (std::vector<double>{25, 75, 125}));

    // Without rounding, the ends stay where the margins put them, off the ticks.
    auto b = makeAxis(300);
    b->setRounding(false, false);
    b->setDataRange(60, 100);
    EXPECT_NEAR(b->getMinValue(), 55, 1e-9);
    EXPECT_NEAR(b->getMaxValue(), 105, 1e-9);

    // The step would be 0.2 (1.11 / 6 = 0.185), but the minimum raises it to 0.5, and the upper
    // end then rounds to 1.5.
    auto c = makeAxis(300);
    c->setMinTickInc(0.5);
    c->setDataRange(0, 1);
    EXPECT_EQ(entryKeys(*c, false), (std::vector<double>{0, 0.5, 1, 1.5}));
}

// An end given as NoValue is found from the data, while a given end is neither widened nor
// rounded.
TEST(AutoScale, FixedBoundsAreKept) {
    auto a = makeAxis(300);
    a->setLinearScale(NoValue, 100, 0, 0);
    a->setDataRange(12, 80);
    EXPECT_EQ(a->getMaxValue(), 100);
    EXPECT_EQ(a->getMinValue(), 0);
    // Data entirely above a fixed upper bound: nothing to scale.
    auto b = makeAxis(300);
    b->setLinearScale(NoValue, 10, 0, 0);
    b->setDataRange(20, 30);
    EXPECT_EQ(b->getScaleType(), AxisImpl::Automatic);
    EXPECT_TRUE(b->getLabelEntries().empty());
    // A fixed scale is left as it is.
    auto c = makeAxis(300);
    c->setLinearScale(0, 10, 5, 0);
    c->setDataRange(0, 1000);
    EXPECT_EQ(c->getMaxValue(), 10);
}

// A rejected range leaves the axis as if no data had come, with its default maximum of 100. The
// two ends of the overflow case are finite by themselves, but their difference of 2e308 is not.
// Ends in the wrong order are rejected, not swapped.
TEST(AutoScale, RangesThatAreNotFiniteLeaveTheAxis) {
    struct Case {
        const char* name;
        double min, max;
    };
    const Case cases[] = {
        {"NaN", std::nan(""), 1}, {"infinite", -INFINITY, 0}, {"span overflows", -1e308, 1e308},
        {"missing", NoValue, 5}, {"max below min", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis(300);
        a->setDataRange(c.min, c.max);
        EXPECT_EQ(a->getScaleType(), AxisImpl::NeverSet);
        EXPECT_TRUE(a->getLabelEntries().empty());
        EXPECT_EQ(a->getMaxValue(), 100);
    }
}

TEST(AutoScale, ReversedDateScaleShorterThanItsStepTerminates) {
    auto a = makeAxis(300);
    double t = pythonChartTime("2023-05-17 10:47:13");
    a->setRounding(false, false);
    // The scale runs from the later time to the earlier one, with its step left to be chosen.
    a->setDateScale(t + 100, t, 0, 0);
    a->setDataRange(t, t + 100);
    EXPECT_TRUE(a->isInverted());
    EXPECT_LE(a->getLabelEntries().size(), 20u);
    EXPECT_FALSE(a->getLabelEntries().empty());
}

// The follower's values are 2v + 10, so the source's 0..100 becomes 10..210. With rounding at the
// lower end the source's ticks are mapped, 20 becoming 50. Without it the follower picks round
// steps of its own: 200 / 6 = 33.3 gives 50.
TEST(AutoScale, SyncedAxisTicks) {
    struct Case {
        const char* name;
        bool roundMin;
        std::vector<double> ticks;
        const char* secondLabel;
    };
    const Case cases[] = {
        {"source ticks mapped", true, {10, 50, 90, 130, 170, 210}, "50"},
        {"own round ticks", false, {50, 100, 150, 200}, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ulm::ValueFormatter formatter;
        auto y = makeAxis(300, 4);
        auto y2 = makeAxis(300, 6, &formatter);
        y->setLinearScale(0, 100, 20, 0);
        // The default spacing of 20 pixels on a vertical axis would give a step of 20 (200 / 15 =
        // 13.3), not the 50 expected in the second case.
        y2->setTickDensity(50, -1);
        y2->syncAxis(y.get(), 2, 10);
        y2->setRounding(c.roundMin, false);
        y2->setDataRange(0, 1);  // a synchronised axis does not scale itself
        y2->updateFromSyncedAxis();
        EXPECT_EQ(ticksOf(y2.get()), c.ticks);
        const AxisLabelEntry* e = y2->getLabelAt(c.ticks[1]);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->value, c.ticks[1]);
        // Labelled from its own value, not the source's text.
        EXPECT_EQ(e->text, c.secondLabel);
    }
}

// A copy takes over the minor entries too: the one at 5 lies between the majors at 0 and 25.
TEST(AutoScale, CopiedAxisTakesTheSourcesEntries) {
    auto x = makeAxis(300);
    auto x2 = makeAxis(300);
    x->setLinearScale(0, 100, 25, 5);
    x2->copyAxis(x.get());
    x2->updateFromSyncedAxis();
    EXPECT_EQ(ticksOf(x2.get(), true), ticksOf(x.get(), true));
    EXPECT_EQ(x2->getLabelAt(5)->flags, x->getLabelAt(5)->flags);
}

// The cycles have no expectations, because returning at all is what is checked: an update that
// followed sources without end would hang or exhaust the stack.
TEST(AutoScale, UpdateFromSyncedAxisRunsOnceAndEndsCycles) {
    auto a = makeAxis(300);
    auto b = makeAxis(300);
    auto c = makeAxis(300);
    a->syncAxis(b.get(), 1, 0);
    b->syncAxis(a.get(), 1, 0);
    a->updateFromSyncedAxis();
    b->updateFromSyncedAxis();
    a->syncAxis(b.get(), 1, 0);
    b->syncAxis(c.get(), 1, 0);
    c->syncAxis(a.get(), 1, 0);
    c->updateFromSyncedAxis();

    // Once in an axis's life: later source ticks are not taken.
    auto s = makeAxis(300);
    auto f = makeAxis(300);
    s->setLinearScale(0, 100, 50, 0);
    f->syncAxis(s.get(), 1, 0);
    f->updateFromSyncedAxis();
    s->setLinearScale(0, 100, 25, 0);
    f->updateFromSyncedAxis();
    EXPECT_EQ(ticksOf(f.get()), (std::vector<double>{0, 50, 100}));
}
