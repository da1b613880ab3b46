// LOWESS: locally weighted linear smoothing with robustness iterations.
#pragma once

#include <cstddef>

namespace ulm {

// Smooths the n points (x ascending, y) with neighbourhoods of the fraction
// span of the points and the given number of robustness passes; points
// closer than delta to an estimate are interpolated instead of fitted.
// Writes n fitted values. span is taken as 0..1, iterations as 0..50.
void lowessSmooth(const double* x, const double* y, size_t n, double span, int iterations,
                  double delta, double* fitted);

}  // namespace ulm
