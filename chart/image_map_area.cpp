#include "chart/image_map_area.h"

#include <algorithm>

namespace ulm {

namespace {

using Wide = __int128;

bool circleContains(const int32_t* c, int64_t x, int64_t y) {
    Wide dx = x - c[0], dy = y - c[1], r = c[2];
    return r * r >= dx * dx + dy * dy;
}

bool rectangleContains(const int32_t* c, int32_t x, int32_t y) {
    return x >= std::min(c[0], c[2]) && x <= std::max(c[0], c[2]) && y >= std::min(c[1], c[3]) &&
           y <= std::max(c[1], c[3]);
}

// Even-odd over half-open edges (an edge holds its lower y, not its upper);
// the crossing test compares products instead of dividing, so it is exact.
bool polygonContains(const int32_t* c, size_t points, int64_t x, int64_t y) {
    bool inside = false;
    int64_t xp = c[2 * points - 2], yp = c[2 * points - 1];
    for (size_t i = 0; i < points; ++i) {
        int64_t xi = c[2 * i], yi = c[2 * i + 1];
        if ((y >= yi && y < yp) || (y >= yp && y < yi)) {
            // x < xp + (y - yp) * (xi - xp) / (yi - yp), with yi - yp never 0 here.
            Wide lhs = Wide(x - xp) * (yi - yp), rhs = Wide(y - yp) * (xi - xp);
            if (yi > yp ? lhs < rhs : lhs > rhs) inside = !inside;
        }
        xp = xi;
        yp = yi;
    }
    return inside;
}

}  // namespace

bool mapAreaContains(const std::vector<int32_t>& coords, int32_t x, int32_t y) {
    switch (coords.size()) {
    case 0: case 1: case 2: return false;
    case 3: return circleContains(coords.data(), x, y);
    case 4: return rectangleContains(coords.data(), x, y);
    default: return polygonContains(coords.data(), coords.size() / 2, x, y);
    }
}

}  // namespace ulm
