/*
 * Drives an axis through its scale setters and reads the outcome back through its label entries,
 * scale type, bounds, automatic settings and tick queries. The table-driven tests build a fresh
 * axis for each case, so no case sees the state of another. Tests that call several setters on one
 * axis do so to show what a later call replaces, keeps or flips. Where rounding or margins matter,
 * they are set before the scale call under test. Dates travel as seconds in a double and are
 * turned into text only for comparison.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "axis/axis_test_support.h"

using axistest::entryKeys;
using axistest::isoTimes;
using axistest::makeAxis;
using axistest::pythonChartTime;
using axistest::ticksOf;

TEST(AxisScaleSetters, FixedLinearScaleTicks) {
    struct Case {
        const char* name;
        double lower, upper, major, minor;
        bool roundMin;
        std::vector<double> majors, minors;
    };
    // The first flag of setRounding decides where ticks start. With it on, 3 to 23 by 10 starts at
    // the bound itself: 3, 13, 23. With it off, ticks sit on multiples of the step, so 10 and 20
    // are left. Expected keys are in ascending order even for the scale that runs from 10 down to
    // 0. In the first case a minor at 8 would crowd the major at 10, so only 4 remains.
    const Case cases[] = {
        {"minor 4 in steps of 10", 0, 10, 10, 4, true, {0, 10}, {4}},
        {"from a bound off the step, rounding on", 3, 23, 10, 0, true, {3, 13, 23}, {}},
        {"from a bound off the step, rounding off", 3, 23, 10, 0, false, {10, 20}, {}},
        {"descending with a negative step", 10, 0, -5, 0, true, {0, 5, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis();
        a->setRounding(c.roundMin, true);
        a->setLinearScale(c.lower, c.upper, c.major, c.minor);
        EXPECT_EQ(a->getScaleType(), AxisImpl::FixedLinear);
        EXPECT_EQ(entryKeys(*a, false), c.majors);
        EXPECT_EQ(entryKeys(*a, true), c.minors);
    }
    auto a = makeAxis();
    a->setLinearScale(0, 100, 20, 5);
    // Six majors (0 to 100 by 20) and three minors in each of the five gaps make 21.
    EXPECT_EQ(ticksOf(a.get()).size(), 21u);
    EXPECT_EQ(a->getMajorTickStep(), 20);
    const AxisLabelEntry* minor = a->getLabelAt(5);
    ASSERT_NE(minor, nullptr);
    EXPECT_EQ(minor->flags, 13);
    EXPECT_EQ(a->getLabelAt(20)->flags, 8);
    // getLabelAt takes a key, not an index: entry number 20 of the 21 would be the one at 100, and
    // 21 matches no tick.
    EXPECT_EQ(a->getLabelAt(20)->value, 20);
    EXPECT_EQ(a->getLabelAt(21), nullptr);
}

TEST(AxisScaleSetters, EqualBoundsAreWidened) {
    auto a = makeAxis();
    a->setLinearScale(5, 5, 1, 0);
    // A range of zero width would leave nothing to divide by when values are mapped to pixels. The
    // linear and plain range setters move the bounds by 0.00001, while the log setter moves 10 by
    // 0.0001. The axis is reused, so each call also has to replace the bounds of the one before.
    EXPECT_DOUBLE_EQ(a->getMinValue(), 4.99999);
    EXPECT_DOUBLE_EQ(a->getMaxValue(), 5.00001);
    a->setLogScale(10, 10, 10, 0);
    EXPECT_DOUBLE_EQ(a->getMinValue(), 9.9999);
    EXPECT_DOUBLE_EQ(a->getMaxValue(), 10.0001);
    a->setScaleRange(2, 2);
    EXPECT_DOUBLE_EQ(a->getMaxValue(), 2.00001);
    EXPECT_EQ(a->getScaleType(), AxisImpl::FixedRange);
}

TEST(AxisScaleSetters, ImpossibleScalesChangeNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; a case that
        // needs local state would have to change this type.
        void (*set)(Axis*);
    };
    const Case cases[] = {
        {"log across zero", [](Axis* a) { a->setLogScale(-10, 10, 10, 0); }},
        {"log from zero", [](Axis* a) { a->setLogScale(0, 10, 10, 0); }},
        {"linear with a NaN bound", [](Axis* a) { a->setLinearScale(std::nan(""), 10, 1, 0); }},
        {"date with an infinite bound", [](Axis* a) { a->setDateScale(0, INFINITY, 86400, 0); }},
        {"range with a NaN end", [](Axis* a) { a->setScaleRange(0, std::nan("")); }},
        {"linear step against the range", [](Axis* a) { a->setLinearScale(0, 50, -10, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis();
        a->setLinearScale(0, 100, 20, 0);
        // The true argument also lists keys outside the current scale. Without it, an axis left
        // with the range 0 to 50 would seem to have lost its ticks at 60, 80 and 100.
        std::vector<double> before = ticksOf(a.get(), true);
        c.set(a.get());
        EXPECT_EQ(ticksOf(a.get(), true), before);
        // The choice hangs on the case name: the one containing "against" is checked for unchanged
        // ticks only, not for its type or upper bound. Renaming a case can therefore switch these
        // two checks on or off.
        if (std::string(c.name).find("against") == std::string::npos) {
            EXPECT_EQ(a->getScaleType(), AxisImpl::FixedLinear);
            EXPECT_EQ(a->getMaxValue(), 100);
        }
    }
}

TEST(AxisScaleSetters, ManyTicksStopAtTheLimit) {
    auto a = makeAxis();
    auto start = std::chrono::steady_clock::now();
    // A full run would take 1e9 / 1e-3 = 1e12 steps, so the cap has to end the stepping itself;
    // trimming a finished list would miss the time bound.
    a->setLinearScale(0, 1e9, 1e-3, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(a->getLabelEntries().size(), 10000u);
    EXPECT_LT(seconds, 2.0);
}

TEST(AxisScaleSetters, ANewScaleReplacesTheTicksOfTheLastOne) {
    auto a = makeAxis();
    a->setLinearScale(0, 100, 20, 0);
    // 25 does not divide into the old ticks, so a leftover 20, 40, 60 or 80 would show up in the
    // list.
    a->setLinearScale(0, 100, 25, 0);
    EXPECT_EQ(ticksOf(a.get()), (std::vector<double>{0, 25, 50, 75, 100}));
}

TEST(AxisScaleSetters, LogScaleTicks) {
    struct Case {
        const char* name;
        double lower, upper, major, minor;
        std::vector<double> majors;
        size_t minorCount;
    };
    // 1.6e308 and 1.5e308 act as codes here, not as factors: the first gives 1, 2, 5 in each
    // decade, the second fills in 2 to 9. Three decades with eight minors each make 24. With
    // factor 100 and minor factor 10, only 10 and 1000 fall between the majors. On a negative
    // scale the factor 0.1 leads upwards from -1000 to -1.
    const Case cases[] = {
        {"1, 2, 5", 1, 1000, 1.6e308, 0, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}, 0},
        {"decades with all minors", 1, 1000, 10, 1.5e308, {1, 10, 100, 1000}, 24},
        {"factor 100", 1, 10000, 100, 10, {1, 100, 10000}, 2},
        {"negative scale", -1000, -1, 0.1, 0, {-1000, -100, -10, -1}, 0},
        {"descending with a code", 1000, 1, 1.6e308, 0, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis();
        a->setLogScale(c.lower, c.upper, c.major, c.minor);
        EXPECT_EQ(a->getScaleType(), AxisImpl::FixedLog);
        std::vector<double> majors = entryKeys(*a, false);
        ASSERT_EQ(majors.size(), c.majors.size());
        // The tolerance grows with the value, since log ticks carry a relative rounding error.
        // fabs keeps it positive on the negative scale, where EXPECT_NEAR would otherwise fail
        // every comparison.
        for (size_t i = 0; i < majors.size(); ++i) EXPECT_NEAR(majors[i], c.majors[i], std::fabs(c.majors[i]) * 1e-12);
        EXPECT_EQ(entryKeys(*a, true).size(), c.minorCount);
    }
    auto a = makeAxis();
    // A negative factor has no logarithm to step by. Unlike the bad bounds in
    // ImpossibleScalesChangeNothing, it still switches the axis to a fixed log scale.
    a->setLogScale(1, 1000, -10, 0);  // no ticks, but the scale
    EXPECT_TRUE(a->getLabelEntries().empty());
    EXPECT_EQ(a->getScaleType(), AxisImpl::FixedLog);
}

TEST(AxisScaleSetters, DateScaleStepsThroughTheCalendar) {
    struct Case {
        const char* name;
        const char *lower, *upper;
        double major;
        bool roundMin;
        std::vector<std::string> expected;
    };
    // Steps of 2592000 (30 days) and 31104000 (360 days) count as calendar months and years.
    // January 31 plus a month is February 31, which runs over to March 3; the next step starts
    // from there, so the day stays 3. With rounding off the start is floored first: January 1 lies
    // below the bound, so February 1 is the first tick. A week is a plain number of seconds.
    const Case cases[] = {
        {"months from January 31", "2023-01-31 00:00:00", "2023-06-30 00:00:00", 2592000, true,
         {"2023-01-31", "2023-03-03", "2023-04-03", "2023-05-03", "2023-06-03"}},
        {"months floored to the first", "2023-01-31 00:00:00", "2023-06-30 00:00:00", 2592000, false,
         {"2023-02-01", "2023-03-01", "2023-04-01", "2023-05-01", "2023-06-01"}},
        {"years floored", "2019-07-04 00:00:00", "2023-02-01 00:00:00", 31104000, false,
         {"2020-01-01", "2021-01-01", "2022-01-01", "2023-01-01"}},
        {"weeks from the bound", "2023-02-20 00:00:00", "2023-03-20 00:00:00", 604800, true,
         {"2023-02-20", "2023-02-27", "2023-03-06", "2023-03-13", "2023-03-20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis();
        a->setRounding(c.roundMin, true);
        a->setDateScale(pythonChartTime(c.lower), pythonChartTime(c.upper), c.major, 0);
        EXPECT_EQ(a->getScaleType(), AxisImpl::FixedDate);
        bool ok = false;
        std::vector<std::string> iso = isoTimes(entryKeys(*a, false), &ok);
        ASSERT_TRUE(ok);
        // Only the date is compared, so a wrong time of day would go unnoticed here.
        for (std::string& s : iso) s = s.substr(0, 10);
        EXPECT_EQ(iso, c.expected);
    }
}

TEST(AxisScaleSetters, ReversedDateScaleShorterThanItsStepTerminates) {
    auto a = makeAxis();
    a->setRounding(false, false);
    double t = pythonChartTime("2023-05-17 10:47:13");
    // The range covers 100 seconds and contains no midnight, so a floored start falls outside it
    // and a single step jumps across it. The loop must notice that it has passed the end; if it
    // does not, the test hangs.
    a->setDateScale(t + 100, t, -86400, 0);
    EXPECT_LE(a->getLabelEntries().size(), 2u);
    a->setDateScale(t + 100, t, -2592000, -86400);
    EXPECT_LE(a->getLabelEntries().size(), 2u);
}

TEST(AxisScaleSetters, AutomaticFormsFixTheGivenEnds) {
    auto a = makeAxis();
    // A major step of 0 asks for an automatic scale. Both ends are given, so both margins and the
    // pull towards zero become 0.
    a->setLinearScale(10, 0, 0, 0);
    EXPECT_TRUE(a->isReversed());
    EXPECT_EQ(a->getScaleType(), AxisImpl::Automatic);
    EXPECT_EQ(a->getScaleKind(), AutoScaleSettings::Linear);
    const AutoScaleSettings& s = a->getAutoScaleSettings();
    EXPECT_EQ(s.topExtension, 0);
    EXPECT_EQ(s.bottomExtension, 0);
    EXPECT_EQ(s.zeroAffinity, 0);
    // Bounds in descending order flip the direction rather than set it, so the same call a second
    // time turns the axis back.
    a->setLinearScale(10, 0, 0, 0);
    EXPECT_FALSE(a->isReversed());

    struct Case {
        const char* name;
        double lower, upper;
        double top, bottom, affinity;
    };
    // Settings before: 0.2, 0.3, 0.5.
    const Case cases[] = {
        {"upper only, above zero", NoValue, 100, 0, 0.3, 0.5},
        {"upper only, below zero", NoValue, -5, 0, 0.3, 0},
        {"lower only, at zero", 0, NoValue, 0.2, 0, 0},
        {"lower only, below zero", -5, NoValue, 0.2, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = makeAxis();
        b->setAutoScale(0.2, 0.3, 0.5);
        b->setLinearScale(c.lower, c.upper, 0, 0);
        const AutoScaleSettings& t = b->getAutoScaleSettings();
        EXPECT_EQ(t.topExtension, c.top);
        EXPECT_EQ(t.bottomExtension, c.bottom);
        EXPECT_EQ(t.zeroAffinity, c.affinity);
    }
    auto c = makeAxis();
    c->setAutoScale(0.2, 0.3, 0.5);
    // An upper bound of 100 would keep the affinity on a linear scale, but a log scale cannot
    // reach zero and drops it.
    c->setLogScale(NoValue, 100, 0, 0);
    EXPECT_EQ(c->getAutoScaleSettings().topExtension, 0);
    EXPECT_EQ(c->getAutoScaleSettings().bottomExtension, 0.3);
    EXPECT_EQ(c->getAutoScaleSettings().zeroAffinity, 0);
    EXPECT_EQ(c->getScaleKind(), AutoScaleSettings::Log);
    c->setDateScale(NoValue, NoValue, 0, 0);
    EXPECT_EQ(c->getScaleKind(), AutoScaleSettings::Date);
    EXPECT_EQ(c->getAutoScaleSettings().zeroAffinity, 0);
}

TEST(AxisScaleSetters, AutoScaleSettingsRule) {
    struct Case {
        const char* name;
        double top, bottom, affinity;
        double expectTop, expectBottom, expectAffinity;
    };
    // Settings before: 0.2, 0.3, 0.5.
    const Case cases[] = {
        {"plain", 0.1, 0.4, 0.7, 0.1, 0.4, 0.7},
        {"negative margins become 0", -1, -0.5, NoValue, 0, 0, 0.5},
        {"margins taking the whole range are refused", 0.6, 0.4, 2, 0.2, 0.3, 1},
        {"one margin given", NoValue, 0.75, -1, 0.2, 0.75, 0},
        {"one margin too large with the other", NoValue, 0.8, NoValue, 0.2, 0.3, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = makeAxis();
        a->setAutoScale(0.2, 0.3, 0.5);
        a->setAutoScale(c.top, c.bottom, c.affinity);
        const AutoScaleSettings& s = a->getAutoScaleSettings();
        EXPECT_EQ(s.topExtension, c.expectTop);
        EXPECT_EQ(s.bottomExtension, c.expectBottom);
        EXPECT_EQ(s.zeroAffinity, c.expectAffinity);
        EXPECT_EQ(a->getScaleType(), AxisImpl::Automatic);
    }
    auto a = makeAxis();
    a->setAutoScaleDefaults(0.7, 0.6, 3);  // stored unchecked
    EXPECT_EQ(a->getAutoScaleSettings().defaultTopExtension, 0.7);
    EXPECT_EQ(a->getAutoScaleSettings().defaultZeroAffinity, 3);
    // Storing defaults does not count as choosing a scale.
    EXPECT_EQ(a->getScaleType(), AxisImpl::NeverSet);
}

TEST(AxisTicks, TickQueriesWalkTheEntries) {
    auto a = makeAxis(100);
    a->setLinearScale(0, 10, 5, 1);
    EXPECT_EQ(ticksOf(a.get()), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    IntArray major = a->getTickPixels(false);
    // Ten units over 100 pixels put the majors at 0, 5 and 10 on these pixels.
    EXPECT_EQ(std::vector<int>(major.data, major.data + major.len), (std::vector<int>{0, 50, 100}));
    IntArray all = a->getTickPixels(true);
    ASSERT_EQ(all.len, 11);
    // Minor ticks carry the top bit next to their pixel, here 10 for the value 1. The cast is
    // needed because that bit makes the int negative. getTickArrays reports the same distinction
    // as flag 1 for minors and 0 for majors.
    EXPECT_EQ(uint32_t(all.data[1]), 0x80000000u | 10u);
    double* values = nullptr;
    char* flags = nullptr;
    ASSERT_EQ(a->getTickArrays(&values, &flags), 11);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(flags[5], 0);

    // A tick offset moves the marks; those that leave the axis are dropped.
    a->setTickOffset(2.5);
    // 0, 5 and 10 move to 2.5, 7.5 and 12.5; the last is beyond 10 and goes.
    major = a->getTickPixels(false);
    EXPECT_EQ(std::vector<int>(major.data, major.data + major.len), (std::vector<int>{25, 75}));
    // Keys outside the scale are not ticks, but are entries.
    a->setScaleRange(0, 5);
    EXPECT_EQ(ticksOf(a.get()).size(), 6u);
    EXPECT_EQ(ticksOf(a.get(), true).size(), 11u);
}

TEST(AxisTicks, IndentedAxisGetsAnEdgeTick) {
    auto a = makeAxis(100);
    // Indenting adds half a slot at both ends, so five entries share 100 pixels at 20 each and the
    // axis runs from -0.5 to 4.5.
    a->setLinearScale(0, 4, 1, 0);
    a->setIndent(true);
    a->setTickOffset(0.5);
    double* values = nullptr;
    char* flags = nullptr;
    int n = a->getTickArrays(&values, &flags);
    // The entries' ticks move half a slot up, and the edge below the first
    // entry gets one too.
    const std::vector<double> expected{-0.5, 0.5, 1.5, 2.5, 3.5, 4.5};
    EXPECT_EQ(std::vector<double>(values, values + n), expected);
    IntArray px = a->getTickPixels(false);
    EXPECT_EQ(std::vector<int>(px.data, px.data + px.len), (std::vector<int>{0, 20, 40, 60, 80, 100}));
    // With the offset the other way the edge tick comes after the last entry's.
    a->setTickOffset(-0.5);
    n = a->getTickArrays(&values, &flags);
    EXPECT_EQ(std::vector<double>(values, values + n), expected);
    // A quarter slot puts no tick on a slot edge, so no extra one is added to the five.
    a->setTickOffset(0.25);
    n = a->getTickArrays(&values, &flags);
    EXPECT_EQ(n, 5);
}
