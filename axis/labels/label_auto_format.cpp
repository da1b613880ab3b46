/*
 * Chooses how tick labels are written from the tick values alone: a number of decimals for plain
 * numbers, a pattern for dates. The decimals are the larger of what the values' fractions and the
 * gaps between neighbours need, with -1 when no fixed number is chosen. The date pattern is the
 * coarsest that still tells the values apart from a plain year, month or day, and any time of day
 * settles it at once. Both keep no state.
 */
#include "axis/labels/label_auto_format.h"

#include <algorithm>
#include <cmath>

#include "axis/paint/axis_painter.h"
#include "core/arrays/arrays.h"
#include "core/time/chart_time.h"
#include "core/text/value_formatter.h"

namespace {

constexpr int kMaxDigits = ulm::ValueFormatter::kMaxPrecision;

// Decimals needed by a fractional part, looking at four of them.
int fractionDigits(double v) {
    if (!std::isfinite(v)) return 0;
    // 2.25 gives 2500, a multiple of 100, hence two decimals. A fraction that rounds to 0 or 10000
    // counts as whole.
    double m = std::floor((v - std::floor(v)) * 10000 + 0.5);
    if (m < 1 || m > 9999) return 0;
    int64_t k = int64_t(m);
    if (k % 1000 == 0) return 1;
    if (k % 100 == 0) return 2;
    if (k % 10 == 0) return 3;
    return 4;
}

// Decimals needed to show a gap of d; 0 for gaps of ten and more.
int gapDigits(double d) {
    // A gap of 0.25 gives q = 1 and t = 250, three leading digits of the gap; the 5 adds a
    // decimal, making two. A zero gap gives an infinite q and so the maximum.
    double q = std::ceil(-std::log10(d));
    if (!(q >= 0)) return 0;  // large gaps, and NaN
    // Tiny gaps would need more digits than a label can hold.
    if (q >= kMaxDigits) return kMaxDigits;
    double t = std::floor(std::pow(10.0, q + 2) * d + 0.5);
    if (!std::isfinite(t)) return kMaxDigits;
    int digits = int(q);
    // Rounding carried into the next decade: 0.9999 gives q = 1 and t = 1000, so no decimal is
    // needed.
    if (t >= 1000) return digits - 1;
    if (std::fmod(t, 100) != 0) {
        ++digits;
        if (std::fmod(t, 10) != 0) ++digits;
    }
    return std::min(digits, kMaxDigits);
}

}  // namespace

int autoLabelPrecision(const std::vector<double>& values, bool logScale) {
    if (values.size() < 2) return -1;
    int digits = 0;
    for (double v : values) digits = std::max(digits, fractionDigits(v));
    double largest = 0, smallest = HUGE_VAL;
    for (size_t i = 1; i < values.size(); ++i) {
        double d = std::fabs(values[i] - values[i - 1]);
        if (logScale) {
            // Ticks a decade apart on a log axis read best in their own form.
            largest = std::max(largest, d);
            smallest = std::min(smallest, d);
            // Values 1, 10 and 100 have gaps 9 and 90, and 90 exceeds 89.9991, so no precision is
            // fixed.
            if (largest > 9.9999 * smallest) return -1;
        }
        digits = std::max(digits, gapDigits(d));
    }
    return digits;
}

const char* autoDateFormat(const std::vector<double>& values, const AxisPainter& painter, double labelFontAngle) {
    bool any = false, allFirstDay = true, allJanuary = true;
    for (double v : values) {
        if (v == NoValue) continue;
        any = true;
        int64_t seconds = ulm::chartTimeSeconds(std::floor(v + 0.5));
        if (seconds % 86400 != 0) {
            // Folds the angle into half a turn, since text at 270 degrees runs along the same line
            // as at 90.
            double a = std::isfinite(labelFontAngle) ? std::fmod(std::fabs(labelFontAngle), 180.0) : 0;
            bool acrossRule = painter.isVertical();
            if (painter.alignment == 5) {
                double t = painter.angle;
                acrossRule = t >= 300 || t <= 60 || (t >= 120 && t <= 240);
            }
            // On a horizontal axis upright text at angle 0 gets two lines and text at 90 one; on a
            // vertical axis it is the reverse.
            bool twoLines = acrossRule ? (a >= 75.1 && a <= 104.9) : !(a >= 15 && a <= 165);
            return twoLines ? "{value|mm/dd/yy\nhh:nn:ss}" : "{value|mm/dd/yy hh:nn:ss}";
        }
        ulm::CalendarTime c;
        c.fromChartTime(seconds);
        allFirstDay = allFirstDay && c.getDay() == 1;
        allJanuary = allJanuary && c.getMonth() == 1;
    }
    if (!any) return "{value|yyyy}";
    // Tested from fine to coarse: 1 March and 1 June pass the day test but not the January one,
    // giving month and year.
    if (!allFirstDay) return "{value|mm/dd/yyyy}";
    if (!allJanuary) return "{value|mm/yyyy}";
    return "{value|yyyy}";
}
