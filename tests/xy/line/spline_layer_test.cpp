// Spline layers on the small test chart (index i at x = 20 + 20 i, value v
// at y = 120 - v): the curve through every point, tension, monotonicity,
// gaps, pixels on the drawn curve and the areas that follow it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "xy/line/cardinal_spline.h"
#include "xy/data_set.h"
#include "tests/support/run_python.h"
#include "xy/line/spline_layer_impl.h"
#include "xy/line/spline_model.h"
#include "xy/test_layer.h"

namespace {

using xytest::arr;
using xytest::smallChart;

// The marker for a missing value in the data arrays. It is stored and compared unchanged, so an
// exact == test is enough to recognise it.
constexpr double kNoValue = 1.7e308;
constexpr int kTransparent = int(0xFF000000u);

// Gives null if the layer's line is of another type. The tests call it only after rendering the
// chart, when the path can be read.
CardinalSpline* splineOf(SplineLayer* layer, int dataSet) {
    return dynamic_cast<CardinalSpline*>(layer->getLine(dataSet));
}

// Distance of q from the line through a and b.
double offLine(MultiLine::Point a, MultiLine::Point b, MultiLine::Point q) {
    // The cross product divided by the length of ab. For a = (0, 0), b = (10, 0) and q = (5, 2) it
    // is 20 / 10 = 2. The points a and b must differ, or the length is zero.
    return std::fabs((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

// The largest difference over the three low bytes, so one channel that is far off is enough to
// make two colours differ. The top byte is not compared. For 0xff0000 and 0xc00000 the result is
// 63.
int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return d;
}

// Searches a square of 2 * radius + 1 pixels a side. The small search area allows for rounding of
// the position, and the tolerance of 60 per channel for edge pixels blended with what lies behind
// them.
bool colourNear(const chartcheck::Picture& pic, int x, int y, int radius, uint32_t rgb) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (channelDistance(pic.rgb(x + dx, y + dy), rgb) < 60) return true;
    return false;
}

// An even-odd test on a polygon stored as x, y, x, y: each edge crossed by a ray to the right of
// the point flips the answer. An empty list gives false, because the loop never runs and the
// wrapped value of j is not used.
bool inside(const std::vector<int32_t>& xy, double x, double y) {
    bool in = false;
    const size_t n = xy.size() / 2;
    // j trails i by one and starts at the last vertex, so the closing edge is tested without
    // repeating the first vertex.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        // The first condition holds only when the edge's ends lie on different sides of y, so yj -
        // yi cannot be zero in the division. Level edges are skipped by the same condition.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

}  // namespace

TEST(SplineLayer, DefaultsOfALineThatRunsThroughGaps) {
    auto chart = smallChart();
    auto* layer = dynamic_cast<SplineLayerImpl*>(chart->addSplineLayer(DoubleArray(), 0xff0000, "s"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getDataSetCount(), 0) << "no data, no data set";
    EXPECT_EQ(layer->gapColor(), int(0xffff0007u));
    EXPECT_EQ(layer->gapLineWidth(), -1);
    EXPECT_EQ(layer->tension(), 0);
    // Mode 4 is automatic: the layer picks a mode from the data when the chart is rendered. Before
    // that, the getter still reports the 4 itself.
    EXPECT_EQ(layer->monotonicity(), 4);
}

TEST(SplineLayer, PassesThroughEveryPoint) {
    struct Case {
        const char* name;
        std::vector<double> data;
        double tension;
        int monotonicity;
    };
    // The modes are 0 for none, 1 for x, 2 for y, 3 for both and 4 for automatic. Whatever
    // tangents they lead to, the curve must still meet its data points, so one set of checks
    // serves all cases.
    const Case cases[] = {
        {"Catmull-Rom", {10, 80, 30, 90, 20, 60}, 0, 0},
        {"half tension", {10, 80, 30, 90, 20, 60}, 0.5, 0},
        {"monotone in x", {10, 80, 30, 90, 20, 60}, 0, 1},
        {"monotone in both", {10, 20, 40, 45, 90, 95}, 0, 3},
        {"automatic", {90, 10, 50, 50, 0, 100}, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        SplineLayer* layer = chart->addSplineLayer(arr(c.data), 0xff0000, "s");
        layer->setTension(c.tension);
        layer->setMonotonicity(c.monotonicity);
        chartcheck::render(chart.get());
        const CardinalSpline* line = splineOf(layer, 0);
        ASSERT_NE(line, nullptr);
        EXPECT_GT(line->points().size(), c.data.size()) << "curved pieces are flattened into many points";
        // Starting at -1 lets index 0 sit at position 0 and still count as an advance. From then
        // on positions must strictly increase, so two data points can never share a vertex of the
        // flattened path.
        int last = -1;
        for (size_t i = 0; i < c.data.size(); ++i) {
            const int at = line->positionOf(int(i));
            ASSERT_GT(at, last) << "index " << i;
            last = at;
            // The vertex at a data point has to be the point itself, not a nearby sample of the
            // curve, hence the near-exact comparison.
            EXPECT_DOUBLE_EQ(line->points()[size_t(at)].x, 20 + 20.0 * double(i));
            EXPECT_DOUBLE_EQ(line->points()[size_t(at)].y, 120 - c.data[i]);
        }
    }
}

TEST(SplineLayer, TwoPointsAreStraightAndTensionOneStraightensInnerPieces) {
    auto chart = smallChart();
    const std::vector<double> two = {10, 80}, four = {10, 80, 30, 90};
    SplineLayer* pair = chart->addSplineLayer(arr(two), 0xff0000, "a");
    SplineLayer* tight = chart->addSplineLayer(arr(four), 0x00ff00, "b");
    // Tension scales the neighbour tangents by 1 - tension, so a value of 1 reduces them to zero.
    tight->setTension(1);
    chartcheck::render(chart.get());
    // With no third point there is no neighbour to take a tangent from, and the path is just its
    // two ends.
    EXPECT_EQ(splineOf(pair, 0)->points().size(), 2u);
    const CardinalSpline* line = splineOf(tight, 0);
    const auto& pts = line->points();
    // With no tangent from the neighbours every piece keeps to the straight
    // line between its data points, the open ends too (their derived
    // tangents run along the segment).
    for (int i = 0; i + 1 < 4; ++i) {
        const int from = line->positionOf(i), to = line->positionOf(i + 1);
        for (int k = from; k <= to; ++k)
            EXPECT_LT(offLine(pts[size_t(from)], pts[size_t(to)], pts[size_t(k)]), 1e-9) << i << " " << k;
    }
    // The same data at tension 0 bends away from those lines.
    auto other = smallChart();
    SplineLayer* loose = other->addSplineLayer(arr(four), 0x0000ff, "c");
    chartcheck::render(other.get());
    const CardinalSpline* curved = splineOf(loose, 0);
    // The inner piece between indexes 1 and 2 is measured because it has neighbours on both sides.
    // It runs from (40, 40) to (60, 90) with tangents (20, -10) and (20, -5). A quarter of the way
    // along, the curve is at about (45, 46.6) while the straight line is at 52.5, roughly 2.2
    // pixels away measured across the line.
    const int q1 = curved->positionOf(1), q2 = curved->positionOf(2);
    double bend = 0;
    for (int k = q1; k <= q2; ++k)
        bend = std::max(bend, offLine(curved->points()[size_t(q1)], curved->points()[size_t(q2)], curved->points()[size_t(k)]));
    EXPECT_GT(bend, 1);
}

TEST(SplineLayer, AutomaticMonotonicityFollowsTheFirstDataSet) {
    struct Case {
        const char* name;
        std::vector<double> first;
        int want;
    };
    // The second data set always zig-zags in y, which alone would give 1. A result of 3 in the
    // first case therefore shows that the first data set decided. In the last case two points are
    // too few to decide, so the zig-zag settles it.
    const Case cases[] = {
        {"rising in x and y", {10, 20, 40, 80}, 3},
        {"zig-zag in y", {10, 50, 20, 60}, 1},
        {"a first data set of two points leaves it to the next", {10, 20}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        SplineLayer* layer = chart->addSplineLayer(arr(c.first), 0xff0000, "a");
        const std::vector<double> zigzag = {80, 10, 90, 5};
        layer->addDataSet(arr(zigzag), 0x0000ff, "b");
        chartcheck::render(chart.get());
        EXPECT_EQ(dynamic_cast<SplineLayerImpl*>(layer)->monotonicity(), c.want);
    }
}

TEST(SplineLayer, PixelsOnTheCurveAndAcrossGaps) {
    const std::vector<double> data = {20, 70, kNoValue, 60, 30, 80};
    struct Case {
        const char* name;
        bool hideGaps;
        bool gapDrawn;
    };
    const Case cases[] = {{"drawn through the gap in its own colour", false, true},
                          {"setGapColor(Transparent) leaves a hole", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        SplineLayer* layer = chart->addSplineLayer(arr(data), 0xff0000, "s");
        // A wider line covers whole pixels around each point, so the colour check does not hinge
        // on how a thin line is blended.
        layer->getDataSet(0)->setLineWidth(3);
        if (c.hideGaps) layer->setGapColor(kTransparent, -1);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        for (size_t i = 0; i < data.size(); ++i) {
            // A missing value has no pixel position, and converting 1.7e308 to int would be
            // undefined.
            if (data[i] == kNoValue) continue;
            SCOPED_TRACE(i);
            EXPECT_TRUE(colourNear(pic, 20 + 20 * int(i), 120 - int(data[i]), 1, 0xff0000));
        }
        // Half-way between indexes 1 and 3 the curve is near y = 120 - 65.
        bool red = false;
        // Column 60 belongs to index 2, the missing value, so only the bridging piece can put red
        // there. The scan covers rows 30 to 89 because the curve need not pass exactly through the
        // midpoint.
        for (int y = 30; y < 90; ++y) red = red || channelDistance(pic.rgb(60, y), 0xff0000) < 60;
        EXPECT_EQ(red, c.gapDrawn);
    }
}

TEST(SplineLayer, AreasFollowTheCurve) {
    auto chart = smallChart();
    const std::vector<double> data = {20, 80, 20, 80, kNoValue, kNoValue};
    SplineLayer* layer = chart->addSplineLayer(arr(data), 0xff0000, "s");
    chartcheck::render(chart.get());
    auto* impl = dynamic_cast<SplineLayerImpl*>(layer);
    const CardinalSpline* line = splineOf(layer, 0);
    const std::vector<int32_t> area = impl->getHotSpot(0, 1);
    // More than four numbers means at least three corners, the fewest that can enclose an area.
    ASSERT_GT(area.size(), 4u);
    EXPECT_TRUE(inside(area, 40, 40)) << "the point";
    // Every curve point between the half-way marks is in the area; the
    // neighbouring data points are not.
    const auto& pts = line->points();
    // Counts vertices of the flattened path, not data indexes: two on either side of the point
    // stay close to it, well within its share of the curve.
    for (int k = line->positionOf(1) - 2; k <= line->positionOf(1) + 2; ++k)
        EXPECT_TRUE(inside(area, pts[size_t(k)].x, pts[size_t(k)].y)) << k;
    // These are the data points of indexes 0 and 2, each with value 20 and so at y = 100. They
    // belong to the neighbouring areas.
    EXPECT_FALSE(inside(area, 20, 100));
    EXPECT_FALSE(inside(area, 60, 100));
    // Trailing missing values lie beyond the index map: no area, no read
    // past it.
    EXPECT_TRUE(impl->getHotSpot(0, 5).empty());
}

namespace {

// Reads "mode tension", the data points, their path positions and the path;
// prints the resolved mode, then per piece whether it is straight and how
// far the path's points between its ends lie from the model's curve (the
// recursive halving emits points at t = k / 1024).
const std::string kMonotoneCheck = std::string(xytest::kSplineModel) + R"(
import sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1])]
mode, tension = int(rows[0][0]), rows[0][1]
P = list(zip(rows[1][0::2], rows[1][1::2]))
pos = [int(v) for v in rows[2]]
path = list(zip(rows[3][0::2], rows[3][1::2]))
mode = resolve(P, mode)
print(mode)
for k, seg in enumerate(segments(P, mode, tension)):
    steps = path[pos[k]:pos[k + 1] + 1]
    if seg[4]:
        print(1, 0 if len(steps) == 2 else 1e9)
        continue
    curve = [at(seg, j / 1024) for j in range(1025)]
    worst = max(min(abs(q[0] - c[0]) + abs(q[1] - c[1]) for c in curve) for q in steps)
    print(0, worst)
)";

}  // namespace

TEST(SplineLayer, MonotonicityWithRepeatedValues) {
    // x data as given (pixel 20 + 20 x), values at pixel 120 - v.
    struct Case {
        const char* name;
        std::vector<double> x, y;
        int mode;
        int resolved;
        int straightPieces;
    };
    // A piece counts as straight when the coordinate the resolved mode keeps monotone repeats. In
    // the third case x repeats at 2 and y at 60, which gives two straight pieces under mode 3.
    // When all x are equal there is no step in either direction, so x still passes as monotone and
    // all three pieces are vertical. Under mode 0 a repeat has no special treatment, hence zero.
    const Case cases[] = {
        {"monotone in x: a repeated x is a vertical piece", {0, 2, 2, 4, 6}, {10, 30, 70, 40, 90}, 1, 1, 1},
        {"automatic ignores the repeated x: x only", {0, 2, 2, 4, 6}, {10, 30, 70, 40, 90}, 4, 1, 1},
        {"automatic, repeated x and y, both rising: both", {0, 2, 2, 4, 6}, {10, 30, 60, 60, 90}, 4, 3, 2},
        {"automatic, x all equal: monotone in x, straight up and down", {3, 3, 3, 3}, {10, 50, 20, 80}, 4, 1, 3},
        {"automatic, x turning back over a repeat: y only", {0, 3, 3, 1, 5}, {10, 30, 50, 70, 90}, 4, 2, 0},
        {"monotone in y: a repeated y is a level piece", {0, 2, 4, 6, 8}, {20, 50, 50, 30, 90}, 2, 2, 1},
        {"none: the repeated x bends out and back", {0, 2, 2, 4, 6}, {10, 30, 70, 40, 90}, 0, 0, 0},
    };
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        SplineLayer* layer = chart->addSplineLayer(arr(c.y), 0xff0000, "s");
        layer->setXData(arr(c.x));
        layer->setMonotonicity(c.mode);
        chartcheck::render(chart.get());
        EXPECT_EQ(dynamic_cast<SplineLayerImpl*>(layer)->monotonicity(), c.resolved);
        const CardinalSpline* line = splineOf(layer, 0);
        ASSERT_NE(line, nullptr);
        std::ostringstream in;
        // Seventeen significant digits carry a double through text unchanged. The default of six
        // would add errors larger than the 1e-6 limit used below.
        in.precision(17);
        in << c.mode << " 0\n";
        // The points are written in pixels, using the chart's own mapping, so the model's curve
        // and the drawn path share one coordinate system. The first row holds the requested mode
        // rather than the resolved one, so the model has to work out the automatic choice by
        // itself.
        for (size_t i = 0; i < c.x.size(); ++i) in << 20 + 20 * c.x[i] << ' ' << 120 - c.y[i] << ' ';
        in << '\n';
        // These positions let the script cut the path into one stretch per piece, both ends
        // included.
        for (size_t i = 0; i < c.x.size(); ++i) in << line->positionOf(int(i)) << ' ';
        in << '\n';
        for (const MultiLine::Point& p : line->points()) in << p.x << ' ' << p.y << ' ';
        in << '\n';
        bool ok = false;
        std::istringstream out(testsupport::runPython(kMonotoneCheck, in.str(), &ok));
        ASSERT_TRUE(ok) << in.str();
        // The -1 cannot match any expected mode, so output that is missing altogether fails the
        // comparison.
        int resolved = -1, straight = 0, pieces = 0;
        out >> resolved;
        EXPECT_EQ(resolved, c.resolved) << "the model agrees with the table";
        // Reads one flag and one distance per piece until the output ends. The script reports 1e9
        // for a straight piece with extra vertices, so the distance limit catches that too.
        for (int flag; out >> flag; ++pieces) {
            // A line that ends after its flag leaves this at 1e9, which fails the check instead of
            // passing as zero.
            double worst = 1e9;
            out >> worst;
            straight += flag;
            EXPECT_LT(worst, 1e-6) << "piece " << pieces << (flag ? " (straight)" : "");
        }
        // Counting the pieces guards against output that stops early, which the checks inside the
        // loop would not notice.
        EXPECT_EQ(pieces, int(c.x.size()) - 1);
        EXPECT_EQ(straight, c.straightPieces);
    }
}
