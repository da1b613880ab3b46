// The polygon fills against exact geometry: the area of each pixel square
// that a polygon covers, found by clipping the polygon to the square. The
// oracle shares no code with the rasterisers: a fault in the edge set-up,
// the crossings or the coverage sums shows as a pixel off its area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/raster/polygon_fill.h"
#include "graphics/raster/raster_test_target.h"

namespace {

using raster_test::Target;

struct Point {
    double x, y;
};
using Polygon = std::vector<Point>;

// The part of a polygon on the side of the line a x + b y <= c (one step
// of clipping against a convex window).
Polygon clipHalfPlane(const Polygon& poly, double a, double b, double c) {
    Polygon out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % poly.size()];
        const double dp = a * p.x + b * p.y - c, dq = a * q.x + b * q.y - c;
        if (dp <= 0) out.push_back(p);
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
            const double t = dp / (dp - dq);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

double area(const Polygon& poly) {
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % poly.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

// Pixel (x, y) is the unit square about the point (x, y).
constexpr double kCentre = 0;

// The share of the unit square about pixel (x, y)'s centre that a simple
// polygon covers.
double coverage(const Polygon& poly, int x, int y) {
    const double left = x + kCentre - 0.5, top = y + kCentre - 0.5;
    Polygon p = clipHalfPlane(poly, -1, 0, -left);
    p = clipHalfPlane(p, 1, 0, left + 1);
    p = clipHalfPlane(p, 0, -1, -top);
    p = clipHalfPlane(p, 0, 1, top + 1);
    return p.size() < 3 ? 0 : area(p);
}

// Star-shaped about a centre, so simple: vertices by increasing angle.
Polygon randomPolygon(std::mt19937& rng, int w, int h) {
    std::uniform_int_distribution<int> count(3, 12);
    std::uniform_real_distribution<double> unit(0, 1);
    const Point centre{w * (0.25 + 0.5 * unit(rng)), h * (0.25 + 0.5 * unit(rng))};
    const double reach = std::min(w, h) * (0.15 + 0.35 * unit(rng));
    const int n = count(rng);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) angles.push_back(unit(rng) * 2 * M_PI);
    std::sort(angles.begin(), angles.end());
    Polygon poly;
    for (double a : angles) {
        const double r = reach * (0.3 + 0.7 * unit(rng));
        poly.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return poly;
}

constexpr uint32_t kFill = 0x00ff0000u;  // opaque

// Fills a polygon through a shape type (AAShape or IShape) on a fresh target.
template <template <typename, typename> class Shape>
Target fillPolygon(const Polygon& poly, int w, int h, bool antiAlias) {
    Target t(w, h);
    t.antiAlias = antiAlias;
    Shape<Target, ulm::EdgeShape> shape(t);
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % poly.size()];
        shape.addLine(p.x, p.y, q.x, q.y, ulm::kTransparentWord, true);
    }
    shape.fillShape(kFill, false, true);
    return t;
}

std::string describe(const Polygon& poly) {
    std::ostringstream s;
    s.precision(17);
    for (const Point& p : poly) s << "(" << p.x << "," << p.y << ") ";
    return s.str();
}

double segmentDistance(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// What the oracle expects of a pixel, from where the edges pass.
enum class Expect { Inside, Outside, EdgeArea, Unchecked };

// The fill samples each row on its centre line, and takes each pixel of a
// fringe as covered by 0.5 plus its centre's distance from the edge, within
// the edge's own x extent. That is the exact area wherever one steep edge
// crosses the pixel's top and bottom away from its ends. Pixels that no
// edge reaches are wholly in or out; the rest (corners, slivers where two
// edges meet in a pixel, the steps of shallow edges) are not checked.
Expect expectation(const Polygon& poly, int x, int y, double exact) {
    const Point centre{x + kCentre, y + kCentre};
    int near = 0;
    bool steep = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        if (std::hypot(a.x - centre.x, a.y - centre.y) < 1.5) return Expect::Unchecked;
        if (segmentDistance(centre, a, b) >= 1.0) continue;
        ++near;
        steep = std::fabs(b.x - a.x) <= 0.5 * std::fabs(b.y - a.y) && centre.x >= std::min(a.x, b.x) &&
                centre.x <= std::max(a.x, b.x);
    }
    if (near == 0) return exact > 0.5 ? Expect::Inside : Expect::Outside;
    return near == 1 && steep ? Expect::EdgeArea : Expect::Unchecked;
}

// Whether pixel (x, y) lies two pixels or more clear of the polygon's box:
// there the exact coverage is 0 without clipping.
bool farOutside(const Polygon& poly, int x, int y) {
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const Point& p : poly) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return x + kCentre < left - 2 || x + kCentre > right + 2 || y + kCentre < top - 2 || y + kCentre > bottom + 2;
}

TEST(PolygonCoverageOracle, AntialiasedFillMatchesExactPixelAreas) {
    constexpr int kW = 48, kH = 40;
    // Coverage is kept in 16 steps (1/32 of rounding), and an edge of
    // slope up to 1/2 shortens the distance by at most 11% of half a pixel.
    constexpr double kEdgeTolerance = 0.1;
    std::mt19937 rng(64);
    int edgePixels = 0;
    for (int k = 0; k < 150; ++k) {
        const Polygon poly = randomPolygon(rng, kW, kH);
        SCOPED_TRACE("polygon " + describe(poly));
        const Target got = fillPolygon<ulm::AAShape>(poly, kW, kH, true);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (farOutside(poly, x, y)) {
                    ASSERT_FALSE(got.touched(x, y)) << "pixel " << x << "," << y << "\n" << got.picture();
                    continue;
                }
                const double exact = coverage(poly, x, y), mine = got.alphaAt(x, y) / 255.0;
                auto where = [&] {
                    return testing::Message() << "pixel " << x << "," << y << " exact " << exact << "\n"
                                              << got.picture();
                };
                switch (expectation(poly, x, y, exact)) {
                    case Expect::Inside: ASSERT_EQ(got.at(x, y), kFill) << where(); break;
                    case Expect::Outside: ASSERT_FALSE(got.touched(x, y)) << where(); break;
                    case Expect::EdgeArea:
                        ++edgePixels;
                        ASSERT_NEAR(mine, exact, kEdgeTolerance) << where();
                        break;
                    case Expect::Unchecked: break;
                }
            }
        }
    }
    EXPECT_GT(edgePixels, 1500) << "the edge check ran on enough pixels";
}

TEST(PolygonCoverageOracle, WholePixelFillPaintsCoveredPixelsOnly) {
    constexpr int kW = 48, kH = 40;
    std::mt19937 rng(640);
    for (int k = 0; k < 150; ++k) {
        // This fill takes its vertices to whole pixels: give it whole ones.
        Polygon poly = randomPolygon(rng, kW, kH);
        for (Point& p : poly) p = {std::round(p.x), std::round(p.y)};
        SCOPED_TRACE("polygon " + describe(poly));
        const Target got = fillPolygon<ulm::IShape>(poly, kW, kH, false);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const double exact = farOutside(poly, x, y) ? 0 : coverage(poly, x, y);
                // A pixel the polygon covers whole is painted; one it misses is not.
                if (exact > 0.999 || exact < 0.001) {
                    ASSERT_EQ(got.touched(x, y), exact > 0.999) << "pixel " << x << "," << y << "\n" << got.picture();
                }
            }
        }
    }
}

}  // namespace
