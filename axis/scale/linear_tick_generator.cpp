#include "axis/scale/linear_tick_generator.h"

#include <algorithm>
#include <cmath>

#include "axis/scale/nice_step.h"

namespace ulm {

double LinearTickGenerator::alignDown(double low, double, double reference, double step) {
    return alignDownByStep(low, reference, step);
}

namespace {

// A raw step for intervals over a range that crosses zero, chosen so that
// zero falls on a tick: the intervals are shared between the two sides.
double zeroCrossingStep(double min, double max, int intervals) {
    int m = std::max(intervals, 2);
    double k = std::floor(max / (max - min) * m + 0.5);
    if (k <= 0) k = 1;
    if (k >= m) k = m - 1;
    return std::max(-min / (m - k), max / k);
}

}  // namespace

bool LinearTickGenerator::autoTicks(AutoTickRequest& r) {
    int a = std::max(r.majorCount, 1), b = std::max(r.minorCount, 1);
    double min = r.min, max = r.max, m = r.minTickInc;
    bool aroundZero = min < 0 && 0 < max && (r.roundMin != 0 || r.roundMax != 0);
    double major, minor, first;
    if (a > 1) {
        double h = aroundZero ? zeroCrossingStep(min, max, a) : (max - min) / a;
        major = niceStep(h, &minor, b);
        if (m > major) {
            major = minor = niceValue(m);
        } else if (m > minor) {
            if (isNearWhole(major / m, 1e-4)) {
                minor = m;
            } else {
                double n = niceValue(m);
                minor = isNearWhole(major / n, 1e-4) ? n : major;
            }
        }
        first = std::floor(min / major) * major;
    } else {
        // One major interval: the minor step decides the grid.
        double h = aroundZero ? zeroCrossingStep(min, max, b) : (max - min) / b;
        minor = niceValue(h);
        if (m > minor) minor = niceValue(m);
        first = std::floor(min / minor) * minor;
        major = std::ceil(max / minor) * minor - first;
        if (b == 1) minor = major;
    }
    if (r.roundMin != 0) min = first;
    if (r.roundMax != 0) max = std::ceil((max - first) / major - 1e-10) * major + first;
    r.min = min;
    r.max = max;
    return generate(min, max, first, major, minor);
}

}  // namespace ulm
