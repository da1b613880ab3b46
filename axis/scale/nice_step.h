// Round tick steps: 1, 2 or 5 times a power of ten.
#pragma once

namespace ulm {

// The smallest step of 1, 2 or 5 times a power of ten that is not below x
// (with a little slack, so 0.2000000001 stays 0.2). With minorOut, also a
// minor step for n minor intervals per major one. x that is not a positive
// finite number is returned as it is.
double niceStep(double x, double* minorOut, int n);

inline double niceValue(double x) { return niceStep(x, nullptr, 1); }

// True when x lies within tolerance of a whole number.
bool isNearWhole(double x, double tolerance);

}  // namespace ulm
