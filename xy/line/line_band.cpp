/*
 * Computes the outlines of clickable areas along a line. Flat lines get a band of a given
 * half-width, built from offsets along the normals; 3D lines get the region swept by a depth step,
 * where a path that folds back over itself needs the union of two parallelograms. The functions
 * keep no state, and the special cases of the point versions fall back on the simpler segment
 * shapes.
 */
#include "xy/line/line_band.h"

#include <algorithm>
#include <cmath>

namespace {

double length(double x, double y) { return std::hypot(x, y); }

void push(BandShape& s, double x, double y) {
    s.xy.push_back(x);
    s.xy.push_back(y);
}

// |dx| + |dy|, the span measure of collinear 3D areas.
double manhattan(BandPoint a, BandPoint b) { return std::fabs(b.x - a.x) + std::fabs(b.y - a.y); }

bool same(BandPoint a, BandPoint b) { return a.x == b.x && a.y == b.y; }

}  // namespace

BandShape segmentBand(BandPoint s, BandPoint t, double h) {
    BandShape out;
    const double len = length(t.x - s.x, t.y - s.y);
    // Written as a negation so that a NaN length also ends here, before the division by len.
    if (!(len > h)) {
        out.rect = true;
        out.xy = {s.x - h, s.y - h, s.x + h, s.y + h};
        return out;
    }
    // The half-width vector along the segment; turned by a right angle it gives the sides. From
    // (0, 0) to (10, 0) with h = 2 the corners are (-2, -2), (-2, 2), (10, 2) and (10, -2).
    const double fx = h * (t.x - s.x) / len, fy = h * (t.y - s.y) / len;
    push(out, s.x - fx + fy, s.y - fy - fx);
    push(out, s.x - fx - fy, s.y - fy + fx);
    push(out, t.x - fy, t.y + fx);
    push(out, t.x + fy, t.y - fx);
    return out;
}

BandShape pointBand(BandPoint a, BandPoint p, BandPoint b, double h) {
    const double ap = length(p.x - a.x, p.y - a.y), pb = length(b.x - p.x, b.y - p.y);
    // A side no longer than h is covered by the other side's band, which reaches back h behind P.
    if (!(ap > h)) return segmentBand(p, b, h);
    if (!(pb > h)) return segmentBand(p, a, h);
    double d1x = (p.x - a.x) / ap, d1y = (p.y - a.y) / ap;
    double d2x = (b.x - p.x) / pb, d2y = (b.y - p.y) / pb;
    double mx = d1x + d2x, my = d1y + d2y;
    const double ml = length(mx, my);
    // On a U-turn the directions cancel and there is no bisector; the longer side's band stands
    // for both.
    if (ml <= 1e-10) return ap >= pb ? segmentBand(p, a, h) : segmentBand(p, b, h);
    mx /= ml;
    my /= ml;
    // The turn's side: positive when d1 turns towards m on the screen.
    double c = d1x * my - d1y * mx;
    if (c < 0) {
        // Negating all the directions puts q and both normals on the outer side of the turn, and
        // leaves e as it is.
        mx = -mx, my = -my, d1x = -d1x, d1y = -d1y, d2x = -d2x, d2y = -d2y;
        c = -c;
    }
    const double nax = d1y, nay = -d1x, nbx = d2y, nby = -d2x;
    const double qx = my, qy = -mx;
    // e is the cosine of half the turn and c its sine, so r is the distance from P to the mitre
    // corner.
    const double e = mx * d1x + my * d1y;
    const double r = e == 0 ? 1e10 : h / e;
    BandShape out;
    push(out, a.x + h * nax, a.y + h * nay);
    // A right angle, with e about 0.707, still gets the mitre. For A (0, 0), P (10, 0), B (10, 10)
    // and h = 2 the outer corner is (12, -2) and the inner one (8, 2).
    if (std::fabs(e) >= 0.7) {
        push(out, p.x + r * qx, p.y + r * qy);
    } else {
        const double ux = d1x - mx, uy = my - d1y;
        const double t = length(ux, uy);
        const double divisor = ux * my + uy * mx;
        if (t == 0 || divisor == 0) return {};
        const double k = h * t / divisor;
        // Both bevel points lie on the outer edges, where a cut across the bisector at distance h
        // from P meets them.
        push(out, p.x + k * ux / t, p.y - k * uy / t);
        push(out, p.x + k * (mx - d2x) / t, p.y - k * (d2y - my) / t);
    }
    push(out, b.x + h * nbx, b.y + h * nby);
    bool innerAdded = false;
    // The inner corner takes c * r off each side. A side shorter than that ends on the bisector
    // instead, at pb / c from P. On a straight run c is 0, but then the test holds and nothing is
    // divided by it.
    if (pb >= c * r) {
        push(out, b.x - h * nbx, b.y - h * nby);
        push(out, p.x - r * qx, p.y - r * qy);
        innerAdded = true;
    } else {
        push(out, p.x - (pb / c) * qx, p.y - (pb / c) * qy);
    }
    if (ap >= c * r) {
        if (!innerAdded) push(out, p.x - r * qx, p.y - r * qy);
        push(out, a.x - h * nax, a.y - h * nay);
    } else if (ap != pb) {
        push(out, p.x - (ap / c) * qx, p.y - (ap / c) * qy);
    }
    return out;
}

BandShape depthParallelogram(BandPoint s, BandPoint t, BandPoint d) {
    if (same(s, t)) {
        // A path of no length still gets an area two pixels wide.
        s.x -= 1;
        t.x += 1;
    }
    BandShape out;
    push(out, s.x, s.y);
    push(out, t.x, t.y);
    push(out, t.x + d.x, t.y + d.y);
    push(out, s.x + d.x, s.y + d.y);
    return out;
}

namespace {

// Two parallelograms P..A and P..B that share the edge P, P + d and lie on
// one side of it. In a frame with t along d and s across it (both branches
// at s > 0), each branch is the strip t in [m s, m s + L] for s up to its
// end; the outline follows the lower strip's bottom, the upper strip's top
// and, between the ends, whichever edge bounds the union.
BandShape foldedUnion(BandPoint a, BandPoint p, BandPoint b, BandPoint d) {
    const double len = length(d.x, d.y);
    const double ux = d.x / len, uy = d.y / len;
    double nx = -uy, ny = ux;
    auto sOf = [&](BandPoint q) { return (q.x - p.x) * nx + (q.y - p.y) * ny; };
    auto tOf = [&](BandPoint q) { return (q.x - p.x) * ux + (q.y - p.y) * uy; };
    // Both branches lie on the same side, so turning the normal for A makes s positive for B as
    // well; depthBand() calls this only when neither is 0.
    if (sOf(a) < 0) nx = -nx, ny = -ny;
    struct Branch {
        double s, m;
    };
    Branch ba{sOf(a), tOf(a) / sOf(a)}, bb{sOf(b), tOf(b) / sOf(b)};
    const Branch lo = ba.m <= bb.m ? ba : bb, hi = ba.m <= bb.m ? bb : ba;
    BandShape out;
    auto at = [&](double s, double t) { push(out, p.x + s * nx + t * ux, p.y + s * ny + t * uy); };
    // Where the upper strip's bottom meets the lower strip's top. With len 10 and slopes 0 and 2
    // that is s = 5, and beyond it the strips part, leaving a notch in the outline.
    const double crossing = hi.m > lo.m ? len / (hi.m - lo.m) : 1e300;
    at(0, 0);
    at(lo.s, lo.m * lo.s);
    if (crossing < std::min(lo.s, hi.s)) {
        at(lo.s, lo.m * lo.s + len);
        at(crossing, hi.m * crossing);
        at(hi.s, hi.m * hi.s);
    } else if (lo.s <= hi.s) {
        // The lower strip ends first, so the outline steps up to the upper strip's bottom edge.
        at(lo.s, hi.m * lo.s);
        at(hi.s, hi.m * hi.s);
    } else {
        // The upper strip ends first, so the outline follows the lower strip's top back to that
        // end.
        at(lo.s, lo.m * lo.s + len);
        at(hi.s, lo.m * hi.s + len);
    }
    at(hi.s, hi.m * hi.s + len);
    at(0, len);
    return out;
}

}  // namespace

BandShape depthBand(BandPoint a, BandPoint p, BandPoint b, BandPoint d) {
    if (same(a, p) || same(b, p)) return depthParallelogram(a, b, d);
    if (same(a, b)) return depthParallelogram(a, p, d);
    const double turn = (p.x - a.x) * (b.y - p.y) - (p.y - a.y) * (b.x - p.x);
    if (turn == 0) {
        // On one straight line the longest of the three spans covers the others: at 0, 10 and 4
        // the spans are 4, 10 and 6, so A to P is taken.
        const double ab = manhattan(a, b), ap = manhattan(a, p), pb = manhattan(p, b);
        if (ab >= ap && ab >= pb) return depthParallelogram(a, b, d);
        return ap >= pb ? depthParallelogram(a, p, d) : depthParallelogram(p, b, d);
    }
    const double hA = d.x * (a.y - p.y) - d.y * (a.x - p.x);
    const double hB = d.x * (p.y - b.y) - d.y * (p.x - b.x);
    // Opposite signs mean A and B lie on the same side of the depth edge through P, so the two
    // swept faces overlap.
    if ((hA < 0 && hB > 0) || (hA > 0 && hB < 0)) return foldedUnion(a, p, b, d);
    BandShape out;
    push(out, a.x, a.y);
    push(out, p.x, p.y);
    push(out, b.x, b.y);
    push(out, b.x + d.x, b.y + d.y);
    push(out, p.x + d.x, p.y + d.y);
    push(out, a.x + d.x, a.y + d.y);
    return out;
}

BandShape polylineBand(const std::vector<BandPoint>& pts, double h) {
    BandShape out;
    const size_t n = pts.size();
    if (n == 0) return out;
    std::vector<double> ox(n), oy(n);
    auto unit = [&](size_t from, double& x, double& y) {
        x = pts[from + 1].x - pts[from].x;
        y = pts[from + 1].y - pts[from].y;
        const double l = length(x, y);
        if (l > 0) x /= l, y /= l;
        else x = y = 0;
    };
    double lastX = 0, lastY = 0;
    for (size_t k = 0; k < n; ++k) {
        double ux = 0, uy = 0, vx = 0, vy = 0;
        if (k > 0) unit(k - 1, ux, uy);
        if (k + 1 < n) unit(k, vx, vy);
        double nx = -(uy + vy), ny = ux + vx;
        const double l = length(nx, ny);
        // At a U-turn the two directions cancel: keep the normal of the
        // segment before.
        if (l > 1e-12) {
            nx /= l, ny /= l;
        } else if (ux != 0 || uy != 0) {
            nx = -uy, ny = ux;
        } else {
            // Reached only when both directions are zero, as among repeated points.
            nx = lastX, ny = lastY;
        }
        ox[k] = nx, oy[k] = ny;
        lastX = nx, lastY = ny;
    }
    // Offsets have length h and are not mitred, so the band narrows at corners: with h = 10 a
    // right-angle turn leaves about 7 pixels to each edge.
    for (size_t k = 0; k < n; ++k) push(out, pts[k].x + h * ox[k], pts[k].y + h * oy[k]);
    for (size_t k = n; k-- > 0;) push(out, pts[k].x - h * ox[k], pts[k].y - h * oy[k]);
    return out;
}

BandShape sweptPolyline(const std::vector<BandPoint>& pts, BandPoint d) {
    BandShape out;
    // A single point would sweep only a line, so it takes the widened shape.
    if (pts.size() == 1) return depthParallelogram(pts[0], pts[0], d);
    for (const BandPoint& q : pts) push(out, q.x, q.y);
    for (size_t k = pts.size(); k-- > 0;) push(out, pts[k].x + d.x, pts[k].y + d.y);
    return out;
}
