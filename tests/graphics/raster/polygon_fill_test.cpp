/*
 * Checks how two polygon rasterisers, one working on whole pixels and one antialiased, fill closed
 * outlines made of lines and arcs. Each outline is fed edge by edge into a shape bound to a
 * recording target, then filled, and the recorded pixels are compared with geometry worked out
 * separately: even-odd parity, distance to the edges, area, or polar angle. Pixels close to a
 * boundary are mostly left unjudged, because rounding and partial coverage make them ambiguous.
 * The arc splitter and the ellipse table are also checked directly, without painting.
 */
#include "graphics/raster/polygon_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "graphics/raster/raster_test_target.h"

namespace {

using raster_test::Target;
using Pts = std::vector<std::pair<double, double>>;

constexpr uint32_t kBlack = 0x000000;
// As an edge colour this leaves the outline unpainted, so what the target records comes from the
// fill alone.
constexpr uint32_t kNone = ulm::kTransparentWord;

// The returned shape paints into t during later calls that no longer name a target, so t must
// outlive it.
std::unique_ptr<ulm::EdgeShape> makeShape(Target& t, bool aa) {
    if (aa) return std::make_unique<ulm::AAShape<Target>>(t);
    return std::make_unique<ulm::IShape<Target>>(t);
}

void drawPolygon(Target& t, const Pts& p, uint32_t edge, uint32_t fill, bool aa) {
    auto shape = makeShape(t, aa);
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        // For i = 0 this picks the last vertex, so the closing edge goes in first. Adding n before
        // subtracting keeps the unsigned index from wrapping below zero.
        const auto& a = p[(i + n - 1) % n];
        const auto& b = p[i];
        shape->addLine(a.first, a.second, b.first, b.second, edge, false);
    }
    // The fill has to come after the whole loop: which parts of a row are inside depends on every
    // edge that crosses it.
    shape->fillShape(fill, false, false);
}

// Even-odd test of a point against the polygon, and its distance to the
// nearest edge: an independent reference for both fills.
bool insideEvenOdd(const Pts& p, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        auto [xi, yi] = p[i];
        auto [xj, yj] = p[j];
        // Casts a ray towards larger x and flips the answer at each edge it crosses. The
        // comparison is strict at one end only, so a vertex level with y is not counted twice, and
        // level edges are skipped, which keeps yj - yi from being zero. For the square from 2 to
        // 12, the point (5, 5) has only the side at x = 12 to its right: one flip, inside.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

double distanceToEdges(const Pts& p, double x, double y) {
    double best = 1e300;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        auto [ax, ay] = p[j];
        auto [bx, by] = p[i];
        double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        // u is the position along the edge of the point nearest to (x, y), clamped so that it
        // stays between the endpoints. An edge of zero length takes u = 0 and is measured as a
        // single point.
        double u = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(ax + u * dx - x, ay + u * dy - y));
    }
    return best;
}

TEST(PolygonFill, IntegerSquareLeavesItsEdgesToTheOutline) {
    const Pts square = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    Target bare(16, 16), edged(16, 16);
    drawPolygon(bare, square, kNone, kBlack, false);
    drawPolygon(edged, square, kBlack, kBlack, false);
    for (int k = 2; k <= 12; ++k) {
        SCOPED_TRACE(k);
        // Left, right and bottom sides are edge pixels only; the top row's
        // level edge covers no row, so the fill reaches into it.
        EXPECT_FALSE(bare.touched(2, k));
        EXPECT_FALSE(bare.touched(12, k));
        EXPECT_FALSE(bare.touched(k, 12));
        EXPECT_TRUE(edged.touched(2, k));
        EXPECT_TRUE(edged.touched(12, k));
        EXPECT_TRUE(edged.touched(k, 12));
        EXPECT_TRUE(edged.touched(k, 2));
    }
    for (int y = 3; y < 12; ++y)
        for (int x = 3; x < 12; ++x) EXPECT_TRUE(bare.touched(x, y)) << x << "," << y;
    // The bare fill covers columns 3 to 11 and rows 2 to 11, hence 9 by 10; the outline widens
    // that to 2 to 12 both ways.
    EXPECT_EQ(bare.painted().size(), 9u * 10u) << bare.picture();
    EXPECT_EQ(edged.painted().size(), 11u * 11u) << edged.picture();
    // Below the top row each pixel is painted once: the outline leaves each
    // vertex to one edge.
    for (auto [x, y] : edged.painted())
        if (y > 2) {
            EXPECT_EQ(edged.writes[y * 16 + x], 1) << x << "," << y;
        }
}

TEST(PolygonFill, AntialiasedEdgeThroughPixelCentresIsHalfCovered) {
    Target t(14, 14);
    drawPolygon(t, {{3, 2}, {10, 2}, {10, 11}, {3, 11}}, kNone, kBlack, true);
    // Rows 2 and 11 are left out because the level sides run through them, so their coverage
    // differs from that of the rows between.
    for (int y = 3; y <= 10; ++y) {
        SCOPED_TRACE(y);
        // Half coverage is 8 of 16 levels, and 8 * 255 / 16 truncates to 127; the target stores
        // 255 - 127 = 128 in the top byte. Full coverage gives 0 there, which is why the inner
        // pixels equal kBlack exactly.
        EXPECT_EQ(t.at(3, y) >> 24, 128u);
        EXPECT_EQ(t.at(4, y), kBlack);
        EXPECT_EQ(t.at(9, y), kBlack);
        EXPECT_EQ(t.at(10, y) >> 24, 128u);
        EXPECT_FALSE(t.touched(2, y));
        EXPECT_FALSE(t.touched(11, y));
    }
}

TEST(PolygonFill, PentagramCentreStaysEmpty) {
    Pts star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees visit every second corner of a pentagon, so the edges cross. The
        // outline winds twice round the centre, which the even-odd rule counts as outside.
        // Starting at -90 puts the first tip at (30, 5), the top, as y grows downwards.
        double a = (i * 144 - 90) * M_PI / 180;
        star.push_back({30 + 25 * std::cos(a), 30 + 25 * std::sin(a)});
    }
    for (bool aa : {false, true}) {
        SCOPED_TRACE(aa ? "antialiased" : "whole pixel");
        Target t(60, 60);
        drawPolygon(t, star, kNone, kBlack, aa);
        EXPECT_FALSE(t.touched(30, 30));
        EXPECT_FALSE(t.touched(28, 31));
        // The points of the star are filled.
        EXPECT_TRUE(t.touched(30, 12));
        EXPECT_TRUE(t.touched(13, 25));
    }
}

// Random polygons, self-intersecting ones included: pixels whose centres
// lie more than a pixel inside (by the even-odd rule) are fully painted,
// those more than a pixel outside untouched.
TEST(PolygonFill, RandomPolygonsAgreeWithAPointInPolygonTest) {
    std::mt19937 rng(5);
    // The range reaches 10 beyond the 40-pixel target on each side, so many polygons are cut by
    // its borders.
    std::uniform_real_distribution<double> coord(-10, 50);
    for (int n = 0; n < 200; ++n) {
        Pts p;
        int count = 3 + n % 8;
        for (int i = 0; i < count; ++i) p.push_back({coord(rng), coord(rng)});
        // Every third polygon gets whole-number vertices, which brings in level edges, shared rows
        // and coinciding points that random fractions hardly ever produce.
        if (n % 3 == 0)
            for (auto& v : p) v = {std::round(v.first), std::round(v.second)};
        for (bool aa : {false, true}) {
            Target t(40, 40);
            drawPolygon(t, p, kNone, kBlack, aa);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    // The whole-pixel shape first rounds its vertices.
                    double d = distanceToEdges(p, x, y);
                    // Rounding moves a vertex by up to half a pixel on each axis, about 0.71
                    // diagonally. Added to the one-pixel margin this gives 1.71, so 1.75 is
                    // enough; vertices already whole do not move and keep 1.0.
                    if (d <= (aa || n % 3 == 0 ? 1.0 : 1.75)) continue;
                    bool in = insideEvenOdd(p, x, y);
                    ASSERT_EQ(t.at(x, y) == kBlack, in)
                        << "polygon " << n << (aa ? " aa" : " int") << " at " << x << "," << y;
                    // The comparison above would accept a partly covered pixel outside the
                    // polygon, since its word differs from kBlack too. This demands that nothing
                    // was written there at all.
                    if (!in) {
                        ASSERT_FALSE(t.touched(x, y));
                    }
                }
        }
    }
}

// The painted coverage of an antialiased triangle adds up to its area.
TEST(PolygonFill, AntialiasedCoverageAddsUpToTheArea) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> coord(5, 55);
    for (int n = 0; n < 100; ++n) {
        Pts p = {{coord(rng), coord(rng)}, {coord(rng), coord(rng)}, {coord(rng), coord(rng)}};
        // Half the cross product of two sides; fabs makes the result independent of the direction
        // in which the vertices run.
        double area = std::fabs((p[1].first - p[0].first) * (p[2].second - p[0].second) -
                                (p[2].first - p[0].first) * (p[1].second - p[0].second)) / 2;
        double perimeter = 0;
        for (int i = 0; i < 3; ++i)
            perimeter += std::hypot(p[i].first - p[(i + 1) % 3].first, p[i].second - p[(i + 1) % 3].second);
        Target t(60, 60);
        drawPolygon(t, p, kNone, kBlack, true);
        double sum = 0;
        for (auto [x, y] : t.painted()) sum += t.alphaAt(x, y) / 255.0;
        // Coverage is sampled on row centres in sixteen levels; allow a
        // fraction of a pixel per unit of perimeter.
        EXPECT_NEAR(sum, area, 0.12 * perimeter + 1) << "triangle " << n;
    }
}

TEST(PolygonFill, ArcSplitsAtThePoles) {
    struct Case {
        const char* name;
        double s, e;
        int pieces;
        double firstEndDy;  // dy of the first piece's end
        // Either the -0.5 passed in as the arc's end, or 10 or -10 where the piece stops at a
        // pole.
        double lastEndDy;
    };
    const Case cases[] = {
        {"within right half", 10, 170, 1, -0.5, -0.5},
        {"across the bottom", 90, 270, 2, -10, -0.5},
        {"350 to 10 over the top", 350, 10, 2, 10, -0.5},
        {"right, round the left, back", 90, 45, 3, -10, -0.5},
        {"left over the top to left", 270, 200, 3, 10, -0.5},
        {"left to exactly the top", 270, 0, 1, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ulm::shape_detail::ArcPiece out[3];
        // The end offsets 1, 2, 3 and -0.5 do not lie on the 20 by 10 ellipse, so a value passed
        // through can be told from a computed pole. From 90 to 270 the arc crosses the bottom: the
        // first piece ends at -10, the second at the given -0.5. An arc ending exactly on the top
        // must report 10 instead of -0.5.
        int n = ulm::shape_detail::splitArc(20, 10, c.s, c.e, 1, 2, 3, -0.5, out);
        EXPECT_EQ(n, c.pieces);
        EXPECT_EQ(out[0].dx1, 1);
        EXPECT_EQ(out[0].dy2, c.firstEndDy);
        EXPECT_EQ(out[n - 1].dy2, c.lastEndDy);
    }
}

TEST(PolygonFill, QuadrantTableTracesTheEllipse) {
    for (auto [rx, ry] : {std::pair{10, 10}, {40, 7}, {3, 30}, {1, 1}, {0, 5}, {200, 150}}) {
        SCOPED_TRACE(testing::Message() << rx << "x" << ry);
        ulm::EllipseQuadrant q;
        ASSERT_TRUE(q.prepare(rx, ry));
        EXPECT_EQ(q[ry].lo, 0);
        EXPECT_EQ(q[0].hi, rx);
        for (int dy = 0; dy <= ry; ++dy) {
            ASSERT_LE(q[dy].lo, q[dy].hi);
            // Rows join up: each run reaches the next row's run.
            if (dy < ry) {
                // Runs move towards the axis as dy grows, so the next row may end at most one
                // column beyond where this one starts.
                ASSERT_LE(q[dy + 1].hi, q[dy].lo + 1) << dy;
            }
            // Boundary pixels lie within a pixel of the ideal ellipse.
            for (int x : {q[dy].lo, q[dy].hi}) {
                double ideal = rx * std::sqrt(std::max(0.0, 1 - double(dy) * dy / (double(ry) * ry)));
                // How far the curve moves sideways per row, added to the tolerance because flat
                // stretches span many columns. With both radii 10 and dy = 6, ideal is 8 and slope
                // 0.75, so 1.75 is allowed. The floor of 0.5 prevents a division by zero at the
                // top, where ideal is 0.
                double slope = ry == 0 ? 1 : std::fabs(double(rx) * rx * dy / (double(ry) * ry * std::max(ideal, 0.5)));
                ASSERT_LE(std::fabs(x - ideal), 1 + slope) << dy << " x " << x;
            }
        }
    }
    ulm::EllipseQuadrant q;
    // A negative radius and one just above the maximum must be refused through the return value.
    EXPECT_FALSE(q.prepare(-1, 5));
    EXPECT_FALSE(q.prepare(5, ulm::EllipseQuadrant::kMaxRadius + 1));
}

TEST(PolygonFill, EllipseOfTwoHalfEdgesFillsTheDisc) {
    for (bool aa : {false, true}) {
        SCOPED_TRACE(aa ? "antialiased" : "whole pixel");
        Target t(50, 40);
        auto shape = makeShape(t, aa);
        // Angles run clockwise from the top and the dy offsets point upwards, so (0, 15) is the
        // top and (0, -15) the bottom. This arc is the right half; the next one starts where it
        // ends and closes the outline.
        shape->addArc(25, 20, 20, 15, 0, 180, 0, 15, 0, -15, kBlack, 0);
        shape->addArc(25, 20, 20, 15, 180, 0, 0, -15, 0, 15, kBlack, 0);
        shape->fillShape(kBlack, false, false);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x) {
                // Distance scaled so that the ellipse itself lies at 1. The band from 0.92 to
                // 1.08, some 1.2 to 1.6 pixels either way, is left unjudged.
                double r = std::hypot((x - 25) / 20.0, (y - 20) / 15.0);
                if (r < 0.92) {
                    ASSERT_EQ(t.at(x, y), kBlack) << x << "," << y;
                }
                if (r > 1.08) {
                    ASSERT_FALSE(t.touched(x, y)) << x << "," << y << "\n" << t.picture();
                }
            }
    }
}

// Sectors as a sector primitive builds them: two radii and the arc between,
// split at the poles; the fill stays inside the wedge.
TEST(PolygonFill, SectorOfArcAndRadiiFillsTheWedge) {
    struct Case {
        const char* name;
        double s, e;
    };
    const Case cases[] = {{"first quarter", 0, 90},   {"over the bottom", 120, 250},
                          {"over the top", 300, 60},  {"left half", 180, 359},
                          {"most of it", 45, 10}};
    const int cx = 30, cy = 30, r = 22;
    for (const Case& c : cases) {
        for (bool aa : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (aa ? " aa" : " int"));
            Target t(60, 60);
            auto shape = makeShape(t, aa);
            double a = c.s * M_PI / 180, b = c.e * M_PI / 180;
            // With angles clockwise from the top, sine gives the x offset and cosine the upward y
            // offset; 90 degrees gives (22, 0). Screen rows grow downwards, so dy is subtracted
            // from cy below.
            double dx1 = r * std::sin(a), dy1 = r * std::cos(a), dx2 = r * std::sin(b), dy2 = r * std::cos(b);
            shape->addLine(cx, cy, cx + dx1, cy - dy1, kBlack, false);
            shape->addArc(cx, cy, r, r, c.s, c.e, dx1, dy1, dx2, dy2, kBlack, 0);
            shape->addLine(cx + dx2, cy - dy2, cx, cy, kBlack, false);
            shape->fillShape(kBlack, false, true);
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 60; ++x) {
                    double rad = std::hypot(x - cx, y - cy);
                    // The swapped atan2 arguments measure the angle clockwise from the top,
                    // matching the arc's convention; adding 360 before fmod removes negative
                    // angles.
                    double ang = std::fmod(std::atan2(x - cx, cy - y) * 180 / M_PI + 360, 360);
                    double span = std::fmod(c.e - c.s + 360, 360);
                    // Measuring from the start angle makes arcs over the top ordinary intervals.
                    // From 300 to 60 the span is 120, and a pixel at 30 degrees has off = 90, so
                    // it is inside.
                    double off = std::fmod(ang - c.s + 360, 360);
                    // Well inside: radius and angle away from the boundary.
                    double margin = rad > 0 ? 2.5 / rad * 180 / M_PI : 360;
                    bool inside = rad < r - 2 && rad > 3 && off > margin && off < span - margin;
                    // The 360 - margin limit spares pixels just before the starting radius, whose
                    // off wraps round to nearly 360.
                    bool outside = rad > r + 2 || (rad > 3 && (off > span + margin && off < 360 - margin));
                    if (inside) {
                        ASSERT_EQ(t.at(x, y), kBlack) << x << "," << y << "\n" << t.picture();
                    }
                    if (outside) {
                        ASSERT_FALSE(t.touched(x, y)) << x << "," << y << "\n" << t.picture();
                    }
                }
        }
    }
}

TEST(PolygonFill, BadCoordinatesAndLargeShapesStaySafe) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        Pts p;
    };
    // These cases only have to run to completion; no pixels are compared. In the extreme one, the
    // first edge's x difference of 3.4e308 exceeds the range of a double and becomes infinite.
    const Case cases[] = {
        {"nan vertex", {{1, 1}, {nan, 5}, {8, 8}}},
        {"infinite vertex", {{1, 1}, {inf, 5}, {8, 8}}},
        {"far vertices", {{-1e12, -1e12}, {1e12, 3}, {4, 1e12}}},
        {"extreme vertices", {{-1.7e308, 0}, {1.7e308, 1}, {5, 1.7e308}}},
        {"degenerate", {{3, 3}, {3, 3}, {3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool aa : {false, true}) {
            Target t(20, 20);
            drawPolygon(t, c.p, kBlack, kBlack, aa);
        }
    }
    // The edge store grows with the polygon: ten thousand edges.
    Pts many;
    for (int i = 0; i < 10000; ++i) {
        // On a circle of radius 40 each edge is only about 0.025 pixels long, so after whole-pixel
        // rounding most neighbouring vertices coincide.
        double a = i * 2 * M_PI / 10000;
        many.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    for (bool aa : {false, true}) {
        Target t(100, 100);
        drawPolygon(t, many, kNone, kBlack, aa);
        EXPECT_EQ(t.at(50, 50), kBlack);
        EXPECT_FALSE(t.touched(5, 5));
    }
}

}  // namespace
