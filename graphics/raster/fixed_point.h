// Conversions of doubles and wide products to the 32-bit integers the
// raster code works in, without undefined behaviour for huge values or NaN.
#pragma once

#include <cmath>
#include <cstdint>

namespace ulm {

// floor(v + 0.5), clamped to the int range; NaN gives 0.
inline int32_t roundToInt(double v) {
    if (!(v == v)) return 0;
    double r = std::floor(v + 0.5);
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return int32_t(r);
}

// floor(v) clamped the same way.
inline int32_t floorToInt(double v) {
    if (!(v == v)) return 0;
    double r = std::floor(v);
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return int32_t(r);
}

inline int32_t clampToInt(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v);
}

inline int clampByte(int64_t v) { return v < 0 ? 0 : v > 255 ? 255 : int(v); }

}  // namespace ulm
