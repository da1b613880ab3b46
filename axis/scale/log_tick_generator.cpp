#include "axis/scale/log_tick_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "axis/scale/linear_tick_generator.h"
#include "axis/scale/nice_step.h"

namespace ulm {

namespace {

// The outermost whole decades a double holds (1e-323 is subnormal).
constexpr double kLowestDecade = -323, kHighestDecade = 308;

const double kLog2 = std::log10(2.0);
const double kLog5 = std::log10(5.0);

// The next of the positions 1, 2 and 5 of a decade at or above v.
double upTo125(double v) {
    double c = std::floor(v), f = v - c;
    if (f > kLog5 + 1e-6) return c + 1;
    if (f > kLog2 + 1e-6) return c + kLog5;
    if (f > 1e-6) return c + kLog2;
    return c;
}

// The next whole mantissa (1 to 10) of a decade at or above v.
double upToWholeMantissa(double v) {
    double c = std::floor(v);
    return c + std::log10(std::ceil(std::pow(10.0, v - c - 1e-6)));
}

}  // namespace

double LogTickGenerator::next(double v, double step) {
    double c = std::floor(v);
    if (step == kLogStep125) {
        double f = v - c;
        if (f < kLog2 - 1e-4) return c + kLog2;
        if (f < kLog5 - 1e-4) return c + kLog5;
        return std::ceil(v);
    }
    if (step == kLogStepAll) {
        double mm = std::floor(std::pow(10.0, v - c) + 0.5);
        return mm < 9 ? std::log10(mm + 1) + c : std::ceil(v);
    }
    return v + step;
}

double LogTickGenerator::alignDown(double low, double, double reference, double step) {
    return alignDownByStep(low, reference, step);
}

bool LogTickGenerator::autoTicks(AutoTickRequest& r) {
    int a = std::max(r.majorCount, 1), b = std::max(r.minorCount, 1);
    // A range widened past the doubles (1e300 and a decade of margin, or
    // 1e-320 and one below) keeps to the decades a double can hold, so
    // every step count below stays small and every tick finite.
    if (!(r.min > 0)) r.min = std::numeric_limits<double>::denorm_min();
    if (!(r.max <= std::numeric_limits<double>::max())) r.max = std::numeric_limits<double>::max();
    double lo = std::log10(r.min), hi = std::log10(r.max), m = r.minTickInc;
    if (hi - lo < 0.8) {
        // Less than a decade reads better with plain ticks, unless those
        // would start at 0, which a logarithmic scale cannot show.
        LinearTickGenerator linear;
        AutoTickRequest plain = r;
        bool ok = linear.autoTicks(plain);
        if (plain.min != 0) {
            r = plain;
            majorTicks = std::move(linear.majorTicks);
            minorTicks = std::move(linear.minorTicks);
            return ok;
        }
    }
    double s = (hi - lo) / a;
    double major, minor = 0, first;
    if (s < 0.05) {
        major = kLogStepAll;
        first = std::floor(lo) + std::log10(std::floor(std::pow(10.0, lo - std::floor(lo) + 1e-6)));
        if (m > 0 && std::log10(m) > first) first = upToWholeMantissa(std::log10(m));
    } else if (s < 0.3) {
        major = kLogStep125;
        double f = lo - std::floor(lo);
        first = std::floor(lo) + (f > 0.999999 ? 1 : f > kLog5 - 1e-6 ? kLog5 : f > kLog2 - 1e-6 ? kLog2 : 0);
        if (m > 0 && std::log10(m) > first) first = upTo125(std::log10(m));
        if (b * 0.3 / s >= 6) minor = kLogStepAll;
    } else {
        first = std::floor(lo);
        if (m > 0) first = std::max(first, std::ceil(std::log10(m) - 1e-6));
        double k = std::ceil(s);
        major = k;
        if (k > 1) {
            minor = k;
            for (int o = 1; o < k / 2; ++o) {
                double per = k / o;
                if (isNearWhole(per, 1e-5) && b > per) {
                    minor = std::round(per);
                    break;
                }
            }
        } else if (b / s >= 20) {
            minor = kLogStepAll;
        } else if (b / s >= 3 && b > 1) {
            minor = kLogStep125;
        } else {
            minor = 1;
        }
    }
    first = std::max(first, kLowestDecade);
    double start = lo, end = hi;
    if (r.roundMin != 0) {
        start = first;
        r.min = std::pow(10.0, first);
    }
    if (r.roundMax != 0) {
        if (major == kLogStep125)
            end = upTo125(hi);
        else if (major == kLogStepAll)
            end = upToWholeMantissa(hi);
        else
            end = std::ceil((hi - first) / major) * major + first;
        end = std::min(end, kHighestDecade);
        r.max = std::pow(10.0, end);
    }
    if (!generate(start, end, first, major, minor)) return false;
    for (double& t : majorTicks) t = std::pow(10.0, t);
    for (double& t : minorTicks) t = std::pow(10.0, t);
    return true;
}

}  // namespace ulm
