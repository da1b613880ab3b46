/*
 * Approximates quantiles for the upper half of each distribution only. The public functions check
 * the range, reflect p below 0.5 to 1 - p and negate the result. The Student's t path also calls
 * inverseNormal when its first estimate is large.
 */
#include "core/arrays/statistics_functions.h"

#include <cmath>
#include <limits>

namespace ulm {

namespace {

constexpr double kPi = 3.14159265358979;

// p >= 0.5.
double upperNormal(double p) {
    double q = p - 0.5;
    // Up to p = 0.92 a rational function in q serves, giving exactly 0 at p = 0.5; beyond that the
    // formula works on the logarithm of the tail.
    if (q <= 0.42) {
        double r = q * q;
        return q * (((-25.44106049637 * r + 41.39119773534) * r - 18.61500062529) * r + 2.50662823884) /
               ((((3.13082909833 * r - 21.06224101826) * r + 23.08336743743) * r - 8.4735109309) * r + 1);
    }
    // At p = 1 the tail is taken at the smallest positive probability, so the
    // result stays finite.
    double tail = std::fmax(1 - p, std::numeric_limits<double>::denorm_min());
    double r = std::sqrt(-std::log(tail));
    return (((2.32121276858 * r + 4.85014127135) * r - 2.29796479134) * r - 2.78718931138) /
           ((1.63706781897 * r + 3.54388924762) * r + 1);
}

// p >= 0.5, n >= 1.
double upperStudentT(double p, int32_t dof) {
    // P is the probability of both tails: p = 0.975 gives 0.05. One and two degrees of freedom
    // have closed forms; for two this P yields about 4.303.
    double P = 2 * (1 - p);
    if (dof == 1) return 1 / std::tan(P * kPi / 2);
    if (dof == 2) return std::sqrt(2 / (P * (2 - P)) - 2);
    double n = dof;
    double a = 1 / (n - 0.5);
    double b = 48 / (a * a);
    double c = ((20700 * a / b - 98) * a - 16) * a + 96.36;
    double d = ((94.5 / (b + c) - 3) / b + 1) * std::sqrt(a * kPi / 2) * n;
    double y = std::pow(d * P, 2 / n);
    if (y > a + 0.05) {
        // x is zero or negative here. Its sign matters in c, but squaring y removes it from the
        // result.
        double x = inverseNormal(P / 2);
        y = x * x;
        if (dof < 5) c += 0.3 * (n - 4.5) * (x + 0.6);
        c = (((0.05 * d * x - 5) * x - 7) * x - 2) * x + b + c;
        y = (((((0.4 * y + 6.3) * y + 36) * y + 94.5) / c - y - 3) / b + 1) * x;
        y = a * y * y;
        // For small y, exp(y) - 1 would lose digits to cancellation, so two series terms replace
        // it.
        y = y > 0.002 ? std::exp(y) - 1 : y + y * y / 2;
    } else {
        y = ((1 / (((n + 6) / (n * y) - 0.089 * d - 0.822) * (n + 2) * 3) + 0.5 / (n + 4)) * y - 1) *
                (n + 1) / (n + 2) +
            1 / y;
    }
    return std::sqrt(n * y);
}

}  // namespace

double inverseNormal(double p) {
    if (!(p >= 0 && p <= 1)) return 0;
    return p < 0.5 ? -upperNormal(1 - p) : upperNormal(p);
}

double inverseStudentT(double p, int32_t dof) {
    if (!(p > 0 && p < 1) || dof <= 0) return -1;
    return p < 0.5 ? -upperStudentT(1 - p, dof) : upperStudentT(p, dof);
}

}  // namespace ulm
