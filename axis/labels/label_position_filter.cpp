/*
 * Decides which label positions a packed filter selects and whether a value falls on a step. The
 * filter is split into type, field and count; calendar types go through periodStarts, which has
 * the period starts marked and then thins hours and months by their calendar number, while the
 * other types work on positions alone. Calendar parts are read from values rounded to whole
 * seconds.
 */
#include "axis/labels/label_position_filter.h"

#include <algorithm>
#include <cmath>

#include "core/arrays/arrays.h"
#include "core/time/calendar_filter.h"
#include "core/time/chart_time.h"

namespace {

// A marked entry with this value is selected without the hour and month tests, as it is no time to
// read them from.
constexpr double kSkippedStart = -1.7e308;

// The numbers are the type bits of the packed filter, so the order must stay. Type 0 is not listed
// and ends in nullopt.
enum FilterType {
    StartOfHour = 1,
    StartOfDay,
    StartOfWeek,
    StartOfMonth,
    StartOfYear,
    RegularSpacing,
    AllPositions,
    NoPosition,
    OnePosition,
};

struct UnitInfo {
    ulm::CalendarUnit unit;
    double seconds;  // the length the margin field is a fraction of
};

UnitInfo unitOf(int type) {
    switch (type) {
        case StartOfHour:
            return {ulm::CalendarUnit::Hour, 3600};
        case StartOfDay:
            return {ulm::CalendarUnit::Day, 86400};
        case StartOfWeek:
            return {ulm::CalendarUnit::Week, 7 * 86400.0};
        case StartOfMonth:
            return {ulm::CalendarUnit::Month, 31 * 86400.0};
        default:
            return {ulm::CalendarUnit::Year, 366 * 86400.0};
    }
}

// Rounding to the nearest second keeps a value a fraction below midnight from being read as the
// day before.
ulm::CalendarTime calendarOf(double v) {
    ulm::CalendarTime c;
    c.fromChartTime(ulm::chartTimeSeconds(std::floor(v + 0.5)));
    return c;
}

std::vector<bool> periodStarts(int type, int32_t field, int32_t count, const std::vector<double>& values) {
    UnitInfo u = unitOf(type);
    // The field is a 12-bit fraction of the unit: 1024 for an hour gives 1024 / 4095 * 3600,
    // rounded to 900 seconds, and 4095 gives the whole unit.
    double margin = std::floor(field / 4095.0 * u.seconds + 0.5);
    // Hours and months thin by the calendar below, the others by the step.
    int32_t step = type == StartOfHour || type == StartOfMonth ? 1 : count;
    // The calendar selection overwrites its input, so it works on a copy.
    std::vector<double> marked = values;
    ulm::selectCalendarStarts(marked.data(), marked.size(), u.unit, step, margin);
    std::vector<bool> sel(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        double m = marked[i];
        if (m == NoValue || std::isnan(m)) continue;  // no period start
        if (type == StartOfHour && count > 1 && m != kSkippedStart) {
            if (calendarOf(m).getHour() % count != 0) continue;
        } else if (type == StartOfMonth && count > 1 && m != kSkippedStart) {
            // Months count from 1, so a count of 3 keeps months 1, 4, 7 and 10.
            if ((calendarOf(m).getMonth() - 1) % count != 0) continue;
        }
        sel[i] = true;
    }
    return sel;
}

}  // namespace

std::optional<std::vector<bool>> selectLabelPositions(int32_t filter, const std::vector<double>& values) {
    // Unsigned, because types 8 and 9 set the top bit and a signed shift would turn them negative.
    // 0x60010003 reads as type 6, field 1, count 3: positions 1, 4, 7 and so on.
    uint32_t bits = uint32_t(filter);
    int type = int(bits >> 28);
    int32_t field = int32_t((bits >> 16) & 0xfff);
    // A count of 0 would divide by zero; it means the same as 1.
    int32_t count = std::max<int32_t>(int32_t(bits & 0xffff), 1);
    size_t n = values.size();
    switch (type) {
        case StartOfHour:
        case StartOfDay:
        case StartOfWeek:
        case StartOfMonth:
        case StartOfYear:
            return periodStarts(type, field, count, values);
        case RegularSpacing: {
            std::vector<bool> sel(n);
            for (size_t i = field; i < n; i += size_t(count)) sel[i] = true;
            return sel;
        }
        case AllPositions:
            return std::vector<bool>(n, true);
        case NoPosition:
            return std::vector<bool>(n, false);
        case OnePosition: {
            std::vector<bool> sel(n);
            // Takes the raw bits, not count, which would turn position 0 into 1. A position past
            // the end selects nothing.
            if (size_t(bits & 0xffff) < n) sel[bits & 0xffff] = true;
            return sel;
        }
        default:
            // Unlike AllPositions, this ends the format search in chooseLabelFormats.
            return std::nullopt;
    }
}

bool isAlignedTo(double v, double step) {
    if (v == NoValue) return true;
    if (step == 0 || std::isnan(step)) return false;
    if (step == 2592000) return calendarOf(v).getDay() == 1;
    if (step == 31104000) {
        ulm::CalendarTime c = calendarOf(v);
        return c.getMonth() == 1 && c.getDay() == 1;
    }
    // Whole steps are tested exactly; other steps go on to a tolerance.
    if (step == std::floor(step) && std::fabs(step) <= 2147483647) return std::fmod(v, step) == 0;
    double m = std::fmod(std::fabs(v), std::fabs(step));
    double tolerance = std::fabs(step) / 1e8;
    // A remainder can fall just short of a full step: 0.3 with step 0.1 leaves almost 0.1, not 0,
    // so both ends count.
    return m <= tolerance || std::fabs(m - std::fabs(step)) <= tolerance;
}
