// Chart time: whole seconds since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar (no time zone, no leap seconds), and the calendar
// record with its arithmetic.
#pragma once

#include <cstdint>

namespace ulm {

// The calendar's first and last second: 0001-01-01 00:00:00 and
// 9999-12-31 23:59:59. Chart times outside are clamped to them before they
// are broken down, so no field of a record can overflow.
constexpr int64_t kFirstChartSecond = 0;
constexpr int64_t kLastChartSecond = 315537897599;

bool isLeapYear(int32_t year);
// Months outside 1..12 carry into the year (month 13 of 2000 is January
// 2001), so the month tables are never read outside their entries.
int32_t daysInMonth(int32_t year, int32_t month);
int64_t daysBeforeYear(int32_t year);
// Days from January 1 of year to the first of month; carries like
// daysInMonth (month 13 gives the length of the year).
int64_t daysBeforeMonth(int32_t year, int32_t month);

// 0 = Sunday .. 6 = Saturday; the time is clamped to the calendar first.
int32_t chartTimeDayOfWeek(int64_t seconds);
// year * 10000 + month * 100 + day.
int32_t chartTimeToYMD(int64_t seconds);

// A chart time held as a double, truncated toward zero and clamped to the
// calendar (NaN gives the first second).
int64_t chartTimeSeconds(double chartTime);

class CalendarTime {
public:
    CalendarTime() = default;
    CalendarTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

    void fromChartTime(int64_t seconds);
    int64_t toChartTime() const;

    int32_t getYear() const { return year_; }
    int32_t getMonth() const { return month_; }
    int32_t getDay() const { return day_; }
    int32_t getHour() const { return hour_; }
    int32_t getMinute() const { return minute_; }
    int32_t getSecond() const { return second_; }

    // Calendar addition and subtraction with carry and borrow; the day is
    // not clamped to the month (January 31 plus one month is March 3).
    void add(int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
    void subtract(int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes, int32_t seconds);

    int32_t dayOfWeek() const;

private:
    // Stores carried fields, each saturated to 32 bits.
    void storeSaturated(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second);
    void setFromDays(int64_t days);

    int32_t year_ = 1;
    int32_t month_ = 1;
    int32_t day_ = 1;
    int32_t hour_ = 0;
    int32_t minute_ = 0;
    int32_t second_ = 0;
};

// The library-level date functions.
double chartTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
// t: seconds since 1970-01-01 00:00:00 UTC (0 or less is 0), broken down in
// the process's local time zone.
double chartTime2(int32_t t);
int32_t getChartYMD(double chartTime);

}  // namespace ulm
