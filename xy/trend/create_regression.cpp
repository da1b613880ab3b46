/*
 * Turns a numeric type into a new model behind the Regression interface, so callers need no
 * concrete class.
 */
#include "xy/trend/regression.h"

#include <new>

#include "xy/trend/constrained_linear_regression.h"
#include "xy/trend/exp_regression.h"
#include "xy/trend/linear_regression.h"
#include "xy/trend/log_regression.h"
#include "xy/trend/polynomial_regression.h"

namespace ulm {

Regression* createRegression(int type) {
    if (type == 0) return new (std::nothrow) ConstrainedLinearRegression;
    if (type == -1) return new (std::nothrow) ExpRegression;
    if (type == -2) return new (std::nothrow) LogRegression;
    // Order 1 falls through to the straight line, which has a closed solution.
    if (type >= 2 && type <= 255) return new (std::nothrow) PolynomialRegression(type);
    return new (std::nothrow) LinearRegression;
}

}  // namespace ulm
