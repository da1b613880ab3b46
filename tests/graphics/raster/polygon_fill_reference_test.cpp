// The edge shapes against their earlier form (rows stored per edge, every
// row sorted), which is kept in reference_polygon_fill.h: on ordinary
// shapes both must write the same pixels, the same number of times.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphics/raster/aa_shape_buffers.h"
#include "graphics/raster/crossing_sort.h"
#include "graphics/raster/ellipse_quadrant_cache.h"
#include "graphics/raster/polygon_fill.h"
#include "graphics/raster/raster_test_target.h"
#include "graphics/raster/reference_polygon_fill.h"

namespace {

using raster_test::Target;

constexpr uint32_t kNone = ulm::kTransparentWord;

// One edge of a test shape: a line, or an elliptic edge.
struct ShapeEdge {
    bool ellipse;
    double x1, y1, x2, y2;  // line ends, or the offsets of an elliptic edge
    int cx, cy, rx, ry;
    uint32_t color;
};

struct Scene {
    std::vector<ShapeEdge> edges;
    uint32_t fill;
    bool exclude;
    int cl, ct, cr, cb;  // clip rectangle of a 48x40 target
};

void drawScene(ulm::EdgeShape& shape, const Scene& s) {
    for (const ShapeEdge& e : s.edges) {
        if (e.ellipse)
            shape.addEllipseEdge(e.cx, e.cy, e.rx, e.ry, e.x1, e.y1, e.x2, e.y2, e.color);
        else
            shape.addLine(e.x1, e.y1, e.x2, e.y2, e.color, false);
    }
    shape.fillShape(s.fill, s.exclude, false);
}

Target blankTarget(const Scene& s) {
    Target t(48, 40);
    t.cl = s.cl, t.ct = s.ct, t.cr = s.cr, t.cb = s.cb;
    return t;
}

Target render(const Scene& s, bool aa, bool reference) {
    Target t = blankTarget(s);
    std::unique_ptr<ulm::EdgeShape> shape;
    if (reference)
        shape = aa ? std::unique_ptr<ulm::EdgeShape>(new polygon_reference::AAShape<Target>(t))
                   : std::unique_ptr<ulm::EdgeShape>(new polygon_reference::IShape<Target>(t));
    else
        shape = aa ? std::unique_ptr<ulm::EdgeShape>(new ulm::AAShape<Target>(t))
                   : std::unique_ptr<ulm::EdgeShape>(new ulm::IShape<Target>(t));
    drawScene(*shape, s);
    return t;
}

// Polygons of one family: how many vertices and where they may lie.
struct Family {
    const char* name;
    int minVertices, maxVertices;
    double lo, hi;
    bool whole;     // vertices on whole pixels
    bool ellipses;  // add a ring of elliptic edges
};

Scene randomScene(const Family& f, std::mt19937& rng) {
    std::uniform_real_distribution<double> coord(f.lo, f.hi);
    std::uniform_int_distribution<int> count(f.minVertices, f.maxVertices), coin(0, 1), small(0, 12);
    Scene s;
    const int n = count(rng);
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < n; ++i) {
        double x = coord(rng), y = coord(rng);
        if (f.whole) x = std::round(x), y = std::round(y);
        p.push_back({x, y});
    }
    const uint32_t edge = coin(rng) ? 0x00336699u : kNone;
    for (int i = 0; i < n; ++i) {
        const auto& a = p[size_t((i + n - 1) % n)];
        const auto& b = p[size_t(i)];
        s.edges.push_back(ShapeEdge{false, a.first, a.second, b.first, b.second, 0, 0, 0, 0, edge});
    }
    if (f.ellipses) {
        const int cx = 10 + small(rng) * 2, cy = 8 + small(rng) * 2;
        for (int r : {3 + small(rng), 1 + small(rng) / 2}) {
            const int rx = r + small(rng) / 3, ry = r;
            s.edges.push_back(ShapeEdge{true, 0, double(ry), 0, double(-ry), cx, cy, rx, ry, edge});
            s.edges.push_back(ShapeEdge{true, 0, double(-ry), 0, double(ry), cx, cy, rx, ry, edge});
        }
    }
    s.fill = coin(rng) ? 0x00000000u : 0x40ff0000u;
    s.exclude = small(rng) == 0;
    const bool clipped = coin(rng);
    s.cl = clipped ? small(rng) : 0, s.ct = clipped ? small(rng) : 0;
    s.cr = clipped ? 47 - small(rng) : 47, s.cb = clipped ? 39 - small(rng) : 39;
    return s;
}

TEST(PolygonFillReference, RandomShapesPaintAsBefore) {
    const Family families[] = {
        {"small, whole pixels", 3, 10, -6, 54, true, false},
        {"small", 3, 12, -6, 54, false, false},
        {"with rings", 3, 8, -6, 54, true, true},
        // Rows of 64 to 1024 crossings: bucketed crossing sort.
        {"many vertices", 150, 900, -4, 52, false, false},
        {"reaching far", 3, 8, -3e6, 3e6, false, false},
        {"reaching the coordinate limit", 3, 6, -4e9, 4e9, true, false},
    };
    std::mt19937 rng(26);
    for (const Family& f : families) {
        for (int k = 0; k < 60; ++k) {
            const Scene s = randomScene(f, rng);
            for (bool aa : {false, true}) {
                SCOPED_TRACE(std::string(f.name) + " #" + std::to_string(k) + (aa ? " aa" : " whole"));
                const Target want = render(s, aa, true), got = render(s, aa, false);
                ASSERT_EQ(got.px, want.px) << "reference:\n" << want.picture() << "new:\n" << got.picture();
                ASSERT_EQ(got.writes, want.writes);
            }
        }
    }
}

// A canvas lends one set of buffers to shape after shape: whatever the
// shapes before left in them (a huge polygon, many small marks), each
// paints what a shape with buffers of its own paints (which the test above
// holds to the earlier form). A shape made while another holds the buffers
// uses its own, and a huge shape's memory is not kept.
TEST(PolygonFillReference, SharedBuffersPaintAsFreshOnes) {
    const Family families[] = {
        {"small", 3, 16, -6, 54, false, false},
        {"small marks", 3, 16, 10, 16, false, false},
        {"with rings", 3, 8, -6, 54, true, true},
        {"many vertices", 150, 900, -4, 52, false, false},
        {"huge", 5000, 6000, -4, 52, false, false},
    };
    std::mt19937 rng(55);
    ulm::AAShapeBuffers buffers;
    for (int k = 0; k < 40; ++k) {
        const Family& f = families[size_t(k) % std::size(families)];
        const Scene s = randomScene(f, rng), other = randomScene(families[0], rng);
        SCOPED_TRACE(std::string(f.name) + " #" + std::to_string(k));
        Target got = blankTarget(s), nested = blankTarget(other);
        {
            ulm::AAShape<Target> shape(got, 0, &buffers);
            ASSERT_TRUE(buffers.lent);
            for (const ShapeEdge& e : s.edges) {
                if (e.ellipse)
                    shape.addEllipseEdge(e.cx, e.cy, e.rx, e.ry, e.x1, e.y1, e.x2, e.y2, e.color);
                else
                    shape.addLine(e.x1, e.y1, e.x2, e.y2, e.color, false);
            }
            if (k % 3 == 0) {
                ulm::AAShape<Target> inner(nested, 0, &buffers);
                drawScene(inner, other);
            }
            shape.fillShape(s.fill, s.exclude, false);
        }
        EXPECT_FALSE(buffers.lent);
        EXPECT_LE(buffers.edges.capacity(), ulm::AAShapeBuffers::kKeptEdges);
        const Target want = render(s, true, false);
        ASSERT_EQ(got.px, want.px) << "own buffers:\n" << want.picture() << "shared:\n" << got.picture();
        ASSERT_EQ(got.writes, want.writes);
        if (k % 3 == 0) {
            const Target wantNested = render(other, true, false);
            ASSERT_EQ(nested.px, wantNested.px) << "nested shape";
        }
    }
}

// Whole-pixel rows are paired exactly however many edges cross them.
TEST(PolygonFillReference, DenseWholePixelStarPaintsAsBefore) {
    for (int n : {2000, 20001}) {
        SCOPED_TRACE(n);
        Scene s{{}, 0x00000000u, false, 0, 0, 47, 39};
        auto vertex = [&](int i) {
            const double a = 2 * M_PI * i / n, r = i % 2 ? 6 : 19;
            return std::pair{24 + r * std::cos(a), 20 + r * std::sin(a)};
        };
        for (int i = 0; i < n; ++i) {
            auto [x1, y1] = vertex(i);
            auto [x2, y2] = vertex((i + 1) % n);
            s.edges.push_back(ShapeEdge{false, x1, y1, x2, y2, 0, 0, 0, 0, 0x00ffffffu});
        }
        const Target want = render(s, false, true), got = render(s, false, false);
        EXPECT_EQ(got.px, want.px) << "reference:\n" << want.picture() << "new:\n" << got.picture();
        EXPECT_EQ(got.writes, want.writes);
    }
}

// A row crossed by thousands of edges is painted by coverage counts: the
// star's inner disc is full, beyond its points nothing, and in between each
// ring of pixels is covered as much as the teeth cover its circle. A tooth
// edge from radius r1 to r2 reaches radius d at the fraction t = (d - r1) /
// (r2 - r1) of its length and there lies t r2 / d of the way across its
// angular step, so the teeth cover r1 (r2 - d) / (d (r2 - r1)) of the circle.
TEST(PolygonFillReference, DenseAntialiasedStarCoversItsTeethByArea) {
    const int n = 40000;
    const double r1 = 8, r2 = 26;
    Target t(64, 64);
    ulm::AAShape<Target> shape(t);
    auto vertex = [&](int i) {
        const double a = 2 * M_PI * i / n, r = i % 2 ? r1 : r2;
        return std::pair{32 + r * std::cos(a), 32 + r * std::sin(a)};
    };
    for (int i = 0; i < n; ++i) {
        auto [x1, y1] = vertex(i);
        auto [x2, y2] = vertex((i + 1) % n);
        shape.addLine(x1, y1, x2, y2, kNone, false);
    }
    shape.fillShape(0x00000000u, false, true);
    std::vector<double> got(40, 0), want(40, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x - 32, y - 32);
            if (d < r1 - 1) {
                ASSERT_EQ(t.alphaAt(x, y), 255) << x << "," << y;
            } else if (d > r2 + 1) {
                ASSERT_FALSE(t.touched(x, y)) << x << "," << y;
            } else if (d > r1 + 1 && d < r2 - 1 && std::abs(y - 32) > d / 2) {
                // Rows sample along their centre line, which near the
                // horizontal axis runs along one tooth: left out.
                got[size_t(d)] += t.alphaAt(x, y) / 255.0;
                want[size_t(d)] += r1 * (r2 - d) / (d * (r2 - r1));
            }
        }
    // Sampling on a sixteenth of a pixel beats against the teeth: compare
    // the inner and outer halves of the band as wholes.
    auto ratio = [&](int from, int to) {
        double g = 0, w = 0;
        for (int r = from; r < to; ++r) g += got[size_t(r)], w += want[size_t(r)];
        return g / w;
    };
    EXPECT_NEAR(ratio(int(r1) + 1, 17), 1.0, 0.1);
    EXPECT_NEAR(ratio(17, int(r2) - 1), 1.0, 0.1);
}

struct TestCrossing {
    double x, c, xmin, xmax;
};

// The bucketed sort against std::stable_sort, ties and crossings far off
// the clip included.
TEST(PolygonFillReference, CrossingSortOrdersByXKeepingTies) {
    struct Case {
        const char* name;
        int n;
        double lo, hi, grid;  // grid > 0 rounds x to multiples, making ties
    };
    const Case cases[] = {{"none", 0, -5, 60, 0},       {"one", 1, -5, 60, 0},
                          {"two tied", 2, 3.1, 3.2, 1},    {"few", 12, -5, 60, 0},
                          {"few with ties", 16, -5, 60, 1},
                          {"many", 3000, -5, 60, 0},    {"many with ties", 5000, 0, 50, 0.25},
                          {"far off the clip", 4000, -1e9, 1e9, 0}, {"one column", 2000, 7, 8, 0}};
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uniform_real_distribution<double> x(c.lo, c.hi);
        std::vector<TestCrossing> v;
        for (int i = 0; i < c.n; ++i) {
            double k = x(rng);
            if (c.grid > 0) k = std::round(k / c.grid) * c.grid;
            v.push_back(TestCrossing{k, double(i), 0, 0});  // c remembers the input order
        }
        std::vector<TestCrossing> want = v;
        std::stable_sort(want.begin(), want.end(),
                         [](const TestCrossing& a, const TestCrossing& b) { return a.x < b.x; });
        ulm::CrossingSort<TestCrossing> sorter(0, 47);
        sorter.sort(v);
        ASSERT_EQ(v.size(), want.size());
        for (size_t i = 0; i < v.size(); ++i) {
            ASSERT_EQ(v[i].x, want[i].x) << i;
            ASSERT_EQ(v[i].c, want[i].c) << i;
        }
    }
}

// Alternating radii reuse their tables, and a reused or replaced table
// holds what a fresh one of the same radii holds.
TEST(PolygonFillReference, QuadrantCacheServesAlternatingRadii) {
    const int radii[][2] = {{40, 30}, {7, 90}, {40, 30}, {1, 1}, {300, 2}, {55, 55}, {7, 90}, {40, 30}};
    ulm::EllipseQuadrantCache cache;
    const ulm::EllipseQuadrant* first = cache.get(40, 30);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.get(7, 90) == first, false);
    EXPECT_EQ(cache.get(40, 30), first);  // still held: not rebuilt
    for (const auto& r : radii) {
        SCOPED_TRACE(std::to_string(r[0]) + "x" + std::to_string(r[1]));
        const ulm::EllipseQuadrant* got = cache.get(r[0], r[1]);
        ulm::EllipseQuadrant fresh;
        ASSERT_TRUE(fresh.prepare(r[0], r[1]));
        ASSERT_NE(got, nullptr);
        for (int dy = 0; dy <= r[1]; ++dy) {
            ASSERT_EQ((*got)[dy].lo, fresh[dy].lo) << dy;
            ASSERT_EQ((*got)[dy].hi, fresh[dy].hi) << dy;
        }
    }
    EXPECT_EQ(cache.get(-1, 5), nullptr);
    EXPECT_EQ(cache.get(5, ulm::EllipseQuadrant::kMaxRadius + 1), nullptr);
}

}  // namespace

// A row that follows a dense one is first counted as dense too; when it
// turns out sparse its counts must be undone. An upper shape (a dense star
// and a bar whose two edges outlast it, so the rows below the star are
// sparse) and a lower star, drawn as one shape, paint what each paints alone.
TEST(PolygonFillReference, DenseThenSparseRowsPaintAsEachPartAlone) {
    struct Segment {
        double x1, y1, x2, y2;
    };
    auto star = [](double cy) {
        const int n = 20000;
        auto vertex = [&](int k) {
            const double a = 2 * M_PI * k / n, r = k % 2 ? 6 : 14;
            return std::pair{16 + r * std::cos(a), cy + r * std::sin(a)};
        };
        std::vector<Segment> s;
        for (int i = 0; i < n; ++i) {
            auto [x1, y1] = vertex(i);
            auto [x2, y2] = vertex((i + 1) % n);
            s.push_back(Segment{x1, y1, x2, y2});
        }
        return s;
    };
    std::vector<Segment> upper = star(16), lower = star(52);
    const double barX1 = 30.6, barX2 = 31.6, barY1 = 20.5, barY2 = 34.5;
    upper.push_back(Segment{barX1, barY1, barX2, barY1});
    upper.push_back(Segment{barX2, barY1, barX2, barY2});
    upper.push_back(Segment{barX2, barY2, barX1, barY2});
    upper.push_back(Segment{barX1, barY2, barX1, barY1});

    // The premise: a row of the upper shape with more than the 1,024
    // crossings that make a row dense, followed by one with a few.
    std::vector<int> crossings(36, 0);
    for (const Segment& e : upper)
        for (int y = int(std::ceil(std::min(e.y1, e.y2))); y < std::max(e.y1, e.y2); ++y) ++crossings[size_t(y)];
    int lastDense = -1;
    for (int y = 0; y < 36; ++y)
        if (crossings[size_t(y)] > 1024) lastDense = y;
    ASSERT_GE(lastDense, 0);
    ASSERT_EQ(crossings[size_t(lastDense + 1)], 2);

    auto render = [&](std::initializer_list<const std::vector<Segment>*> parts) {
        Target t(32, 68);
        ulm::AAShape<Target> shape(t);
        for (const auto* part : parts)
            for (const Segment& e : *part) shape.addLine(e.x1, e.y1, e.x2, e.y2, kNone, false);
        shape.fillShape(0x00000000u, false, true);
        return t;
    };
    const Target a = render({&upper}), b = render({&lower}), both = render({&upper, &lower});
    for (int y = 0; y < 68; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(both.at(x, y), (y < 36 ? a : b).at(x, y)) << x << "," << y;
}
