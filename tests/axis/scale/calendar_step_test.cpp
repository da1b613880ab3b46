/*
 * Checks the calendar arithmetic under date scales: adding a step, flooring a time to a step, and
 * choosing a start and unit for a span. Each test turns texts into chart seconds, collects the
 * results of all its cases and converts them back in one isoTimes call. The ok flag and the result
 * count are asserted before anything is indexed. Steps are given in seconds, with 30 days standing
 * for a month and 360 days for a year.
 */
#include "axis/scale/calendar_step.h"

#include <gtest/gtest.h>

#include "axis/scale/time_tick_generator.h"
#include "axis/axis_test_support.h"

using axistest::isoTimes;
using axistest::pythonChartTime;

TEST(CalendarStep, StepsByCalendarFieldsAgainstPython) {
    struct Case {
        const char* from;
        double step;
        const char* expected;
    };
    // Large steps are split into years, months, days and seconds, each added to its own field; a
    // day that the month lacks runs over into the next. 2505599 is one second short of 29 days and
    // still counts as plain seconds.
    const Case cases[] = {
        {"2023-01-31 00:00:00", 2592000, "2023-03-03 00:00:00"},  // the day is not clamped
        {"2024-01-31 10:00:00", 2592000, "2024-03-02 10:00:00"},  // leap February
        {"2023-12-15 06:30:00", 2592000, "2024-01-15 06:30:00"},
        {"2023-03-31 00:00:00", -2592000, "2023-03-03 00:00:00"},  // borrow through February
        {"2020-02-29 00:00:00", 31104000, "2021-03-01 00:00:00"},
        {"2023-05-10 00:00:00", 31104000 + 2 * 2592000 + 3 * 86400 + 3600 + 61, "2024-07-13 01:01:01"},
        {"2023-05-10 00:00:00", 86400, "2023-05-11 00:00:00"},         // short steps add seconds
        {"2023-05-10 00:00:00", 2505599, "2023-06-07 23:59:59"},
    };
    std::vector<double> results;
    for (const Case& c : cases) results.push_back(ulm::addCalendarStep(pythonChartTime(c.from), c.step));
    bool ok = false;
    std::vector<std::string> iso = isoTimes(results, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(iso.size(), std::size(cases));
    for (size_t i = 0; i < iso.size(); ++i) EXPECT_EQ(iso[i], cases[i].expected) << cases[i].from << " + " << cases[i].step;
}

TEST(CalendarStep, FloorsToTheStepsPhase) {
    struct Case {
        const char* at;
        double step;
        const char* expected;
    };
    // A week floors to midnight, not to a weekday. Two months and 18 months both floor to the
    // first of the current month, so the multiple plays no part, and the sign of the step does not
    // matter.
    const Case cases[] = {
        {"2023-05-17 10:47:13", 600, "2023-05-17 10:40:00"},
        {"2023-05-17 10:47:13", 86400, "2023-05-17 00:00:00"},
        {"2023-05-17 10:47:13", 604800, "2023-05-17 00:00:00"},
        {"2023-05-17 10:47:13", 5184000, "2023-05-01 00:00:00"},
        {"2023-05-17 10:47:13", 31104000, "2023-01-01 00:00:00"},
        {"2023-05-17 10:47:13", -31104000, "2023-01-01 00:00:00"},
        {"2023-05-17 10:47:13", 18 * 2592000, "2023-05-01 00:00:00"},
    };
    std::vector<double> results;
    for (const Case& c : cases) results.push_back(ulm::calendarFloor(pythonChartTime(c.at), c.step));
    bool ok = false;
    std::vector<std::string> iso = isoTimes(results, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(iso.size(), std::size(cases));
    for (size_t i = 0; i < iso.size(); ++i) EXPECT_EQ(iso[i], cases[i].expected) << cases[i].step;
    // A step of 0 has no phase, so the time comes back untouched.
    EXPECT_EQ(ulm::calendarFloor(1234.5, 0), 1234.5);
}

TEST(CalendarStep, TimeStartPicksTheUnitOfTheStep) {
    struct Case {
        double step, span;
        const char* expected;
        double unit;
    };
    const double year = 31104000, month = 2592000;
    // The span matters as well as the step. Two hours over three days start at midnight, but over
    // four hours they start at 10:00 with a unit of one hour, since midnight would lie far outside
    // so short a span.
    const Case cases[] = {
        {year, 5 * year, "2023-01-01 00:00:00", year},
        {month, 3 * year, "2023-01-01 00:00:00", month},  // long span: whole years
        {month, 90 * 86400.0, "2023-05-01 00:00:00", month},
        {86400, 10 * 86400.0, "2023-05-17 00:00:00", 86400},
        {7200, 3 * 86400.0, "2023-05-17 00:00:00", 7200},
        {7200, 7200 * 2, "2023-05-17 10:00:00", 3600},
        {300, 7200, "2023-05-17 10:00:00", 300},
        {300, 600, "2023-05-17 10:47:00", 60},
        {10, 100, "2023-05-17 10:47:00", 10},
    };
    double t = pythonChartTime("2023-05-17 10:47:13");
    std::vector<double> results;
    for (const Case& c : cases) {
        // Reset for each case, so a call that leaves the unit unwritten fails instead of passing
        // on the last value.
        double unit = 0;
        results.push_back(ulm::timeStart(t, c.step, c.span, &unit));
        EXPECT_EQ(unit, c.unit) << c.step << " over " << c.span;
    }
    bool ok = false;
    std::vector<std::string> iso = isoTimes(results, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(iso.size(), std::size(cases));
    for (size_t i = 0; i < iso.size(); ++i) EXPECT_EQ(iso[i], cases[i].expected) << cases[i].step;
}
