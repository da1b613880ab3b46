// How the PHP module turns script numbers into the library's: doubles near
// the library's sentinel values snap to them exactly, and integers go
// through a double with halves rounded up and 32-bit wrap-around for colour
// words. Free of engine headers, so the rules are tested on their own.
#pragma once

#include <cmath>
#include <cstdint>

namespace plotwr_php {

// Values strictly inside a window become its sentinel (NoValue and the other
// fixed meanings); NaN never snaps.
inline double snapSentinel(double x) {
    if (x > 1.69e308 && x < 1.71e308) return 1.7e308;
    if (x > -1.71e308 && x < -1.69e308) return -1.7e308;
    if (x > -1.72e-100 && x < -1.68e-100) return -1.7e-100;
    if (x > 1.499e308 && x < 1.501e308) return 1.5e308;
    return x;
}

// floor(x + 0.5); beyond the signed range up to 2^32 - 1 the low 32 bits
// (0xff000000 is -16777216); everything else, NaN included, -2^31.
inline int32_t integerRule(double x) {
    if (!std::isfinite(x)) return INT32_MIN;
    double r = std::floor(x + 0.5);
    if (r < -2147483648.0 || r > 4294967295.0) return INT32_MIN;
    if (r <= 2147483647.0) return int32_t(r);
    return int32_t(int64_t(r) - 4294967296LL);
}

}  // namespace plotwr_php
