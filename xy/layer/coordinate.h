// Pixel coordinates handed to hosts: rounded, clamped to +-1073741823 so
// that sums of two stay in range, and 0x80000001 where there is no value.
#pragma once

#include <cmath>

#include "core/arrays/arrays.h"

inline int roundedCoordinate(double pixel) {
    constexpr double kLimit = 1073741823.0;
    if (std::isnan(pixel)) return int(0x80000001u);
    if (pixel > kLimit) pixel = kLimit;
    if (pixel < -kLimit) pixel = -kLimit;
    return int(std::floor(pixel + 0.5));
}

// NaN counts as a missing value.
inline bool isMissing(double v) { return v == NoValue || std::isnan(v); }
