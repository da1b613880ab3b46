// Least-squares polynomial y = c0 + c1·x + … + ck·x^k, fitted through a
// Householder QR decomposition on the first query after a change.
#pragma once

#include <cstdint>
#include <vector>

#include "xy/trend/regression.h"

namespace ulm {

class PolynomialRegression : public Regression {
public:
    explicit PolynomialRegression(int order) : order_(order) {}

    void setOrigin(double x0, double y0) override {}
    void addPoint(double x, double y) override;
    double getValue(double x) override;
    int getDegreesOfFreedom() override { return int(xs_.size()) - order_ - 1; }
    double getCoefficient(int i) override;
    double getCorrelation() override;
    double getStdError() override;
    double getConfidenceWidth(double x) override;
    double getPredictionWidth(double x) override;

private:
    // Whether there is a fit (false with fewer than two distinct x).
    bool fit();
    double sse();
    // x̄ᵀ(XᵀX)⁻¹x̄ with x̄ = (1, x, …, x^d), through the inverse of R.
    double leverage(double x);

    int32_t order_;
    std::vector<double> xs_, ys_;
    double sy_ = 0, syy_ = 0;
    bool fitted_ = false;      // the state below belongs to the current points
    std::vector<double> coefficients_;  // order + 1 entries; empty without a fit
    std::vector<double> work_;          // the decomposed design matrix, column-major
    int32_t rows_ = 0, columns_ = 0;
    std::vector<double> rDiagonal_;
    std::vector<double> rInverse_;      // column-major; empty until a band is asked for
    double sse_ = 0;
    bool sseKnown_ = false;
};

}  // namespace ulm
