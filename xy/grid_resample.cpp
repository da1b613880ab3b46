#include "xy/grid_resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ulm {

namespace {

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

bool isMissing(double v) { return v == NoValue || !std::isfinite(v); }

// Value at position p of interval k (q[k] <= p < q[k + 1]) of nodes at the
// ascending positions q. A neighbour at the same position as the interval's
// end, or without a value, counts as no neighbour.
template <typename ValueAt>
double cubicValue(const std::vector<int64_t>& q, size_t k, int64_t p, bool smooth,
                     ValueAt valueAt) {
    const double v0 = valueAt(k), v1 = valueAt(k + 1);
    if (p == q[k]) return v0;  // on a data node: its own value, even beside a hole
    if (isMissing(v0) || isMissing(v1)) return NoValue;
    const double h = double(q[k + 1] - q[k]);
    const double d = v1 - v0;
    if (!smooth) return v0 + d * double(p - q[k]) / h;

    const double t = double(p - q[k]) / h;
    const bool hasPrev = k > 0 && q[k - 1] != q[k] && !isMissing(valueAt(k - 1));
    const bool hasNext = k + 2 < q.size() && q[k + 2] != q[k + 1] && !isMissing(valueAt(k + 2));
    // Slope terms: the parabola through three neighbouring nodes, times h.
    double slopeA = 0, slopeB = 0;
    if (hasPrev) {
        const double hp = double(q[k] - q[k - 1]);
        const double w = h / (std::fabs(hp) + h);
        slopeA = ((v0 - valueAt(k - 1)) * w / hp + (1 - w) * d / h) * h;
    }
    if (hasNext) {
        const double hn = double(q[k + 2] - q[k + 1]);
        const double w = h / (std::fabs(hn) + h);
        slopeB = ((valueAt(k + 2) - v1) * w / hn + (1 - w) * d / h) * h;
    }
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
template <typename ValueAt>
double intervalValue(const std::vector<int64_t>& q, size_t k, int64_t p, bool smooth,
                     ValueAt valueAt) {
    const double v = cubicValue(q, k, p, smooth, valueAt);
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
        auto value = [&](size_t i) { return row[i]; };
        for (size_t i = 0; i + 1 < columns && xs[i] <= s * (n - 1); ++i) {
            const int64_t from = std::max<int64_t>(ceilDiv(xs[i], s), 0);
            const int64_t to = std::min(ceilDiv(xs[i + 1], s), n) - 1;
            for (int64_t c = from; c <= to; ++c) buf[c] = intervalValue(xs, i, s * c, smooth, value);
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
            for (int64_t c = c0; c <= c1; ++c) {
                auto value = [&](size_t kk) { return rowBuffer(kk)[c]; };
                grid[r * n + c] = intervalValue(q, k, s * r, smooth, value);
            }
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
