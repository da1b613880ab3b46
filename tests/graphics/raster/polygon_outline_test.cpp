// The outline of a polygon on the canvas takes a faster way than a line per
// edge (coverage words made once per colour, pixels that already hold the
// opaque colour skipped, edges outside the clip dropped): it must paint
// exactly what drawing each edge as a width-1 line after the fill paints.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/raster/polygon_fill.h"
#include "graphics/raster/raster_test_target.h"
#include "graphics/raster/reference_polygon_fill.h"

namespace {

constexpr int kW = 48, kH = 40;
constexpr int kNone = int(0xff000000u);

struct CanvasDeleter {
    void operator()(DrawAreaImpl* d) const { d->destroy(); }
};
using Canvas = std::unique_ptr<DrawAreaImpl, CanvasDeleter>;

struct Polygon {
    std::vector<double> x, y;
};

// Polygons of one family: how many vertices and where they may lie.
struct Family {
    const char* name;
    int minVertices, maxVertices;
    double lo, hi;
    bool whole;  // vertices on whole pixels (rows, columns and diagonals)
};

Polygon randomPolygon(const Family& f, std::mt19937& rng) {
    std::uniform_real_distribution<double> coord(f.lo, f.hi);
    std::uniform_int_distribution<int> count(f.minVertices, f.maxVertices);
    Polygon p;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
        double x = coord(rng), y = coord(rng);
        if (f.whole) x = std::round(x), y = std::round(y);
        p.x.push_back(x);
        p.y.push_back(y);
    }
    return p;
}

// Teeth alternating between two radii: every pixel of the ring is painted
// by many edges, so most writes land on pixels already of the edge colour.
Polygon star(int n, double inner, double outer) {
    Polygon p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n, r = i % 2 ? inner : outer;
        p.x.push_back(24 + r * std::cos(a));
        p.y.push_back(20 + r * std::sin(a));
    }
    return p;
}

// Antialiased canvases only: on whole pixels the shape draws its own
// outline, which leaves each edge's last pixel to the next edge.
struct Style {
    int edge, fill;
    bool clipped;
    int cl, ct, cr, cb;
    bool cells;  // some pixels start as antialias cells
};

Canvas blankCanvas(const Style& s, bool dynamicEdge, int& edge) {
    Canvas d(new DrawAreaImpl());
    d->setSize(kW, kH, 0xf0e0d0);
    d->setAntiAlias(true, 1);
    edge = dynamicEdge ? d->linearGradientColor(0, 0, kW, kH, 0x0000ff, 0x80ff0000, false) : s.edge;
    if (s.cells)
        for (int y = 0; y < kH; y += 3)
            for (int x = y % 5; x < kW; x += 7)
                d->store().row(y)[x] = d->store().makeTwoColorCell(0x00000000, 0x00ffffff, 0x0f0f);
    if (s.clipped) d->setClipRect(s.cl, s.ct, s.cr, s.cb);
    return d;
}

std::vector<int> pixels(DrawAreaImpl& d) {
    std::vector<int> v;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) v.push_back(d.getPixel(x, y));
    return v;
}

// The polygon with its outline, and the fill followed by each edge drawn as
// a line, in the order the polygon draws them (closing edge first).
void expectOutlineAsLines(const Polygon& p, const Style& s, bool dynamicEdge) {
    int edge = 0;
    Canvas got = blankCanvas(s, dynamicEdge, edge);
    got->polygon(ulm::makeDoubleArray(p.x), ulm::makeDoubleArray(p.y), edge, s.fill);
    Canvas want = blankCanvas(s, dynamicEdge, edge);
    want->polygon(ulm::makeDoubleArray(p.x), ulm::makeDoubleArray(p.y), kNone, s.fill);
    const size_t n = p.x.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t a = (i + n - 1) % n;
        want->line(p.x[a], p.y[a], p.x[i], p.y[i], edge, 1);
    }
    ASSERT_EQ(pixels(*got), pixels(*want));
}

Style randomStyle(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 3), small(0, 12);
    const int edges[] = {0x336699, int(0x80336699u), 0x000000, 0x10fedcba};
    const int fills[] = {kNone, 0x60a0e0, 0x4000ff00, 0x336699};
    Style s{edges[pick(rng)], fills[pick(rng)], pick(rng) == 0, 0, 0, kW - 1, kH - 1,
            pick(rng) == 0};
    if (s.clipped) s.cl = small(rng), s.ct = small(rng), s.cr = kW - 1 - small(rng), s.cb = kH - 1 - small(rng);
    return s;
}

TEST(PolygonOutline, RandomPolygonsPaintAsEdgeByEdgeLines) {
    const Family families[] = {
        {"small", 3, 12, -6, 54, false},
        {"whole pixels", 3, 10, -6, 54, true},
        {"many vertices", 150, 900, -4, 52, false},
        {"reaching far", 3, 8, -3e6, 3e6, false},
        {"beyond the far-line box", 3, 6, -4e9, 4e9, false},
    };
    std::mt19937 rng(2626);
    for (const Family& f : families) {
        for (int k = 0; k < 60; ++k) {
            const Polygon p = randomPolygon(f, rng);
            const Style s = randomStyle(rng);
            SCOPED_TRACE(std::string(f.name) + " #" + std::to_string(k));
            expectOutlineAsLines(p, s, k % 10 == 0);
        }
    }
}

// Dense stars: the ring saturates to the edge colour (or, for a translucent
// colour over a darker fill, stops a step short of it).
TEST(PolygonOutline, DenseStarsPaintAsEdgeByEdgeLines) {
    struct Case {
        const char* name;
        int vertices;
        int edge, fill;
    };
    const Case cases[] = {
        {"opaque over a lighter fill", 3000, 0x203060, 0x60a0e0},
        {"opaque, no fill", 2001, 0x203060, kNone},
        {"translucent over a darker fill", 3000, 0x40a0c0e0, 0x102030},
        {"translucent, no fill", 1000, 0x20ff8000, kNone},
    };
    for (const Case& c : cases) {
        for (bool clipped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (clipped ? ", clipped" : ""));
            const Style s{c.edge, c.fill, clipped, 10, 25, 40, 38, false};
            expectOutlineAsLines(star(c.vertices, 6, 19), s, false);
        }
    }
}

// On a target that records every write, the outline asks for the same
// writes, in the same number, as the shape's earlier form: the faster way
// changes how each pixel's word is found, not which pixels are written.
TEST(PolygonOutline, WritesAsTheEarlierShape) {
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> coord(-6, 54);
    std::uniform_int_distribution<int> count(3, 40), pick(0, 2);
    const uint32_t colours[] = {0x00336699u, 0x80336699u, 0xfe000000u};
    for (int k = 0; k < 200; ++k) {
        SCOPED_TRACE(k);
        raster_test::Target want(kW, kH), got(kW, kH);
        if (k % 4 == 0) got.cl = want.cl = 5, got.ct = want.ct = 7, got.cr = want.cr = 30, got.cb = want.cb = 33;
        polygon_reference::AAShape<raster_test::Target> before(want);
        ulm::AAShape<raster_test::Target> now(got);
        const int n = count(rng);
        std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) x[size_t(i)] = coord(rng), y[size_t(i)] = coord(rng);
        const uint32_t edge = colours[pick(rng)];
        for (int i = 0; i < n; ++i) {
            const size_t a = size_t((i + n - 1) % n), b = size_t(i);
            before.addLine(x[a], y[a], x[b], y[b], edge, false);
            now.addLine(x[a], y[a], x[b], y[b], edge, false);
        }
        before.fillShape(ulm::kTransparentWord, false, false);
        now.fillShape(ulm::kTransparentWord, false, false);
        ASSERT_EQ(got.px, want.px) << "before:\n" << want.picture() << "now:\n" << got.picture();
        ASSERT_EQ(got.writes, want.writes);
    }
}

}  // namespace
