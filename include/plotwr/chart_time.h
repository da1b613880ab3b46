/* Chart time: seconds since 0001-01-01 00:00:00, proleptic Gregorian, no
 * time zone. */
#ifndef PLOTWR_CHART_TIME_H
#define PLOTWR_CHART_TIME_H

#include "plotwr/export.h"

PLOTWR_EXTERN_C_BEGIN

/* Fields outside their ranges carry (day 32 of January is February 1). */
PLOTWR_API double ZOzava_chartTime(int year, int month, int day, int hour, int minute, int second);
/* t: seconds since 1970-01-01 00:00:00 UTC (0 or less is 0), taken in the
 * local time zone (TZ). */
PLOTWR_API double ZOzava_chartTime2(int t);
/* year * 10000 + month * 100 + day */
PLOTWR_API int ZOzava_getChartYMD(double chartTime);

PLOTWR_EXTERN_C_END

#endif
