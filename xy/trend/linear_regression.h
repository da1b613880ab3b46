// Least-squares straight line y = intercept + slope·x.
#pragma once

#include <cstdint>

#include "xy/trend/regression.h"

namespace ulm {

class LinearRegression : public Regression {
public:
    void setOrigin(double x0, double y0) override {}
    void addPoint(double x, double y) override;
    double getValue(double x) override;
    int getDegreesOfFreedom() override { return n_ - 2; }
    double getCoefficient(int i) override;
    double getCorrelation() override;
    double getStdError() override;
    double getConfidenceWidth(double x) override { return bandWidth(x, 0); }
    double getPredictionWidth(double x) override { return bandWidth(x, 1); }

    // NoValue when every point has the same x.
    double slope();
    // The line's x when every point has the same x.
    double intercept();

protected:
    // Adds a point of the fitted space (after the model's transform).
    void addFitted(double x, double y);
    double bandWidth(double x, double extra);
    // Every point at one x, however inexact that x: a vertical line.
    bool onOneX() const { return n_ > 0 && minX_ == maxX_; }

private:
    double sx_ = 0, sy_ = 0, sxx_ = 0, syy_ = 0, sxy_ = 0;
    double minX_ = 0, maxX_ = 0;
    int32_t n_ = 0;
    double slope_;
    double intercept_;
    bool cached_ = false;
};

}  // namespace ulm
