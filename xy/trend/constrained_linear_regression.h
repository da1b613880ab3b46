// Least-squares straight line through a fixed point (x0, y0).
#pragma once

#include <cstdint>

#include "xy/trend/regression.h"

namespace ulm {

class ConstrainedLinearRegression : public Regression {
public:
    // Points added later are taken relative to this point.
    void setOrigin(double x0, double y0) override {
        x0_ = x0;
        y0_ = y0;
    }
    void addPoint(double x, double y) override;
    double getValue(double x) override;
    int getDegreesOfFreedom() override { return n_ - 1; }
    double getCoefficient(int i) override;
    double getCorrelation() override;
    double getStdError() override;
    double getConfidenceWidth(double x) override;
    double getPredictionWidth(double x) override;

private:
    // Residual variance; NoValue without a free degree or without spread.
    double variance();

    double su_ = 0, sv_ = 0, suu_ = 0, svv_ = 0, suv_ = 0;
    int32_t n_ = 0;
    double x0_ = 0, y0_ = 0;
};

}  // namespace ulm
