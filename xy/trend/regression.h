// Regression models of trend layers: they accumulate (x, y) points and
// answer fitted values, coefficients, goodness of fit and the half-widths
// of confidence and prediction bands. They know nothing of charts.
#pragma once

namespace ulm {

class Regression {
public:
    virtual ~Regression() = default;
    // The model's reference point; what it means depends on the model.
    virtual void setOrigin(double x0, double y0) = 0;
    // Points with a coordinate that is NaN, infinite or NoValue are skipped.
    virtual void addPoint(double x, double y) = 0;
    // NoValue where the model has no value.
    virtual double getValue(double x) = 0;
    virtual int getDegreesOfFreedom() = 0;
    // NoValue for an index the model does not have.
    virtual double getCoefficient(int i) = 0;
    virtual double getCorrelation() = 0;
    virtual double getStdError() = 0;
    // Half-widths for one standard error; the caller multiplies by a t
    // quantile.
    virtual double getConfidenceWidth(double x) = 0;
    virtual double getPredictionWidth(double x) = 0;
};

// 0 a line through the origin point, −1 exponential, −2 logarithmic, 2 to
// 255 a polynomial of that order, anything else a straight line. Null when
// the model cannot be allocated; the caller deletes it.
Regression* createRegression(int type);

// Whether a coordinate can enter a fit.
bool isUsableCoordinate(double v);

}  // namespace ulm
