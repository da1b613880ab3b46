#include "xy/trend/exp_regression.h"

#include <cmath>

#include "core/arrays/arrays.h"

namespace ulm {

void ExpRegression::addPoint(double x, double y) {
    // y = y0 has no logarithm: such a point is left out, not summed as NaN.
    if (!isUsableCoordinate(x) || !isUsableCoordinate(y) || y == origin_) return;
    if (sign_ == 0) sign_ = y > origin_ ? 1 : -1;
    addFitted(x, std::log(std::fabs(y - origin_)));
}

double ExpRegression::getValue(double x) {
    if (slope() == NoValue) return LinearRegression::getValue(x);
    const double t = slope() * x + intercept();
    return std::exp(t) * sign_ + origin_;
}

}  // namespace ulm
