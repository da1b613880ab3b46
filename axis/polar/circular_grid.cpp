/*
 * Draws the rings of a polar grid, as outlines or as filled bands. Three or more angles turn a
 * ring into a closed polygon with its corners at those angles; with fewer, it is a true circle.
 */
#include "axis/circular_grid.h"

#include <cmath>
#include <cstdint>

#include "chart/saturate.h"
#include "graphics/draw_area.h"

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

struct Point {
    double x, y;
};

// Angles start at the top: 0 degrees gives (cx, cy - radius) and 90 degrees gives (cx + radius,
// cy).
Point pointAt(int cx, int cy, double radius, double degrees) {
    const double a = degrees * kRadiansPerDegree;
    return {cx + radius * std::sin(a), cy - radius * std::cos(a)};
}

bool isFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void drawRadialCircle(DrawArea* d, int cx, int cy, int radius, DoubleArray angles, int color, int width) {
    if (d == nullptr || color == kTransparent || width <= 0) return;
    const int n = angles.len;
    if (n >= 3) {
        for (int i = 0; i < n; ++i) {
            // The first corner is paired with the last, which closes the polygon.
            const Point from = pointAt(cx, cy, radius, angles[i == 0 ? n - 1 : i - 1]);
            const Point to = pointAt(cx, cy, radius, angles[i]);
            // An angle that is not finite drops just the two edges that meet at it.
            if (isFinite(from) && isFinite(to)) d->line(from.x, from.y, to.x, to.y, color, width);
        }
        return;
    }
    if (width == 1) {
        d->circle(cx, cy, radius, radius, color, kTransparent);
        return;
    }
    // A line wider than the diameter fills the disc: the inner edge stops at
    // the centre.
    int64_t inner = int64_t(radius) - width / 2;
    if (inner < 0) inner = 0;
    // Radius 50 and width 4 give inner 48 and outer 51, four pixel rows counting both ends. The
    // sum is formed in 64 bits so that large values cannot overflow before saturation.
    const int outer = saturateToInt(int64_t(radius) + width - width / 2 - 1);
    d->ring(cx, cy, outer, outer, int(inner), int(inner), color, color);
}

void fillRadialBand(DrawArea* d, int cx, int cy, int radius1, int radius2, DoubleArray angles, int color) {
    if (d == nullptr || color == kTransparent) return;
    const int n = angles.len;
    if (n < 3) {
        d->ring(cx, cy, radius2, radius2, radius1, radius1, color, color);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const double before = angles[i == 0 ? n - 1 : i - 1], at = angles[i];
        // The corners run out along one spoke and back along the next, so the outline does not
        // cross itself.
        const Point p[4] = {pointAt(cx, cy, radius1, before), pointAt(cx, cy, radius2, before),
                            pointAt(cx, cy, radius2, at), pointAt(cx, cy, radius1, at)};
        if (!isFinite(p[0]) || !isFinite(p[1]) || !isFinite(p[2]) || !isFinite(p[3])) continue;
        const double x[4] = {p[0].x, p[1].x, p[2].x, p[3].x};
        const double y[4] = {p[0].y, p[1].y, p[2].y, p[3].y};
        d->polygon(DoubleArray(x, 4), DoubleArray(y, 4), color, color);
    }
}
