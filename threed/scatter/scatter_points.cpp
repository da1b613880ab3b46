/*
 * Combines three coordinate lists into points and measures the ranges they span. scatterPoints
 * chooses between list and grid form from the counts alone. widenScatterRanges reads the same
 * lists without building points, so a change to the implicit coordinates in one must be matched in
 * the other.
 */
#include "threed/scatter/scatter_points.h"

#include <algorithm>
#include <cmath>

#include "core/arrays/arrays.h"

namespace threed {

std::vector<ScatterPoint> scatterPoints(const std::vector<double>& xs, const std::vector<double>& ys,
                                        const std::vector<double>& zs) {
    int64_t nx = int64_t(xs.size()), ny = int64_t(ys.size());
    const int64_t nz = int64_t(zs.size());
    std::vector<ScatterPoint> points;
    // Counts of 3, 3 and 3 give 9 > 3, the list form; 3, 2 and 6 give 6 > 6, which is false, so a
    // grid.
    if (nx * ny > nz) {
        const int64_t n = std::min({nx, ny, nz});
        points.reserve(size_t(n));
        for (int64_t i = 0; i < n; ++i) points.push_back({xs[size_t(i)], ys[size_t(i)], zs[size_t(i)], int32_t(i)});
        return points;
    }
    // Integer division leaves surplus z values unused: 4 ys and 10 zs give nx = 2, hence 8 points.
    // With x and y both empty there are none.
    if (nx == 0 && ny != 0) nx = nz / ny;
    if (ny == 0 && nx != 0) ny = nz / nx;
    // nx * ny is at most nz here, so every index below fits the z list.
    points.reserve(size_t(nx * ny));
    for (int64_t r = 0; r < ny; ++r) {
        const double y = r < int64_t(ys.size()) ? ys[size_t(r)] : double(r);
        for (int64_t k = 0; k < nx; ++k) {
            const double x = k < int64_t(xs.size()) ? xs[size_t(k)] : double(k);
            const int64_t i = r * nx + k;
            points.push_back({x, y, zs[size_t(i)], int32_t(i)});
        }
    }
    return points;
}

void ValueRange::include(double v) {
    if (v == NoValue || std::isnan(v)) return;
    // The range starts inverted, so the first value has to set both ends.
    min = std::min(min, v);
    max = std::max(max, v);
}

void ValueRange::includeAll(const std::vector<double>& values) {
    for (double v : values) include(v);
}

void widenScatterRanges(const std::vector<double>& xs, const std::vector<double>& ys,
                        const std::vector<double>& zs, ValueRange& x, ValueRange& y, ValueRange& z) {
    const size_t nx = xs.size(), ny = ys.size(), nz = zs.size();
    if (nx > 0) {
        x.includeAll(xs);
    } else if (ny > 0 && nz >= ny) {
        x.include(0);
        // 12 zs over 4 ys give 0 to 2, the coordinates of three columns.
        x.include(double(nz) / double(ny) - 1);
    }
    if (ny > 0) {
        y.includeAll(ys);
    } else if (nx > 0 && nz >= nx) {
        y.include(0);
        y.include(double(nz) / double(nx) - 1);
    }
    z.includeAll(zs);
}

// Ends 10 and 0 give a margin of 0.001. Equal ends give no margin, so only that exact value
// passes; a NaN v fails.
bool withinWidenedRange(double v, double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    const double margin = (hi - lo) * 1e-4;
    return v >= lo - margin && v <= hi + margin;
}

}  // namespace threed
