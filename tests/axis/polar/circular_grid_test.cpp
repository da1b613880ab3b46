// Grid circles and bands of polar charts, read back from the PNG pixels and
// the SVG shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "axis/circular_grid.h"
#include "axis/canvas_check.h"

using canvascheck::Canvas;
using canvascheck::kWhite;
using canvascheck::rgb;
using imagecheck::range;

namespace {

constexpr int kRed = 0xff0000;
constexpr int kTransparent = int(0xff000000u);
constexpr int kCx = 100, kCy = 100;

DoubleArray view(const std::vector<double>& v) { return DoubleArray(v.data(), int(v.size())); }

// The distances from the centre, along the ray to the right, whose pixels
// are fully the colour.
std::vector<int> coveredRadii(const imagecheck::RgbaImage& p, uint32_t color) {
    std::vector<int> r;
    for (int d = 0; kCx + d < p.width; ++d)
        if (rgb(p, kCx + d, kCy) == color) r.push_back(d);
    return r;
}

}  // namespace

TEST(CircularGrid, CircleLineIsCentredOnTheRadius) {
    struct Case {
        const char* name;
        int radius, width, color;
        std::vector<int> covered;
    };
    const Case cases[] = {
        {"width 1", 50, 1, kRed, {50}},
        {"width 3", 50, 3, kRed, range(49, 51)},
        {"width 4", 50, 4, kRed, range(48, 51)},
        // Wider than the diameter: a filled disc, not a negative inner radius.
        {"width above the diameter", 10, 30, kRed, range(0, 24)},
        {"width 0", 50, 0, kRed, {}},
        {"negative width", 50, -3, kRed, {}},
        {"transparent", 50, 3, kTransparent, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(200, 200);
        drawRadialCircle(canvas.d, kCx, kCy, c.radius, DoubleArray(), c.color, c.width);
        const auto p = canvas.picture();
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(coveredRadii(p, kRed), c.covered);
        if (c.covered.empty()) {
            EXPECT_EQ(canvascheck::boundsOf(p, kRed, 60).count, 0);
        }
    }
}

TEST(CircularGrid, FewerThanThreeAnglesDrawATrueCircle) {
    auto pixels = [](const std::vector<double>& angles) {
        Canvas canvas(200, 200);
        drawRadialCircle(canvas.d, kCx, kCy, 50, view(angles), kRed, 2);
        return canvas.picture().rgba;
    };
    const auto none = pixels({});
    EXPECT_EQ(pixels({0, 90}), none);
    EXPECT_EQ(pixels({45}), none);
    EXPECT_NE(pixels({0, 90, 180}), none);
}

TEST(CircularGrid, ThreeAnglesDrawThePolygonStartingFromTheLastAngle) {
    Canvas canvas(200, 200, true);
    drawRadialCircle(canvas.d, kCx, kCy, 50, view({0, 120, 240}), kRed, 1);
    bool ok = false;
    const auto shapes = canvascheck::shapesOf(canvas.svg(), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(shapes.size(), 3u) << canvas.svg();
    // The corners of a triangle inscribed in the circle, clockwise from the
    // top: 0 degrees straight up, 120 lower right, 240 lower left.
    const double h = 50 * std::sqrt(3.0) / 2;
    const double corners[3][2] = {{100, 50}, {100 + h, 125}, {100 - h, 125}};
    const int order[3][2] = {{2, 0}, {0, 1}, {1, 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& s = shapes[size_t(i)];
        EXPECT_EQ(s.tag, "line");
        EXPECT_EQ(s.stroke, "#ff0000");
        ASSERT_EQ(s.numbers.size(), 4u);
        // The canvas moves lines to pixel centres.
        EXPECT_NEAR(s.numbers[0], corners[order[i][0]][0] + 0.5, 0.01);
        EXPECT_NEAR(s.numbers[1], corners[order[i][0]][1] + 0.5, 0.01);
        EXPECT_NEAR(s.numbers[2], corners[order[i][1]][0] + 0.5, 0.01);
        EXPECT_NEAR(s.numbers[3], corners[order[i][1]][1] + 0.5, 0.01);
    }
}

TEST(CircularGrid, BandFillsBetweenTheRadii) {
    struct Case {
        const char* name;
        std::vector<double> angles;
        int color;
        std::vector<int> covered;
    };
    // Along the ray to the right (90 degrees), which is a spoke in every
    // polygon case, so the band reaches the radii there too.
    const Case cases[] = {
        {"ring", {}, kRed, range(30, 60)},
        {"two angles are a ring", {0, 180}, kRed, range(30, 60)},
        {"square band", {0, 90, 180, 270}, kRed, range(30, 60)},
        {"transparent", {}, kTransparent, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(200, 200);
        fillRadialBand(canvas.d, kCx, kCy, 30, 60, view(c.angles), c.color);
        const auto p = canvas.picture();
        ASSERT_TRUE(p.ok);
        std::vector<int> covered = coveredRadii(p, kRed);
        EXPECT_EQ(covered, c.covered);
    }
}

TEST(CircularGrid, PolygonBandFollowsTheChordsBetweenSpokes) {
    Canvas ring(200, 200), square(200, 200, true);
    fillRadialBand(ring.d, kCx, kCy, 30, 60, DoubleArray(), kRed);
    fillRadialBand(square.d, kCx, kCy, 30, 60, view({0, 90, 180, 270}), kRed);
    // Halfway between two spokes the square's outer chord is at 60 cos 45
    // (42.4) from the centre, the inner one at 21.2.
    const int at45 = 38;  // inside the chord band, and of the ring
    const int pastChord = 50, beforeChord = 25;
    auto diagonal = [](int d) { return int(std::lround(d / std::sqrt(2.0))); };
    const auto r = ring.picture(), s = square.picture();
    EXPECT_EQ(rgb(s, kCx + diagonal(at45), kCy + diagonal(at45)), uint32_t(kRed));
    EXPECT_EQ(rgb(s, kCx + diagonal(pastChord), kCy + diagonal(pastChord)), uint32_t(kWhite));
    EXPECT_EQ(rgb(r, kCx + diagonal(pastChord), kCy + diagonal(pastChord)), uint32_t(kRed));
    EXPECT_EQ(rgb(s, kCx + diagonal(beforeChord), kCy + diagonal(beforeChord)), uint32_t(kRed));
    EXPECT_EQ(rgb(r, kCx + diagonal(beforeChord), kCy + diagonal(beforeChord)), uint32_t(kWhite));

    bool ok = false;
    const auto shapes = canvascheck::shapesOf(square.svg(), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(shapes.size(), 4u) << square.svg();
    // The first quad runs from the last spoke (270, left) to the first (0,
    // up): its corners, in any order (the canvas writes a closed path).
    const auto& first = shapes[0];
    EXPECT_EQ(first.fill, "#ff0000");
    ASSERT_GE(first.numbers.size(), 8u);
    const double corners[4][2] = {{70, 100}, {40, 100}, {100, 40}, {100, 70}};
    for (const auto& corner : corners) {
        bool found = false;
        for (size_t i = 0; i + 1 < first.numbers.size(); i += 2)
            found = found || (std::fabs(first.numbers[i] - corner[0] - 0.5) < 0.01 &&
                              std::fabs(first.numbers[i + 1] - corner[1] - 0.5) < 0.01);
        EXPECT_TRUE(found) << corner[0] << "," << corner[1] << " in " << square.svg();
    }
}

TEST(CircularGrid, NonFiniteAnglesDrawNothingForTheirSegments) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    Canvas canvas(200, 200);
    drawRadialCircle(canvas.d, kCx, kCy, 50, view({nan, inf, -inf}), kRed, 2);
    fillRadialBand(canvas.d, kCx, kCy, 10, 20, view({inf, nan, nan, -inf}), kRed);
    drawRadialCircle(nullptr, kCx, kCy, 50, DoubleArray(), kRed, 1);
    fillRadialBand(nullptr, kCx, kCy, 10, 20, DoubleArray(), kRed);
    EXPECT_EQ(canvascheck::boundsOf(canvas.picture(), kRed, 60).count, 0);
}
