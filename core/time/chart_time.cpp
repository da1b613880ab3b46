/*
 * Offers the calendar as plain functions on doubles, and sets the bounds that isInDateRange tests
 * against. makeDateRange has to run before that test is used.
 */
#include "core/time/chart_time.h"

#include <ctime>

#include "core/arrays/process_values.h"
#include "core/runtime/startup_steps.h"

namespace ulm {

double chartTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
    return double(CalendarTime(year, month, day, hour, minute, second).toChartTime());
}

double chartTime2(int32_t t) {
    time_t clock = t > 0 ? time_t(t) : 0;
    // localtime_r does not promise to re-read TZ; a host may have changed it.
    tzset();
    struct tm local;
    if (!localtime_r(&clock, &local)) return chartTime(1970, 1, 1, 0, 0, 0);
    // struct tm counts years from 1900 and months from 0, while CalendarTime takes the full year
    // and months from 1.
    return chartTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec);
}

int32_t getChartYMD(double chartTime) { return chartTimeToYMD(chartTimeSeconds(chartTime)); }

void makeDateRange() {
    dateRangeLow = chartTime(1800, 1, 1, 0, 0, 0);
    dateRangeHigh = chartTime(2200, 1, 1, 0, 0, 0);
}

}  // namespace ulm
