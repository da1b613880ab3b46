/*
 * Turns a range, a first tick and two steps into the major and minor tick lists. generate rejects
 * unusable steps, turns a descending range into an ascending one and makes sure the first tick is
 * not above the low end; buildLists then walks upwards with the subclass's next. Both lists are
 * cleared at the start, so a generator can be used again.
 */
#include "axis/scale/tick_generator.h"

#include <cmath>
#include <utility>

namespace ulm {

namespace {

// Positions visited without being listed (outside the range) are bounded
// too, so a first tick far below the range cannot spin for long.
constexpr long kMaxVisited = 10L * TickGenerator::kMaxTicks;

}  // namespace

bool TickGenerator::generate(double low, double high, double first, double majorStep, double minorStep) {
    majorTicks.clear();
    minorTicks.clear();
    if (majorStep == 0 || std::isnan(majorStep) || std::isnan(low) || std::isnan(high) || std::isnan(first))
        return false;
    if ((low > high && majorStep > 0) || (low < high && majorStep < 0)) return false;
    if (low > high) {
        majorStep = -majorStep;
        minorStep = -minorStep;
        // Must run before the swap: high is still the smaller end here, and the walk starts from
        // there.
        first = alignDown(high, low, first, majorStep);
        std::swap(low, high);
    }
    // Goes back by whole steps to keep the phase: low 3, first 10 and step 5 give 10 - 2 * 5 = 0.
    // A log step code is no distance, so it takes the whole decade instead.
    if (first > low)
        first = isLogStepCode(majorStep) ? std::floor(low) : first - std::ceil((first - low) / majorStep) * majorStep;
    if (minorStep < 0 || std::isnan(minorStep)) minorStep = 0;
    buildLists(low, high, first, majorStep, minorStep);
    return true;
}

void TickGenerator::buildLists(double low, double high, double first, double majorStep, double minorStep) {
    double tol = (high - low) * 1e-7;
    double eps = tol * 0.001;
    if (first > high + tol) return;
    auto inRange = [&](double v) { return v >= low - tol && v <= high + tol; };
    auto snapZero = [&](double v) { return std::fabs(v) < eps ? 0.0 : v; };
    // The log codes are huge numbers, so comparing them with a major step of 1 decade would
    // wrongly drop the minor ticks.
    bool withMinor = isLogStepCode(minorStep) || (minorStep > 0 && majorStep > minorStep);
    long visited = 0;
    double c = first;
    while (majorTicks.size() + minorTicks.size() < size_t(kMaxTicks) && ++visited <= kMaxVisited) {
        if (std::fabs(c - high) < eps)
            c = high;
        else if (std::fabs(c - low) < eps)
            c = low;
        if (inRange(c)) majorTicks.push_back(snapZero(c));
        double n = next(c, majorStep);
        // A step below the value's precision, a calendar at its end or NaN
        // would list the same position for ever.
        if (!(n > c)) break;
        if (withMinor) {
            double p = c, m = next(p, minorStep);
            // A minor tick too close to the next major one is left out: with major 10 and minor 4,
            // 8 fails because (10 - 8) * 2 is not above 4.
            while (m > p && m < n && (n - m) * 2 > (m - p) &&
                   majorTicks.size() + minorTicks.size() < size_t(kMaxTicks) && ++visited <= kMaxVisited) {
                if (inRange(m)) minorTicks.push_back(snapZero(m));
                p = m;
                m = next(m, minorStep);
            }
        }
        c = n;
        if (!(c <= high + tol)) break;
    }
}

double alignDownByStep(double low, double reference, double step) {
    if (isLogStepCode(step)) return std::floor(low);
    // low 12, reference 0 and step 5 give 0 - (-2) * 5 = 10; a reference above low moves down in
    // the same way.
    return reference - std::ceil((reference - low) / step) * step;
}

}  // namespace ulm
