/*
 * Checks the detection of a full grid among scattered x, y, z points. When the points fill a grid,
 * x and y shrink to its sorted axes and z to its cells, with x running fastest; otherwise points
 * with a missing part are removed and the freed tail is filled with NoValue. The results are
 * compared with fixed cases, with a slow step-by-step reference over shuffled and spoilt grids,
 * and with a formula for a large grid.
 */
#include "core/arrays/scattered_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// One entry per point in each array while scattered. For a grid, x and y hold the axes and z holds
// one value for each pair of them.
struct Data {
    std::vector<double> x, y, z;
};

// Runs the detector over copies and returns the arrays cut to their new counts.
Data clean(Data d) {
    // The views point into the storage of the local copy d, and the call reports its result
    // through their lengths.
    DoubleArray x(d.x.data(), static_cast<int32_t>(d.x.size()));
    DoubleArray y(d.y.data(), static_cast<int32_t>(d.y.size()));
    DoubleArray z(d.z.data(), static_cast<int32_t>(d.z.size()));
    ulm::cleanScatteredData(x, y, z);
    // The work must happen in place: the resizing below reads the result from d's own vectors.
    EXPECT_TRUE(x.data == d.x.data() && y.data == d.y.data() && z.data == d.z.data());
    d.x.resize(x.len);
    d.y.resize(y.len);
    d.z.resize(z.len);
    return d;
}

// NaN is unequal to everything, itself included, so it needs a test of its own.
bool missing(double v) { return v == NoValue || std::isnan(v); }

// The steps done the slow way: distinct values in order of appearance by
// linear search, the grid by searching the sorted lists.
Data reference(Data d) {
    size_t count = d.x.size();
    // Such input comes back as it is, missing values included.
    if (d.y.size() != count || d.z.size() != count || count < 4) return d;
    Data clean;
    for (size_t i = 0; i < count; ++i)
        if (!missing(d.x[i]) && !missing(d.y[i]) && !missing(d.z[i]))
            clean.x.push_back(d.x[i]), clean.y.push_back(d.y[i]), clean.z.push_back(d.z[i]);
    int n = static_cast<int>(clean.x.size());
    Data scattered = clean;
    // Removing points does not change the lengths: six points with one missing give five followed
    // by one NoValue.
    scattered.x.resize(count, NoValue);
    scattered.y.resize(count, NoValue);
    scattered.z.resize(count, NoValue);
    if (n < 4) return scattered;
    // Lists the different values and how often each occurs, and gives up once there would be more
    // than limit. As the search uses ==, -0.0 and 0 count as one value, stored as first seen.
    auto distinct = [n](const std::vector<double>& v, int limit, std::vector<double>& values, std::vector<int>& counts) {
        for (int i = 0; i < n; ++i) {
            auto at = std::find(values.begin(), values.end(), v[i]);
            if (at != values.end()) { ++counts[at - values.begin()]; continue; }
            if (static_cast<int>(values.size()) == limit) return false;
            values.push_back(v[i]);
            counts.push_back(1);
        }
        return true;
    };
    std::vector<double> xv, yv;
    std::vector<int> xc, yc;
    // A grid with at least two rows has at most n / 2 columns, so more distinct x values rule it
    // out early.
    if (!distinct(clean.x, n / 2, xv, xc)) return scattered;
    int kx = static_cast<int>(xv.size());
    if (kx < 2 || n % kx) return scattered;
    int ky = n / kx;
    // In a full grid each x occurs once per row. With 6 points and 3 distinct x values, each must
    // occur twice.
    for (int c : xc) if (c != ky) return scattered;
    if (!distinct(clean.y, ky, yv, yc) || static_cast<int>(yv.size()) != ky) return scattered;
    for (int c : yc) if (c != kx) return scattered;
    std::sort(xv.begin(), xv.end());
    std::sort(yv.begin(), yv.end());
    std::vector<double> grid(n, NoValue);
    for (int i = 0; i < n; ++i) {
        int xi = static_cast<int>(std::find(xv.begin(), xv.end(), clean.x[i]) - xv.begin());
        int yi = static_cast<int>(std::find(yv.begin(), yv.end(), clean.y[i]) - yv.begin());
        // For the point (3, 20) in the 3 x 2 grid, xi is 2 and yi is 1, so its z goes to cell 2 +
        // 3 * 1 = 5.
        grid[xi + kx * yi] = clean.z[i];
    }
    // Right counts alone do not prove a grid: (1, 1) twice and (2, 2) twice pass them, yet leave
    // two cells empty. A repeated pair always leaves a gap, and no z is NoValue after the
    // cleaning.
    if (std::find(grid.begin(), grid.end(), NoValue) != grid.end()) return scattered;
    return {xv, yv, grid};
}

// The 3 x 2 grid x in {1, 2, 3}, y in {10, 20}, z = x + y, in a scrambled order.
Data grid3x2() {
    return {{3, 1, 2, 2, 1, 3}, {20, 10, 20, 10, 20, 10}, {23, 11, 22, 12, 21, 13}};
}

TEST(ScatteredGrid, Cases) {
    const double N = NoValue;
    Data withMissing = grid3x2();
    withMissing.z[2] = N;
    Data withNaN = grid3x2();
    // The two NaNs hit different points, so four remain. Their three distinct x values do not
    // divide 4, and they stay scattered.
    withNaN.x[0] = NAN;
    withNaN.y[4] = NAN;
    struct Case { const char* name; Data in; Data out; };
    // In the repeated pair case each x occurs twice, but y = 1 occurs three times, so the count of
    // y values fails. In the negative zero case the rows are {1, 3} and {2, 4}, as x runs fastest.
    const Case cases[] = {
        {"3 x 2 grid in any order", grid3x2(), {{1, 2, 3}, {10, 20}, {11, 12, 13, 21, 22, 23}}},
        {"a missing z stays scattered", withMissing,
         {{3, 1, 2, 1, 3, N}, {20, 10, 10, 20, 10, N}, {23, 11, 12, 21, 13, N}}},
        {"NaN counts as missing", withNaN,
         {{1, 2, 2, 3, N, N}, {10, 20, 10, 10, N, N}, {11, 22, 12, 13, N, N}}},
        {"a single column stays", {{5, 5, 5, 5, 5, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
         {{5, 5, 5, 5, 5, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}},
        {"a single row stays", {{1, 2, 3, 4}, {7, 7, 7, 7}, {1, 2, 3, 4}}, {{1, 2, 3, 4}, {7, 7, 7, 7}, {1, 2, 3, 4}}},
        {"repeated pair, missing pair", {{1, 2, 1, 2}, {1, 1, 1, 2}, {5, 6, 7, 8}}, {{1, 2, 1, 2}, {1, 1, 1, 2}, {5, 6, 7, 8}}},
        {"different lengths untouched", {{1, 2, 1, 2, N}, {1, 1, 2, 2}, {5, 6, 7, 8}}, {{1, 2, 1, 2, N}, {1, 1, 2, 2}, {5, 6, 7, 8}}},
        {"too short untouched", {{1, N, 1}, {1, 1, 2}, {5, 6, 7}}, {{1, N, 1}, {1, 1, 2}, {5, 6, 7}}},
        {"fewer than 4 left after cleaning", {{1, N, 1, 2}, {1, 1, 2, N}, {5, 6, 7, 8}}, {{1, 1, N, N}, {1, 2, N, N}, {5, 7, N, N}}},
        {"negative zero equals zero", {{0, -0.0, 1, 1}, {0, 1, 0, 1}, {1, 2, 3, 4}}, {{0, 1}, {0, 1}, {1, 3, 2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data got = clean(c.in);
        EXPECT_EQ(got.x, c.out.x);
        EXPECT_EQ(got.y, c.out.y);
        EXPECT_EQ(got.z, c.out.z);
    }
}

TEST(ScatteredGrid, AgreesWithStepByStepReference) {
    std::mt19937 rng(99);
    for (int trial = 0; trial < 400; ++trial) {
        // Sizes from 1 to 8 include single rows and columns, and inputs of fewer than 4 points.
        int kx = 1 + static_cast<int>(rng() % 8), ky = 1 + static_cast<int>(rng() % 8);
        Data d;
        for (int j = 0; j < ky; ++j)
            for (int i = 0; i < kx; ++i)
                d.x.push_back(i * 1.5 - 3), d.y.push_back(j * 0.25), d.z.push_back(i * 100 + j);
        std::vector<int> order(d.x.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::shuffle(order.begin(), order.end(), rng);
        Data shuffled;
        for (int i : order) shuffled.x.push_back(d.x[i]), shuffled.y.push_back(d.y[i]), shuffled.z.push_back(d.z[i]);
        // Spoil some: a missing value, a NaN, a repeated pair, a stray point.
        switch (trial % 5) {
            case 1: shuffled.z[rng() % shuffled.z.size()] = NoValue; break;
            case 2: shuffled.y[rng() % shuffled.y.size()] = NAN; break;
            // The copied x may equal the one it replaces, which leaves the grid whole, so the
            // reference decides what to expect.
            case 3: shuffled.x[rng() % shuffled.x.size()] = shuffled.x[rng() % shuffled.x.size()]; break;
            case 4: shuffled.x.push_back(0.1), shuffled.y.push_back(0.1), shuffled.z.push_back(1); break;
        }
        SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << kx << " x " << ky);
        Data expected = reference(shuffled);
        Data got = clean(shuffled);
        // Arrays too short to clean keep their NaN.
        auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
            // With both end iterators given, std::equal also fails on different lengths.
            return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                              [](double u, double v) { return u == v || (std::isnan(u) && std::isnan(v)); });
        };
        ASSERT_TRUE(same(got.x, expected.x));
        ASSERT_TRUE(same(got.y, expected.y));
        ASSERT_TRUE(same(got.z, expected.z));
        if (trial % 5 == 0 && kx >= 2 && ky >= 2) {
            EXPECT_EQ(static_cast<int>(got.z.size()), kx * ky);
        }
    }
}

}  // namespace

namespace {

// Whole-number coordinates of a large grid: many distinct values to number.
TEST(ScatteredGrid, LargeShuffledGrid) {
    const int kx = 400, ky = 300;
    Data d;
    // y falls as j grows, so sorting the axis turns the rows round: the first row of the result
    // comes from j = 299, and its first z is 299.
    for (int j = 0; j < ky; ++j)
        for (int i = 0; i < kx; ++i) d.x.push_back(i), d.y.push_back(-j), d.z.push_back(i * 1000 + j);
    std::mt19937 rng(5);
    // Each swap moves x, y and z together, so the points change places but stay whole.
    for (size_t i = d.x.size() - 1; i > 0; --i) {
        size_t k = rng() % (i + 1);
        std::swap(d.x[i], d.x[k]), std::swap(d.y[i], d.y[k]), std::swap(d.z[i], d.z[k]);
    }
    Data got = clean(d);
    ASSERT_EQ(got.x.size(), size_t(kx));
    ASSERT_EQ(got.y.size(), size_t(ky));
    for (int i = 0; i < kx; ++i) ASSERT_EQ(got.x[i], i);
    for (int j = 0; j < ky; ++j) ASSERT_EQ(got.y[j], j - (ky - 1));
    for (int j = 0; j < ky; ++j)
        for (int i = 0; i < kx; ++i) ASSERT_EQ(got.z[i + kx * j], i * 1000 + (ky - 1 - j)) << i << "," << j;
}

}  // namespace
