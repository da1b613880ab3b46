/*
 * Widens a range in place for linear, logarithmic and date scales. Equal ends are parted first,
 * then the linear and logarithmic versions settle an end near or below zero. Margins come last, so
 * they build on the corrected range.
 */
#include "axis/scale/scale_extension.h"

#include <algorithm>
#include <cmath>

namespace ulm {

namespace {

void separateEqualEnds(double& min, double& max) {
    if (min != max) return;
    double half = std::fabs(min * 0.5);
    max += half;
    min -= half;
    // min is 0 here when both ends were 0, which leaves nothing to take half of; two ends at 10
    // become 5 and 15.
    if (min == 0) max = 100;
}

// Margins that take the whole range (or none at all) leave it as it is.
bool noExtension(double top, double bottom) { return (top == 0 && bottom == 0) || top + bottom >= 1; }

}  // namespace

void extendLinearRange(double& min, double& max, double t, double b, double z) {
    separateEqualEnds(min, max);
    // With z = 0.8, the range 70 to 100 starts at 0 because 70 <= 80, while 90 to 100 stays.
    if (min > 0 && min <= z * max) {
        min = 0;
        b = 0;
    } else {
        if (max < 0 && max >= z * min) max = 0;
        if (min == 0) b = 0;
    }
    if (max == 0) t = 0;
    if (noExtension(t, b)) return;
    // The data keeps the share k of the final range: 10 to 90 with margins of 0.1 has d = 80 and k
    // = 0.8, so each side gains 10.
    double d = max - min, k = 1 - t - b;
    double above = d * t / k, below = d * b / k;
    if (min >= 0) {
        max += above;
        min = std::max(min - below, 0.0);
    } else {
        // A range below zero may reach zero but not cross it.
        bool wasNonPositive = max <= 0;
        max += above;
        if (wasNonPositive) max = std::min(max, 0.0);
        min -= below;
    }
}

void extendLogRange(double& min, double& max, double t, double b) {
    separateEqualEnds(min, max);
    if (min <= 0) min = max / 10000;
    if (noExtension(t, b)) return;
    double lmax = std::log(max), lmin = std::log(min);
    double span = lmax - lmin, k = 1 - t - b;
    max = std::exp(lmax + span * t / k);
    min = std::exp(lmin - span * b / k);
}

void extendDateRange(double& min, double& max, double t, double b) {
    if (min == max) {
        max += 60;
        min -= 60;
        if (min < 0) {
            min = 0;
            max = 120;
        }
    }
    if (noExtension(t, b)) return;
    double k = 1 - t - b;
    max = max + (max - min) * t / k;
    min = std::max(min - (max - min) * b / k, 0.0);
}

}  // namespace ulm
