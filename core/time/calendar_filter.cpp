/*
 * Thins a list of chart times in place to those that open a calendar unit. Each time is rounded
 * and turned into a unit number, and a number that differs from the previous one marks a start, so
 * the times should be in order.
 */
#include "core/time/calendar_filter.h"

#include <cmath>

#include "core/arrays/arrays.h"
#include "core/time/chart_time.h"

namespace ulm {

namespace {

// floor(t + 0.5) as whole seconds, kept inside int64.
int64_t roundedSeconds(double t) {
    double s = std::floor(t + 0.5);
    if (std::isnan(s)) return 0;
    // Just inside the int64 range, since converting a larger double is undefined.
    constexpr double kLimit = 9.0e18;
    if (s > kLimit) s = kLimit;
    if (s < -kLimit) s = -kLimit;
    return int64_t(s);
}

int64_t bucketOf(int64_t seconds, CalendarUnit unit) {
    switch (unit) {
        case CalendarUnit::Hour:
            return seconds / 3600;
        case CalendarUnit::Day:
            return seconds / 86400;
        case CalendarUnit::Week:
            // Day 0 is a Monday; the first Sunday, day 6, gives 7 / 7 = 1 and opens week 1.
            return (seconds / 86400 + 1) / 7;  // weeks begin on Sunday
        case CalendarUnit::Month:
        case CalendarUnit::Year: {
            CalendarTime t;
            t.fromChartTime(seconds);
            return unit == CalendarUnit::Year ? t.getYear() : int64_t(t.getYear()) * 12 + t.getMonth();
        }
    }
    return 0;
}

}  // namespace

void selectCalendarStarts(double* values, size_t n, CalendarUnit unit, int32_t step, double margin) {
    if (std::isnan(margin)) margin = 0;
    bool first = true;
    int64_t previous = 0;
    // Starting at step keeps the first start; with step 3 the starts 1, 4 and 7 are kept.
    int64_t counter = step;
    for (size_t i = 0; i < n; ++i) {
        double v = values[i];
        if (v == NoValue || v == -NoValue || std::isnan(v)) continue;
        int64_t bucket = bucketOf(roundedSeconds(v), unit);
        if (first) {
            previous = bucketOf(roundedSeconds(v - margin) - 1, unit);
            first = false;
        }
        if (bucket == previous) {
            values[i] = NoValue;
            continue;
        }
        if (++counter >= step) {
            counter = 0;
        } else {
            values[i] = -NoValue;
        }
        previous = bucket;
    }
}

}  // namespace ulm
