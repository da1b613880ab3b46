// The points of a 3D scatter group in list and grid form, and the ranges
// they span.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"
#include "threed/scatter/scatter_points.h"

using threed::ScatterPoint;

namespace {

std::vector<double> iota(int n, double first) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(first + i);
    return v;
}

}  // namespace

TEST(ScatterPoints, ListAndGridForms) {
    struct Case {
        const char* name;
        int nx, ny, nz;
        // Expected points as (x, y, z, index); x values start at 100, y at
        // 200, z at 300, so each coordinate shows where it came from.
        std::vector<std::vector<double>> want;
    };
    const Case cases[] = {
        {"equal lengths: list", 5, 5, 5,
         {{100, 200, 300, 0}, {101, 201, 301, 1}, {102, 202, 302, 2}, {103, 203, 303, 3}, {104, 204, 304, 4}}},
        {"3 x 2 with 6 z: grid", 3, 2, 6,
         {{100, 200, 300, 0}, {101, 200, 301, 1}, {102, 200, 302, 2},
          {100, 201, 303, 3}, {101, 201, 304, 4}, {102, 201, 305, 5}}},
        {"3 x 2 with 5 z: list of the shortest", 3, 2, 5, {{100, 200, 300, 0}, {101, 201, 301, 1}}},
        {"grid with z to spare", 2, 1, 3, {{100, 200, 300, 0}, {101, 200, 301, 1}}},
        {"no x: implicit columns", 0, 2, 6,
         {{0, 200, 300, 0}, {1, 200, 301, 1}, {2, 200, 302, 2}, {0, 201, 303, 3}, {1, 201, 304, 4},
          {2, 201, 305, 5}}},
        {"no y: implicit rows", 2, 0, 5, {{100, 0, 300, 0}, {101, 0, 301, 1}, {100, 1, 302, 2}, {101, 1, 303, 3}}},
        {"no x and no y", 0, 0, 4, {}},
        {"no z", 3, 3, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScatterPoint> got = threed::scatterPoints(iota(c.nx, 100), iota(c.ny, 200), iota(c.nz, 300));
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.want[i][0]) << i;
            EXPECT_EQ(got[i].y, c.want[i][1]) << i;
            EXPECT_EQ(got[i].z, c.want[i][2]) << i;
            EXPECT_EQ(got[i].index, int(c.want[i][3])) << i;
        }
    }
}

// A long x and y list whose product overflows 32 bits still picks the list
// form.
TEST(ScatterPoints, ProductOfCountsIsWide) {
    const std::vector<double> x(70000, 1.0), y(70000, 2.0), z(3, 3.0);
    EXPECT_EQ(threed::scatterPoints(x, y, z).size(), 3u);
}

TEST(ScatterPoints, Ranges) {
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
        double xMin, xMax, yMin, yMax, zMin, zMax;
    };
    const Case cases[] = {
        {"values, NoValue skipped", {3, -1, NoValue}, {7, 9, 8}, {NoValue, 5, -5}, -1, 3, 7, 9, -5, 5},
        {"no x: 0 to nz / ny - 1", {}, {1, 2, 3, 4}, iota(12, 0), 0, 2, 1, 4, 0, 11},
        {"no y: fractional end", {5, 6}, {}, iota(5, 0), 5, 6, 0, 1.5, 0, 4},
        {"no x, too few z", {}, {1, 2, 3}, {1, 2}, 1.7e308, -1.7e308, 1, 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        threed::ValueRange x, y, z;
        threed::widenScatterRanges(c.x, c.y, c.z, x, y, z);
        EXPECT_EQ(x.min, c.xMin);
        EXPECT_EQ(x.max, c.xMax);
        EXPECT_EQ(y.min, c.yMin);
        EXPECT_EQ(y.max, c.yMax);
        EXPECT_EQ(z.min, c.zMin);
        EXPECT_EQ(z.max, c.zMax);
    }
}

TEST(ScatterPoints, WidenedRangeHoldsItsEnds) {
    struct Case {
        double v, a, b;
        bool in;
    };
    // The ends moved out by 1e-4 of the span are inside; the next double
    // beyond them is not.
    const double hi = 10 + 10 * 1e-4, lo = 0 - 10 * 1e-4;
    const Case cases[] = {
        {hi, 0, 10, true},          {std::nextafter(hi, 11), 0, 10, false},
        {lo, 0, 10, true},          {std::nextafter(lo, -1), 0, 10, false},
        {hi, 10, 0, true},          {5, 5, 5, true},
        {5.0000001, 5, 5, false},   {1e308, 0, 10, false},
        {-1e308, 0, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(threed::withinWidenedRange(c.v, c.a, c.b), c.in) << c.v << " in " << c.a << ".." << c.b;
}
