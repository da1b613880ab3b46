/*
 * Checks the linear and the smooth resampling of a grid with uneven node positions onto an evenly
 * spaced output grid. Small cases have their results written out, while random grids are compared
 * with SciPy and numpy. Output buffers are filled with a marker value first, so a test can tell a
 * node that was left alone from one that was written, even with NoValue. For the reference runs
 * the same grid is sent as text to a Python script, whose printed values are then read back node
 * by node.
 */
#include "xy/contour/grid_resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_python.h"

namespace {

// Must differ from NoValue and from any value the resampling could produce, since it is the only
// sign that a node was not written.
constexpr double kUntouched = -7777;

// The positions may run in either direction along each axis, and the rows and columns of z follow
// the order in which they are given.
struct Grid {
    std::vector<int32_t> xs, ys;
    std::vector<double> z;  // rows of xs.size() values, one row per ys entry
};

// Output column c lies at x = c * scale and row r at y = r * scale. The row count is not passed
// on: it follows from the buffer length and rowLength. Negative sizes are clamped to 0 so that the
// buffer size cannot wrap around.
std::vector<double> resample(const Grid& g, int rowLength, int rows, bool smooth, int scale = 16) {
    std::vector<double> out(size_t(std::max(rowLength, 0) * std::max(rows, 0)), kUntouched);
    const auto f = smooth ? ulm::resampleGridSmooth : ulm::resampleGridLinear;
    f(IntArray(g.xs.data(), int32_t(g.xs.size())), IntArray(g.ys.data(), int32_t(g.ys.size())),
      DoubleArray(g.z.data(), int32_t(g.z.size())), DoubleArray(out.data(), int32_t(out.size())),
      rowLength, scale);
    return out;
}

constexpr double U = kUntouched;

// In the first case ys is {32, 0}, so the data row {1, 2} lies at y = 32 and lands in the last
// output row, and {3, 4} becomes the first. The next two cases hold the same data with rows or
// columns reversed and must give the same nine values.
TEST(GridResample, Cases) {
    struct Case {
        const char* name;
        Grid grid;
        int rowLength, rows;
        // U stands for nodes outside the data, which stay unwritten. NoValue stands for nodes
        // inside it that have no result, because a node they depend on is missing or, as with
        // -1e308 and 1e308, the difference overflows. An output node exactly on a valid data node
        // still gets its value.
        std::vector<double> linear, smooth;
    };
    // For nodes 0, 16, 48 with values 0, 10, 0, the parabola through them has slope 0.3125 at 16.
    // With t running from 0 to 1 over the interval 16 to 48, the cubic that has this slope at its
    // start and no curvature at its end is 10 + 10t - 30t² + 10t³. At x = 32, t is 0.5 and the
    // value is 8.75, where the linear result is 5. With two nodes at 32, values 4 and 8, the
    // output takes the later one and both neighbouring intervals stay straight.
    const Case cases[] = {
        {"2 x 2 onto 3 x 3",
         {{0, 32}, {32, 0}, {1, 2, 3, 4}},
         3, 3,
         {3, 3.5, 4, 2, 2.5, 3, 1, 1.5, 2},
         {3, 3.5, 4, 2, 2.5, 3, 1, 1.5, 2}},
        {"rows given top first",
         {{0, 32}, {0, 32}, {3, 4, 1, 2}},
         3, 3,
         {3, 3.5, 4, 2, 2.5, 3, 1, 1.5, 2},
         {3, 3.5, 4, 2, 2.5, 3, 1, 1.5, 2}},
        {"columns given right to left",
         {{32, 0}, {32, 0}, {2, 1, 4, 3}},
         3, 3,
         {3, 3.5, 4, 2, 2.5, 3, 1, 1.5, 2},
         {3, 3.5, 4, 2, 2.5, 3, 1, 1.5, 2}},
        {"parabola slope, flat end", {{0, 16, 48}, {0}, {0, 10, 0}}, 4, 1, {0, 10, 5, 0},
         {0, 10, 8.75, 0}},
        {"flat start, parabola slope", {{0, 32, 48}, {0}, {0, 10, 0}}, 4, 1, {0, 5, 10, 0},
         {0, 8.75, 10, 0}},
        {"columns between nodes", {{8, 40}, {0}, {0, 32}}, 4, 1, {U, 8, 24, U}, {U, 8, 24, U}},
        {"one column rounds to the nearest node", {{24}, {0, 16}, {5, 6}}, 3, 2, {U, U, 5, U, U, 6},
         {U, U, 5, U, U, 6}},
        {"data above the output", {{0, 32}, {-16, -48}, {1, 2, 3, 4}}, 3, 3,
         std::vector<double>(9, U), std::vector<double>(9, U)},
        {"data below the output", {{0, 32}, {80, 48}, {1, 2, 3, 4}}, 3, 3,
         std::vector<double>(9, U), std::vector<double>(9, U)},
        {"data right of the output", {{48, 64}, {0, 32}, {1, 2, 3, 4}}, 3, 3,
         std::vector<double>(9, U), std::vector<double>(9, U)},
        {"data partly left of the output",
         {{-16, 16}, {0, 32}, {1, 3, 5, 7}},
         3, 3,
         {2, 3, U, 4, 5, U, 6, 7, U},
         {2, 3, U, 4, 5, U, 6, 7, U}},
        {"missing node",
         {{0, 16, 32}, {0, 16}, {1, 2, 3, 4, NoValue, 6}},
         3, 2,
         {1, 2, 3, 4, NoValue, 6},
         {1, 2, 3, 4, NoValue, 6}},
        {"missing node between output nodes",
         {{0, 32}, {0, 32}, {1, NoValue, 3, 4}},
         3, 3,
         {1, NoValue, NoValue, 2, NoValue, NoValue, 3, 3.5, 4},
         {1, NoValue, NoValue, 2, NoValue, NoValue, 3, 3.5, 4}},
        {"too large to subtract", {{0, 32}, {0}, {-1e308, 1e308}}, 3, 1, {-1e308, NoValue, 1e308},
         {-1e308, NoValue, 1e308}},
        {"zero-width column step, no neighbour", {{0, 32, 32, 64}, {0}, {0, 4, 8, 16}}, 5, 1,
         {0, 2, 8, 12, 16}, {0, 2, 8, 12, 16}},
    };
    // The size check ends only this lambda, not the test, so the remaining cases still run; it
    // also keeps the index within both vectors.
    auto expectNear = [](const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // Markers must match exactly, because a tolerance relative to such a number could
            // accept a computed value in its place.
            if (want[i] == U || want[i] == NoValue)
                EXPECT_EQ(got[i], want[i]) << "node " << i;
            else
                EXPECT_NEAR(got[i], want[i], 1e-12 * (1 + std::fabs(want[i]))) << "node " << i;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("linear");
            expectNear(resample(c.grid, c.rowLength, c.rows, false), c.linear);
        }
        {
            SCOPED_TRACE("smooth");
            expectNear(resample(c.grid, c.rowLength, c.rows, true), c.smooth);
        }
    }
}

// Every call gets a buffer of nine nodes, and one bad argument at a time. In the last case a row
// of 12 does not fit into the nine, so not even part of a row may be written.
TEST(GridResample, BadArgumentsWriteNothing) {
    const Grid g{{0, 32}, {0, 32}, {1, 2, 3, 4}};
    struct Case {
        const char* name;
        Grid grid;
        int rowLength, scale;
    };
    const Case cases[] = {
        {"no row length", g, 0, 16},
        {"negative row length", g, -3, 16},
        {"no scale", g, 3, 0},
        {"negative scale", g, 3, -16},
        {"z shorter than the grid", {{0, 32}, {0, 32}, {1, 2, 3}}, 3, 16},
        {"no columns", {{}, {0, 32}, {1, 2, 3, 4}}, 3, 16},
        {"no rows", {{0, 32}, {}, {1, 2, 3, 4}}, 3, 16},
        {"output shorter than a row", g, 12, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool smooth : {false, true}) {
            std::vector<double> out(9, kUntouched);
            const auto f = smooth ? ulm::resampleGridSmooth : ulm::resampleGridLinear;
            f(IntArray(c.grid.xs.data(), int32_t(c.grid.xs.size())),
              IntArray(c.grid.ys.data(), int32_t(c.grid.ys.size())),
              DoubleArray(c.grid.z.data(), int32_t(c.grid.z.size())), DoubleArray(out.data(), 9),
              c.rowLength, c.scale);
            EXPECT_EQ(std::count(out.begin(), out.end(), kUntouched), 9);
        }
    }
}

TEST(GridResample, LeavesTheCallersArraysAsTheyWere) {
    // Descending xs make a reordering necessary, so sorting in place would show up as a changed
    // array.
    Grid g{{32, 0}, {0, 32}, {2, 1, 4, 3}};
    const Grid before = g;
    resample(g, 3, 3, true);
    EXPECT_EQ(g.xs, before.xs);
    EXPECT_EQ(g.ys, before.ys);
    EXPECT_EQ(g.z, before.z);
}

// The two flags only change the order of storage: the same seed and size describe the same surface
// for all four combinations. Steps of at least 5 keep the positions distinct. Against an output
// spacing of 16, steps of 5 to 140 give intervals that hold no output node as well as intervals
// that hold several.
Grid randomGrid(uint32_t seed, int columns, int rows, bool xDescending, bool yAscending) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int32_t> step(5, 140);
    std::uniform_real_distribution<double> value(-20, 20);
    Grid g;
    // Starting below zero lets the data begin on either side of the output's first row and column:
    // the first x lies between -55 and 80.
    int32_t x = -60, y = -50;
    for (int i = 0; i < columns; ++i) g.xs.push_back(x += step(rng));
    for (int j = 0; j < rows; ++j) g.ys.push_back(y += step(rng));
    g.z.resize(size_t(columns * rows));
    for (double& v : g.z) v = value(rng);
    // Stored as given: reverse the order of the positions and of the data.
    if (xDescending) {
        std::reverse(g.xs.begin(), g.xs.end());
        for (int j = 0; j < rows; ++j)
            std::reverse(g.z.begin() + j * columns, g.z.begin() + (j + 1) * columns);
    }
    if (!yAscending) {
        std::reverse(g.ys.begin(), g.ys.end());
        // Stops halfway, or each pair of rows would be swapped back. With 5 rows, 0 and 4 change
        // places, then 1 and 3, and row 2 stays.
        for (int j = 0; j < rows / 2; ++j)
            std::swap_ranges(g.z.begin() + j * columns, g.z.begin() + (j + 1) * columns,
                             g.z.begin() + (rows - 1 - j) * columns);
    }
    return g;
}

// Writes four lines: output size, xs, ys and z. kReadGrid picks them by line number, so the two
// must change together.
std::string gridText(const Grid& g, int rowLength, int rows) {
    std::ostringstream in;
    in.precision(17);
    in << rowLength << ' ' << rows << '\n';
    for (int32_t v : g.xs) in << v << ' ';
    in << '\n';
    for (int32_t v : g.ys) in << v << ' ';
    in << '\n';
    for (double v : g.z) in << v << ' ';
    in << '\n';
    return in.str();
}

// The reference prints nan for nodes outside the data, and there our output must still hold the
// marker. Elsewhere the allowed error grows with the expected value.
void expectMatches(const std::vector<double>& ours, const std::string& expected) {
    std::istringstream in(expected);
    int wrong = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        // Read as a word and converted with strtod, which accepts nan; extracting a double from
        // the stream does not.
        std::string word;
        in >> word;
        const double e = std::strtod(word.c_str(), nullptr);
        const bool ok = std::isnan(e) ? ours[i] == kUntouched
                                      : std::fabs(ours[i] - e) <= 1e-9 * (1 + std::fabs(e));
        // Counts every wrong node but reports only the first four, so a general failure stays
        // readable.
        if (!ok && ++wrong < 5) ADD_FAILURE() << "node " << i << ": " << ours[i] << " vs " << e;
    }
    EXPECT_EQ(wrong, 0);
}

std::string python(const std::string& script, const std::string& input) {
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the script's output is still returned.
    EXPECT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    std::string out = testsupport::runPython(script, input, &ok);
    EXPECT_TRUE(ok) << out;
    return out;
}

// Put in front of the scripts below, which use its n, m, xs, ys and z. Sorting the positions and
// applying the same order to the rows and columns of z brings all four storage directions to one
// ascending form.
const char* kReadGrid =
    "import sys\n"
    "import numpy as np\n"
    "lines = open(sys.argv[1]).read().split('\\n')\n"
    "n, m = map(int, lines[0].split())\n"
    "xs = np.array(lines[1].split(), dtype=float)\n"
    "ys = np.array(lines[2].split(), dtype=float)\n"
    "z = np.array(lines[3].split(), dtype=float).reshape(len(ys), len(xs))\n"
    "ix, iy = np.argsort(xs), np.argsort(ys)\n"
    "xs, ys, z = xs[ix], ys[iy], z[iy][:, ix]\n";

TEST(GridResample, LinearMatchesScipyRegularGridInterpolator) {
    int seed = 0;
    for (bool xDescending : {false, true}) {
        for (bool yAscending : {false, true}) {
            SCOPED_TRACE(testing::Message() << "x descending " << xDescending << ", y ascending "
                                            << yAscending);
            const Grid g = randomGrid(uint32_t(++seed), 8, 6, xDescending, yAscending);
            const std::vector<double> ours = resample(g, 40, 36, false);
            expectMatches(ours, python(std::string(kReadGrid) +
                                           "from scipy.interpolate import RegularGridInterpolator\n"
                                           "f = RegularGridInterpolator((ys, xs), z, "
                                           "bounds_error=False, fill_value=np.nan)\n"
                                           "gy, gx = np.meshgrid(np.arange(m) * 16.0, "
                                           "np.arange(n) * 16.0, indexing='ij')\n"
                                           "for v in f((gy, gx)).ravel(): print(repr(float(v)))\n",
                                       gridText(g, 40, 36)));
        }
    }
}

// Each interval a cubic through its two nodes whose end slopes are those of
// the parabola through the neighbouring nodes (numpy.polyfit); an end
// without a neighbour has no curvature.
TEST(GridResample, SmoothMatchesParabolaSlopeCubics) {
    // Interpolates every data row along x first and then each output column along y. An end
    // interval has only one inner slope, so its cubic is solved from four equations: the two end
    // values, that slope, and a second derivative of zero at the outer node. The last node is
    // returned directly, because no interval starts there.
    const char* script =
        "from scipy.interpolate import CubicHermiteSpline\n"
        "def slope(q, v, k):\n"
        "    return np.polyval(np.polyder(np.polyfit(q[k-1:k+2], v[k-1:k+2], 2)), q[k])\n"
        "def interp(q, v, p):\n"
        "    if p < q[0] or p > q[-1]: return np.nan\n"
        "    if p == q[-1]: return v[-1]\n"
        "    k = np.searchsorted(q, p, side='right') - 1\n"
        "    p0, p1 = q[k], q[k + 1]\n"
        "    a = slope(q, v, k) if k > 0 else None\n"
        "    b = slope(q, v, k + 1) if k + 2 < len(q) else None\n"
        "    if a is not None and b is not None:\n"
        "        return float(CubicHermiteSpline([p0, p1], [v[k], v[k + 1]], [a, b])(p))\n"
        "    if a is None and b is None:\n"
        "        return v[k] + (v[k + 1] - v[k]) * (p - p0) / (p1 - p0)\n"
        "    rows = [[1, p0, p0**2, p0**3], [1, p1, p1**2, p1**3]]\n"
        "    rhs = [v[k], v[k + 1]]\n"
        "    if a is not None:\n"
        "        rows += [[0, 1, 2*p0, 3*p0**2], [0, 0, 2, 6*p1]]; rhs += [a, 0]\n"
        "    else:\n"
        "        rows += [[0, 1, 2*p1, 3*p1**2], [0, 0, 2, 6*p0]]; rhs += [b, 0]\n"
        "    c = np.linalg.solve(np.array(rows, dtype=float), np.array(rhs, dtype=float))\n"
        "    return c[0] + c[1]*p + c[2]*p**2 + c[3]*p**3\n"
        "along_x = np.array([[interp(xs, row, 16.0 * c) for c in range(n)] for row in z])\n"
        "for r in range(m):\n"
        "    for c in range(n):\n"
        "        column = along_x[:, c]\n"
        "        print(repr(np.nan if np.isnan(column).any() else interp(ys, column, 16.0 * r)))\n";
    int seed = 10;
    for (bool xDescending : {false, true}) {
        for (bool yAscending : {false, true}) {
            SCOPED_TRACE(testing::Message() << "x descending " << xDescending << ", y ascending "
                                            << yAscending);
            // Seven columns and five rows give intervals with two neighbours and end intervals
            // with one, along both axes.
            const Grid g = randomGrid(uint32_t(++seed), 7, 5, xDescending, yAscending);
            const std::vector<double> ours = resample(g, 36, 30, true);
            expectMatches(ours, python(std::string(kReadGrid) + script, gridText(g, 36, 30)));
        }
    }
}

}  // namespace
