// Exponential trend: a straight line in ln|y − y0|.
#pragma once

#include <cstdint>

#include "xy/trend/linear_regression.h"

namespace ulm {

// y = y0 + sign·e^(a + b·x), fitted on one side of y0.
class ExpRegression : public LinearRegression {
public:
    void setOrigin(double x0, double y0) override { origin_ = y0; }
    void addPoint(double x, double y) override;
    double getValue(double x) override;

private:
    double origin_ = 0;
    int32_t sign_ = 0;
};

}  // namespace ulm
