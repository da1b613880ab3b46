/*
 * Moves a chart time by a step, or takes it back to a tick position. Steps below the calendar
 * limit are added as plain seconds; longer ones are split into calendar fields, applied through
 * CalendarTime and turned back into seconds. Both functions clamp a long step before turning it
 * into an integer.
 */
#include "axis/scale/calendar_step.h"

#include <cmath>
#include <cstdint>

#include "core/time/chart_time.h"

namespace ulm {

namespace {

// Step sizes beyond the calendar's span all land at its ends; clamping them
// keeps the field split inside 32 bits.
constexpr int64_t kLongestStep = kLastChartSecond + 1;

int64_t wholeStepSeconds(double step) {
    double s = std::fabs(std::floor(step + 0.5));
    return s >= double(kLongestStep) ? kLongestStep : int64_t(s);
}

}  // namespace

double addCalendarStep(double t, double step) {
    if (!(std::fabs(step) >= kCalendarStepSeconds)) return t + step;  // NaN too
    int64_t s = wholeStepSeconds(step);
    int64_t year = int64_t(kStepYearSeconds), month = int64_t(kStepMonthSeconds);
    // Each field is the total in its unit less what the larger unit already took: 2678400 seconds
    // give 1 month and 31 - 30 = 1 day.
    int32_t years = int32_t(s / year);
    int32_t months = int32_t(s / month - (s / year) * 12);
    int32_t days = int32_t(s / 86400 - (s / month) * 30);
    int32_t hours = int32_t(s / 3600 - (s / 86400) * 24);
    int32_t minutes = int32_t(s / 60 - (s / 3600) * 60);
    int32_t seconds = int32_t(s % 60);
    CalendarTime c;
    c.fromChartTime(chartTimeSeconds(std::floor(t + 0.5)));
    if (step > 0)
        c.add(years, months, days, hours, minutes, seconds);
    else
        c.subtract(years, months, days, hours, minutes, seconds);
    return double(c.toChartTime());
}

double calendarFloor(double t, double step) {
    double span = std::fabs(step);
    // NaN would fail the clamp's comparison and reach the integer cast, which is undefined for it.
    if (std::isnan(span)) return t;
    int64_t c = span >= double(kLongestStep) ? kLongestStep : int64_t(span);
    if (c == 0) return t;
    int64_t s = chartTimeSeconds(t);
    if (c <= 86400) return double(s - s % c);
    CalendarTime f;
    f.fromChartTime(s);
    int64_t month = int64_t(kStepMonthSeconds);
    if (c < month || c % month != 0) return double(CalendarTime(f.getYear(), f.getMonth(), f.getDay(), 0, 0, 0).toChartTime());
    int64_t months = c / month;
    // A step of 36 months starts in January, while one of 18 months keeps t's own month.
    int32_t startMonth = months < 12 || months % 12 != 0 ? f.getMonth() : 1;
    return double(CalendarTime(f.getYear(), startMonth, 1, 0, 0, 0).toChartTime());
}

}  // namespace ulm
