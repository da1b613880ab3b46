#include "xy/trend/log_regression.h"

#include <cmath>

#include "core/arrays/arrays.h"

namespace ulm {

void LogRegression::addPoint(double x, double y) {
    // x = x0 has no logarithm: such a point is left out, not summed as NaN.
    if (!isUsableCoordinate(x) || !isUsableCoordinate(y) || x == origin_) return;
    if (sign_ == 0) sign_ = x > origin_ ? 1 : -1;
    addFitted(std::log(std::fabs(x - origin_)), y);
}

double LogRegression::getValue(double x) {
    if (!onSide(x)) return NoValue;
    return LinearRegression::getValue(std::log(std::fabs(x - origin_)));
}

double LogRegression::getCoefficient(int i) {
    // Points on one vertical line: the intercept is that line's x.
    if (i == 0 && slope() == NoValue && intercept() != NoValue)
        return origin_ + sign_ * std::exp(intercept());
    return LinearRegression::getCoefficient(i);
}

double LogRegression::getConfidenceWidth(double x) {
    if (!onSide(x)) return NoValue;
    return LinearRegression::getConfidenceWidth(std::log(std::fabs(x - origin_)));
}

double LogRegression::getPredictionWidth(double x) {
    if (!onSide(x)) return NoValue;
    return LinearRegression::getPredictionWidth(std::log(std::fabs(x - origin_)));
}

}  // namespace ulm
