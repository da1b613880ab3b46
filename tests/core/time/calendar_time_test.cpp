/*
 * Tests calendar arithmetic on chart time, which counts seconds from the start of year 1.
 * CalendarTime is converted to seconds and back, moved by add and subtract, and compared with the
 * calendar of the standard chrono library or with plain sums of seconds. Fields carries dates and
 * amounts between the tables, the helpers and the checks. The later tests cover the free
 * functions: truncation and clamping of doubles, and chartTime2, which depends on the process-wide
 * TZ setting and therefore runs under a guard object.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "core/time/chart_time.h"

namespace {

using namespace std::chrono;
using ulm::CalendarTime;

// Reference: the standard library's civil calendar, counted from 0001-01-01.
const sys_days kChartEpoch = sys_days(year{1} / January / 1);

// Goes to the first of the month and then adds d - 1 days, so a day past the end of the month runs
// on: 31 February 2023 is 1 February plus 30 days, or 3 March.
int64_t referenceChartTime(int y, int m, int d, int64_t secondsOfDay) {
    year_month ym = year{y} / January + months{m - 1};
    sys_days date = sys_days(ym / 1) + days{d - 1};
    return int64_t((date - kChartEpoch).count()) * 86400 + secondsOfDay;
}

// Holds six numbers without any range check, so it can also carry amounts to add and dates such as
// 32 January.
struct Fields {
    int y, mo, d, h, mi, s;
};

Fields fieldsOf(const CalendarTime& t) {
    return {t.getYear(), t.getMonth(), t.getDay(), t.getHour(), t.getMinute(), t.getSecond()};
}

// Needs a time of zero or more, because division and remainder round towards zero and would split
// a negative time wrongly.
Fields referenceFields(int64_t s) {
    sys_days date = kChartEpoch + days{s / 86400};
    year_month_day ymd(date);
    int64_t sod = s % 86400;
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(sod / 3600),
            int(sod / 60 % 60), int(sod % 60)};
}

void expectFields(const Fields& got, const Fields& want) {
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.mo, want.mo);
    EXPECT_EQ(got.d, want.d);
    EXPECT_EQ(got.h, want.h);
    EXPECT_EQ(got.mi, want.mi);
    EXPECT_EQ(got.s, want.s);
}

TEST(CalendarTime, KnownDatesConvertBothWays) {
    struct Case {
        const char* name;
        Fields f;
        int64_t seconds;
        int weekday;
    };
    // Weekdays count from Sunday as 0, and the first day of year 1 is a Monday. Year 1 has 365
    // days, so year 2 begins at 365 * 86400 = 31536000 seconds, one weekday later.
    const Case cases[] = {
        {"first second", {1, 1, 1, 0, 0, 0}, 0, 1},
        {"end of first day", {1, 1, 1, 23, 59, 59}, 86399, 1},
        {"year 2", {2, 1, 1, 0, 0, 0}, 31536000, 2},
        {"lower date bound", {1800, 1, 1, 0, 0, 0}, 56770934400, 3},
        {"upper date bound", {2200, 1, 1, 0, 0, 0}, 69393715200, 3},
        {"unix epoch", {1970, 1, 1, 0, 0, 0}, 62135596800, 4},
        {"leap-day second", {2000, 2, 29, 23, 59, 59}, 63087465599, 2},
        {"1900 is no leap year", {1900, 3, 1, 0, 0, 0}, 59931705600, 4},
        {"2000-01-01", {2000, 1, 1, 0, 0, 0}, 63082281600, 6},
        {"last second", {9999, 12, 31, 23, 59, 59}, ulm::kLastChartSecond, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarTime t(c.f.y, c.f.mo, c.f.d, c.f.h, c.f.mi, c.f.s);
        EXPECT_EQ(t.toChartTime(), c.seconds);
        EXPECT_EQ(t.dayOfWeek(), c.weekday);
        CalendarTime back;
        back.fromChartTime(c.seconds);
        expectFields(fieldsOf(back), c.f);
        EXPECT_EQ(ulm::chartTimeDayOfWeek(c.seconds), c.weekday);
    }
}

TEST(CalendarTime, AgreesWithTheStandardCalendarOnRandomTimes) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int64_t> any(0, ulm::kLastChartSecond);
    for (int i = 0; i < 200000; ++i) {
        // The first 1000 rounds aim at year ends in steps of ten years: the last second of a year,
        // the first of the next and the one after it. Round 0 gives -1, which lies before the
        // calendar and is raised to 0.
        int64_t s = i < 1000 ? ulm::chartTime(1 + i * 10, 1, 1, 0, 0, 0) - 1 + i % 3 : any(rng);
        if (s < 0) s = 0;
        CalendarTime t;
        t.fromChartTime(s);
        Fields want = referenceFields(s);
        Fields got = fieldsOf(t);
        ASSERT_TRUE(got.y == want.y && got.mo == want.mo && got.d == want.d && got.h == want.h &&
                    got.mi == want.mi && got.s == want.s)
            << "seconds " << s;
        ASSERT_EQ(t.toChartTime(), s);
        int weekday = int(std::chrono::weekday(kChartEpoch + days{s / 86400}).c_encoding());
        ASSERT_EQ(ulm::chartTimeDayOfWeek(s), weekday) << "seconds " << s;
    }
}

TEST(CalendarTime, FieldsOutsideTheirRangesCarryLinearly) {
    struct Case {
        const char* name;
        Fields f;
        Fields same;
    };
    // Month 0 is December of the year before, and counting goes on from there: month -24 is
    // December 1997, so -25 is November 1997. Upwards, month 1000 lies 999 months, or 83 years and
    // 3 months, after January 2000.
    const Case cases[] = {
        {"day 32 of January", {2000, 1, 32, 0, 0, 0}, {2000, 2, 1, 0, 0, 0}},
        {"hour 24", {2000, 1, 1, 24, 0, 0}, {2000, 1, 2, 0, 0, 0}},
        {"negative seconds", {2000, 1, 1, 0, 0, -1}, {1999, 12, 31, 23, 59, 59}},
        {"day 0", {2000, 3, 0, 0, 0, 0}, {2000, 2, 29, 0, 0, 0}},
        {"month 13", {2000, 13, 5, 0, 0, 0}, {2001, 1, 5, 0, 0, 0}},
        {"month 0", {2000, 0, 5, 0, 0, 0}, {1999, 12, 5, 0, 0, 0}},
        {"month -25", {2000, -25, 5, 0, 0, 0}, {1997, 11, 5, 0, 0, 0}},
        {"month 1000", {2000, 1000, 1, 0, 0, 0}, {2083, 4, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ulm::chartTime(c.f.y, c.f.mo, c.f.d, c.f.h, c.f.mi, c.f.s),
                  ulm::chartTime(c.same.y, c.same.mo, c.same.d, c.same.h, c.same.mi, c.same.s));
    }
    // Month 14 of 2000 is February 2001, so the leap year is judged after the month has been
    // carried.
    EXPECT_EQ(ulm::daysInMonth(2000, 14), 28);
    EXPECT_EQ(ulm::daysInMonth(2001, 2), 28);
    EXPECT_EQ(ulm::daysInMonth(2000, 2), 29);
    EXPECT_EQ(ulm::daysInMonth(2001, -10), 29);  // February 2000
    // Month 13 gives the length of the whole leap year, and month 0 is negative because December
    // 1999 begins 31 days before the year does.
    EXPECT_EQ(ulm::daysBeforeMonth(2000, 13), 366);
    EXPECT_EQ(ulm::daysBeforeMonth(2000, 0), -31);
}

TEST(CalendarTime, ExtremeFieldsNeitherOverflowNorReadOutsideTables) {
    const int32_t big = INT32_MAX, small = INT32_MIN;
    const Fields cases[] = {{big, big, big, big, big, big},
                            {small, small, small, small, small, small},
                            {1, small, 1, 0, 0, 0},
                            {9999, big, 1, 0, 0, 0}};
    for (const Fields& f : cases) {
        // The results of these calls are dropped on purpose: no sensible date exists here, and the
        // calls only have to run without signed overflow or a read outside a table.
        CalendarTime t(f.y, f.mo, f.d, f.h, f.mi, f.s);
        (void)t.toChartTime();
        (void)t.dayOfWeek();
        CalendarTime a = t, s = t;
        a.add(big, big, big, big, big, big);
        a.add(small, small, small, small, small, small);
        s.subtract(big, big, big, big, big, big);
        s.subtract(small, small, small, small, small, small);
        // Whatever the fields held before, the arithmetic has to bring the month back into 1 to 12
        // and the weekday into 0 to 6.
        for (const CalendarTime& r : {a, s}) {
            EXPECT_GE(r.getMonth(), 1);
            EXPECT_LE(r.getMonth(), 12);
            (void)r.toChartTime();
            EXPECT_GE(r.dayOfWeek(), 0);
            EXPECT_LE(r.dayOfWeek(), 6);
        }
    }
}

TEST(CalendarTime, AddAndSubtractCarryAndBorrow) {
    struct Case {
        const char* name;
        Fields start;
        bool add;
        Fields amount;
        Fields result;
    };
    // The two operations treat a day past the month's end differently. Adding a month to 31
    // January 2023 carries the 31 over the 28 days of February to 3 March, while subtracting a
    // month from 31 March leaves the fields at 31 February. The 146097 days are the length of the
    // calendar's 400-year cycle.
    const Case cases[] = {
        {"Jan 31 plus a month", {2023, 1, 31, 0, 0, 0}, true, {0, 1, 0, 0, 0, 0}, {2023, 3, 3, 0, 0, 0}},
        {"Jan 31 plus a month, leap year", {2024, 1, 31, 0, 0, 0}, true, {0, 1, 0, 0, 0, 0}, {2024, 3, 2, 0, 0, 0}},
        {"an hour past 23:30", {2023, 12, 31, 23, 30, 0}, true, {0, 0, 0, 0, 0, 3600}, {2024, 1, 1, 0, 30, 0}},
        {"14 months", {2023, 11, 15, 0, 0, 0}, true, {1, 14, 0, 0, 0, 0}, {2026, 1, 15, 0, 0, 0}},
        {"400 years of days", {2000, 1, 1, 0, 0, 0}, true, {0, 0, 146097, 0, 0, 0}, {2400, 1, 1, 0, 0, 0}},
        {"a negative month", {2023, 1, 15, 0, 0, 0}, true, {0, -1, 0, 0, 0, 0}, {2022, 12, 15, 0, 0, 0}},
        {"61 seconds before March", {2000, 3, 1, 0, 0, 0}, false, {0, 0, 0, 0, 0, 61}, {2000, 2, 29, 23, 58, 59}},
        {"Mar 31 minus a month", {2023, 3, 31, 0, 0, 0}, false, {0, 1, 0, 0, 0, 0}, {2023, 2, 31, 0, 0, 0}},
        {"13 months back", {2023, 1, 15, 0, 0, 0}, false, {0, 13, 0, 0, 0, 0}, {2021, 12, 15, 0, 0, 0}},
        {"a year of days back", {2001, 1, 1, 0, 0, 0}, false, {0, 0, 366, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}},
        {"25 hours back", {2000, 1, 1, 0, 0, 0}, false, {0, 0, 0, 25, 0, 0}, {1999, 12, 30, 23, 0, 0}},
        {"a negative subtraction", {2023, 12, 15, 0, 0, 0}, false, {0, -1, 0, 0, 0, 0}, {2024, 1, 15, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarTime t(c.start.y, c.start.mo, c.start.d, c.start.h, c.start.mi, c.start.s);
        const Fields& a = c.amount;
        if (c.add)
            t.add(a.y, a.mo, a.d, a.h, a.mi, a.s);
        else
            t.subtract(a.y, a.mo, a.d, a.h, a.mi, a.s);
        expectFields(fieldsOf(t), c.result);
    }
}

TEST(CalendarTime, DayAndSecondArithmeticMatchesLinearTime) {
    std::mt19937 rng(11);
    // Days stop at 28 so that every start date exists in every month.
    std::uniform_int_distribution<int> year(1801, 2199), month(1, 12), day(1, 28), sod(0, 86399),
        amount(0, 100000);
    for (int i = 0; i < 20000; ++i) {
        int s = sod(rng);
        CalendarTime t(year(rng), month(rng), day(rng), s / 3600, s / 60 % 60, s % 60);
        int64_t before = t.toChartTime();
        // The amounts go far beyond the fields they are added to, up to 100000 minutes or seconds,
        // so carries run through several fields at once.
        int d = amount(rng) % 3000, h = amount(rng) % 100, mi = amount(rng), se = amount(rng);
        int64_t delta = int64_t(d) * 86400 + h * 3600 + int64_t(mi) * 60 + se;
        CalendarTime a = t;
        a.add(0, 0, d, h, mi, se);
        ASSERT_EQ(a.toChartTime(), before + delta) << before << " + " << d << "d " << h << "h " << mi << "m " << se;
        CalendarTime back;
        back.fromChartTime(before + delta);
        // Equal seconds alone would not show that add leaves its fields in range; comparing them
        // with a fresh conversion does.
        expectFields(fieldsOf(a), fieldsOf(back));
        CalendarTime s2 = t;
        s2.subtract(0, 0, d, h, mi, se);
        ASSERT_EQ(s2.toChartTime(), before - delta) << before << " - " << d << "d " << h << "h " << mi << "m " << se;
    }
}

TEST(CalendarTime, MonthArithmeticMatchesTheStandardCalendar) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> anyYear(1801, 2199), anyMonth(1, 12), anyDay(1, 31), amount(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // Days up to 31 are drawn for every month, so some start dates, such as 30 February, do
        // not exist and must be carried in the same way by the reference.
        int y = anyYear(rng), m = anyMonth(rng), d = anyDay(rng), n = amount(rng);
        CalendarTime t(y, m, d, 0, 0, 0);
        t.add(0, n, 0, 0, 0, 0);
        // The day is not clamped: it runs on into the following month.
        year_month target = year{y} / month(unsigned(m)) + months{n};
        int64_t want = referenceChartTime(int(target.year()), int(unsigned(target.month())), d, 0);
        ASSERT_EQ(t.toChartTime(), want) << y << "-" << m << "-" << d << " + " << n << " months";
        CalendarTime s(y, m, d, 0, 0, 0);
        // Subtracting -n months must reach the same moment as adding n. Only the seconds are
        // compared, since the fields may keep an overlong day.
        s.subtract(0, -n, 0, 0, 0, 0);
        ASSERT_EQ(s.toChartTime(), want) << y << "-" << m << "-" << d << " - " << -n << " months";
    }
}

TEST(ChartTime, DoublesAreTruncatedAndClamped) {
    // Rounding the extra 0.9 seconds would tip the time into 6 March; cutting it off keeps the
    // 5th.
    double t = ulm::chartTime(2024, 3, 5, 23, 59, 59) + 0.9;
    EXPECT_EQ(ulm::getChartYMD(t), 20240305);
    struct Case {
        double value;
        int ymd;
    };
    // NaN and values below zero give the first day, values past the end the last one. 9.3e18 is
    // larger than a 64-bit integer can hold, so the clamping has to come before the conversion to
    // an integer.
    const Case cases[] = {{-1.7e308, 10101},   {-1, 10101},         {-0.5, 10101},   {NAN, 10101},
                          {1.5e308, 99991231}, {1.6e308, 99991231}, {1.7e308, 99991231},
                          {INFINITY, 99991231}, {9.3e18, 99991231}, {1e12, 99991231}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ulm::getChartYMD(c.value), c.ymd);
    }
    CalendarTime late;
    late.fromChartTime(INT64_MAX);
    expectFields(fieldsOf(late), {9999, 12, 31, 23, 59, 59});
    CalendarTime early;
    early.fromChartTime(INT64_MIN);
    expectFields(fieldsOf(early), {1, 1, 1, 0, 0, 0});
    // A negative time is taken as the first second, a Monday; three days counted back would give a
    // Friday.
    EXPECT_EQ(ulm::chartTimeDayOfWeek(-86400 * 3), 1);
    EXPECT_EQ(ulm::chartTimeToYMD(ulm::chartTime(1999, 12, 31, 12, 0, 0)), 19991231);
}

// Sets TZ for one test and puts the old value back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string at once, because setenv may invalidate the pointer
        // that getenv returned.
        const char* old = getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // was absent is removed again.
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST(ChartTime, ChartTime2UsesTheLocalZone) {
    // The chart time of 1 January 1970, the zero point of the argument of chartTime2.
    const double epoch = 62135596800;
    {
        // Each zone lives in its own block so that the old setting is back before the next one is
        // made.
        TimeZone zone("UTC0");
        EXPECT_EQ(ulm::chartTime2(0), epoch);
        // Negative arguments count as 0, and this happens before the zone is applied: under EST5
        // below, INT32_MIN gives the same local time as 0.
        EXPECT_EQ(ulm::chartTime2(-100), epoch);
        EXPECT_EQ(ulm::chartTime2(86400 + 61), epoch + 86461);
        EXPECT_EQ(ulm::chartTime2(INT32_MAX), ulm::chartTime(2038, 1, 19, 3, 14, 7));
    }
    {
        // In TZ strings the number is what must be added to local time to reach UTC, so EST5 lies
        // five hours behind UTC and JST-9 nine hours ahead.
        TimeZone zone("EST5");
        EXPECT_EQ(ulm::chartTime2(0), epoch - 5 * 3600);
        EXPECT_EQ(ulm::chartTime2(INT32_MIN), epoch - 5 * 3600);
    }
    {
        TimeZone zone("JST-9");
        // In UTC this is 22:13:20 on 14 November; nine hours more lead into the next day.
        EXPECT_EQ(ulm::chartTime2(1700000000), ulm::chartTime(2023, 11, 15, 7, 13, 20));
    }
}

}  // namespace
