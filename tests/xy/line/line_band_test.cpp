// Outlines of line image-map areas in the axis frame: bands around a point's
// share of the line, and in 3D the region it sweeps along the depth. Shapes
// are compared with hand-built polygons, or sampled point by point against
// the parallelograms they must cover.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "xy/line/line_band.h"

namespace {

// Even-odd point-in-polygon over x, y pairs.
bool inside(const std::vector<double>& xy, double x, double y) {
    bool in = false;
    const size_t n = xy.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

std::vector<double> parallelogram(BandPoint s, BandPoint t, BandPoint d) {
    return {s.x, s.y, t.x, t.y, t.x + d.x, t.y + d.y, s.x + d.x, s.y + d.y};
}

void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << "at " << k;
}

}  // namespace

TEST(LineBand, PointBandsWithoutDepth) {
    struct Case {
        const char* name;
        BandPoint a, p, b;
        double h;
        bool rect;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"straight: band from midpoint to midpoint with miter points on its edges", {10, 0}, {20, 0}, {30, 0}, 5,
         false, {10, -5, 20, -5, 30, -5, 30, 5, 20, 5, 10, 5}},
        {"short previous side: the band to the next midpoint, extended behind the point", {18, 0}, {20, 0}, {40, 0},
         5, false, {15, -5, 15, 5, 40, 5, 40, -5}},
        {"short next side: the band back to the previous midpoint", {0, 0}, {20, 0}, {22, 0}, 5, false,
         {25, 5, 25, -5, 0, -5, 0, 5}},
        {"both sides short: the square around the point", {19, 0}, {20, 0}, {21, 0}, 5, true, {15, -5, 25, 5}},
        {"right angle: miter at the outer corner, inner corner cut", {0, 0}, {10, 0}, {10, 10}, 2, false,
         {0, -2, 12, -2, 12, 10, 8, 10, 8, 2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BandShape s = pointBand(c.a, c.p, c.b, c.h);
        EXPECT_EQ(s.rect, c.rect);
        expectNear(s.xy, c.want);
    }
}

TEST(LineBand, SharpTurnsAreBevelledAndStillCoverTheLine) {
    // A hairpin: the outer corner is cut by two bevel points, and the band
    // still holds the line on both sides of the point.
    const BandPoint a{0, 0}, p{40, 0}, b{0, 8};
    const BandShape s = pointBand(a, p, b, 3);
    ASSERT_FALSE(s.rect);
    ASSERT_GE(s.xy.size(), 12u);
    for (double t : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(inside(s.xy, a.x + (p.x - a.x) * t, a.y + (p.y - a.y) * t));
        EXPECT_TRUE(inside(s.xy, p.x + (b.x - p.x) * t, p.y + (b.y - p.y) * t));
    }
    EXPECT_FALSE(inside(s.xy, 45, 4)) << "nothing far beyond the turn";
}

TEST(LineBand, DepthAreasCoverTheirParallelogramsExactly) {
    const BandPoint d{6, -4};
    struct Case {
        const char* name;
        BandPoint a, p, b;
        std::vector<std::vector<double>> parts;  // the union the area must be
    };
    const Case cases[] = {
        {"previous midpoint at the point", {10, 10}, {10, 10}, {30, 20}, {parallelogram({10, 10}, {30, 20}, d)}},
        {"collinear: the longest span", {0, 0}, {10, 5}, {30, 15}, {parallelogram({0, 0}, {30, 15}, d)}},
        {"turn across the depth: the hexagon", {0, 0}, {20, 10}, {40, 0},
         {parallelogram({0, 0}, {20, 10}, d), parallelogram({20, 10}, {40, 0}, d)}},
        {"peak against the depth: union of both", {0, 20}, {20, 0}, {40, 20},
         {parallelogram({0, 20}, {20, 0}, d), parallelogram({20, 0}, {40, 20}, d)}},
        {"fold along the depth: union of both", {0, 0}, {20, 0}, {0, 3},
         {parallelogram({0, 0}, {20, 0}, d), parallelogram({20, 0}, {0, 3}, d)}},
        {"fold with a notch between the branches", {0, 0}, {30, 0}, {0, -30},
         {parallelogram({0, 0}, {30, 0}, d), parallelogram({30, 0}, {0, -30}, d)}},
        {"fold where the shorter branch ends inside the longer", {0, 0}, {30, 0}, {24, -2},
         {parallelogram({0, 0}, {30, 0}, d), parallelogram({30, 0}, {24, -2}, d)}},
        {"fold where the lower branch is the shorter", {0, 0}, {30, 0}, {-10, -5},
         {parallelogram({0, 0}, {30, 0}, d), parallelogram({30, 0}, {-10, -5}, d)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BandShape s = depthBand(c.a, c.p, c.b, d);
        ASSERT_FALSE(s.rect);
        int mismatches = 0;
        // Offsets that keep the samples off every edge.
        for (double y = -40.291; y < 40; y += 0.5)
            for (double x = -15.137; x < 55; x += 0.5) {
                bool want = false;
                for (const auto& part : c.parts) want = want || inside(part, x, y);
                if (want != inside(s.xy, x, y)) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(LineBand, ZeroLengthDepthSegmentIsWidenedByAPixel) {
    const BandShape s = depthParallelogram({5, 5}, {5, 5}, {3, -3});
    expectNear(s.xy, {4, 5, 6, 5, 9, 2, 7, 2});
}

TEST(LineBand, PolylineBandTurningBackKeepsAFiniteNormal) {
    // A U-turn at (10, 0): the directions before and after cancel.
    const BandShape s = polylineBand({{0, 0}, {10, 0}, {0, 0}}, 2);
    ASSERT_EQ(s.xy.size(), 12u);
    for (double v : s.xy) EXPECT_TRUE(std::isfinite(v));
    // Offsets at the turn are those of the segment before: (0, +-2).
    EXPECT_DOUBLE_EQ(s.xy[2], 10);
    EXPECT_DOUBLE_EQ(std::fabs(s.xy[3]), 2);
}
