// The mapping record of an axis: values to ratios (0 at min, 1 at max) and
// back, linear or logarithmic. min may lie above max; the factor is then
// negative and the mapping runs the other way.
#pragma once

#include <cmath>

struct AxisScale {
    bool isLog = false;
    double min = 0, max = 100;
    double origin = 0, factor = 0.01;

    // Equal ends are widened so the factor stays finite.
    void setLinear(double lower, double upper);
    void setLog(double lower, double upper);

    // Run per data point: kept inline and branch-light.
    double ratio(double v) const {
        if (!isLog) return (v - origin) * factor;
        double q = v / origin;
        // Zero and values of the other sign sit at the scale's start.
        if (!(q > 0)) return factor >= 0 ? 0 : 1;
        return std::log(q) * factor;
    }
    double value(double r) const { return isLog ? std::exp(r / factor) * origin : r / factor + origin; }
};
