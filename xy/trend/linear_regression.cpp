/*
 * Fits a straight line from running sums, so the points themselves are not stored. Models that
 * work in a transformed space pass their points to addFitted, and slope() solves for both
 * coefficients at the first query after a change. A vertical line is a regular result: the slope
 * is NoValue and the intercept carries the x.
 */
#include "xy/trend/linear_regression.h"

#include <algorithm>
#include <cmath>

#include "core/arrays/arrays.h"

namespace ulm {

bool isUsableCoordinate(double v) { return std::isfinite(v) && v != NoValue; }

void LinearRegression::addPoint(double x, double y) {
    if (isUsableCoordinate(x) && isUsableCoordinate(y)) addFitted(x, y);
}

void LinearRegression::addFitted(double x, double y) {
    sx_ += x;
    sy_ += y;
    sxx_ += x * x;
    syy_ += y * y;
    sxy_ += x * y;
    // The first point sets the range; starting from the initial 0 would stretch it.
    minX_ = n_ == 0 ? x : std::min(minX_, x);
    maxX_ = n_ == 0 ? x : std::max(maxX_, x);
    ++n_;
    cached_ = false;
}

double LinearRegression::slope() {
    if (!cached_) {
        // Points on one vertical line: the intercept holds the line's x. The
        // x range tells, not the divisor: sums of an inexact x (a pixel
        // position such as 327.77…) leave it a rounding error away from 0.
        const double divisor = n_ * sxx_ - sx_ * sx_;
        const bool vertical = onOneX() || (n_ > 0 && divisor == 0);
        // Points (0, 1), (1, 3), (2, 5) give divisor 15 - 9 = 6, slope (39 - 27) / 6 = 2 and
        // intercept (45 - 39) / 6 = 1.
        slope_ = vertical || n_ == 0 ? NoValue : (n_ * sxy_ - sx_ * sy_) / divisor;
        if (n_ == 0)
            intercept_ = NoValue;
        else
            intercept_ = vertical ? minX_ : (sxx_ * sy_ - sx_ * sxy_) / divisor;
        cached_ = true;
    }
    return slope_;
}

double LinearRegression::intercept() {
    // Called for its side effect: it refreshes intercept_ when points were added.
    slope();
    return intercept_;
}

double LinearRegression::getValue(double x) {
    const double b = slope(), a = intercept();
    if (b == NoValue) return a != NoValue && x == a ? a : NoValue;
    return b * x + a;
}

double LinearRegression::getCoefficient(int i) {
    if (i == 1) return slope();
    if (i == 0) return intercept();
    return NoValue;
}

double LinearRegression::getCorrelation() {
    if (onOneX()) return 1;
    const double c = (n_ * sxx_ - sx_ * sx_) * (n_ * syy_ - sy_ * sy_);
    // Negated so that a NaN product ends here too.
    if (!(c > 0)) return 1;
    const double root = std::sqrt(c);
    return root == 0 ? 1 : (n_ * sxy_ - sx_ * sy_) / root;
}

double LinearRegression::getStdError() {
    if (onOneX()) return 0;
    const double d = (n_ * sxx_ - sx_ * sx_) * (n_ * syy_ - sy_ * sy_);
    if (d == 0) return 0;
    const double f = n_ * sxy_ - sx_ * sy_;
    // Two points or fewer: divide by n, never by 0.
    const int32_t m = n_ > 2 ? n_ - 2 : n_;
    // The share of the spread of y that the line leaves unexplained, times that spread, per degree
    // of freedom.
    const double s2 = (d - f * f) / d * (syy_ - sy_ * sy_ / n_) / m;
    return s2 > 0 ? std::sqrt(s2) : 0;
}

double LinearRegression::bandWidth(double x, double extra) {
    if (n_ <= 0) return NoValue;
    const double sxx = sxx_ - sx_ * sx_ / n_;
    if (sxx == 0 || onOneX()) return NoValue;
    const double dx = x - sx_ / n_;
    // An extra of 1 adds the scatter of a single new point.
    const double radicand = dx * dx / sxx + 1.0 / n_ + extra;
    return radicand > 0 ? getStdError() * std::sqrt(radicand) : 0;
}

}  // namespace ulm
