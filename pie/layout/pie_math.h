// The angle arithmetic of the pie layout and painting: radians clockwise
// from 12 o'clock, with a point at angle a on an ellipse (rx, ry) around
// (cx, cy) at (cx + rx sin a, cy - ry cos a). The constants are the decimal
// values the geometry has always used, so that sector edges land on the
// same pixels.
#pragma once

#include <cmath>
#include <cstdint>

#include "chart/saturate.h"

namespace pie {

constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kHalfPi = 1.570796326794895;

// a reduced into [0, 2 pi).
inline double norm(double a) {
    const double r = std::fmod(a, kTwoPi);
    return r < 0 ? r + kTwoPi : r;
}

// The angular distance of a from 0, in [0, pi].
inline double fold(double a) {
    const double r = norm(a);
    return r > kPi ? kTwoPi - r : r;
}

// floor(v + 0.5), saturated to the int range (NaN gives 0).
inline int nearest(double v) { return roundToInt(v); }

// A caller's number of pixels as a double inside the int range, NaN as 0,
// so that products with it stay finite.
inline double clampPixels(double v) {
    if (std::isnan(v)) return 0;
    return std::fmin(std::fmax(v, -2147483648.0), 2147483647.0);
}

}  // namespace pie
