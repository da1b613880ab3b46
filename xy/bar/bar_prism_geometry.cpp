#include "xy/bar/bar_prism_geometry.h"

#include <algorithm>

namespace ulm {

namespace {

constexpr int64_t kLimit = int64_t(1) << 30;

// Inputs kept within 2^30 make every product below 2^61, so a sum of two
// of them and the rounding term cannot overflow.
int64_t bounded(int64_t v) { return std::clamp(v, -kLimit, kLimit); }

}  // namespace

int prismScreenX(int x0, int w, int dx, int x, int y) {
    const int64_t across = (bounded(x) + 500) * bounded(w) + 500 + bounded(dx) * bounded(y);
    return int(bounded(int64_t(x0) + across / 1000));
}

int prismDepthShift(int dy, int y) { return int(bounded((bounded(dy) * bounded(y) + 500) / 1000)); }

int prismTurnedY(int x1, int w, int dy, int x, int y) {
    const int64_t across = bounded(y) * bounded(w) + bounded(dy) * (bounded(x) + 500) + 500;
    return int(bounded(int64_t(x1) - across / 1000));
}

int prismTurnedShift(int dx, int x) { return int(bounded((bounded(dx) * (bounded(x) + 500) + 500) / 1000)); }

int ellipseHalfVertexCount(int r) {
    if (r >= 44) return std::min(r / 4, 256);
    if (r >= 10) return 10;
    return std::max(r, 4);
}

bool shapeIsClockwise(IntArray shape) {
    const int32_t n = shape.len / 2;
    if (n < 3) return false;
    // Exact: a few billion products of 2^62 fit easily in 128 bits.
    __int128 area = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t p = i == 0 ? n - 1 : i - 1;
        area += __int128(shape[2 * i + 1]) * shape[2 * p] - __int128(shape[2 * i]) * shape[2 * p + 1];
    }
    return area < 0;
}

}  // namespace ulm
