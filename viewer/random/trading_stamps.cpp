#include "viewer/random/trading_stamps.h"

#include <algorithm>
#include <cmath>

#include "core/time/chart_time.h"

namespace ulm {

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;
constexpr int64_t kMonth = 30 * kDay;
constexpr int64_t kOpening = 34200;  // 09:30
constexpr int64_t kClosing = 57600;  // 16:00

int64_t dayStart(int64_t t) { return t / kDay * kDay; }

// 0 = Sunday .. 6 = Saturday, for any t >= 0; unlike the calendar's own
// function it does not clamp, as a candidate may pass the calendar's end.
int64_t weekDay(int64_t t) { return (t / kDay + 1) % 7; }

// Truncated toward zero and saturated into [low, kLastChartSecond] before
// the conversion, so no time overflows an integer.
int64_t saturatedSeconds(double t, int64_t low) {
    const double truncated = std::trunc(t);
    if (truncated <= double(low)) return low;
    if (truncated >= double(kLastChartSecond)) return kLastChartSecond;
    return int64_t(truncated);
}

// Moves t forward into trading hours: a time before 09:30 to 09:30, one
// after 16:00 to 09:30 of the next day, a Sunday to Monday, a Saturday to
// Monday. 16:00 itself is still a trading time.
int64_t intoTradingHours(int64_t t) {
    const int64_t sinceMidnight = t - dayStart(t);
    if (sinceMidnight < kOpening)
        t = dayStart(t) + kOpening;
    else if (sinceMidnight > kClosing)
        t = dayStart(t) + kDay + kOpening;
    const int64_t day = weekDay(t);
    if (day == 0) t += kDay;
    if (day == 6) t += 2 * kDay;
    return t;
}

// Calls visit(t) for each stamp in order while it returns true.
template <class Visit>
void visitStamps(int64_t s, int64_t e, int64_t r, Visit&& visit) {
    if (r >= kMonth) {
        const int32_t months = int32_t(r / kMonth);
        CalendarTime t;
        t.fromChartTime(dayStart(s));
        if (t.getDay() != 1) {
            t = CalendarTime(t.getYear(), t.getMonth(), 1, 0, 0, 0);
            t.add(0, 1, 0, 0, 0, 0);
        }
        for (int64_t c = t.toChartTime(); c <= e && visit(c); c = t.toChartTime()) t.add(0, months, 0, 0, 0, 0);
    } else if (r >= kWeek) {
        const int64_t step = r / kWeek * kWeek;
        int64_t t = dayStart(s);
        while (weekDay(t) != 1) t += kDay;
        for (; t <= e && visit(t); t += step) {
        }
    } else {
        const int64_t step = r >= kDay ? r / kDay * kDay : r;
        for (int64_t t = intoTradingHours(r >= kDay ? dayStart(s) : s); t <= e && visit(t);
             t = intoTradingHours(t + step)) {
        }
    }
}

}  // namespace

std::vector<int64_t> tradingStamps(double start, double end, int32_t resolution, int64_t maxCount) {
    // A resolution of 0 or less would never advance.
    if (resolution <= 0 || !std::isfinite(start) || !std::isfinite(end)) return {};
    // An end before the calendar saturates below its first second, so it
    // lies before every stamp.
    const int64_t s = saturatedSeconds(start, kFirstChartSecond);
    const int64_t e = saturatedSeconds(end, kFirstChartSecond - 1);
    // Counted first, so a range of too many stamps stops at maxCount + 1
    // instead of growing an array without bound.
    int64_t count = 0;
    visitStamps(s, e, resolution, [&](int64_t) { return ++count <= maxCount; });
    if (count > maxCount) return {};
    std::vector<int64_t> stamps;
    stamps.reserve(size_t(count));
    visitStamps(s, e, resolution, [&](int64_t t) {
        stamps.push_back(t);
        return true;
    });
    return stamps;
}

}  // namespace ulm
