/*
 * Fits a line that must pass through a given point, so only its slope is free. addPoint keeps
 * running sums of the offsets from that point, and the queries work from those sums without
 * storing any points. The origin has to be set before the first point, since sums already taken
 * are not shifted.
 */
#include "xy/trend/constrained_linear_regression.h"

#include <cmath>

#include "core/arrays/arrays.h"

namespace ulm {

void ConstrainedLinearRegression::addPoint(double x, double y) {
    if (!isUsableCoordinate(x) || !isUsableCoordinate(y)) return;
    const double u = x - x0_, v = y - y0_;
    su_ += u;
    sv_ += v;
    suu_ += u * u;
    svv_ += v * v;
    suv_ += u * v;
    ++n_;
}

double ConstrainedLinearRegression::getValue(double x) {
    const double u = x - x0_;
    if (suu_ == 0) return u == 0 ? y0_ : NoValue;
    return u * suv_ / suu_ + y0_;
}

double ConstrainedLinearRegression::getCoefficient(int i) {
    // With origin (1, 1) and points (2, 3) and (3, 5), suu_ is 5 and suv_ is 10: slope 2,
    // intercept 1 - 2·1 = -1.
    const double slope = suu_ == 0 ? NoValue : suv_ / suu_;
    if (i == 1) return slope;
    if (i == 0) return suu_ == 0 ? x0_ : y0_ - slope * x0_;
    return NoValue;
}

double ConstrainedLinearRegression::getCorrelation() {
    // The share of the spread of y around its mean that the line explains.
    const double b = (n_ * svv_ - sv_ * sv_) * suu_;
    if (b == 0) return 1;
    const double c = (n_ * suv_ * suv_ - suu_ * sv_ * sv_) / b;
    // Negative when the pinned line fits worse than the mean of y, hence the 0. The sign of the
    // slope is not reported.
    return c > 0 ? std::sqrt(c) : 0;
}

double ConstrainedLinearRegression::variance() {
    const double m = getDegreesOfFreedom();
    if (m * suu_ == 0) return NoValue;
    return (suu_ * svv_ - suv_ * suv_) / (m * suu_);
}

double ConstrainedLinearRegression::getStdError() {
    const double s2 = variance();
    if (s2 == NoValue) return NoValue;
    return s2 > 0 ? std::sqrt(s2) : 0;
}

double ConstrainedLinearRegression::getConfidenceWidth(double x) {
    const double s2 = variance();
    if (s2 == NoValue) return NoValue;
    const double q = s2 / suu_;
    // Grows from 0 at x0, where the line is fixed.
    return q > 0 ? std::fabs(x - x0_) * std::sqrt(q) : 0;
}

double ConstrainedLinearRegression::getPredictionWidth(double x) {
    const double s2 = variance();
    if (s2 == NoValue) return NoValue;
    const double u = x - x0_;
    const double radicand = (u * u / suu_ + 1) * s2;
    return radicand > 0 ? std::sqrt(radicand) : 0;
}

}  // namespace ulm
