/*
 * Converts between axis values and view-port coordinates, in both directions, and applies the
 * resulting limits to an axis.
 */
#include "viewer/viewport/view_port_math.h"

#include <cmath>

#include "axis/axis.h"

namespace ulm {

double valueAtViewPort(double min, double max, double ratio, bool logScale) {
    if (min == max) return min;
    // For 10 to 1000 at ratio 0.5, the logarithmic form gives 100 and the linear one 505.
    return logScale ? min * std::pow(std::fabs(max / min), ratio) : min + (max - min) * ratio;
}

double viewPortAtValue(double min, double max, double value, bool logScale) {
    return logScale ? std::log(value / min) / std::log(max / min) : (value - min) / (max - min);
}

bool isSideAxis(const Axis* axis) {
    const int alignment = axis->getAlignment();
    return alignment == 4 || alignment == 6;
}

ViewPortSpan viewPortSpan(const ViewPortRect& v, bool sideAxis) {
    // The axis offset starts at the bottom edge: top 0.2 and height 0.5 give 0.3.
    if (sideAxis) return {1 - v.top - v.height, v.height};
    return {v.left, v.width};
}

bool fullRangeOf(double a, double b, ViewPortSpan span, double* min, double* max) {
    const double d = span.offset, e = span.size;
    // Both values are divisors below. Axis range 30 to 80 with offset 0.3 and size 0.5 gives 0 to
    // 100; the maximum is computed from the minimum, so that comes first.
    if (e == 0 || d + e == 0) return false;
    *min = ((d + e) * a - d * b) / e;
    *max = (b - (1 - d - e) * *min) / (d + e);
    return true;
}

void setExactScale(Axis* axis, AxisScale scale, double lower, double upper) {
    if (scale == AxisScale::Linear) axis->setLinearScale(lower, upper, 0, 0);
    if (scale == AxisScale::Log) axis->setLogScale(lower, upper, 0, 0);
    if (scale == AxisScale::Date) axis->setDateScale(lower, upper, 0, 0);
    axis->setRounding(false, false);
}

}  // namespace ulm
