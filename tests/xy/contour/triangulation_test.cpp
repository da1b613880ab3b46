/*
 * Checks a Delaunay triangulation of integer points and the grid filling built on it. Points
 * collects the input and builds the triangulation, whose triangles are compared with SciPy where
 * the result is unique and checked by exact integer arithmetic where it need not be. The fill
 * tests start from a buffer with a known value, so that nodes outside the hull can be seen to stay
 * untouched. Flat and planar data give results known in advance, while curved data is compared
 * with SciPy or with the true surface.
 */
#include "xy/contour/triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_python.h"
#include "xy/contour/triangulation_impl.h"

namespace {

using ulm::TriangulationImpl;

// Three arrays that share one index. Adding points through add() keeps them equally long, and
// their order matters, since the first of several points at one place supplies the value.
struct Points {
    std::vector<int32_t> x, y;
    std::vector<double> z;
    void add(int32_t px, int32_t py, double pz = 0) {
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz);
    }
    TriangulationImpl build() const {
        return TriangulationImpl(IntArray(x.data(), int32_t(x.size())),
                                 IntArray(y.data(), int32_t(y.size())),
                                 DoubleArray(z.data(), int32_t(z.size())));
    }
    std::string text() const {
        std::ostringstream out;
        // Enough digits for the z values to reach Python unchanged.
        out.precision(17);
        for (size_t i = 0; i < x.size(); ++i) out << x[i] << ' ' << y[i] << ' ' << z[i] << '\n';
        return out.str();
    }
};

// Each triangle as its sorted corner coordinates, so that two
// triangulations compare independently of point and vertex order.
std::set<std::string> triangleKeys(const TriangulationImpl& t) {
    std::set<std::string> keys;
    for (const auto& tri : t.triangles()) {
        std::vector<std::pair<int32_t, int32_t>> corners;
        // The triangles hold indices into t.points(), which can be shorter than the input because
        // duplicates and points without a finite value are dropped. They must not be used to index
        // the arrays in Points.
        for (int32_t i : tri) corners.push_back({t.points()[size_t(i)].x, t.points()[size_t(i)].y});
        std::sort(corners.begin(), corners.end());
        std::ostringstream key;
        // Each number is followed by a space, also the last, to match the '%d %d ' format in the
        // SciPy script. The corners (32,0), (0,0), (0,32) give "0 0 0 32 32 0 ".
        for (const auto& [cx, cy] : corners) key << cx << ' ' << cy << ' ';
        keys.insert(key.str());
    }
    return keys;
}

// The set orders its keys as text, and the script sorts its keys as strings too, so both lists
// come out in the same order.
std::string trianglesText(const TriangulationImpl& t) {
    std::string out;
    for (const std::string& key : triangleKeys(t)) out += key + "\n";
    return out;
}

// A failure is recorded but does not stop the calling test, since ASSERT is not possible in a
// function that returns a value. The output is returned in any case and shown with the failure.
std::string runChecked(const std::string& script, const std::string& input) {
    EXPECT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    std::string out = testsupport::runPython(script, input, &ok);
    EXPECT_TRUE(ok) << out;
    return out;
}

// Points may coincide, above all in a small range. The tests work out their expectations from the
// points returned, so they do not depend on particular coordinates.
Points randomPoints(uint32_t seed, int count, int32_t lo, int32_t hi) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int32_t> coord(lo, hi);
    std::uniform_real_distribution<double> value(-50, 50);
    Points p;
    for (int i = 0; i < count; ++i) p.add(coord(rng), coord(rng), value(rng));
    return p;
}

// Distinct points on one line are joined in a row, so n of them have n - 1 edges and no triangle.
// The square has its four sides and one diagonal, hence 5 edges and 2 triangles.
TEST(Triangulation, DegenerateInputsGiveNoTriangles) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> points;
        size_t edges, triangles;
    };
    const Case cases[] = {
        {"no point", {}, 0, 0},
        {"one point", {{16, 16}}, 0, 0},
        {"all at one place", {{16, 16}, {16, 16}, {16, 16}, {16, 16}}, 0, 0},
        {"two points", {{0, 0}, {32, 16}}, 1, 0},
        {"three on a line", {{0, 0}, {32, 32}, {16, 16}}, 2, 0},
        {"five on a vertical line", {{8, 0}, {8, 64}, {8, 16}, {8, 48}, {8, 32}}, 4, 0},
        {"six on a slanted line, shuffled", {{50, 5}, {0, 0}, {30, 3}, {10, 1}, {40, 4}, {20, 2}},
         5, 0},
        {"a square", {{0, 0}, {32, 0}, {0, 32}, {32, 32}}, 5, 2},
        {"a triangle", {{0, 0}, {32, 0}, {0, 32}}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points p;
        for (const auto& [x, y] : c.points) p.add(x, y, 7);
        TriangulationImpl t = p.build();
        EXPECT_EQ(t.edgeCount(), c.edges);
        EXPECT_EQ(t.triangles().size(), c.triangles);
        std::vector<double> grid(9, -1.0);
        // All points have the value 7, so both ways of filling must write exactly 7 inside the
        // hull. Without triangles neither may write, and the nodes keep their -1.
        t.fillGrid(DoubleArray(grid.data(), 9), 3, 16, false);
        t.fillGrid(DoubleArray(grid.data(), 9), 3, 16, true);
        const long written = std::count(grid.begin(), grid.end(), 7.0);
        if (c.triangles == 0)
            EXPECT_EQ(written, 0);
        else
            EXPECT_GT(written, 0);
    }
}

TEST(Triangulation, DuplicatePointsKeepTheFirstValue) {
    Points p;
    p.add(0, 0, 1);
    p.add(32, 0, 1);
    p.add(0, 0, 5);  // same place as the first point
    p.add(0, 32, 1);
    TriangulationImpl t = p.build();
    EXPECT_EQ(t.points().size(), 3u);
    std::vector<double> grid(9, -1.0);
    t.fillGrid(DoubleArray(grid.data(), 9), 3, 16, false);
    // Node 0 lies on the doubled point: 1 is the value added first, and 5 would mean that the
    // later one replaced it.
    EXPECT_EQ(grid[0], 1.0);
}

// Dropping the NaN and the infinite value leaves three points that form a triangle, all with the
// value 1. Any other number written to the grid would show that a dropped value had still been
// used, for instance in a gradient.
TEST(Triangulation, PointsWithoutAFiniteValueAreLeftOut) {
    Points p;
    p.add(0, 0, 1);
    p.add(32, 0, std::nan(""));
    p.add(0, 32, 1);
    p.add(32, 32, INFINITY);
    p.add(64, 64, 1);
    TriangulationImpl t = p.build();
    EXPECT_EQ(t.points().size(), 3u);
    std::vector<double> grid(25, -1.0);
    t.fillGrid(DoubleArray(grid.data(), 25), 5, 16, true);
    for (double v : grid) EXPECT_TRUE(v == -1.0 || v == 1.0) << v;
}

TEST(Triangulation, BadGridArgumentsWriteNothing) {
    Points p;
    p.add(0, 0, 1);
    p.add(64, 0, 1);
    p.add(0, 64, 1);
    TriangulationImpl t = p.build();
    struct Case {
        const char* name;
        // The length passed for the grid; the buffer behind it always has 16 nodes, so the count
        // below also notices writes beyond a shorter length. With a count of 3 and 4 columns there
        // is no complete row.
        int count, columns, spacing;
    };
    const Case cases[] = {{"no columns", 16, 0, 16},  {"negative columns", 16, -4, 16},
                          {"no spacing", 16, 4, 0},   {"negative spacing", 16, 4, -16},
                          {"shorter than a row", 3, 4, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> grid(16, -1.0);
        t.fillGrid(DoubleArray(grid.data(), c.count), c.columns, c.spacing, false);
        EXPECT_EQ(std::count(grid.begin(), grid.end(), -1.0), 16);
    }
}

// With 300 points spread over 0 to 100,000, four on one circle are unlikely. Without such groups
// the Delaunay triangulation is unique, and two implementations must find the same triangles. The
// script removes repeated points first.
TEST(Triangulation, MatchesScipyDelaunayInGeneralPosition) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const Points p = randomPoints(seed, 300, 0, 100000);
        TriangulationImpl t = p.build();
        const std::string expected = runChecked(
            "import sys\n"
            "import numpy as np\n"
            "from scipy.spatial import Delaunay\n"
            "pts = np.loadtxt(sys.argv[1])[:, :2].astype(np.int64)\n"
            "pts = np.unique(pts, axis=0)\n"
            "keys = set()\n"
            "for s in Delaunay(pts.astype(float)).simplices:\n"
            "    c = sorted(tuple(int(v) for v in pts[i]) for i in s)\n"
            "    keys.add(''.join('%d %d ' % xy for xy in c))\n"
            "for k in sorted(keys): print(k)\n",
            p.text());
        EXPECT_EQ(trianglesText(t), expected);
    }
}

// Checks with Python integers (exact) that the triangles tile the convex
// hull without overlap and that no point lies inside any circumcircle.
const char* kExactDelaunayCheck =
    "import sys\n"
    "lines = open(sys.argv[1]).read().split('\\n')\n"
    "n = int(lines[0])\n"
    "pts = sorted(set(tuple(map(int, l.split()[:2])) for l in lines[1:n + 1]))\n"
    "tris = [list(map(int, l.split())) for l in lines[n + 1:] if l.strip()]\n"
    "def orient(a, b, c): return (b[0]-a[0])*(c[1]-a[1]) - (b[1]-a[1])*(c[0]-a[0])\n"
    "def incircle(a, b, c, d):\n"
    "    m = [(p[0]-d[0], p[1]-d[1]) for p in (a, b, c)]\n"
    "    l = [x*x + y*y for x, y in m]\n"
    "    return (l[0]*(m[1][0]*m[2][1]-m[1][1]*m[2][0]) + l[1]*(m[2][0]*m[0][1]-m[2][1]*m[0][0])\n"
    "            + l[2]*(m[0][0]*m[1][1]-m[0][1]*m[1][0]))\n"
    "def hull(ps):\n"
    "    out = []\n"
    "    for seq in (ps, ps[::-1]):\n"
    "        h = []\n"
    "        for p in seq:\n"
    "            while len(h) >= 2 and orient(h[-2], h[-1], p) <= 0: h.pop()\n"
    "            h.append(p)\n"
    "        out += h[:-1]\n"
    "    return out\n"
    "h = hull(pts)\n"
    "hull_area = sum(h[i][0]*h[(i+1)%len(h)][1] - h[(i+1)%len(h)][0]*h[i][1] for i in range(len(h)))\n"
    "area = 0\n"
    "directed = set()\n"
    "for t in tris:\n"
    "    a, b, c = (t[0], t[1]), (t[2], t[3]), (t[4], t[5])\n"
    "    o = orient(a, b, c)\n"
    "    if o == 0: print('flat triangle', t); continue\n"
    "    if o < 0: b, c = c, b\n"
    "    area += abs(o)\n"
    "    for e in ((a, b), (b, c), (c, a)):\n"
    "        if e in directed: print('overlap at edge', e)\n"
    "        directed.add(e)\n"
    "    for p in pts:\n"
    "        if incircle(a, b, c, p) > 0: print('point', p, 'inside circle of', t); break\n"
    "if area != hull_area: print('area', area, 'hull', hull_area)\n"
    "print('checked')\n";

// Writes the number of points, the points themselves and then six coordinates per triangle. The
// points are the input as given, not t.points(), so a point the triangulation had lost would still
// be tested against the hull and the circles; the script removes duplicates itself.
std::string exactCheckInput(const Points& p, const TriangulationImpl& t) {
    std::ostringstream in;
    in << p.x.size() << '\n';
    for (size_t i = 0; i < p.x.size(); ++i) in << p.x[i] << ' ' << p.y[i] << '\n';
    for (const auto& tri : t.triangles()) {
        for (int32_t i : tri) in << t.points()[size_t(i)].x << ' ' << t.points()[size_t(i)].y << ' ';
        in << '\n';
    }
    return in.str();
}

// Where four or more points share a circle, several triangulations are correct, so these cases are
// checked for the Delaunay property instead of being compared with one result.
TEST(Triangulation, ExactForNearlyCocircularPointsAtTheInt32Limits) {
    struct Case {
        const char* name;
        Points points;
    };
    std::vector<Case> cases;
    {
        // Points rounded from a large circle: almost every four are nearly
        // cocircular, which rounded in-circle tests misjudge.
        Points p;
        for (int i = 0; i < 120; ++i) {
            // 119 steps of 0.0523 reach 6.22, just short of a full turn, so the circle does not
            // overlap itself. The centre and radius keep the coordinates within ±2.1e9, close to
            // the int32 limits.
            const double a = i * 0.0523;
            p.add(int32_t(std::lround(1.2e9 + 9e8 * std::cos(a))),
                  int32_t(std::lround(-1.2e9 + 9e8 * std::sin(a))));
        }
        // The centre of the circle, which is almost equally far from all the other points.
        p.add(1200000000, -1200000000);
        cases.push_back({"rounded circle", p});
    }
    // Differences between two coordinates can reach 2^32 - 1 here, which no longer fits into 32
    // bits.
    cases.push_back({"full int32 range", randomPoints(7, 300, INT32_MIN, INT32_MAX)});
    cases.push_back({"corner of the range", randomPoints(8, 300, INT32_MAX - 4000, INT32_MAX)});
    {
        // A plot 1,000 pixels wide in sixteenths on a lattice: many
        // cocircular and collinear points.
        Points p = randomPoints(9, 400, 0, 40);
        // Scaled after drawing, so that the points stay on a lattice of 41 x 41 places, 400 apart,
        // up to 16,000. Several draws can fall on the same place.
        for (int32_t& v : p.x) v *= 400;
        for (int32_t& v : p.y) v *= 400;
        cases.push_back({"lattice", p});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriangulationImpl t = c.points.build();
        // The script prints a line for each problem before the final "checked", so any finding
        // makes the text differ. Triangles are turned counter-clockwise first; two that share an
        // edge then run along it in opposite directions, and the same directed edge met twice
        // means an overlap. Equal areas of triangles and hull rule out gaps.
        EXPECT_EQ(runChecked(kExactDelaunayCheck, exactCheckInput(c.points, t)), "checked\n");
    }
}

// The grid nodes over a rectangle of data: every node of the rectangle is
// inside the hull, every other node at least one spacing away from it.
struct RectangleData {
    Points points;
    int columns, rows, spacing;
};

RectangleData rectangleData(uint32_t seed, int32_t width, int32_t height, int spacing, int count,
                            double (*f)(double, double)) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int32_t> px(0, width), py(0, height);
    // Two columns and two rows extend beyond the data when the sides are multiples of the spacing.
    // A width of 1,440 with spacing 16 gives 93 columns: 0 to 90 lie on the data, 91 and 92
    // outside.
    RectangleData d{{}, width / spacing + 3, height / spacing + 3, spacing};
    // The four corners make the hull exactly the rectangle, wherever the random points fall.
    for (auto [x, y] : {std::pair{0, 0}, {width, 0}, {0, height}, {width, height}})
        d.points.add(x, y, f(x, y));
    for (int i = 0; i < count; ++i) {
        const int32_t x = px(rng), y = py(rng);
        d.points.add(x, y, f(x, y));
    }
    return d;
}

// Linear interpolation inside any triangle reproduces a plane, so the expected value is known
// without a reference and does not depend on which triangles were chosen.
TEST(Triangulation, LinearFillReproducesAPlane) {
    struct Case {
        const char* name;
        // In sixteenths of a pixel: 1,400 pixels are 22,400 units, so three vertices can add up to
        // 67,200, and 4,000 pixels can reach 192,000.
        int32_t width, height;
        int count;
    };
    // The tall case has vertex sums of y far beyond 65,535.
    const Case cases[] = {{"small plot", 400 * 16, 300 * 16, 300},
                          {"1,400 pixels tall", 120 * 16, 1400 * 16, 300},
                          {"4,000 pixels tall", 64 * 16, 4000 * 16, 200}};
    auto plane = [](double x, double y) { return 3 + 0.25 * x - 0.125 * y; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RectangleData d = rectangleData(11, c.width, c.height, 16, c.count, plane);
        TriangulationImpl t = d.points.build();
        std::vector<double> grid(size_t(d.columns * d.rows), NoValue);
        t.fillGrid(DoubleArray(grid.data(), int32_t(grid.size())), d.columns, 16, false);
        int wrong = 0;
        for (int r = 0; r < d.rows; ++r) {
            for (int col = 0; col < d.columns; ++col) {
                const double x = col * 16.0, y = r * 16.0, v = grid[size_t(r * d.columns + col)];
                // Nodes on the right and bottom border count as inside and must be filled.
                const bool inside = x <= c.width && y <= c.height;
                // The allowed error grows with the coordinates, as the rounding error of the
                // plane's terms does. Outside, the node must still hold the NoValue from before
                // the call.
                const bool ok = inside ? std::fabs(v - plane(x, y)) <= 1e-9 * (1 + x + y)
                                       : v == NoValue;
                if (!ok && ++wrong < 5) ADD_FAILURE() << "node " << col << "," << r << ": " << v;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Triangulation, LinearFillMatchesScipyLinearNDInterpolator) {
    // Unlike a plane, this curved surface gives different values for different triangles, so a
    // wrong choice of triangles shows up in the grid as well.
    const RectangleData d = rectangleData(
        21, 90 * 16, 70 * 16, 16, 150, [](double x, double y) { return std::sin(x / 200) * y; });
    TriangulationImpl t = d.points.build();
    std::vector<double> grid(size_t(d.columns * d.rows), NoValue);
    t.fillGrid(DoubleArray(grid.data(), int32_t(grid.size())), d.columns, d.spacing, false);
    std::ostringstream in;
    in << d.columns << ' ' << d.rows << ' ' << d.spacing << '\n' << d.points.text();
    const std::string out = runChecked(
        "import sys\n"
        "import numpy as np\n"
        "from scipy.interpolate import LinearNDInterpolator\n"
        "lines = open(sys.argv[1]).read().split('\\n')\n"
        "cols, rows, sp = map(int, lines[0].split())\n"
        "data = np.array([list(map(float, l.split())) for l in lines[1:] if l.strip()])\n"
        "f = LinearNDInterpolator(data[:, :2], data[:, 2])\n"
        "gx, gy = np.meshgrid(np.arange(cols) * sp, np.arange(rows) * sp)\n"
        "for v in f(gx, gy).ravel(): print(repr(float(v)))\n",
        in.str());
    std::istringstream expected(out);
    int wrong = 0;
    for (size_t i = 0; i < grid.size(); ++i) {
        std::string word;
        expected >> word;
        const double e = std::strtod(word.c_str(), nullptr);
        // SciPy returns nan outside the hull, where our grid must have kept its initial NoValue.
        const bool ok = std::isnan(e) ? grid[i] == NoValue : std::fabs(grid[i] - e) <= 1e-9;
        if (!ok && ++wrong < 5) ADD_FAILURE() << "node " << i << ": " << grid[i] << " vs " << e;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Triangulation, SmoothFillKeepsDataAndFlatValues) {
    // Equal values: zero gradients, exactly the value everywhere inside.
    const RectangleData flat =
        rectangleData(31, 50 * 16, 40 * 16, 16, 60, [](double, double) { return 4.25; });
    TriangulationImpl t = flat.points.build();
    std::vector<double> grid(size_t(flat.columns * flat.rows), NoValue);
    t.fillGrid(DoubleArray(grid.data(), int32_t(grid.size())), flat.columns, 16, true);
    // Compared exactly, without a tolerance. The data spans columns 0 to 50 and rows 0 to 40, and
    // the two extra columns and rows must keep NoValue.
    for (int r = 0; r < flat.rows; ++r)
        for (int c = 0; c < flat.columns; ++c)
            EXPECT_EQ(grid[size_t(r * flat.columns + c)], c <= 50 && r <= 40 ? 4.25 : NoValue)
                << c << "," << r;

    // Data points on grid nodes keep their own values.
    Points p;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int32_t> node(0, 30);
    std::uniform_real_distribution<double> value(-10, 10);
    // Multiples of 16 put every point on a node of the 31 x 31 grid, whose last node lies at 30 *
    // 16 = 480.
    for (int i = 0; i < 80; ++i) p.add(node(rng) * 16, node(rng) * 16, value(rng));
    TriangulationImpl s = p.build();
    std::vector<double> nodes(31 * 31, NoValue);
    s.fillGrid(DoubleArray(nodes.data(), int32_t(nodes.size())), 31, 16, true);
    // Goes through the points that were kept, so where two fell on one node, the value of the
    // first is expected. The divisions leave no remainder: a point at (48, 32) is node 2 * 31 + 3
    // = 65.
    for (const auto& q : s.points())
        EXPECT_NEAR(nodes[size_t(q.y / 16 * 31 + q.x / 16)], q.z, 1e-9) << q.x << "," << q.y;
}

// Both fills use the same triangulation, so only the interpolation inside the triangles differs.
// The smooth one must bring the summed error below 60 % of the linear one, which it could not do
// if it fell back to flat triangles.
TEST(Triangulation, SmoothFillFollowsACurvedSurfaceCloserThanLinear) {
    auto bowl = [](double x, double y) { return (x * x + y * y) / 100000.0; };
    const RectangleData d = rectangleData(41, 100 * 16, 100 * 16, 16, 120, bowl);
    TriangulationImpl t = d.points.build();
    const size_t count = size_t(d.columns * d.rows);
    std::vector<double> linear(count, NoValue), smooth(count, NoValue);
    t.fillGrid(DoubleArray(linear.data(), int32_t(count)), d.columns, 16, false);
    t.fillGrid(DoubleArray(smooth.data(), int32_t(count)), d.columns, 16, true);
    double linearError = 0, smoothError = 0;
    // Stops at node 100, the edge of the data at 1,600, because the nodes beyond it hold NoValue.
    // The row stride is still d.columns, which is 103.
    for (int r = 0; r <= 100; ++r) {
        for (int c = 0; c <= 100; ++c) {
            const double truth = bowl(c * 16.0, r * 16.0);
            linearError += std::fabs(linear[size_t(r * d.columns + c)] - truth);
            smoothError += std::fabs(smooth[size_t(r * d.columns + c)] - truth);
        }
    }
    EXPECT_LT(smoothError, linearError * 0.6) << smoothError << " vs " << linearError;
}

}  // namespace
