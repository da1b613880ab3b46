// Caller numbers turned into pixels: doubles and 64-bit sums are clamped to
// the int range, NaN counting as 0, so no conversion is undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

inline int saturateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);  // truncates toward zero
}

// Rounded half up, then saturated.
inline int roundToInt(double v) { return saturateToInt(std::floor(v + 0.5)); }

inline int saturateToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

// A 64-bit sum of pixel positions, saturated.
inline int addSaturated(int64_t a, int64_t b) { return saturateToInt(a + b); }
