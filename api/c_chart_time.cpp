// ZOzava_* date functions.
#include "core/time/chart_time.h"
#include "plotwr.h"

// Exposes the library's date conversions to C callers by passing plain numbers straight through,
// with no handle and no guard.
PLOTWR_API double ZOzava_chartTime(int year, int month, int day, int hour, int minute, int second) {
    return ulm::chartTime(year, month, day, hour, minute, second);
}
PLOTWR_API double ZOzava_chartTime2(int t) { return ulm::chartTime2(t); }
PLOTWR_API int ZOzava_getChartYMD(double chartTime) { return ulm::getChartYMD(chartTime); }
