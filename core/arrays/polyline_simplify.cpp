#include "core/arrays/polyline_simplify.h"

#include <cmath>
#include <vector>

#include "core/arrays/arrays.h"

namespace ulm {

namespace {

// The interior point where xs/ys[first .. last] must be split, or -1 when
// every interior point is within tolerance of the chord. Distances stay
// squared and the perpendicular one is left multiplied by the chord length,
// so the loop has no square root or division.
int32_t splitIndex(const double* xs, const double* ys, int32_t first, int32_t last, double tolerance) {
    const double ax = xs[first], ay = ys[first];
    const double dx = xs[last] - ax, dy = ys[last] - ay;
    const double chord = dx * dx + dy * dy;
    double endMax = 0, perpMax = 0;
    int32_t endIndex = -1, perpIndex = -1;
    for (int32_t i = first + 1; i < last; ++i) {
        if (ys[i] == NoValue) continue;
        const double vx = xs[i] - ax, vy = ys[i] - ay;
        const double t = vx * dx + vy * dy;
        if (t <= 0 || t > chord) {
            // Beyond an end of the chord: the distance to that end counts.
            const double ex = t <= 0 ? vx : vx - dx, ey = t <= 0 ? vy : vy - dy;
            const double e = ex * ex + ey * ey;
            if (e > endMax) endMax = e, endIndex = i;
        } else {
            const double c = std::fabs(vy * dx - vx * dy);
            if (c > perpMax) perpMax = c, perpIndex = i;
        }
    }
    const double tolerance2 = tolerance * tolerance;
    if (endMax * chord >= perpMax * perpMax) return endMax > tolerance2 ? endIndex : -1;
    return perpMax * perpMax > tolerance2 * chord ? perpIndex : -1;
}

}  // namespace

void markDroppedPoints(double* xs, double* ys, int32_t first, int32_t last, double tolerance) {
    if (!(tolerance > 0) || first < 0 || last < first + 2) return;
    // The pending right-hand parts, as their last indexes: a stack of our
    // own in place of nesting once per split, which long winding lines
    // would take as deep as the point count. The left part is always
    // finished first, as nested subdivision would.
    std::vector<int32_t> pendingLasts;
    for (;;) {
        int32_t k = last >= first + 2 ? splitIndex(xs, ys, first, last, tolerance) : -1;
        if (k >= 0) {
            pendingLasts.push_back(last);
            last = k;
            continue;
        }
        for (int32_t i = first + 1; i < last; ++i) ys[i] = NoValue;
        if (pendingLasts.empty()) return;
        first = last;
        last = pendingLasts.back();
        pendingLasts.pop_back();
    }
}

int32_t compactPoints(double* xs, double* ys, int32_t first, int32_t last) {
    int32_t kept = first;
    for (int32_t j = first; j <= last; ++j) {
        if (ys[j] == NoValue) continue;
        xs[kept] = xs[j];
        ys[kept] = ys[j];
        ++kept;
    }
    return kept;
}

int32_t simplifyPolyline(double* xs, double* ys, int32_t first, int32_t last, double tolerance) {
    markDroppedPoints(xs, ys, first, last, tolerance);
    return compactPoints(xs, ys, first, last);
}

}  // namespace ulm
