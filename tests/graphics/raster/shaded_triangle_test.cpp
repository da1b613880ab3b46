/*
 * Triangles with a brightness at each corner, and fans made of them, are painted on small white
 * canvases and compared with values worked out from the geometry. Pixel centres lie on whole
 * coordinates, so a side at 9.5 runs along a pixel boundary. With anti-aliasing on, a partly
 * covered pixel occupies a cell in the canvas's store until neighbours complete it or
 * flattenAntiAlias resolves it. Tests that compare unfinished outlines therefore flatten before
 * they read. Random input comes from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/shape_canvas.h"
#include "tests/graphics/canvas_words.h"

namespace {

// Sub-samples right of the edge counted one by one, from the geometry.
uint32_t referenceMask(double dx, double slope) {
    // Bit 4 * sub + j is sample j, counted from the right, of sub-row sub. With dx 0 and slope 0
    // the samples lie at 0.375, 0.125, -0.125 and -0.375, so bits 0 and 1 are set in each row and
    // the mask is 0x3333.
    uint32_t mask = 0;
    for (int sub = 0; sub < 4; ++sub) {
        const double rowOffset = -0.375 + sub * 0.25;
        for (int j = 0; j < 4; ++j) {
            const double sampleX = dx + 0.375 - j * 0.25;
            // slope is the edge's change in x per unit of y. The strict comparison leaves out a
            // sample exactly on the edge.
            if (sampleX - slope * rowOffset > 0) mask |= 1u << (4 * sub + j);
        }
    }
    return mask;
}

TEST(EdgeMask, CountsSubSamplesRightOfTheEdge) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> dxs(-2, 2), slopes(-6, 6);
    for (int i = 0; i < 100000; ++i) {
        const double dx = dxs(rng), slope = slopes(rng);
        ASSERT_EQ(DrawAreaImpl::edgeMask(dx, slope), referenceMask(dx, slope))
            << "dx " << dx << " slope " << slope;
    }
    EXPECT_EQ(DrawAreaImpl::edgeMask(1, 0), 0xffffu);
    EXPECT_EQ(DrawAreaImpl::edgeMask(-1, 0), 0u);
    EXPECT_EQ(DrawAreaImpl::edgeMask(0, 0), 0x3333u);
    // Values on the thresholds, and sub-rows without a number, which count
    // as on the edge.
    EXPECT_EQ(DrawAreaImpl::edgeMask(-0.375, 0), 0x1111u);
    // A tie goes towards two samples per row: at -0.125 the second sample is on the edge and
    // counts, at 0.125 the third is on it and does not, so both give 0x3333.
    EXPECT_EQ(DrawAreaImpl::edgeMask(-0.125, 0), 0x3333u);
    EXPECT_EQ(DrawAreaImpl::edgeMask(0.125, 0), 0x3333u);
    EXPECT_EQ(DrawAreaImpl::edgeMask(0.375, 0), 0x7777u);
    EXPECT_EQ(DrawAreaImpl::edgeMask(std::nan(""), 0), 0x3333u);
    EXPECT_EQ(DrawAreaImpl::edgeMask(INFINITY, 0), 0xffffu);
    EXPECT_EQ(DrawAreaImpl::edgeMask(0, INFINITY), 0x333fu);
}

// A jittered grid cut into triangles, every triangle in the same colour. The
// jitter keeps every quad convex, so the triangles never overlap.
void drawMesh(DrawAreaImpl& c, int n, double cell, uint32_t color, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-cell / 5, cell / 5);
    // Vertices are stored row by row, 121 of them for n = 10. Neighbouring triangles read the same
    // stored doubles, so a shared edge has identical ends on both sides.
    std::vector<double> px((n + 1) * (n + 1)), py((n + 1) * (n + 1));
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            // Border vertices stay put to keep the outline on pixel boundaries, from 9.5 to 109.5
            // for ten cells of 10. Inner ones move by at most a fifth of a cell along each axis.
            const bool border = i == 0 || j == 0 || i == n || j == n;
            px[j * (n + 1) + i] = 9.5 + i * cell + (border ? 0 : jitter(rng));
            py[j * (n + 1) + i] = 9.5 + j * cell + (border ? 0 : jitter(rng));
        }
    }
    auto v = [&](int i, int j) { return j * (n + 1) + i; };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const int a = v(i, j), b = v(i + 1, j), d = v(i, j + 1), e = v(i + 1, j + 1);
            // Both halves of a quad use the diagonal from a to e. Brightness 1 at the corners
            // leaves the colour unshaded, so the mesh should come out flat.
            c.shadedTriangle(px[a], py[a], 1, px[b], py[b], 1, px[e], py[e], 1, int(color));
            c.shadedTriangle(px[a], py[a], 1, px[e], py[e], 1, px[d], py[d], 1, int(color));
        }
    }
}

TEST(ShadedTriangle, NeighboursLeaveNoSeam) {
    struct Case {
        const char* name;
        bool aa;
        uint32_t color;
    };
    const Case cases[] = {
        {"antialiased opaque", true, 0x2050a0},
        {"antialiased translucent", true, 0x80ff0000},
        {"plain opaque", false, 0x2050a0},
        {"plain translucent", false, 0x80ff0000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = makeShapeCanvas(120, 120, k.aa);
        drawMesh(*c, 10, 10, k.color, 3);
        // The outline follows pixel boundaries and inner edges are covered from both sides, so the
        // store must be empty again without any flattening.
        if (k.aa) {
            EXPECT_EQ(c->store().cellsInUse(), 0);
        }
        // Translucent colours show any pixel painted twice or missed.
        const uint32_t want = ulm::blendColor(0xffffff, k.color);
        for (int y = 10; y <= 110; ++y) {
            for (int x = 10; x <= 110; ++x) {
                const bool inside = x > 10 && y > 10 && x < 110 && y < 110;
                if (inside) {
                    ASSERT_EQ(colorAt(*c, x, y), want) << x << "," << y;
                }
            }
        }
        if (k.aa && k.color == 0x2050a0) dumpCanvas(*c, "triangle_mesh");
    }
}

// Each diagonal pixel gets part of its coverage from either triangle. The parts must add up to a
// full pixel, with no share of the white background left and no cell still in use.
TEST(ShadedTriangle, SquareOfTwoTrianglesResolvesToPlainColour) {
    // Outer sides on pixel boundaries: the only partial pixels are diagonal ones.
    auto c = makeShapeCanvas(40, 40, true);
    c->shadedTriangle(4.5, 4.5, 1, 35.5, 4.5, 1, 35.5, 35.5, 1, 0x0000ff);
    c->shadedTriangle(4.5, 4.5, 1, 35.5, 35.5, 1, 4.5, 35.5, 1, 0x0000ff);
    for (int i = 5; i <= 35; ++i) {
        EXPECT_EQ(uint32_t(c->getPixel(i, i)), 0x0000ffu) << i;
    }
    EXPECT_EQ(c->store().cellsInUse(), 0);
}

// The black on the canvas is summed as an area and compared with half the cross product of two
// sides. Corners stay between 5 and 95, so the canvas cuts nothing off.
TEST(ShadedTriangle, AntialiasedCoverageMatchesArea) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> coord(5, 95);
    for (int t = 0; t < 40; ++t) {
        const double x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng),
                     x3 = coord(rng), y3 = coord(rng);
        const double area = std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
        for (bool aa : {true, false}) {
            auto c = makeShapeCanvas(100, 100, aa);
            c->shadedTriangle(x1, y1, 1, x2, y2, 1, x3, y3, 1, 0x000000);
            c->flattenAntiAlias();
            double covered = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) covered += (255 - (colorAt(*c, x, y) & 0xff)) / 255.0;
            // The allowed error grows with the outline: a perimeter of 200 permits 32 pixels with
            // anti-aliasing and 122 without.
            const double perimeter = std::hypot(x2 - x1, y2 - y1) + std::hypot(x3 - x2, y3 - y2) +
                                     std::hypot(x1 - x3, y1 - y3);
            // Sub-sampling errs by a fraction of a pixel per unit of edge.
            const double tolerance = aa ? 0.15 * perimeter + 2 : 0.6 * perimeter + 2;
            EXPECT_NEAR(covered, area, tolerance)
                << (aa ? "aa " : "plain ") << x1 << "," << y1 << " " << x2 << "," << y2 << " "
                << x3 << "," << y3;
        }
    }
}

TEST(ShadedTriangle, BrightnessFollowsThePlane) {
    const uint32_t color = 0x4080c0;
    for (bool aa : {false, true}) {
        SCOPED_TRACE(aa ? "antialiased" : "plain");
        auto c = makeShapeCanvas(120, 120, aa);
        c->shadedTriangle(10, 10, 0, 110, 10, 1, 10, 110, 2, int(color));
        dumpCanvas(*c, aa ? "triangle_ramp_aa" : "triangle_ramp");
        // b = (x - 10)/100 + 2(y - 10)/100, from the vertices.
        for (int y = 15; y < 60; y += 7) {
            // The last sample is (57, 57), where the offsets from the corner add up to 94, just
            // inside the slanted side at 100.
            for (int x = 15; x < 60; x += 7) {
                const double b = (x - 10) / 100.0 + 2 * (y - 10) / 100.0;
                // Brightness counts in steps of 1/1024: at (15, 15) b is 0.05 + 0.1 = 0.15, or
                // 153.6 steps, which rounds to 154. One step either way is accepted.
                const int k = int(b * 1024 + 0.5);
                const uint32_t got = colorAt(*c, x, y);
                EXPECT_TRUE(got == ulm::scaleBrightness(color, k) ||
                            got == ulm::scaleBrightness(color, k - 1) ||
                            got == ulm::scaleBrightness(color, k + 1))
                    << x << "," << y << std::hex << " got " << got;
            }
        }
        // Above 1 towards white: near the b = 2 corner every channel rises.
        const uint32_t light = colorAt(*c, 12, 105);
        EXPECT_GT(light & 0xff, color & 0xff);
        EXPECT_GT((light >> 16) & 0xff, (color >> 16) & 0xff);
    }
}

// A brush that asks the canvas for another colour pixel by pixel, so that
// whatever it stands for is painted without run requests.
class PixelByPixel : public ulm::ColorBrush {
public:
    // The canvas is held by reference and asked on each call, so it has to outlive the brush.
    PixelByPixel(DrawAreaImpl& canvas, int color) : canvas_(canvas), color_(color) {}
    int32_t getColor(int x, int y) override { return canvas_.getARGBColor2(color_, x, y); }

private:
    DrawAreaImpl& canvas_;
    int color_;
};

// Triangles in a gradient, its brush asked for blocks of rows, paint what
// the same gradient asked pixel by pixel paints: wide rows that take
// several blocks, shading, and table words that name the palette and,
// through it, another brush.
TEST(ShadedTriangle, GradientBlocksPaintAsSinglePixels) {
    // The first gradient has equal ends: it is one flat colour but still a brush, which table
    // entry 5 then names. Both canvases run the same setup so that their words mean the same.
    auto setUp = [](DrawAreaImpl& c) {
        const int solid = c.linearGradientColor(0, 0, 1, 0, 0x00336699, 0x00336699, false);
        const int32_t entries[6] = {0, 0, 0, 0, 0, solid};
        c.setColorTable(entries, 6, 0);
        // Fading in from Transparent keeps the end's RGB: the first entries
        // are the word 0xffff0005, palette entry 5.
        return c.linearGradientColor(20, 0, 260, 0, int(0xff000000u), 0x20ff0005, false);
    };
    auto draw = [](DrawAreaImpl& c, int color) {
        c.shadedTriangle(2.5, 3, 1, 297, 14.25, 1.3, 30, 97.5, 0.6, color);
        c.shadedTriangle(150, 60, 1, 299, 99, 1, 5, 99, 1, color);
    };
    for (bool aa : {false, true}) {
        SCOPED_TRACE(aa ? "antialiased" : "plain");
        auto blocks = makeShapeCanvas(300, 100, aa), pixels = makeShapeCanvas(300, 100, aa);
        draw(*blocks, setUp(*blocks));
        const int gradient = setUp(*pixels);
        draw(*pixels, pixels->addBrush(new PixelByPixel(*pixels, gradient)));
        blocks->flattenAntiAlias();
        pixels->flattenAntiAlias();
        const std::vector<uint32_t> got = wordsOf(*blocks), want = wordsOf(*pixels);
        ASSERT_EQ(got.size(), want.size());
        int painted = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i], want[i]) << "pixel " << i % 300 << "," << i / 300;
            painted += got[i] != 0xffffffu;
        }
        // Two blank canvases would agree as well. The first triangle alone covers about 13760 of
        // the 30000 pixels.
        EXPECT_GT(painted, 10000);
        // Left of the gradient: entry 5's brush, at a brightness near 1.
        const uint32_t left = colorAt(*blocks, 10, 8);
        // The first triangle's brightness at (10, 8) is about 0.986, which takes roughly 2 off a
        // channel of 153.
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int((left >> shift) & 0xff), int((0x336699u >> shift) & 0xff), 4) << std::hex << left;
    }
}

TEST(ShadedTriangle, DegenerateAndBadInputDrawNothing) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"collinear", 5, 5, 20, 20, 35, 35},
        {"one point", 9, 9, 9, 9, 9, 9},
        {"horizontal", 1, 8, 30, 8, 15, 8},
        {"NaN", 5, 5, nan, 20, 35, 5},
        {"infinite", 5, 5, INFINITY, 20, 35, 5},
    };
    for (bool aa : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            auto c = makeShapeCanvas(40, 40, aa);
            c->shadedTriangle(k.x1, k.y1, 1, k.x2, k.y2, 1, k.x3, k.y3, 1, 0);
            for (uint32_t p : wordsOf(*c)) ASSERT_EQ(p, 0xffffffu);
        }
    }
}

TEST(ShadedTriangle, FarCoordinatesStayInsideTheClip) {
    for (bool aa : {false, true}) {
        auto c = makeShapeCanvas(50, 40, aa);
        c->setClipRect(10, 5, 30, 25);
        // Corners such as 1e300 and 3e9 do not fit a 32-bit integer, and the third triangle has
        // brightness values of 1e30 either way, so pixel positions and colours must be bounded
        // before conversion.
        c->shadedTriangle(-1e300, -1e300, 1, 1e300, -5, 1, 20, 1e300, 1, 0);
        c->shadedTriangle(-3e9, 20, 1, 4e9, 21, 1, 20, 3e9, 1, 0xff0000);
        c->shadedTriangle(-40, -40, 5, 90, -40, 1e30, 20, 90, -1e30, 0x00ff00);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 50; ++x) {
                const bool inClip = x >= 10 && x <= 30 && y >= 5 && y <= 25;
                if (!inClip) {
                    ASSERT_EQ(colorAt(*c, x, y), 0xffffffu) << x << "," << y;
                }
            }
        }
        // A canvas that refused all three triangles would pass the loop above; this pixel shows
        // that something was painted.
        EXPECT_NE(colorAt(*c, 20, 15), 0xffffffu);
    }
}

TEST(FanPolygon, UsesTheShorterArrayAndFillsTheFan) {
    auto c = makeShapeCanvas(60, 60, false);
    // The fifth point would add the triangle over the right half.
    const double x[] = {10, 10, 30, 50, 50};
    const double y[] = {10, 50, 50, 30, 10};
    // Lengths 5 and 4 leave four points, so the fan is (10, 10), (10, 50), (30, 50) and (10, 10),
    // (30, 50), (50, 30). The first two pixels below lie in one triangle each.
    c->fanPolygon(DoubleArray(x, 5), DoubleArray(y, 4), 0x000000);
    EXPECT_EQ(colorAt(*c, 20, 40), 0u);
    EXPECT_EQ(colorAt(*c, 40, 35), 0u);
    EXPECT_EQ(colorAt(*c, 40, 15), 0xffffffu);

    auto three = makeShapeCanvas(60, 60, true);
    three->fanPolygon(DoubleArray(x, 3), DoubleArray(y, 3), 0x000000);
    EXPECT_EQ(colorAt(*three, 15, 40), 0u);
    EXPECT_EQ(colorAt(*three, 40, 40), 0xffffffu);
    // A null array and a fan of two points give no triangle; these calls have only to return.
    three->fanPolygon(DoubleArray(nullptr, 3), DoubleArray(y, 3), 0x000000);
    three->fanPolygon(DoubleArray(x, 2), DoubleArray(y, 2), 0x000000);
}

}  // namespace
