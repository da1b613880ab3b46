// Quantiles for confidence bands: the standard normal (Beasley-Springer,
// absolute error below 1e-5 for p in [1e-5, 1 - 1e-5]) and Student's t
// (Hill's approximation).
#pragma once

#include <cstdint>

namespace ulm {

// z with P(Z <= z) = p; 0 for p outside [0, 1] or NaN. p = 0 and 1 give the
// finite values of the nearest representable probabilities (about -/+37).
double inverseNormal(double p);
// t with P(T <= t) = p for dof degrees of freedom; -1 when p <= 0, p >= 1,
// p is NaN or dof <= 0.
double inverseStudentT(double p, int32_t dof);

}  // namespace ulm
