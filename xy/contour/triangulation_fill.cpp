// Gradient estimate and grid filling of TriangulationImpl.
#include "xy/contour/triangulation_impl.h"

#include <algorithm>
#include <cmath>

namespace ulm {

namespace {

// Weights are snapped to 2^-50 so that a node on an edge shared by two
// triangles gets the same weights from both.
double snap(double v) {
    constexpr double kScale = 1125899906842624.0;  // 2^50
    return std::floor(v * kScale + 0.5) / kScale;
}

// Division rounds towards zero, so a negative inexact quotient is lowered by one: -5 / 16 gives -1
// here and 0 from ceilDiv.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

}  // namespace

// Starts from zero slopes and corrects them point by point, solving a 2 × 2 least-squares system
// over the edges that meet at the point, with short edges weighing more. Corrections are applied
// in place, so later points of the same sweep already use them.
void TriangulationImpl::estimateGradients() {
    for (TriPoint& p : points_) p.gradX = p.gradY = 0;
    constexpr int kSweeps = 4;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        double largest = 0;
        for (size_t i = 0; i < points_.size(); ++i) {
            TriPoint& pi = points_[i];
            if (!pi.edge) continue;
            double sxx = 0, syy = 0, sxy = 0, rx = 0, ry = 0;
            const TriEdge* e = pi.edge;
            do {
                const TriPoint& pj = points_[size_t(e->other(int32_t(i)))];
                const double dx = double(int64_t(pj.x) - pi.x), dy = double(int64_t(pj.y) - pi.y);
                const double l2 = dx * dx + dy * dy;
                const double l3 = l2 * std::sqrt(l2);
                sxx += dx * dx / l3;
                syy += dy * dy / l3;
                sxy += dx * dy / l3;
                // What the current slopes leave unexplained along this edge. It vanishes on a
                // plane: with z = 2x, both gradX at 2 and dx = 3, it is 1.5 · 6 - (1 + 2) · 3 = 0.
                const double r = (1.5 * (pj.z - pi.z) -
                                  ((pj.gradY / 2 + pi.gradY) * dy + (pj.gradX / 2 + pi.gradX) * dx)) /
                                 l3;
                rx += r * dx;
                ry += r * dy;
                e = e->next(int32_t(i));
            } while (e != pi.edge);
            // Neighbours on one line leave the system singular: no estimate.
            const double det = syy * sxx - sxy * sxy;
            if (det == 0 || sxx == 0) continue;
            const double dgy = (ry * sxx - rx * sxy) / det;
            const double dgx = (rx - dgy * sxy) / sxx;
            // Neighbours read this gradient as pj, so a correction that overflowed is dropped
            // before it can spread.
            if (!std::isfinite(dgx) || !std::isfinite(dgy)) continue;
            pi.gradX += dgx;
            pi.gradY += dgy;
            largest = std::max({largest, std::fabs(dgx), std::fabs(dgy)});
        }
        // A sweep without any correction, as on level data, would only repeat itself.
        if (largest <= 0) break;
    }
}

void TriangulationImpl::fillGrid(DoubleArray grid, int columns, int spacing, bool smooth) {
    if (points_.empty() || columns < 1 || spacing < 1 || grid.len < columns) return;
    if (smooth) estimateGradients();
    // The view is the caller's own buffer, handed over to be written.
    double* out = const_cast<double*>(grid.data);
    // A last partial row is not written: 23 values in 5 columns make 4 rows.
    const int64_t rows = grid.len / columns;
    for (const auto& t : triangles())
        fillTriangle(points_[size_t(t[0])], points_[size_t(t[1])], points_[size_t(t[2])], out,
                     columns, rows, spacing, smooth);
}

void TriangulationImpl::fillTriangle(const TriPoint& p0, const TriPoint& p1, const TriPoint& p2,
                                     double* grid, int64_t columns, int64_t rows, int64_t spacing,
                                     bool smooth) const {
    const double x0 = p0.x, y0 = p0.y;
    const double x12 = double(int64_t(p2.x) - p1.x), x20 = double(int64_t(p0.x) - p2.x),
                 x01 = double(int64_t(p1.x) - p0.x);
    const double y12 = double(int64_t(p2.y) - p1.y), y20 = double(int64_t(p0.y) - p2.y),
                 y01 = double(int64_t(p1.y) - p0.y);
    // Twice the signed area. The edge vectors are divided by it below, so its sign cancels and the
    // corners may come in either turning direction; corners on one line give 0 and no weights.
    const double d = x12 * y20 - x20 * y12;
    if (d == 0) return;
    const double x20d = x20 / d, x01d = x01 / d, y20d = y20 / d, y01d = y01 / d;
    const double l02 = x20 * x20 + y20 * y20, l01 = x01 * x01 + y01 * y01,
                 l12 = x12 * x12 + y12 * y12;
    const double k0 = 3 * (l02 - l01) / l12, k1 = 3 * (l01 - l12) / l02, k2 = 3 * (l12 - l02) / l01;
    const bool flat = p0.z == p1.z && p1.z == p2.z;

    auto value = [&](double w0, double w1, double w2) {
        // Equal corners return their value itself, because a weighted sum could round it slightly
        // off a contour level.
        if (!smooth) return flat ? p0.z : p0.z * w0 + p1.z * w1 + p2.z * w2;
        // The smallest weight tells which of the three parts around the centroid holds the node,
        // and each part has its own cubic. On an edge h is 0, so a, v and w vanish and only the
        // values and gradients of that edge's two ends remain; triangles sharing the edge
        // therefore agree there.
        const double h = std::min({w0, w1, w2});
        const double t = h * h / 2, u = 5 * t / 3;
        const double a21 = w2 * w1, a02 = w0 * w2, a01 = w0 * w1;
        double a, v, w;
        if (h == w0) {
            a = (u + a21) * w0 - t, v = (w1 - h / 3) * t, w = (w2 - h / 3) * t;
        } else if (h == w1) {
            a = (w2 - h / 3) * t, v = (w0 - h / 3) * t, w = (u + a02) * w1 - t;
        } else {
            a = (w1 - h / 3) * t, v = (u + a01) * w2 - t, w = (w0 - h / 3) * t;
        }
        const double c = snap((w1 - w2) * a21 + a * k0 - w + v);
        const double e = snap((w2 - w0) * a02 + w * k1 - v + a);
        const double f = snap((w0 - w1) * a01 + v * k2 - a + w);
        const double g =
            0.5 * ((x12 * (c + a21) + x01 * (f - a01)) * p1.gradX +
                   (x20 * (e - a02) + x01 * (f + a01)) * p0.gradX +
                   (x12 * (c - a21) + x20 * (e + a02)) * p2.gradX +
                   (y20 * (e - a02) + y01 * (f + a01)) * p0.gradY +
                   (y12 * (c + a21) + y01 * (f - a01)) * p1.gradY +
                   (y12 * (c - a21) + y20 * (e + a02)) * p2.gradY);
        // Without any slope contribution a level triangle stays exactly level; gradients caused by
        // neighbouring points may still curve it.
        if (g == 0 && flat) return p0.z;
        return (c + w1 - f) * p1.z + (f + w0 - e) * p0.z + (e + w2 - c) * p2.z + g;
    };

    const int64_t minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    const int64_t minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    // Only nodes within the bounding box and the grid are tried: x from 10 to 50 at spacing 16
    // gives columns 1 to 3, at 16, 32 and 48.
    const int64_t c0 = std::max<int64_t>(0, ceilDiv(minX, spacing));
    const int64_t c1 = std::min(floorDiv(maxX, spacing), columns - 1);
    const int64_t r0 = std::max<int64_t>(0, ceilDiv(minY, spacing));
    const int64_t r1 = std::min(floorDiv(maxY, spacing), rows - 1);
    // Slightly negative weights still count as inside, so rounding leaves no unfilled nodes along
    // shared edges.
    constexpr double kInside = -1e-6;
    for (int64_t r = r0; r <= r1; ++r) {
        const double dy = double(r * spacing) - y0;
        bool entered = false;
        for (int64_t c = c0; c <= c1; ++c) {
            const double dx = double(c * spacing) - x0;
            // With corners (0,0), (4,0), (0,4), d is 16 and the node at (1,1) gets w1 = w2 = 0.25,
            // leaving w0 = 0.5.
            const double w1 = snap(dy * x20d - dx * y20d);
            const double w2 = snap(dy * x01d - dx * y01d);
            const double w0 = 1 - w1 - w2;
            if (w0 < kInside || w1 < kInside || w2 < kInside) {
                if (entered) break;  // a triangle's row is one run
                continue;
            }
            entered = true;
            const double z = value(w0, w1, w2);
            // Very large z values can overflow in the interpolation; such a node keeps what the
            // grid already held.
            if (std::isfinite(z)) grid[r * columns + c] = z;
        }
    }
}

}  // namespace ulm
