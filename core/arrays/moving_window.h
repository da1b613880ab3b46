// Moving-window statistics over window positions: the caller passes the m
// values that count as positions (ArrayMath drops NoValue first) and gets one
// result per position. Positions before the first full window of w >= 2 get
// NoValue. Every function runs in time independent of w per position, except
// movingPercentile, which takes log m.
#pragma once

#include <cstddef>

namespace ulm {

void movingAverage(const double* v, size_t m, size_t w, double* out);
// Population standard deviation of each window.
void movingStdDev(const double* v, size_t m, size_t w, double* out);
// Correlation coefficient of the pairs (a, b) in each window; a window whose
// values do not vary divides by zero (the IEEE result).
void movingCorrelation(const double* a, const double* b, size_t m, size_t w, double* out);

// Largest / smallest value of each window; NaN values never win (a window of
// NaN alone gives NaN).
void movingMax(const double* v, size_t m, size_t w, double* out);
void movingMin(const double* v, size_t m, size_t w, double* out);

// The p-th percentile of each window's values other than NaN (NaN when there
// is none).
void movingPercentile(const double* v, size_t m, size_t w, double p, double* out);

}  // namespace ulm
