// TrendLayer: the regression curve of its data sets across the plot area,
// with confidence and prediction bands, and the fit reported to the host.
// The order of the operations is part of the interface; add nothing in the
// middle.
#pragma once

#include "xy/layer.h"

class LineObj;

class TrendLayer : public virtual Layer {
public:
    // 1 linear, 0 through the origin point, -1 exponential, -2 logarithmic,
    // 2..255 a polynomial of that order.
    virtual void setRegressionType(int type) = 0;
    // A lower value of -1 takes the matching upper one. A level of 1 or
    // more is a percentage.
    virtual void addConfidenceBand(double level, int upperFillColor, int upperEdgeColor,
                                   int upperLineWidth, int lowerFillColor, int lowerEdgeColor,
                                   int lowerLineWidth) = 0;
    virtual void addPredictionBand(double level, int upperFillColor, int upperEdgeColor,
                                   int upperLineWidth, int lowerFillColor, int lowerEdgeColor,
                                   int lowerLineWidth) = 0;
    // The fit in data space, made at the first of these queries and kept.
    virtual double getCoefficient(int i) = 0;
    virtual double getSlope() = 0;
    virtual double getIntercept() = 0;
    virtual double getCorrelation() = 0;
    virtual double getStdError() = 0;
    // Half the width of the clickable band along the curve; 0 for none.
    virtual void setImageMapWidth(int width) = 0;
    // The trend line, owned by the layer; the same object on every call.
    virtual LineObj* getLine() = 0;

protected:
    TrendLayer() = default;
};
