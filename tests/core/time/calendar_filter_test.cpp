/*
 * Tests the filter that keeps only the times at which a new hour, day, week, month or year begins.
 * The filter works in place and gives three results: a kept start stays as it is, a start passed
 * over because of the step becomes -NoValue, and any other time becomes NoValue. A table covers
 * the special cases, a random test compares the filter with a slow reference built on calendar
 * dates, and the last test goes through the ArrayMath methods.
 */
#include "core/time/calendar_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "core/arrays/array_math.h"
#include "core/time/chart_time.h"

namespace {

constexpr double NV = NoValue;
constexpr double kHour = 3600, kDay = 86400;

double at(int y, int mo, int d, int h = 0, int mi = 0) { return ulm::chartTime(y, mo, d, h, mi, 0); }

// Takes the vector by value because selectCalendarStarts overwrites its data, and the callers
// still need the original times.
std::vector<double> filtered(std::vector<double> v, ulm::CalendarUnit unit, int step, double margin) {
    ulm::selectCalendarStarts(v.data(), v.size(), unit, step, margin);
    return v;
}

TEST(CalendarFilter, KeepsOnlyStartsOfEachCalendarStep) {
    using ulm::CalendarUnit;
    // Starting at 22:00 puts midnight at index 2 of the hourly times.
    const double t0 = at(2024, 3, 4, 22);  // a Monday, 22:00
    std::vector<double> hourly;
    for (int i = 0; i < 5; ++i) hourly.push_back(t0 + i * kHour);
    std::vector<double> days;
    for (int i = 0; i < 5; ++i) days.push_back(at(2024, 3, 4, 12) + i * kDay);
    struct Case {
        const char* name;
        std::vector<double> input;
        CalendarUnit unit;
        int step;
        double margin;
        std::vector<double> want;
    };
    // A start is the first time seen in a new period, not a time exactly on the boundary: 1 June
    // 2022 counts as the start of 2022 and uses up one step. The first time has no predecessor, so
    // it is compared with the moment one second plus the margin earlier; 00:10 is 600 seconds into
    // the day, and a margin of 900 reaches back into the day before. Holes pass through unchanged.
    const Case cases[] = {
        {"day start among hours", hourly, CalendarUnit::Day, 1, 0, {NV, NV, hourly[2], NV, NV}},
        {"every other day", days, CalendarUnit::Day, 2, 0, {NV, days[1], -NV, days[3], -NV}},
        {"margin makes the first a start", {at(2024, 3, 5, 0, 10), at(2024, 3, 5, 1)}, CalendarUnit::Day, 1, 900,
         {at(2024, 3, 5, 0, 10), NV}},
        {"first exactly on the boundary", {at(2024, 3, 5), at(2024, 3, 5, 1)}, CalendarUnit::Day, 1, 0,
         {at(2024, 3, 5), NV}},
        {"hours", {t0, t0 + 1800, t0 + kHour}, CalendarUnit::Hour, 1, 0, {t0, NV, t0 + kHour}},
        {"weeks begin on Sunday", days, CalendarUnit::Week, 1, 0, {NV, NV, NV, NV, NV}},
        {"week start", {at(2024, 3, 9), at(2024, 3, 10), at(2024, 3, 11)}, CalendarUnit::Week, 1, 0,
         {NV, at(2024, 3, 10), NV}},
        {"months", {at(2024, 1, 31), at(2024, 2, 1), at(2024, 2, 29), at(2024, 3, 1)}, CalendarUnit::Month, 1, 0,
         {NV, at(2024, 2, 1), NV, at(2024, 3, 1)}},
        {"years, step 3", {at(2020, 1, 1), at(2021, 1, 1), at(2022, 6, 1), at(2023, 1, 1)}, CalendarUnit::Year, 3, 0,
         {at(2020, 1, 1), -NV, -NV, at(2023, 1, 1)}},
        {"step 0 keeps every start", days, CalendarUnit::Day, 0, 0, {NV, days[1], days[2], days[3], days[4]}},
        {"holes are skipped", {NV, at(2024, 1, 1), -NV, NAN, at(2024, 1, 2)}, CalendarUnit::Day, 1, 0,
         {NV, at(2024, 1, 1), -NV, NAN, at(2024, 1, 2)}},
        {"out-of-range times end", {-1e300, 1e300, INFINITY, -INFINITY}, CalendarUnit::Month, 1, NAN,
         {NV, 1e300, NV, -INFINITY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> got = filtered(c.input, c.unit, c.step, c.margin);
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // NaN is unequal to itself, so it needs a check of its own.
            if (std::isnan(c.want[i]))
                EXPECT_TRUE(std::isnan(got[i])) << i;
            else
                EXPECT_EQ(got[i], c.want[i]) << i;
        }
    }
}

// Random sorted times with holes against starts found through the calendar
// date of each time (year * 10000 + month * 100 + day) and its weekday.
TEST(CalendarFilter, MatchesStartsFoundThroughCalendarDates) {
    using ulm::CalendarUnit;
    struct Unit {
        CalendarUnit unit;
        std::function<int64_t(double)> key;
        double meanGap;
    };
    auto day = [](double t) { return int64_t(t / kDay); };
    // Each key is a number shared by all times of one period. For weeks it is the day number of
    // the Sunday on or before the time, and for months the date without its day, so 20240305 gives
    // 202403. The mean gaps put roughly three times into each period, which yields both starts and
    // times that are not.
    const Unit units[] = {
        {CalendarUnit::Hour, [](double t) { return int64_t(t / kHour); }, 1500},
        {CalendarUnit::Day, day, 30000},
        {CalendarUnit::Week, [day](double t) { return day(t) - ulm::chartTimeDayOfWeek(int64_t(t)); }, 200000},
        {CalendarUnit::Month, [](double t) { return int64_t(ulm::getChartYMD(t) / 100); }, 800000},
        {CalendarUnit::Year, [](double t) { return int64_t(ulm::getChartYMD(t) / 10000); }, 9e6},
    };
    std::mt19937_64 rng(21);
    for (const Unit& u : units) {
        for (int step : {1, 3}) {
            for (double margin : {0.0, 5000.0}) {
                SCOPED_TRACE(std::to_string(int(u.unit)) + " step " + std::to_string(step) + " margin " +
                             std::to_string(margin));
                std::uniform_real_distribution<double> gap(0, 2 * u.meanGap);
                std::vector<double> times;
                double t = at(1999, 12, 30);
                // Rounding gaps down keeps the times at whole seconds, which the one-second step
                // back below relies on. A gap may be zero, so equal times can follow each other.
                for (int i = 0; i < 400; ++i) times.push_back(t += std::floor(gap(rng)));
                // Index 0 is never a hole, so the first time is always a real one.
                for (size_t i = 3; i < times.size(); i += 11) times[i] = NV;
                std::vector<double> got = filtered(times, u.unit, step, margin);
                int64_t previous = 0;
                bool first = true;
                // Beginning at the full step makes the first start a kept one. With step 3 the
                // count reaches 4 and is reset, the next two starts count 1 and 2 and become
                // -NoValue, and the fourth reaches 3 and is kept.
                int counter = step;
                for (size_t i = 0; i < times.size(); ++i) {
                    if (times[i] == NV) {
                        ASSERT_EQ(got[i], NV);
                        continue;
                    }
                    int64_t key = u.key(times[i]);
                    if (first) previous = u.key(times[i] - margin - 1);
                    first = false;
                    double want = NV;
                    if (key != previous) want = ++counter >= step ? (counter = 0, times[i]) : -NV;
                    // Updated for every real time but not for holes, so a hole between two times
                    // does not hide a change of period.
                    previous = key;
                    ASSERT_EQ(got[i], want) << "at " << i;
                }
            }
        }
    }
}

TEST(CalendarFilter, ArrayMathFiltersChain) {
    std::vector<double> hours;
    for (int i = 0; i < 30; ++i) hours.push_back(at(2024, 3, 4, 20) + i * kHour);
    ArrayMath* a = ArrayMath::create(ulm::makeDoubleArray(hours));
    EXPECT_EQ(a->selectStartOfDay(1, 0), a);
    DoubleArray r = a->result();
    // The series begins at 20:00, so indices 4 and 28 are the two midnights. The result is read
    // before destroy is called.
    EXPECT_EQ(r[4], hours[4]);
    EXPECT_EQ(r[28], hours[28]);
    EXPECT_EQ(r[5], NV);
    a->destroy();
    // One loop can call all four methods because they share a signature; only the returned
    // pointer, which allows chaining, is checked here.
    for (auto select : {&ArrayMath::selectStartOfHour, &ArrayMath::selectStartOfWeek, &ArrayMath::selectStartOfMonth,
                        &ArrayMath::selectStartOfYear}) {
        a = ArrayMath::create(ulm::makeDoubleArray(hours));
        EXPECT_EQ((a->*select)(1, 0), a);
        a->destroy();
    }
}

}  // namespace
