/*
 * Rounds a step up by splitting it into a power of ten and a mantissa, and calls itself again for
 * most minor steps.
 */
#include "axis/scale/nice_step.h"

#include <cmath>

namespace ulm {

double niceStep(double x, double* minorOut, int n) {
    if (!(x > 0) || !std::isfinite(x)) {
        if (minorOut) *minorOut = x;
        return x;
    }
    double lg = std::log10(x);
    double e = std::floor(lg);
    double m = std::pow(10.0, lg - e);
    // The slack keeps steps that are already round from moving up a class.
    int multiplier = m <= 1.0000001 ? 1 : m <= 2.0000001 ? 2 : m <= 5.0000001 ? 5 : 10;
    double step = std::pow(10.0, e) * multiplier;
    if (minorOut) {
        // A major step of 5 with 2 to 4 minor intervals is halved to 2.5; rounding 5 / 4 up to 2
        // would not divide it.
        if (n > 1)
            *minorOut = multiplier == 5 && n <= 4 ? step * 0.5 : niceStep(step / n, nullptr, 1);
        else
            *minorOut = step;
    }
    return step;
}

bool isNearWhole(double x, double tolerance) { return std::fabs(x - std::round(x)) <= tolerance; }

}  // namespace ulm
