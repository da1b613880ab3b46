// Order statistics and spread shared by ArrayMath's statistics, moving
// windows and aggregation.
#pragma once

#include <cmath>
#include <cstddef>

#include "core/arrays/arrays.h"

namespace ulm {

// A value ArrayMath computes with: neither NoValue nor NaN.
inline bool isValidValue(double v) { return v != NoValue && !std::isnan(v); }

// p clamped to 0..100; NaN counts as 0.
double clampPercent(double p);

// The p-th percentile of n > 0 values, interpolating linearly between order
// statistics (the median of 1, 2, 3, 4 is 2.5). Selects in place: the values
// are reordered. They must hold no NaN.
double percentileInPlace(double* values, size_t n, double p);

// Population standard deviation of n > 0 values, computed from deviations
// from the mean so that large values with a small spread keep their
// precision.
double populationStdDev(const double* values, size_t n);

}  // namespace ulm

namespace ulm {

// Linear interpolation between the k-th and (k+1)-th smallest values at the
// fractional rank pos (k = floor(pos)).
inline double interpolateRanks(double pos, size_t k, double low, double high) {
    return (pos - double(k)) * high + (1 - pos + double(k)) * low;
}

}  // namespace ulm
