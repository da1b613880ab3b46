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

// The weighted sums of one local fit over the points from..to-1 about
// (xs, yRef): tricube weights of the distance to xs (1 within near, 0 beyond
// far), times the robustness weights when given. The wide form computes the
// same sums four points at a time.
struct LocalSums {
    double sw = 0, sd = 0, sdd = 0, sy = 0, sdy = 0;
};
struct TricubeScale {
    double near, far, inverseH;
};
LocalSums localSumsPlain(const double* x, const double* y, const double* robustness, size_t from, size_t to,
                         double xs, double yRef, TricubeScale scale);
LocalSums localSumsWide(const double* x, const double* y, const double* robustness, size_t from, size_t to,
                        double xs, double yRef, TricubeScale scale);

}  // namespace ulm
