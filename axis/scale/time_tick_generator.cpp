/*
 * Chooses date steps and lists their ticks. autoTicks takes the major step from nice seconds, the
 * table or nice multiples of a 360-day year, then fits the minor step and the smallest allowed
 * step to it. timeStart gives a calendar start, which is walked into the phase of the range before
 * the ends are rounded and generate lists the ticks. All these walks move by addCalendarStep, as
 * next does, so the rounded ends and the listed ticks follow the same calendar.
 */
#include "axis/scale/time_tick_generator.h"

#include <algorithm>
#include <cmath>

#include "axis/scale/calendar_step.h"
#include "axis/scale/nice_step.h"
#include "core/time/chart_time.h"

namespace ulm {

namespace {

// The minors of a row rise, so the first one that is large enough is also the finest that fits.
// Rows must rise by step too, since the lookup stops at the first match.
struct TimeStep {
    double step;
    double minors[3];  // candidate minor steps, 0 = none
};

// Round date steps in seconds, from 15 seconds to 10 (360-day) years, each
// with the minor steps that divide it well.
constexpr TimeStep kTimeSteps[] = {
    {15, {1, 5, 0}},
    {20, {1, 5, 10}},
    {30, {5, 10, 15}},
    {60, {10, 15, 30}},
    {120, {20, 30, 60}},
    {300, {60, 150, 0}},
    {600, {60, 120, 300}},
    {1200, {120, 300, 600}},
    {1800, {300, 600, 900}},
    {3600, {300, 900, 1800}},
    {7200, {900, 1800, 3600}},
    {10800, {900, 1800, 3600}},
    {21600, {3600, 7200, 10800}},
    {43200, {7200, 10800, 21600}},
    {86400, {10800, 21600, 43200}},
    {172800, {21600, 43200, 86400}},
    {259200, {21600, 43200, 86400}},
    {345600, {43200, 86400, 172800}},
    {432000, {21600, 43200, 86400}},
    {864000, {86400, 172800, 432000}},
    {1296000, {86400, 259200, 432000}},
    {2592000, {432000, 864000, 1296000}},
    {5184000, {864000, 1296000, 2592000}},
    {7776000, {864000, 1296000, 2592000}},
    {15552000, {2592000, 5184000, 7776000}},
    {31104000, {5184000, 7776000, 15552000}},
    {62208000, {15552000, 31104000, 0}},
    {93312000, {31104000, 0, 0}},
    {124416000, {31104000, 62208000, 0}},
    {155520000, {31104000, 0, 0}},
    {311040000, {31104000, 62208000, 155520000}},
};
constexpr int kTimeStepCount = int(sizeof kTimeSteps / sizeof kTimeSteps[0]);
constexpr double kFirstTableStep = 15;
constexpr double kLastTableStep = 311040000;

// Bounds the calendar walks below; none needs more than a few hundred
// steps on a real axis.
constexpr int kMaxWalk = 100000;

const TimeStep* tableStepAtLeast(double x) {
    for (const TimeStep& row : kTimeSteps)
        if (row.step >= x) return &row;
    // Reached when x is above the table or is NaN, which fails every comparison.
    return &kTimeSteps[kTimeStepCount - 1];
}

// A step of at least x: nice seconds below the table, nice multiples of a
// 360-day year above it, else the first table step.
double roundUpStep(double x) {
    if (x < kFirstTableStep) return niceValue(x);
    if (x > kLastTableStep) return niceValue(x / kStepYearSeconds) * kStepYearSeconds;
    return tableStepAtLeast(x)->step;
}

double fieldStart(const CalendarTime& c, int month, int day, int hour, int minute) {
    return double(CalendarTime(c.getYear(), month, day, hour, minute, 0).toChartTime());
}

}  // namespace

double TimeTickGenerator::next(double value, double step) { return addCalendarStep(value, step); }

double TimeTickGenerator::alignDown(double low, double, double reference, double step) {
    for (int i = 0; i < kMaxWalk && reference < low; ++i) {
        double n = addCalendarStep(reference, step);
        if (!(n > reference)) break;
        reference = n;
    }
    return reference;
}

double timeStart(double t, double major, double span, double* unit) {
    CalendarTime c;
    c.fromChartTime(chartTimeSeconds(std::floor(t + 0.5)));
    *unit = major;
    if (major >= kStepYearSeconds) {
        *unit = kStepYearSeconds;
        return fieldStart(c, 1, 1, 0, 0);
    }
    if (major >= kStepMonthSeconds) {
        // Long ranges start at the new year, so quarterly steps over 400 days fall on January 1
        // and every third month after it. unit then stays equal to major, which keeps autoTicks
        // from shifting the start back.
        if (span >= 3 * major && span >= kStepYearSeconds) return fieldStart(c, 1, 1, 0, 0);
        *unit = kStepMonthSeconds;
        return fieldStart(c, c.getMonth(), 1, 0, 0);
    }
    if (major >= 86400) {
        *unit = 86400;
        return fieldStart(c, c.getMonth(), c.getDay(), 0, 0);
    }
    if (major >= 3600) {
        // Six-hour steps over two days start at midnight; over half a day they start at the full
        // hour.
        if (span >= 3 * major && span >= 86400) return fieldStart(c, c.getMonth(), c.getDay(), 0, 0);
        *unit = 3600;
        return fieldStart(c, c.getMonth(), c.getDay(), c.getHour(), 0);
    }
    if (major >= 60) {
        if (span >= 3 * major && span >= 3600) return fieldStart(c, c.getMonth(), c.getDay(), c.getHour(), 0);
        *unit = 60;
    }
    return fieldStart(c, c.getMonth(), c.getDay(), c.getHour(), c.getMinute());
}

bool TimeTickGenerator::autoTicks(AutoTickRequest& r) {
    int a = std::max(r.majorCount, 1), b = std::max(r.minorCount, 1);
    double min = r.min, max = r.max, m = r.minTickInc;
    double d = max - min, c = d / a;
    double major, minor;
    if (c < kFirstTableStep) {
        major = niceStep(c, &minor, b);
    } else if (c > kLastTableStep) {
        major = niceStep(c / kStepYearSeconds, &minor, b) * kStepYearSeconds;
        // niceStep was given years, so its minor step is in years as well and needs the same
        // factor.
        minor *= kStepYearSeconds;
    } else {
        const TimeStep* row = tableStepAtLeast(c);
        major = minor = row->step;
        for (double candidate : row->minors) {
            // For c = 80000 and b = 4 the row is 86400 and c / b is 20000, so 10800 is passed over
            // and 21600 taken. When no candidate is large enough, minor stays equal to major and
            // no minor ticks are listed.
            if (candidate > 0 && candidate > c / b) {
                minor = candidate;
                break;
            }
        }
    }
    // Half-year, ten- and fifteen-day and half-day steps give odd ticks over
    // long spans; whole years, months and days read better there.
    if (major == 15552000 && d >= 93312000)
        major = kStepYearSeconds;
    else if ((major == 864000 || major == 1296000) && d >= 7776000)
        major = kStepMonthSeconds;
    else if (major == 43200 && d >= 172800)
        major = 86400;
    else if (!(major > 0))
        major = d;

    if (m > major) {
        major = minor = roundUpStep(m);
    } else if (m > minor) {
        // The smallest allowed step serves as minor step if it divides the major one. Otherwise it
        // is rounded up: with major 3600, 1000 becomes 1200, which fits three times. If that does
        // not divide it either, the minor ticks are dropped.
        if (isNearWhole(major / m, 1e-4)) {
            minor = m;
        } else {
            minor = roundUpStep(m);
            if (!isNearWhole(major / minor, 1e-4)) minor = major;
        }
    }

    double unit;
    double g = timeStart(min, major, d, &unit);
    for (int i = 0; i < kMaxWalk; ++i) {
        double n = addCalendarStep(g, major);
        // g ends as the last position not after min: from midnight in six-hour steps, a min of
        // 14:00 gives 12:00. The second test stops the walk where a step no longer moves the time,
        // as at the calendar's end.
        if (!(n <= min) || !(n > g)) break;
        g = n;
    }
    // Automatic rounding (-1) extends this end only when an extension was set for it.
    if (r.roundMin == 1 || (r.roundMin == -1 && r.bottomExtensionSet)) min = g;
    if (g != min && major > unit) {
        // Start the list one major step before min, in the range's phase.
        for (int i = 0; i < kMaxWalk; ++i) {
            double back = addCalendarStep(g, -unit);
            // Goes back while one major step from there still reaches min. With two-day steps and
            // min on the 10th at 10:00, g moves from the 10th to the 9th, since the 11th is past
            // min; the 8th would only reach the 10th at 0:00.
            if (!(back < g) || !(addCalendarStep(back, major) >= min)) break;
            g = back;
        }
    }
    // The end is counted in major steps from g, not rounded by itself, so that the last major tick
    // falls on it.
    if (r.roundMax == 1 || (r.roundMax == -1 && r.topExtensionSet)) {
        double end = g;
        for (int i = 0; i < kMaxWalk && end < max; ++i) {
            double n = addCalendarStep(end, major);
            if (!(n > end)) break;
            end = n;
        }
        max = end;
    }
    // The request gets the rounded ends before the ticks are listed, so the caller's range changes
    // even if generate returns false.
    r.min = min;
    r.max = max;
    return generate(min, max, g, major, minor);
}

}  // namespace ulm
