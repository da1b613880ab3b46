// Bar widths and offsets computed in doubles from caller numbers, kept
// where sums of a few of them stay exact in 64 bits.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ulm {

constexpr double kBarPixelLimit = 1073741824.0;  // 2^30

// A width: at least 1, truncated; NaN counts as 1.
inline int64_t barPixelWidth(double v) {
    if (!(v >= 1)) return 1;
    return int64_t(std::min(v, kBarPixelLimit));
}

// A signed distance, truncated; NaN counts as 0.
inline int64_t barPixelOffset(double v) {
    if (std::isnan(v)) return 0;
    return int64_t(std::clamp(v, -kBarPixelLimit, kBarPixelLimit));
}

// A gap as the arithmetic reads it: NaN counts as no gap.
inline double barGapValue(double gap) { return std::isnan(gap) ? 0.0 : gap; }

}  // namespace ulm
