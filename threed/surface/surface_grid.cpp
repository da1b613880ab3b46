// SurfaceChartImpl: the layout turns the data into a regular grid of scene
// vertices. Axes are scaled to the data, values outside a fixed x or y
// scale dropped and z values outside a fixed z scale clamped; a grid is
// ordered, scattered data or a grid with holes resampled (directly, or
// through a triangulation), and each valid node becomes one vertex.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <numeric>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "core/arrays/array_math.h"
#include "threed/surface/surface_chart_impl.h"
#include "xy/contour/grid_resample.h"
#include "xy/contour/triangulation.h"

namespace {

// Sample counts beyond this cost memory and time without a visible gain,
// and keep the paint order's column and row numbers small.
constexpr int32_t kMaxSamples = 2048;
// Grid positions stay far inside an int, for the triangulation's exact
// arithmetic.
constexpr double kPositionLimit = double(int64_t(1) << 27);

DoubleArray view(const std::vector<double>& v) { return DoubleArray(v.data(), int32_t(v.size())); }

bool hasNoValue(const std::vector<double>& v) { return std::find(v.begin(), v.end(), NoValue) != v.end(); }

// The axis scale widened by 1e-4 of its span at both ends; false when a
// bound is not a number.
bool widenedScale(const Axis* axis, double& lo, double& hi) {
    const double min = axis->getMinValue(), max = axis->getMaxValue();
    if (!std::isfinite(min) || !std::isfinite(max)) return false;
    const double margin = (max - min) * 1e-4;
    lo = std::min(min - margin, max + margin);
    hi = std::max(min - margin, max + margin);
    return true;
}

void dropOutside(std::vector<double>& values, double lo, double hi) {
    for (double& v : values)
        if (v != NoValue && (v < lo || v > hi)) v = NoValue;
}

// Every step goes up (or stays), and no value is missing.
bool isAscending(const std::vector<double>& v) {
    if (hasNoValue(v)) return false;
    return std::is_sorted(v.begin(), v.end());
}

// The indices of the values that are not NoValue, by value ascending.
std::vector<int32_t> ascendingOrder(const std::vector<double>& v) {
    std::vector<int32_t> order;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] != NoValue) order.push_back(int32_t(i));
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return v[a] < v[b]; });
    return order;
}

struct TriangulationDeleter {
    void operator()(ulm::Triangulation* t) const { t->destroy(); }
};

// One axis of the grid: pixel offset and the position units per pixel.
struct GridScale {
    double origin = 0, unitsPerPixel = 1;
    bool valid = false;

    GridScale(const Axis* axis, const std::vector<double>& values, int32_t nodes, int32_t cellSize) {
        const double min = ulm::minValue(view(values)), max = ulm::maxValue(view(values));
        if (!(min <= max) || min == NoValue) return;
        const double p0 = axis->valueToPixel(min), p1 = axis->valueToPixel(max);
        if (!std::isfinite(p0) || !std::isfinite(p1)) return;
        const double span = std::fabs(p1 - p0);
        // A span of (almost) no pixels is one position per pixel: the factor
        // stays finite.
        unitsPerPixel = span < 1e-9 ? 1 : double(cellSize) * (nodes - 1) / span;
        origin = std::min(p0, p1);
        valid = true;
    }

    int32_t position(const Axis* axis, double v) const {
        const double p = std::floor((axis->valueToPixel(v) - origin) * unitsPerPixel + 0.5);
        if (std::isnan(p)) return 0;
        return int32_t(std::clamp(p, -kPositionLimit, kPositionLimit));
    }

    std::vector<double> coordinates(int32_t nodes, int32_t cellSize) const {
        std::vector<double> out(static_cast<size_t>(nodes));
        for (int32_t i = 0; i < nodes; ++i) out[size_t(i)] = double(i) * cellSize / unitsPerPixel + origin;
        return out;
    }
};

// Scattered points onto the grid through a triangulation of them.
void triangulate(const std::vector<int32_t>& ix, const std::vector<int32_t>& iy, const std::vector<double>& z,
                 std::vector<double>& grid, int32_t columns, int32_t cellSize, bool smooth) {
    std::unique_ptr<ulm::Triangulation, TriangulationDeleter> t(
        ulm::Triangulation::create(IntArray(ix.data(), int32_t(ix.size())), IntArray(iy.data(), int32_t(iy.size())),
                                   DoubleArray(z.data(), int32_t(z.size()))));
    if (t) t->run(DoubleArray(grid.data(), int32_t(grid.size())), columns, cellSize, smooth);
}

}  // namespace

void SurfaceChartImpl::layoutContent() {
    vertices.clear();
    try {
        buildSurface();
    } catch (const std::bad_alloc&) {
        // Too large to hold: no surface, the box is still drawn.
        vertices.clear();
        xCoords.clear();
        yCoords.clear();
    }
}

void SurfaceChartImpl::buildSurface() {
    Axis* const xa = xAxis();
    Axis* const ya = yAxis();
    Axis* const za = zAxis();
    xCoords.clear();
    yCoords.clear();

    // Too few data, and the implicit 0, 1, ... x or y values.
    int64_t nx = int64_t(xData.size()), ny = int64_t(yData.size()), nz = int64_t(zData.size());
    if ((nx < 2 && ny < 2) || nz < 3) return;
    if (nx == 0) {
        nx = nz / ny;
        if (nx < 2) return;
        xData.resize(size_t(nx));
        std::iota(xData.begin(), xData.end(), 0.0);
    }
    if (ny == 0) {
        ny = nz / nx;
        if (ny < 2) return;
        yData.resize(size_t(ny));
        std::iota(yData.begin(), yData.end(), 0.0);
    }

    // The x and y ranges to the axes; data a fixed scale excludes drop out.
    double xLo, xHi, yLo, yHi;
    xa->setDataRange(ulm::minValue(view(xData)), ulm::maxValue(view(xData)));
    ya->setDataRange(ulm::minValue(view(yData)), ulm::maxValue(view(yData)));
    if (!widenedScale(xa, xLo, xHi) || !widenedScale(ya, yLo, yHi)) return;
    auto dropIfOutside = [](std::vector<double>& v, double lo, double hi) {
        const double min = ulm::minValue(view(v)), max = ulm::maxValue(view(v));
        if (min < lo || max > hi) dropOutside(v, lo, hi);
    };
    dropIfOutside(xData, xLo, xHi);
    dropIfOutside(yData, yLo, yHi);

    const bool scattered = double(nz) < double(nx) * double(ny);
    bool holes = false;
    if (!scattered) {
        dropOutside(xData, xLo, xHi);
        dropOutside(yData, yLo, yHi);
        normaliseGrid();
        nx = int64_t(xData.size());
        ny = int64_t(yData.size());
        nz = int64_t(zData.size());
        if (nx < 2 || ny < 2 || nz < 3) return;
        holes = hasNoValue(zData);
    }

    int32_t columns, rows;
    if ((xSamples > 1 && ySamples > 1) || scattered || holes) {
        auto samples = [&](int32_t set, int64_t data, int32_t extent) -> int32_t {
            int64_t n = set > 1 ? set : !scattered ? data : std::min(std::max(extent / 8, 2), 100);
            return int32_t(std::min<int64_t>(n, kMaxSamples));
        };
        columns = samples(xSamples, nx, xWidth);
        rows = samples(ySamples, ny, yDepth);
        std::vector<double> grid(size_t(columns) * size_t(rows));
        buildGrid(grid, columns);
        if (xCoords.size() != size_t(columns) || yCoords.size() != size_t(rows)) return;
        zData.swap(grid);
    } else {
        // Gridded data on the grid as they are.
        if (nx > INT32_MAX || ny > INT32_MAX) return;
        columns = int32_t(nx);
        rows = int32_t(ny);
        xCoords.resize(size_t(columns));
        yCoords.resize(size_t(rows));
        for (int32_t i = 0; i < columns; ++i) xCoords[size_t(i)] = xa->valueToPixel(xData[size_t(i)]);
        for (int32_t j = 0; j < rows; ++j) yCoords[size_t(j)] = ya->valueToPixel(yData[size_t(j)]);
    }
    const size_t nodes = size_t(columns) * size_t(rows);

    // The z range to the z and colour axes; a fixed z scale clamps.
    const DoubleArray grid(zData.data(), int32_t(std::min<size_t>(nodes, zData.size())));
    const double zMin = ulm::minValue(grid), zMax = ulm::maxValue(grid);
    za->setDataRange(zMin, zMax);
    xa->updateFromSyncedAxis();
    ya->updateFromSyncedAxis();
    za->updateFromSyncedAxis();
    scaleColorAxis(zMin, zMax);
    double zLo, zHi;
    if (!widenedScale(za, zLo, zHi)) return;
    if (zMin <= zMax && (zMin < zLo || zMax > zHi)) {
        const double lo = std::min(za->getMinValue(), za->getMaxValue());
        const double hi = std::max(za->getMinValue(), za->getMaxValue());
        for (double& z : zData)
            if (z != NoValue) z = std::clamp(z, lo, hi);
    }

    // The depth runs from the front of the box.
    for (double& y : yCoords) y = yDepth - y;
    // Both lists run the same way, so every cell winds the same way.
    if ((xCoords.front() > xCoords.back()) != (yCoords.front() > yCoords.back())) {
        std::reverse(yCoords.begin(), yCoords.end());
        std::reverse(yData.begin(), yData.end());
        for (int32_t j = 0; j < rows / 2; ++j)
            std::swap_ranges(zData.begin() + int64_t(j) * columns, zData.begin() + int64_t(j + 1) * columns,
                             zData.begin() + int64_t(rows - 1 - j) * columns);
    }

    ulm::Scene3D* s = scene();
    if (!s || zData.size() < nodes) return;
    vertices.assign(size_t(columns), std::vector<ulm::Point3D*>(size_t(rows), nullptr));
    for (int32_t j = 0; j < rows; ++j)
        for (int32_t i = 0; i < columns; ++i) {
            const double z = zData[size_t(i) + size_t(j) * size_t(columns)];
            if (z != NoValue) vertices[size_t(i)][size_t(j)] = s->addVertex(xCoords[size_t(i)], za->valueToPixel(z),
                                                                          yCoords[size_t(j)]);
        }
}

void SurfaceChartImpl::normaliseGrid() {
    // Descending data are put in ascending order too.
    if (isAscending(xData) && isAscending(yData)) return;
    if (zData.empty()) return;
    const std::vector<int32_t> ix = ascendingOrder(xData), iy = ascendingOrder(yData);
    if (ix.empty() || iy.empty()) {
        xData.clear();
        yData.clear();
        zData.clear();
        return;
    }
    const size_t oldColumns = xData.size();
    std::vector<double> x(ix.size()), y(iy.size()), z(ix.size() * iy.size());
    for (size_t k = 0; k < ix.size(); ++k) x[k] = xData[size_t(ix[k])];
    for (size_t j = 0; j < iy.size(); ++j) y[j] = yData[size_t(iy[j])];
    for (size_t j = 0; j < iy.size(); ++j)
        for (size_t k = 0; k < ix.size(); ++k) {
            const size_t from = size_t(ix[k]) + size_t(iy[j]) * oldColumns;
            z[k + j * ix.size()] = from < zData.size() ? zData[from] : NoValue;
        }
    xData.swap(x);
    yData.swap(y);
    zData.swap(z);
}

void SurfaceChartImpl::buildGrid(std::vector<double>& grid, int32_t columns, int32_t cellSize) {
    if (xData.empty() || yData.empty() || zData.empty() || grid.empty() || columns < 2) return;
    const int32_t rows = int32_t(grid.size() / size_t(columns));
    if (rows < 2) return;
    const Axis* xa = xAxis();
    const Axis* ya = yAxis();
    const GridScale gx(xa, xData, columns, cellSize), gy(ya, yData, rows, cellSize);
    if (!gx.valid || !gy.valid) return;
    std::fill(grid.begin(), grid.end(), NoValue);

    const size_t nx = xData.size(), ny = yData.size(), nz = zData.size();
    std::vector<int32_t> ix, iy;
    std::vector<double> z;
    if (double(nz) < double(nx) * double(ny)) {
        for (size_t i = 0; i < std::min({nx, ny, nz}); ++i) {
            if (xData[i] == NoValue || yData[i] == NoValue || zData[i] == NoValue) continue;
            ix.push_back(gx.position(xa, xData[i]));
            iy.push_back(gy.position(ya, yData[i]));
            z.push_back(zData[i]);
        }
        triangulate(ix, iy, z, grid, columns, cellSize, smoothInterpolation);
    } else {
        const size_t filled = std::min(nz / nx, ny);
        ix.resize(nx);
        iy.resize(filled);
        for (size_t k = 0; k < nx; ++k) ix[k] = gx.position(xa, xData[k]);
        for (size_t m = 0; m < filled; ++m) iy[m] = gy.position(ya, yData[m]);
        const DoubleArray values(zData.data(), int32_t(nx * filled));
        if (!hasNoValue(zData)) {
            const DoubleArray out(grid.data(), int32_t(grid.size()));
            const IntArray xPos(ix.data(), int32_t(nx)), yPos(iy.data(), int32_t(filled));
            if (smoothInterpolation) ulm::resampleGridSmooth(xPos, yPos, values, out, columns, cellSize);
            else ulm::resampleGridLinear(xPos, yPos, values, out, columns, cellSize);
        } else {
            std::vector<int32_t> px, py;
            for (size_t m = 0; m < filled; ++m)
                for (size_t k = 0; k < nx; ++k) {
                    const double v = zData[k + m * nx];
                    if (v == NoValue) continue;
                    px.push_back(ix[k]);
                    py.push_back(iy[m]);
                    z.push_back(v);
                }
            triangulate(px, py, z, grid, columns, cellSize, smoothInterpolation);
        }
    }
    xCoords = gx.coordinates(columns, cellSize);
    yCoords = gy.coordinates(rows, cellSize);
}
