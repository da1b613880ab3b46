/*
 * Converts between chart seconds and calendar fields and does the calendar arithmetic. Everything
 * rests on two day counts, the days before a year and the days before a month within its year, and
 * both directions of the conversion use them. Months outside 1..12 are carried into the year
 * before a month table is read. Sums are made in 64 bits, and results of add and subtract are cut
 * back to 32 bits only when stored.
 */
#include <algorithm>
#include <limits>

#include "core/time/chart_time.h"

namespace ulm {

namespace {

constexpr int32_t kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int32_t kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// 400 Gregorian years repeat the leap pattern exactly.
constexpr int64_t kDaysPer400Years = 146097;

// Rounds down where C++ division rounds toward zero: -1 / 12 is 0, but floorDiv(-1, 12) is -1,
// which the borrowing needs.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int32_t saturate(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// % truncates, but a zero remainder means divisible either way, so this
// holds for every year and repeats every 400 years.
bool leap(int64_t year) {
    if (year % 400 == 0) return true;
    if (year % 4 != 0) return false;
    return year % 100 != 0;
}

int64_t daysBeforeYear64(int64_t year) {
    int64_t y = year - 1;
    // Counts the leap days of the years already complete: for year 5, y is 4 and the result is
    // 1460 + 1 = 1461.
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Carries a month outside 1..12 into the year.
void normaliseMonth(int64_t& year, int64_t& month) {
    if (month >= 1 && month <= 12) return;
    // Month 0 gives a carry of -1 and becomes December of the year before; month 25 gives 2 and
    // becomes January two years later.
    int64_t carry = floorDiv(month - 1, 12);
    year += carry;
    month -= carry * 12;
}

int32_t monthLength(int64_t year, int64_t month) {
    normaliseMonth(year, month);
    return kDaysInMonth[month - 1] + (month == 2 && leap(year) ? 1 : 0);
}

int64_t daysBeforeMonth64(int64_t year, int64_t month) {
    int64_t y = year;
    normaliseMonth(y, month);
    int64_t days = kDaysBeforeMonth[month - 1] + (month > 2 && leap(y) ? 1 : 0);
    // After a carry the count still starts at January 1 of the year passed in: month 0 of 2024 is
    // December 2023, 334 - 365 = -31.
    return y == year ? days : days + daysBeforeYear64(y) - daysBeforeYear64(year);
}

}  // namespace

bool isLeapYear(int32_t year) { return leap(year); }

int32_t daysInMonth(int32_t year, int32_t month) { return monthLength(year, month); }

int64_t daysBeforeYear(int32_t year) { return daysBeforeYear64(year); }

int64_t daysBeforeMonth(int32_t year, int32_t month) { return daysBeforeMonth64(year, month); }

int64_t chartTimeSeconds(double chartTime) {
    if (!(chartTime > 0)) return kFirstChartSecond;  // NaN too
    // Tested before the cast, because converting a double beyond int64 is undefined.
    if (chartTime >= double(kLastChartSecond)) return kLastChartSecond;
    return int64_t(chartTime);
}

int32_t chartTimeDayOfWeek(int64_t seconds) {
    seconds = std::clamp(seconds, kFirstChartSecond, kLastChartSecond);
    return int32_t((seconds / 86400 + 1) % 7);
}

int32_t chartTimeToYMD(int64_t seconds) {
    CalendarTime t;
    t.fromChartTime(seconds);
    return t.getYear() * 10000 + t.getMonth() * 100 + t.getDay();
}

void CalendarTime::fromChartTime(int64_t s) {
    s = std::clamp(s, kFirstChartSecond, kLastChartSecond);
    second_ = int32_t(s % 60);
    // Each field is the total in its own unit less the whole larger units: 90061 seconds are 1501
    // minutes less 1500, 25 hours less 24 and one whole day, so 01:01:01 on January 2.
    minute_ = int32_t(s / 60 - (s / 3600) * 60);
    int64_t days = s / 86400;
    hour_ = int32_t(s / 3600 - days * 24);
    setFromDays(days);
}

// days: whole days since 0001-01-01, within the calendar.
void CalendarTime::setFromDays(int64_t days) {
    // The guess is never high and at most one year low.
    int64_t year = 1 - int64_t(double(days) / -365.2425);
    days -= daysBeforeYear64(year);
    int64_t yearLength = leap(year) ? 366 : 365;
    // Corrects a low guess: 365 days give year 1, but that year has only days 0 to 364, so it
    // becomes day 0 of year 2.
    if (days >= yearLength) {
        ++year;
        days -= yearLength;
    }
    int32_t month = 1;
    while (month < 12 && days >= daysBeforeMonth64(year, month + 1)) ++month;
    year_ = int32_t(year);
    month_ = month;
    day_ = int32_t(days - daysBeforeMonth64(year, month) + 1);
}

int64_t CalendarTime::toChartTime() const {
    int64_t days = daysBeforeYear64(year_) + daysBeforeMonth64(year_, month_) + day_;
    // Days count from 1, so one day is taken off again. A day past the month's end simply runs on:
    // February 30, 2023 is counted as March 2.
    return days * 86400 + int64_t(hour_) * 3600 + int64_t(minute_) * 60 + second_ - 86400;
}

void CalendarTime::add(int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes,
                       int32_t seconds) {
    int64_t year = year_, month = int64_t(month_) + months;
    // Months and years come first, so that the day is later carried by the lengths of the months
    // actually reached.
    normaliseMonth(year, month);
    year += years;

    int64_t second = int64_t(second_) + seconds, minute = minute_, hour = hour_, day = day_;
    if (second >= 60) {
        minute += second / 60;
        second %= 60;
    }
    minute += minutes;
    if (minute >= 60) {
        hour += minute / 60;
        minute %= 60;
    }
    hour += hours;
    if (hour >= 24) {
        day += hour / 24;
        hour %= 24;
    }
    day += days;
    // Skip whole 400-year cycles first so a huge day count cannot spin.
    if (day > kDaysPer400Years) {
        // The - 1 keeps the day at 1 or more: day 146097 is still the last of its cycle, and
        // 146098 becomes day 1 of the next.
        int64_t cycles = (day - 1) / kDaysPer400Years;
        year += 400 * cycles;
        day -= kDaysPer400Years * cycles;
    }
    while (day > monthLength(year, month)) {
        day -= monthLength(year, month);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    storeSaturated(year, month, day, hour, minute, second);
}

void CalendarTime::storeSaturated(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                                  int64_t second) {
    year_ = saturate(year);
    month_ = saturate(month);
    day_ = saturate(day);
    hour_ = saturate(hour);
    minute_ = saturate(minute);
    second_ = saturate(second);
}

void CalendarTime::subtract(int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes,
                            int32_t seconds) {
    int64_t second = int64_t(second_) - seconds, minute = minute_, hour = hour_, day = day_;
    if (second < 0) {
        minute += floorDiv(second, 60);
        // Maps -1 to 59 and -60 to 0, matching the whole minutes borrowed above; -61 borrows two
        // minutes and leaves 59. Minutes and hours below work alike.
        second = 59 - (-1 - second) % 60;
    }
    minute -= minutes;
    if (minute < 0) {
        hour += floorDiv(minute, 60);
        minute = 59 - (-1 - minute) % 60;
    }
    hour -= hours;
    if (hour < 0) {
        day += floorDiv(hour, 24);
        hour = 23 - (-1 - hour) % 24;
    }
    day -= days;

    int64_t year = year_, month = month_;
    normaliseMonth(year, month);
    if (day < -kDaysPer400Years) {
        int64_t cycles = -day / kDaysPer400Years;
        year -= 400 * cycles;
        day += kDaysPer400Years * cycles;
    }
    // Day 0 is the last day of the month before, so the month steps back first and then lends its
    // length: March 0, 2024 becomes February 29.
    while (day < 1) {
        if (--month < 1) {
            month = 12;
            --year;
        }
        day += monthLength(year, month);
    }
    // Months and years go last, after the days were borrowed in the original months. The day is
    // not adjusted again: March 31 less one month is stored as February 31.
    month -= months;
    normaliseMonth(year, month);
    year -= years;

    storeSaturated(year, month, day, hour, minute, second);
}

int32_t CalendarTime::dayOfWeek() const { return chartTimeDayOfWeek(toChartTime()); }

}  // namespace ulm
