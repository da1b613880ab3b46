/*
 * Stores the ends of a scale and derives the origin and factor that ratio() and value() work with.
 */
#include "axis/scale/axis_scale.h"

void AxisScale::setLinear(double lower, double upper) {
    if (lower == upper) {
        lower -= 1e-5;
        upper += 1e-5;
    }
    isLog = false;
    min = lower;
    max = upper;
    origin = lower;
    factor = 1 / (upper - lower);
}

void AxisScale::setLog(double lower, double upper) {
    if (lower == upper) {
        // Widened in proportion, because adding a fixed amount could carry a tiny end across zero.
        lower *= 0.99999;
        upper *= 1.00001;
    }
    isLog = true;
    min = lower;
    max = upper;
    origin = lower;
    factor = 1 / std::log(upper / lower);
}
