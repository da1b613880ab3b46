#include "xy/contour/grid_resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ulm {

namespace {

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

bool isMissing(double v) { return v == NoValue || !std::isfinite(v); }

// Where an output node lies in interval k (q[k] <= p < q[k + 1]) of nodes at
// the ascending positions q: what does not depend on the values, worked out
// once per output row or column. A neighbour at the same position as the
// interval's end counts as no neighbour.
struct Span {
    int64_t at = 0;  // the output column or row
    size_t k = 0;
    bool onNode = false;
    double offset = 0, h = 0, t = 0;
    bool prevApart = false, nextApart = false;
    double hp = 0, wp = 0, hn = 0, wn = 0;
};

Span spanAt(const std::vector<int64_t>& q, size_t k, int64_t p, int64_t at) {
    Span s;
    s.at = at;
    s.k = k;
    s.onNode = p == q[k];
    s.offset = double(p - q[k]);
    s.h = double(q[k + 1] - q[k]);
    s.t = s.offset / s.h;
    s.prevApart = k > 0 && q[k - 1] != q[k];
    s.nextApart = k + 2 < q.size() && q[k + 2] != q[k + 1];
    if (s.prevApart) {
        s.hp = double(q[k] - q[k - 1]);
        s.wp = s.h / (std::fabs(s.hp) + s.h);
    }
    if (s.nextApart) {
        s.hn = double(q[k + 2] - q[k + 1]);
        s.wn = s.h / (std::fabs(s.hn) + s.h);
    }
    return s;
}

// Value in the span from the interval's nodes v0, v1 and their outer
// neighbours (read only where the span has them); a neighbour without a
// value counts as no neighbour.
double cubicValue(const Span& s, bool smooth, double prev, double v0, double v1, double next) {
    if (s.onNode) return v0;  // on a data node: its own value, even beside a hole
    if (isMissing(v0) || isMissing(v1)) return NoValue;
    const double h = s.h, t = s.t;
    const double d = v1 - v0;
    if (!smooth) return v0 + d * s.offset / h;

    const bool hasPrev = s.prevApart && !isMissing(prev);
    const bool hasNext = s.nextApart && !isMissing(next);
    // Slope terms: the parabola through three neighbouring nodes, times h.
    double slopeA = 0, slopeB = 0;
    if (hasPrev) slopeA = ((v0 - prev) * s.wp / s.hp + (1 - s.wp) * d / h) * h;
    if (hasNext) slopeB = ((next - v1) * s.wn / s.hn + (1 - s.wn) * d / h) * h;
    if (hasPrev && hasNext)
        return v0 + slopeA * t + (3 * d - 2 * slopeA - slopeB) * t * t +
               (slopeA + slopeB - 2 * d) * t * t * t;
    if (hasPrev)  // no curvature at the far end
        return v0 + slopeA * t - 1.5 * (slopeA - d) * t * t + 0.5 * (slopeA - d) * t * t * t;
    if (hasNext)
        return v0 + (slopeB - 1.5 * (slopeB - d)) * t + 0.5 * (slopeB - d) * t * t * t;
    return v0 + d * t;
}

// Values too large to subtract must not reach the grid as NaN.
double spanValue(const Span& s, bool smooth, double prev, double v0, double v1, double next) {
    const double v = cubicValue(s, smooth, prev, v0, v1, next);
    return std::isfinite(v) ? v : NoValue;
}

void resampleGrid(IntArray xPos, IntArray yPos, DoubleArray z, DoubleArray out, int rowLength,
                  int scale, bool smooth) {
    const size_t columns = size_t(xPos.len), rows = size_t(yPos.len);
    if (columns < 1 || rows < 1 || rowLength < 1 || scale < 1 ||
        size_t(z.len) < columns * rows || out.len < rowLength)
        return;
    const int64_t n = rowLength, m = out.len / rowLength, s = scale;

    // Working copies in normal order: columns ascending, rows descending
    // (the first data row lowest on screen). The caller's views stay as
    // they are.
    std::vector<int64_t> xs(xPos.data, xPos.data + columns), ys(yPos.data, yPos.data + rows);
    std::vector<double> zs(z.data, z.data + columns * rows);
    if (xs.back() < xs.front()) {
        std::reverse(xs.begin(), xs.end());
        for (size_t r = 0; r < rows; ++r)
            std::reverse(zs.begin() + long(r * columns), zs.begin() + long((r + 1) * columns));
    }
    if (ys.back() > ys.front()) {
        std::reverse(ys.begin(), ys.end());
        for (size_t r = 0; r < rows / 2; ++r)
            std::swap_ranges(zs.begin() + long(r * columns), zs.begin() + long((r + 1) * columns),
                             zs.begin() + long((rows - 1 - r) * columns));
    }
    if (ys.front() < 0 || ys.back() > s * (m - 1) || xs.front() > s * (n - 1) || xs.back() < 0)
        return;

    int64_t c0, c1;
    if (columns == 1) {
        c0 = c1 = floorDiv(xs[0] + s / 2, s);
        if (c0 < 0 || c0 > n - 1) return;
    } else {
        c0 = std::max<int64_t>(ceilDiv(xs.front(), s), 0);
        c1 = std::min(floorDiv(xs.back(), s), n - 1);
    }
    if (c0 > c1) return;

    // Rows in ascending position: row k of the y pass is data row rows-1-k.
    std::vector<int64_t> q(ys.rbegin(), ys.rend());
    auto dataRow = [&](size_t k) { return zs.data() + (rows - 1 - k) * columns; };

    // The x spans of the output columns, the same for every data row.
    std::vector<Span> xSpans;
    if (columns > 1) {
        for (size_t i = 0; i + 1 < columns && xs[i] <= s * (n - 1); ++i) {
            const int64_t from = std::max<int64_t>(ceilDiv(xs[i], s), 0);
            const int64_t to = std::min(ceilDiv(xs[i + 1], s), n) - 1;
            for (int64_t c = from; c <= to; ++c) xSpans.push_back(spanAt(xs, i, s * c, c));
        }
    }
    // A data row interpolated along x; four live at a time, enough for the
    // neighbours of a smooth interval.
    std::vector<double> buffers(size_t(4 * n));
    size_t held[4] = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
    auto rowBuffer = [&](size_t k) -> const double* {
        double* buf = buffers.data() + (k % 4) * size_t(n);
        if (held[k % 4] == k) return buf;
        held[k % 4] = k;
        const double* row = dataRow(k);
        if (columns == 1) {
            buf[c0] = row[0];
            return buf;
        }
        for (const Span& sp : xSpans) {
            const size_t i = sp.k;
            buf[sp.at] = spanValue(sp, smooth, row[sp.prevApart ? i - 1 : i], row[i], row[i + 1],
                               row[sp.nextApart ? i + 2 : i + 1]);
        }
        if (xs.back() % s == 0 && xs.back() / s <= n - 1) buf[xs.back() / s] = row[columns - 1];
        return buf;
    };

    // The view is the caller's output buffer, handed over to be written.
    double* grid = const_cast<double*>(out.data);
    for (size_t k = 0; k + 1 < rows && q[k] <= s * (m - 1); ++k) {
        const int64_t from = std::max<int64_t>(ceilDiv(q[k], s), 0);
        const int64_t to = std::min(ceilDiv(q[k + 1], s), m) - 1;
        for (int64_t r = from; r <= to; ++r) {
            const Span sp = spanAt(q, k, s * r, r);
            // Rows k-1 to k+2 sit in different buffers.
            const double* b0 = rowBuffer(k);
            const double* b1 = rowBuffer(k + 1);
            const double* bp = sp.prevApart ? rowBuffer(k - 1) : b0;
            const double* bn = sp.nextApart ? rowBuffer(k + 2) : b1;
            double* outRow = grid + r * n;
            for (int64_t c = c0; c <= c1; ++c) outRow[c] = spanValue(sp, smooth, bp[c], b0[c], b1[c], bn[c]);
        }
    }
    if (q.back() % s == 0 && q.back() / s <= m - 1) {
        const double* buf = rowBuffer(rows - 1);
        std::copy(buf + c0, buf + c1 + 1, grid + q.back() / s * n + c0);
    }
}

}  // namespace

void resampleGridLinear(IntArray xPos, IntArray yPos, DoubleArray z, DoubleArray out,
                        int rowLength, int scale) {
    resampleGrid(xPos, yPos, z, out, rowLength, scale, false);
}

void resampleGridSmooth(IntArray xPos, IntArray yPos, DoubleArray z, DoubleArray out,
                        int rowLength, int scale) {
    resampleGrid(xPos, yPos, z, out, rowLength, scale, true);
}

}  // namespace ulm
