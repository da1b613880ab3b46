/*
 * Checks the segments a contour tracer finds on regular grids, first against hand-written cases
 * and then against a numpy computation. Each test hands the tracer a flat array of values and a
 * row length, traces one level and reads the result from the tracer's chains. Points are unpacked
 * and rounded to sixteenths before they are compared, so small rounding differences and the way
 * segments were joined into chains do not matter. The chains describe the latest trace, so a test
 * reads them before it traces again.
 */
#include "xy/contour/contour_tracer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_python.h"

namespace {

using ulm::ContourTracer;
using ulm::PolylineJoiner;

// Segments as sorted pairs of end points in sixteenths.
using Point = std::pair<int64_t, int64_t>;
using Segment = std::pair<Point, Point>;

// Adding 0.5 before floor rounds halves upwards, below zero too. The numpy script's q() uses the
// same formula, so both sides reach the same integers. For x = 0.53125, x * 16 is 8.5 and the
// result is 9.
Point sixteenths(double x, double y) {
    return {int64_t(std::floor(x * 16 + 0.5)), int64_t(std::floor(y * 16 + 0.5))};
}

// A chain of n points gives n - 1 segments, so a closed outline shows its last edge only if the
// chain repeats its first point. The multiset keeps duplicates, which makes a segment traced twice
// fail the comparison.
std::multiset<Segment> segmentsOf(const ContourTracer& tracer) {
    std::multiset<Segment> out;
    for (const ulm::PointDeque* chain : tracer.chains()) {
        for (int32_t k = 1; k < chain->size(); ++k) {
            Point a = sixteenths(PolylineJoiner::unpackX((*chain)[k - 1]),
                                 PolylineJoiner::unpackY((*chain)[k - 1]));
            Point b = sixteenths(PolylineJoiner::unpackX((*chain)[k]),
                                 PolylineJoiner::unpackY((*chain)[k]));
            // The smaller end goes first, so the direction in which a chain runs is lost:
            // (2,1)-(1,1) and (1,1)-(2,1) are the same segment.
            out.insert(a < b ? Segment{a, b} : Segment{b, a});
        }
    }
    return out;
}

// Orders the ends exactly as segmentsOf does; otherwise equal segments would compare as different.
std::multiset<Segment> expectSegments(std::initializer_list<std::array<double, 4>> list) {
    std::multiset<Segment> out;
    for (const auto& s : list) {
        Point a = sixteenths(s[0], s[1]), b = sixteenths(s[2], s[3]);
        out.insert(a < b ? Segment{a, b} : Segment{b, a});
    }
    return out;
}

std::string describe(const std::multiset<Segment>& segments) {
    std::ostringstream out;
    for (const auto& [a, b] : segments)
        out << "(" << a.first / 16.0 << "," << a.second / 16.0 << ")-(" << b.first / 16.0 << ","
            << b.second / 16.0 << ") ";
    return out.str();
}

TEST(ContourTracer, CellCases) {
    struct Case {
        const char* name;
        std::vector<double> grid;
        int rowLength;
        double level;
        // Decides about areas that lie on the level: in these cases +1 outlines a plateau among
        // lower values, -1 one among higher values, and 0 both.
        int mode;
        std::multiset<Segment> expected;
    };
    const std::vector<double> ridge = {0, 0, 1, 1, 0, 0};  // on-level row between lower rows
    // Four rows of four: the nodes (1,1) to (2,2) lie on level 1, so the expected outline is the
    // unit square between them.
    const std::vector<double> plateau = {0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    const std::vector<double> pit = {2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2};
    const auto square = expectSegments({{1, 1, 2, 1}, {2, 1, 2, 2}, {2, 2, 1, 2}, {1, 2, 1, 1}});
    const std::vector<double> flat(9, 1.0);
    // Of the twelve node-to-node edges in a flat 3 x 3 grid only the eight outer ones are
    // expected; the four that meet in the middle node must not appear.
    const auto border = expectSegments({{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 2, 2},
                                        {2, 2, 1, 2}, {1, 2, 0, 2}, {0, 2, 0, 1}, {0, 1, 0, 0}});
    // Nodes are listed row by row with y growing downwards in the list. In the saddle 2,0 / 0,1 at
    // level 0.5, the top edge is crossed at (2 - 0.5) / 2 = 0.75 and the left edge likewise, while
    // the right and bottom edges, from 0 to 1, are crossed at 0.5. A saddle joins bottom to top
    // and left to right, which gives (0.5,1)-(0.75,0) and (0,0.75)-(1,0.5).
    const Case cases[] = {
        {"saddle 1,0 / 0,1", {1, 0, 0, 1}, 2, 0.5, 0,
         expectSegments({{0.5, 1, 0.5, 0}, {0, 0.5, 1, 0.5}})},
        {"saddle 2,0 / 0,1", {2, 0, 0, 1}, 2, 0.5, 0,
         expectSegments({{0.5, 1, 0.75, 0}, {0, 0.75, 1, 0.5}})},
        {"one corner above", {0, 0, 0, 1}, 2, 0.5, 0, expectSegments({{1, 0.5, 0.5, 1}})},
        {"one corner below", {1, 1, 1, 0}, 2, 0.25, 0, expectSegments({{1, 0.75, 0.75, 1}})},
        {"left column above", {1, 0, 1, 0}, 2, 0.5, 0, expectSegments({{0.5, 0, 0.5, 1}})},
        {"corner on the level, line across", {1, 2, 0, 0}, 2, 1, 0,
         expectSegments({{0, 0, 1, 0.5}})},
        {"corner on the level, others on one side", {1, 2, 2, 2}, 2, 1, 0, {}},
        {"level outside every value", {1, 0, 0, 1}, 2, 3, 0, {}},
        {"ridge, mode +1", ridge, 2, 1, 1, expectSegments({{0, 1, 1, 1}})},
        {"ridge, mode 0", ridge, 2, 1, 0, expectSegments({{0, 1, 1, 1}})},
        {"ridge, mode -1", ridge, 2, 1, -1, {}},
        {"plateau among lower values, mode +1", plateau, 4, 1, 1, square},
        {"plateau among lower values, mode 0", plateau, 4, 1, 0, square},
        {"plateau among lower values, mode -1", plateau, 4, 1, -1, {}},
        {"plateau among higher values, mode -1", pit, 4, 1, -1, square},
        {"plateau among higher values, mode 0", pit, 4, 1, 0, square},
        {"plateau among higher values, mode +1", pit, 4, 1, 1, {}},
        {"plateau filling the grid, mode +1", flat, 3, 1, 1, border},
        {"plateau filling the grid, mode 0", flat, 3, 1, 0, border},
        {"plateau filling the grid, mode -1", flat, 3, 1, -1, border},
        {"missing corner", {1, 0, NoValue, 1}, 2, 0.5, 0, {}},
        {"NaN corner", {1, 0, std::nan(""), 1}, 2, 0.5, 0, {}},
        {"NaN level", {1, 0, 0, 1}, 2, std::nan(""), 0, {}},
        {"no row length", {1, 0, 0, 1}, 0, 0.5, 0, {}},
        {"negative row length", {1, 0, 0, 1}, -2, 0.5, 0, {}},
        {"row length beyond the grid", {1, 0, 0, 1}, 5, 0.5, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContourTracer tracer(DoubleArray(c.grid.data(), int32_t(c.grid.size())), c.rowLength);
        tracer.trace(c.level, 0, c.mode);
        const auto got = segmentsOf(tracer);
        EXPECT_EQ(got, c.expected) << "got " << describe(got);
    }
}

TEST(ContourTracer, TraceReplacesThePreviousLevel) {
    const std::vector<double> grid = {1, 0, 0, 1};
    ContourTracer tracer(DoubleArray(grid.data(), 4), 2);
    tracer.trace(0.5, 0, 0);
    EXPECT_EQ(segmentsOf(tracer).size(), 2u);
    // Level 7 lies above all the values, so a chain found now could only be left over from the
    // trace at 0.5.
    tracer.trace(7, 0, 0);
    EXPECT_TRUE(tracer.chains().empty());
    EXPECT_EQ(tracer.openEnds(), 0u);
}

// Crossing points and segment counts computed with numpy over a random grid
// that spans several tiles and has holes.
TEST(ContourTracer, CrossingsMatchNumpy) {
    struct Case {
        const char* name;
        int columns, rows;
        double holes;
        double level;
    };
    const Case cases[] = {{"one tile", 9, 7, 0, 0.5},
                          {"tiles sharing nodes", 41, 37, 0, 0.5},
                          {"with holes", 50, 34, 0.08, 0.3},
                          {"level near the top", 33, 33, 0.02, 0.93}};
    // One generator serves all cases in turn, so adding or reordering cases changes the later
    // grids. That is harmless, because the expected result is computed from the same grid.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> value(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> grid(size_t(c.columns * c.rows));
        // The first draw decides whether the node is a hole and a second one gives its value. With
        // holes = 0 the first draw is never smaller, so the grid is complete.
        for (double& v : grid) v = value(rng) < c.holes ? NoValue : value(rng);
        ContourTracer tracer(DoubleArray(grid.data(), int32_t(grid.size())), c.columns);
        tracer.trace(c.level, 0, 0);

        // A set, because neighbouring cells share the crossing on their common edge and it must
        // count once.
        std::set<Point> points;
        size_t segments = 0;
        for (const ulm::PointDeque* chain : tracer.chains()) {
            segments += size_t(chain->size() - 1);
            for (int32_t k = 0; k < chain->size(); ++k)
                points.insert(sixteenths(PolylineJoiner::unpackX((*chain)[k]),
                                         PolylineJoiner::unpackY((*chain)[k])));
        }
        // The set iterates by x and then y, as Python's sorted() orders tuples, so the two texts
        // can be compared as strings.
        std::ostringstream ours;
        ours << segments << '\n';
        for (const auto& [x, y] : points) ours << x << ' ' << y << '\n';

        std::ostringstream in;
        // Seventeen significant digits carry a double through text unchanged, so numpy
        // interpolates from the same values.
        in.precision(17);
        in << c.columns << ' ' << c.rows << ' ' << c.level << '\n';
        for (double v : grid) {
            if (v == NoValue)
                in << "nan\n";
            else
                in << v << '\n';
        }
        ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
        bool ok = false;
        // Cells with a NaN corner are skipped. An edge is crossed when just one of its ends is
        // strictly above the level. A segment whose two ends round to the same sixteenth is not
        // counted, although its point is still listed.
        const std::string expected = testsupport::runPython(
            "import sys\n"
            "import numpy as np\n"
            "lines = open(sys.argv[1]).read().split()\n"
            "cols, rows, level = int(lines[0]), int(lines[1]), float(lines[2])\n"
            "z = np.array([float(v) for v in lines[3:]]).reshape(rows, cols)\n"
            "cell = ~np.isnan(z[:-1, :-1] + z[1:, :-1] + z[:-1, 1:] + z[1:, 1:])\n"
            "above = z > level\n"
            "points = set()\n"
            "def q(v): return int(np.floor(v * 16 + 0.5))\n"
            "segments = 0\n"
            "for j in range(rows - 1):\n"
            "    for i in range(cols - 1):\n"
            "        if not cell[j, i]: continue\n"
            "        ends = []\n"
            "        for (a, b) in (((j, i), (j, i + 1)), ((j + 1, i), (j + 1, i + 1)),\n"
            "                       ((j, i), (j + 1, i)), ((j, i + 1), (j + 1, i + 1))):\n"
            "            if above[a] == above[b]: continue\n"
            "            f = (level - z[a]) / (z[b] - z[a])\n"
            "            ends.append((q(a[1] + f * (b[1] - a[1])), q(a[0] + f * (b[0] - a[0]))))\n"
            "        points.update(ends)\n"
            "        # top, bottom, left, right: a saddle pairs bottom-top and left-right\n"
            "        pairs = [(ends[0], ends[1]), (ends[2], ends[3])] if len(ends) == 4 else \\\n"
            "                [tuple(ends)] if ends else []\n"
            "        segments += sum(1 for a, b in pairs if a != b)\n"
            "print(segments)\n"
            "for x, y in sorted(points): print(x, y)\n",
            in.str(), &ok);
        ASSERT_TRUE(ok) << expected;
        EXPECT_EQ(ours.str(), expected);
    }
}

}  // namespace
