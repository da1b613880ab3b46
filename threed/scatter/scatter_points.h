// The points of a 3D scatter group and the data ranges they span, apart
// from any drawing. Three lists x, y, z give points in one of two forms:
//   list form  (nx * ny > nz): point i is (x[i], y[i], z[i]) for i below
//              the shortest count;
//   grid form  (otherwise):    z holds rows of nx values, one row per y,
//              point (r, k) = (x[k], y[r], z[r * nx + k]) with index
//              r * nx + k; an empty x or y list stands for 0, 1, 2 ... and
//              takes its count from nz.
#pragma once

#include <cstdint>
#include <vector>

namespace threed {

struct ScatterPoint {
    double x, y, z;
    int32_t index;
};

// Every point of the three lists in order, NoValue coordinates included.
std::vector<ScatterPoint> scatterPoints(const std::vector<double>& xs, const std::vector<double>& ys,
                                        const std::vector<double>& zs);

// A data range, empty until a value widens it.
struct ValueRange {
    double min = 1.7e308, max = -1.7e308;
    void include(double v);
    // Every value of the list but NoValue.
    void includeAll(const std::vector<double>& values);
};

// Widens the three ranges by one group's lists; an empty x (or y) list
// spans the implicit coordinates 0 ... nz / ny - 1 (or nz / nx - 1).
void widenScatterRanges(const std::vector<double>& xs, const std::vector<double>& ys,
                        const std::vector<double>& zs, ValueRange& x, ValueRange& y, ValueRange& z);

// True when v lies between the ends a and b (either order), each moved out
// by 1e-4 of the span.
bool withinWidenedRange(double v, double a, double b);

}  // namespace threed
