#include "graphics/raster/ellipse_quadrant.h"

#include <cmath>

namespace ulm {

bool EllipseQuadrant::prepare(int rx, int ry) {
    if (rx < 0 || ry < 0 || rx > kMaxRadius || ry > kMaxRadius) return false;
    if (rx == rx_ && ry == ry_) return true;
    runs_.assign(static_cast<size_t>(ry) + 1, Run{0, 0});
    // Products reach a·b² ~ 2^60 at the largest radii: keep them wide.
    using Wide = __int128;
    const Wide a = rx, b = ry, A = a * a, B = b * b;

    // Region 1: the flat part near the top, one row per step in y.
    runs_[ry].lo = 0;
    Wide x = 0, y = b;
    Wide p = A / 4 + B - b * A, dA = 2 - 2 * b;
    double xlimit = std::sqrt(double(A) * double(A) / (double(A) + double(B)));
    while (y > 0) {
        runs_[static_cast<size_t>(y)].hi = static_cast<int32_t>(x);
        Wide next = p + B * (2 * x + 3);
        x += 1;
        if (p >= 0) {
            runs_[static_cast<size_t>(y - 1)].lo = static_cast<int32_t>(x);
            next += A * dA;
            y -= 1;
            dA += 2;
        }
        if (double(x) > xlimit) break;
        p = next;
    }

    // Region 2: the steep part down to the centre row, one pixel per row; it
    // overwrites the row where region 1 stopped.
    Wide x2 = a;
    Wide p2 = A + B / 4 - a * B, dB = 2 - 2 * a;
    for (Wide j = 0; j <= y; ++j) {
        runs_[static_cast<size_t>(j)] = Run{static_cast<int32_t>(x2), static_cast<int32_t>(x2)};
        if (p2 < 0) {
            p2 += A * (2 * j + 3);
        } else {
            p2 += A * (2 * j + 3) + B * dB;
            if (x2 > 0) x2 -= 1;  // a zero-width ellipse stays on its axis
            dB += 2;
        }
    }
    rx_ = rx;
    ry_ = ry;
    return true;
}

}  // namespace ulm
