// Logarithmic trend: a straight line in ln|x − x0|.
#pragma once

#include <cstdint>

#include "xy/trend/linear_regression.h"

namespace ulm {

// y = a + b·ln|x − x0|, fitted on one side of x0 (the side of the first
// point).
class LogRegression : public LinearRegression {
public:
    void setOrigin(double x0, double y0) override { origin_ = x0; }
    void addPoint(double x, double y) override;
    double getValue(double x) override;
    double getCoefficient(int i) override;
    double getConfidenceWidth(double x) override;
    double getPredictionWidth(double x) override;

private:
    bool onSide(double x) const { return sign_ * (x - origin_) > 0; }

    double origin_ = 0;
    int32_t sign_ = 0;
};

}  // namespace ulm
