// What the surface paints, read back from its PNG with PIL: the lit plane
// against a numpy model of the view, contours at their levels, lines hidden
// behind a nearer fold, and the edges of the wire frames.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "axis/mark.h"
#include "graphics/draw_area.h"
#include "tests/threed/surface_test_chart.h"

using surfacetest::TestSurface;

namespace {

DoubleArray view(const std::vector<double>& v) { return DoubleArray(v.data(), int32_t(v.size())); }

// z = f(x, y) on an n x n grid over 0..10.
void gridData(TestSurface& chart, int n, const std::function<double(double, double)>& f) {
    std::vector<double> x, y, z;
    for (int k = 0; k < n; ++k) x.push_back(10.0 * k / (n - 1));
    y = x;
    for (double yv : y)
        for (double xv : x) z.push_back(f(xv, yv));
    chart.setData(view(x), view(y), view(z));
}

void greyScale(TestSurface& chart) {
    const int greys[] = {0x404040, 0xc0c0c0};
    chart.colorAxis()->setColorGradient(true, IntArray(greys, 2));
}

}  // namespace

// A plane z = 2x - y seen at an angle, lit to brightness 1, against a numpy
// model of the view: the box turned by rotation, then elevation, and
// mapped with y upwards; each surface pixel shows the colour of the value
// at the point of the plane it sees.
TEST(SurfacePaint, LitPlaneFollowsTheView) {
    struct View {
        double elevation, rotation;
    };
    for (const View& v : {View{30, 30}, View{55, -40}}) {
        const double elevation = v.elevation, rotation = v.rotation;
        SCOPED_TRACE(elevation);
        TestSurface chart(360, 320);
        chart.setAntiAlias(false, 0);
        chart.setPlotRegion(180, 170, 200, 160, 100);
        chart.setViewAngle(elevation, rotation, 0);
        chart.setPerspective(0);
        chart.setWallVisibility(false, false, false);
        chart.setLighting(1, 0, 0, 1);
        chart.xAxis()->setLinearScale(0, 10, 5, 0);
        chart.yAxis()->setLinearScale(0, 10, 5, 0);
        chart.zAxis()->setLinearScale(-10, 20, 10, 0);
        gridData(chart, 6, [](double x, double y) { return 2 * x - y; });
        DrawArea* canvas = chart.makeChart3();
        std::ostringstream setUp;
        setUp << "el, rot = " << elevation << ", " << rotation << "\n";
        const std::vector<double> out = surfacetest::pythonNumbers(
            setUp.str() +
                "def turn(deg): return np.radians(-deg)\n"
                "a = turn(el); E = np.array([[1, 0, 0], [0, np.cos(a), np.sin(a)], [0, -np.sin(a), np.cos(a)]])\n"
                "b = turn(-rot); R = np.array([[np.cos(b), 0, -np.sin(b)], [0, 1, 0], [np.sin(b), 0, np.cos(b)]])\n"
                "V = E @ R\n"
                "W, H, D, cx, cy = 200.0, 100.0, 160.0, 180.0, 170.0\n"
                "def screen(x, y):\n"
                "    z = 2 * x - y\n"
                "    p = np.array([x / 10 * W, (z + 10) / 30 * H, D - y / 10 * D]) - [W / 2, H / 2, D / 2]\n"
                "    q = V @ p\n"
                "    return np.array([q[0] + cx, -q[1] + cy])\n"
                "o = screen(0, 0); A = np.c_[screen(1, 0) - o, screen(0, 1) - o]\n"
                "Ainv = np.linalg.inv(A)\n"
                "px = np.array(im)\n"
                "for py in range(0, 320, 4):\n"
                "    for qx in range(0, 360, 4):\n"
                "        x, y = Ainv @ (np.array([qx, py]) - o)\n"
                "        if not (0.3 < x < 9.7 and 0.3 < y < 9.7): continue\n"
                "        r, g, bl = px[py, qx]\n"
                "        print(2 * x - y, (int(r) << 16) | (int(g) << 8) | int(bl))\n",
            surfacetest::pngOf(canvas));
        ASSERT_GT(out.size(), 300u);
        int bad = 0;
        const ColorAxis* colors = chart.colorAxis();
        for (size_t k = 0; k + 1 < out.size(); k += 2) {
            // Right at a colour step a rounding may take either side.
            if (colors->getColor(out[k] - 0.05) != colors->getColor(out[k] + 0.05)) continue;
            const int want = colors->getColor(out[k]) & 0xffffff;
            if (!surfacetest::nearColor(int(out[k + 1]), want, 6) && ++bad <= 5)
                ADD_FAILURE() << "value " << out[k] << ": got " << std::hex << int(out[k + 1]) << " want " << want;
        }
        EXPECT_EQ(bad, 0);
    }
}

// z = x from above with contours at the z ticks 0, 2, ..., 10: the
// contour pixels lie on x = 2, 4, 6 and 8 only (0 has no lower side, and
// nodes at the top level 10 count as below it).
TEST(SurfacePaint, ContoursLieAtTheirLevels) {
    TestSurface chart(360, 320);
    surfacetest::topView(chart);
    greyScale(chart);
    chart.zAxis()->setLinearScale(0, 10, 2, 0);
    gridData(chart, 11, [](double x, double) { return x; });
    chart.setContourColor(0xff0000, -1);
    DrawArea* canvas = chart.makeChart3();
    const std::vector<double> out = surfacetest::pythonNumbers(
        surfacetest::topViewMaps(chart) +
            "px = np.array(im).astype(int)\n"
            "red = np.argwhere((px[:, :, 0] > 200) & (px[:, :, 1] < 60) & (px[:, :, 2] < 60))\n"
            "counts = {2: 0, 4: 0, 6: 0, 8: 0}\n"
            "far = 0\n"
            "for py, qx in red:\n"
            "    x, y = to_data(qx, py)\n"
            "    level = min(counts, key=lambda v: abs(v - x))\n"
            "    if abs(level - x) / 10 * W > 1.5: far += 1\n"
            "    else: counts[level] += 1\n"
            "print(far, *counts.values())\n",
        surfacetest::pngOf(canvas));
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], 0) << "red pixels away from every level";
    for (size_t k = 1; k < 5; ++k) EXPECT_GT(out[k], 150) << "level " << 2 * k;
}

// With the contour colour 0xffff0007 each level takes the colour axis's
// colour of its value: on a surface lit at half brightness those pixels
// stand out at their levels.
TEST(SurfacePaint, PaletteSevenContoursTakeTheirLevelsColour) {
    TestSurface chart(360, 320);
    surfacetest::topView(chart);
    chart.setLighting(0.5, 0, 0, 1);
    chart.zAxis()->setLinearScale(0, 10, 2, 0);
    gridData(chart, 11, [](double x, double) { return x; });
    chart.setContourColor(int(0xffff0007u), -1);
    DrawArea* canvas = chart.makeChart3();
    std::ostringstream colours;
    for (int level : {2, 4, 6, 8}) colours << (chart.colorAxis()->getColor(level) & 0xffffff) << ',';
    const std::vector<double> out = surfacetest::pythonNumbers(
        surfacetest::topViewMaps(chart) + "colours = [" + colours.str() +
            "]\n"
            "px = np.array(im).astype(int)\n"
            "word = (px[:, :, 0] << 16) | (px[:, :, 1] << 8) | px[:, :, 2]\n"
            "for k, colour in enumerate(colours):\n"
            "    hits = np.argwhere(word == colour)\n"
            "    near = sum(1 for py, qx in hits if abs(to_data(qx, py)[0] - 2 * (k + 1)) / 10 * W <= 1.5)\n"
            "    print(len(hits), near)\n",
        surfacetest::pngOf(canvas));
    ASSERT_EQ(out.size(), 8u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_GT(out[2 * k], 150) << "level " << 2 * (k + 1);
        EXPECT_GE(out[2 * k + 1], out[2 * k] * 0.9) << "level " << 2 * (k + 1);
    }
}

// A pit with a mark contour round its middle, alone or between two tall
// ridges: seen from above the contour shows, seen from lower down the
// ground or the ridge in front hides it. The pit's near wall faces away
// from the viewer (its part of the contour is dark red, the back colour),
// the ground in front of it towards the viewer: a line is hidden by a
// nearer triangle of either facing.
TEST(SurfacePaint, LinesBehindANearerFoldAreHidden) {
    struct Case {
        const char* name;
        bool ridges;
        double elevation;
        bool visible;
    };
    const Case cases[] = {{"ridges, above", true, 80, true},
                          {"ridges, low", true, 30, false},
                          {"pit alone, above", false, 80, true},
                          {"pit alone, low", false, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface chart(360, 320);
        chart.setAntiAlias(false, 0);
        chart.setPlotRegion(180, 170, 240, 200, 100);
        chart.setViewAngle(c.elevation, 0, 0);
        chart.setWallVisibility(false, false, false);
        greyScale(chart);
        chart.zAxis()->setLinearScale(-10, 10, 5, 0);
        const bool ridges = c.ridges;
        gridData(chart, 21, [ridges](double x, double y) {
            if (ridges && (std::fabs(y - 2) <= 0.5 || std::fabs(y - 8) <= 0.5)) return 10.0;
            return std::hypot(x - 5, y - 5) < 0.8 ? -10.0 : 0.0;
        });
        Mark* m = chart.zAxis()->addMark(-5, 0xff0000, "", nullptr, 8);
        m->setLineWidth(1);
        m->setDrawOnTop(true);
        DrawArea* canvas = chart.makeChart3();
        const std::vector<double> out = surfacetest::pythonNumbers(
            "px = np.array(im).astype(int)[100:240, 110:250]\n"
            "print(int(((px[:, :, 0] > 100) & (px[:, :, 1] < 60) & (px[:, :, 2] < 60)).sum()))\n",
            surfacetest::pngOf(canvas));
        ASSERT_EQ(out.size(), 1u);
        if (c.visible) EXPECT_GT(out[0], 20);
        else EXPECT_EQ(out[0], 0);
    }
}

// The frames of a 3 x 3 grid from above: every grid edge is drawn, the
// cell diagonals only in the triangle frame, and only those that join a
// cell's first node to its last (the rows run from the back of the box, so
// from low x and high y to high x and low y).
TEST(SurfacePaint, FramesDrawEachEdgeOnce) {
    for (int mode : {3, 4}) {
        SCOPED_TRACE(mode);
        TestSurface chart(360, 320);
        surfacetest::topView(chart);
        greyScale(chart);
        gridData(chart, 3, [](double x, double) { return x; });
        chart.setShadingMode(mode, 1);
        DrawArea* canvas = chart.makeChart3();
        const std::vector<double> out = surfacetest::pythonNumbers(
            surfacetest::topViewMaps(chart) +
                "px = np.array(im).astype(int)\n"
                "def drawn(x, y):\n"
                "    qx, py = np.floor(to_pixel(x, y)).astype(int)\n"
                "    return int(any((px[py + dy, qx + dx] != 255).any() for dx in (-1, 0, 1) for dy in (-1, 0, 1)))\n"
                "edges = [drawn(g, h) for g in (0, 5, 10) for h in (2.5, 7.5)] + "
                "[drawn(h, g) for g in (0, 5, 10) for h in (2.5, 7.5)]\n"
                "diagonal = [drawn(x + 1.25, y + 3.75) for x in (0, 5) for y in (0, 5)]\n"
                "other = [drawn(x + 1.25, y + 1.25) for x in (0, 5) for y in (0, 5)]\n"
                "print(sum(edges), sum(diagonal), sum(other))\n",
            surfacetest::pngOf(canvas));
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0], 12);
        EXPECT_EQ(out[1], mode == 3 ? 4 : 0);
        EXPECT_EQ(out[2], 0);
    }
}
