/*
 * Runs the linear, log and time generators directly, without an axis. generate takes the low and
 * high ends, a first position and the major and minor steps, fills majorTicks and minorTicks, and
 * returns whether the steps could run. The log generator works on exponents, so 0 to 2 means 1 to
 * 100. Besides the positions, the tests pin down that bad steps are refused and that no input
 * makes a list grow or run without end.
 */
#include "axis/scale/tick_generator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "axis/scale/linear_tick_generator.h"
#include "axis/scale/log_tick_generator.h"
#include "axis/scale/time_tick_generator.h"
#include "core/arrays/arrays.h"

using ulm::LinearTickGenerator;
using ulm::LogTickGenerator;
using ulm::TimeTickGenerator;

TEST(TickGenerator, LinearListsMajorAndMinorTicks) {
    struct Case {
        const char* name;
        double low, high, first, major, minor;
        std::vector<double> majors, minors;
    };
    // A first position above the low end is moved back by whole steps: 7 becomes 2, and 12 is
    // already past 10. Lists come out ascending whatever the direction of the range.
    const Case cases[] = {
        {"minor step 4 in steps of 10: 8 is too close to 10", 0, 10, 0, 10, 4, {0, 10}, {4}},
        {"steps of 20 with minors of 5", 0, 100, 0, 20, 5, {0, 20, 40, 60, 80, 100},
         {5, 10, 15, 25, 30, 35, 45, 50, 55, 65, 70, 75, 85, 90, 95}},
        {"first above low moves down a whole step", 0, 10, 7, 5, 0, {2, 7}, {}},
        {"descending range with a negative step", 10, 0, 10, -5, 0, {0, 5, 10}, {}},
        {"a minor step not below the major gives no minors", 0, 4, 0, 2, 2, {0, 2, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinearTickGenerator g;
        ASSERT_TRUE(g.generate(c.low, c.high, c.first, c.major, c.minor));
        ASSERT_EQ(g.majorTicks.size(), c.majors.size());
        for (size_t i = 0; i < c.majors.size(); ++i) EXPECT_NEAR(g.majorTicks[i], c.majors[i], 1e-9) << i;
        ASSERT_EQ(g.minorTicks.size(), c.minors.size());
        for (size_t i = 0; i < c.minors.size(); ++i) EXPECT_NEAR(g.minorTicks[i], c.minors[i], 1e-9) << i;
    }
}

TEST(TickGenerator, PositionsNearTheEndsAndZeroSnapToThem) {
    LinearTickGenerator g;
    ASSERT_TRUE(g.generate(-1, 1, -1, 0.1, 0));
    ASSERT_EQ(g.majorTicks.size(), 21u);
    // Compared exactly on purpose: a leftover such as 1e-16 would pass a tolerance but print as an
    // odd label.
    EXPECT_EQ(g.majorTicks[10], 0.0);  // ten additions of 0.1 to -1 miss 0 slightly
    EXPECT_EQ(g.majorTicks[20], 1.0);
}

TEST(TickGenerator, RefusesStepsThatCannotRun) {
    struct Case {
        const char* name;
        double low, high, major;
    };
    const Case cases[] = {
        {"zero step", 0, 10, 0},
        {"positive step on a descending range", 10, 0, 1},
        {"negative step on an ascending range", 0, 10, -1},
        {"not a number", 0, 10, std::nan("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinearTickGenerator g;
        // Filled beforehand to show that a refused call also clears old ticks.
        g.majorTicks = {1, 2};
        EXPECT_FALSE(g.generate(c.low, c.high, c.low, c.major, 0));
        EXPECT_TRUE(g.majorTicks.empty());
    }
}

TEST(TickGenerator, ListsStopAtTheLimitOrWhenAStepDoesNotMove) {
    struct Case {
        const char* name;
        double low, high, major, minor;
    };
    // Each row defeats a simple loop in its own way. Around 1e20 neighbouring doubles are 16384
    // apart, so adding 0.001 changes nothing. From -1e308 to 1e308 the width overflows to
    // infinity. In the second row the ten major steps are harmless and the minors alone would run
    // to 1e12.
    const Case cases[] = {
        {"a billion steps", 0, 1e9, 1e-3, 0},
        {"a billion minor steps", 0, 1e9, 1e8, 1e-3},
        {"step below the value's precision", 1e20, 1e21, 1e-3, 0},
        {"endless range", -1e308, 1e308, 1e300, 0},
        {"infinite range", 0, INFINITY, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinearTickGenerator g;
        auto start = std::chrono::steady_clock::now();
        // The result is ignored, since refusing and stopping early are both acceptable here.
        g.generate(c.low, c.high, c.low, c.major, c.minor);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LE(g.majorTicks.size() + g.minorTicks.size(), 10000u);
        EXPECT_LT(seconds, 2.0);
    }
    TimeTickGenerator time;
    // Calendar steps stop at the calendar's last day.
    double lastYears = 315537897599.0 - 5 * 31104000.0;
    // The high end leaves room for some 30 million steps, so only the end of the calendar can keep
    // the list this short.
    ASSERT_TRUE(time.generate(lastYears, 1e15, lastYears, 31104000, 0));
    EXPECT_LE(time.majorTicks.size(), 7u);
}

TEST(TickGenerator, LogCodesStepThroughADecade) {
    struct Case {
        const char* name;
        double step;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"1, 2 and 5", ulm::kLogStep125, {1, 2, 5, 10, 20, 50, 100}},
        {"1 to 9", ulm::kLogStepAll, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"plain decades", 1, {1, 10, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogTickGenerator g;
        // A plain step of 1 is one whole decade in exponents; the two codes place several ticks
        // inside each decade instead.
        ASSERT_TRUE(g.generate(0, 2, 0, c.step, 0));
        ASSERT_EQ(g.majorTicks.size(), c.values.size());
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(std::pow(10.0, g.majorTicks[i]), c.values[i], c.values[i] * 1e-12) << i;
    }
}

TEST(TickGenerator, LogMinorCodeFillsDecadeSteps) {
    LogTickGenerator g;
    ASSERT_TRUE(g.generate(0, 2, 0, 1, ulm::kLogStepAll));
    ASSERT_EQ(g.minorTicks.size(), 16u);  // 2..9 and 20..90
    EXPECT_NEAR(std::pow(10.0, g.minorTicks.front()), 2, 1e-12);
    EXPECT_NEAR(std::pow(10.0, g.minorTicks.back()), 90, 1e-10);
}
