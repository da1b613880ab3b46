/*
 * Turns a type code into a new regression object: 0, -1 and -2 pick their own classes, 2 to 255 a
 * polynomial, anything else, 1 included, the linear one; a failed allocation gives null.
 */
#include "xy/regression.h"

#include <new>

#include "xy/constrained_linear_regression.h"
#include "xy/exp_regression.h"
#include "xy/linear_regression.h"
#include "xy/log_regression.h"
#include "xy/polynomial_regression.h"

namespace ulm {

Regression* createRegression(int type) {
    if (type == 0) return new (std::nothrow) ConstrainedLinearRegression;
    if (type == -1) return new (std::nothrow) ExpRegression;
    if (type == -2) return new (std::nothrow) LogRegression;
    if (type >= 2 && type <= 255) return new (std::nothrow) PolynomialRegression(type);
    return new (std::nothrow) LinearRegression;
}

}  // namespace ulm
