#include "viewer/random/date_sequence.h"

#include <cmath>

#include "core/time/chart_time.h"

namespace ulm {

namespace {

constexpr double kSecondsPerMonth = 2592000;  // 30 days
constexpr int64_t kSecondsPerYear = 31104000;  // 12 such months

// A step split into calendar units, each below the next unit's size.
struct CalendarStep {
    int32_t years = 0, months = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
    bool backwards = false;

    // Whole 400-year cycles and whole weeks keep the week day, so such a
    // step can never leave a Saturday or Sunday.
    bool keepsWeekDay() const {
        return months == 0 && hours == 0 && minutes == 0 && seconds == 0 && days % 7 == 0 && years % 400 == 0;
    }
};

// Rounds to whole seconds within the calendar's span (NaN as 0), so every
// later conversion fits its integer.
int64_t roundedSeconds(double value, int64_t limit) {
    if (std::isnan(value)) return 0;
    double rounded = std::floor(value + 0.5);
    if (rounded >= double(limit)) return limit;
    if (rounded <= -double(limit)) return -limit;
    return int64_t(rounded);
}

CalendarStep splitStep(int64_t n) {
    CalendarStep step;
    step.backwards = n < 0;
    int64_t m = n < 0 ? -n : n;
    step.years = int32_t(m / kSecondsPerYear);
    step.months = int32_t(m / 2592000 - int64_t(step.years) * 12);
    step.days = int32_t(m / 86400 - (m / 2592000) * 30);
    step.hours = int32_t(m / 3600 - (m / 86400) * 24);
    step.minutes = int32_t(m / 60 - (m / 3600) * 60);
    step.seconds = int32_t(m % 60);
    return step;
}

void takeStep(CalendarTime& t, const CalendarStep& s) {
    if (s.backwards)
        t.subtract(s.years, s.months, s.days, s.hours, s.minutes, s.seconds);
    else
        t.add(s.years, s.months, s.days, s.hours, s.minutes, s.seconds);
}

bool onWeekend(const CalendarTime& t) {
    int32_t day = t.dayOfWeek();
    return day == 0 || day == 6;
}

}  // namespace

void fillDateSequence(double* out, int32_t count, double start, double step, bool weekdaysOnly) {
    if (count <= 0) return;
    if (step < kSecondsPerMonth && !weekdaysOnly) {
        double t = start;
        for (int32_t i = 0; i < count; ++i) {
            out[i] = t;
            t += step;
        }
        return;
    }
    // A step beyond the calendar's span lands outside it either way.
    const int64_t span = kLastChartSecond + 1;
    CalendarStep calendarStep = splitStep(roundedSeconds(step, span));
    const bool canLeaveWeekend = !calendarStep.keepsWeekDay();
    CalendarTime t;
    t.fromChartTime(roundedSeconds(start, span));
    for (int32_t i = 0; i < count; ++i) {
        out[i] = double(t.toChartTime());
        takeStep(t, calendarStep);
        if (weekdaysOnly && canLeaveWeekend)
            while (onWeekend(t)) takeStep(t, calendarStep);
    }
}

}  // namespace ulm
