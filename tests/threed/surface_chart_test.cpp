// The surface chart's settings, data clean-up and the colour and lighting
// services its drawing uses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "graphics/draw_area.h"
#include "graphics/paint/brightness.h"
#include "tests/threed/surface_test_chart.h"

using surfacetest::TestSurface;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr uint32_t kClear = 0xff000000u;

// Hands on the vector's pointer and length, so pass a vector that outlives the use of the result.
DoubleArray view(const std::vector<double>& v) { return DoubleArray(v.data(), int32_t(v.size())); }

// A laid-out chart whose colour axis spans 0 to 100.
void scaleColours(TestSurface& chart) {
    // The layout runs first, then the axis range and the colour scale are set to the same span, so
    // the tests can name a colour by a value from 0 to 100.
    chart.makeChart3();
    chart.zAxis()->setDataRange(0, 100);
    chart.scaleColorAxis(0, 100);
}

}  // namespace

// Each case starts from a new chart, so a checked value that the call did not set is the default.
// A setting passed as -1 is either kept or taken from a related one, depending on the setter.
TEST(SurfaceChart, SettersFollowTheirKeepAndDefaultRules) {
    struct Case {
        const char* name;
        std::function<void(TestSurface&)> call;
        std::function<void(const TestSurface&)> check;
    };
    const Case cases[] = {
        {"one lighting coefficient", [](TestSurface& c) { c.setLighting(-1, 0.8, -1, -1); },
         [](const TestSurface& c) {
             // The default lighting is ambient 0.5, diffuse 0.5, specular 1.0 and shininess 8.
             // Only the diffuse value changes here because -1 keeps the others.
             EXPECT_EQ(c.frontAmbient, 0.5);
             EXPECT_EQ(c.frontDiffuse, 0.8);
             EXPECT_EQ(c.frontSpecular, 1.0);
             EXPECT_EQ(c.frontShininess, 8.0);
         }},
        {"NaN keeps lighting", [](TestSurface& c) { c.setLighting(kNaN, kNaN, 0, 2); },
         [](const TestSurface& c) {
             EXPECT_EQ(c.frontAmbient, 0.5);
             EXPECT_EQ(c.frontDiffuse, 0.5);
             // Zero is a real coefficient and replaces the default of 1.0, unlike NaN or -1.
             EXPECT_EQ(c.frontSpecular, 0.0);
             EXPECT_EQ(c.frontShininess, 2.0);
         }},
        {"axis grid from one colour", [](TestSurface& c) { c.setSurfaceAxisGrid(0x123456, -1, -1, -1); },
         [](const TestSurface& c) {
             EXPECT_EQ(c.majorXGridColor, 0x123456u);
             EXPECT_EQ(c.majorYGridColor, 0x123456u);
             EXPECT_EQ(c.minorXGridColor, 0x123456u);
             EXPECT_EQ(c.minorYGridColor, 0x123456u);
         }},
        {"minor axis grid from the majors", [](TestSurface& c) { c.setSurfaceAxisGrid(0xa, 0xb, -1, -1); },
         [](const TestSurface& c) {
             // Each minor grid follows the major grid of its own axis: x takes 0xa and y takes
             // 0xb.
             EXPECT_EQ(c.minorXGridColor, 0xau);
             EXPECT_EQ(c.minorYGridColor, 0xbu);
         }},
        {"data grid y from x", [](TestSurface& c) { c.setSurfaceDataGrid(0x77, -1); },
         [](const TestSurface& c) {
             EXPECT_EQ(c.xDataGridColor, 0x77u);
             EXPECT_EQ(c.yDataGridColor, 0x77u);
         }},
        {"both contours", [](TestSurface& c) { c.setContourColor(0x42, -1); },
         [](const TestSurface& c) {
             EXPECT_EQ(c.contourColor, 0x42u);
             EXPECT_EQ(c.minorContourColor, 0x42u);
         }},
        {"contours kept",
         [](TestSurface& c) {
             c.setContourColor(0x42, 0x43);
             c.setContourColor(-1, -1);
         },
         [](const TestSurface& c) {
             // With both arguments -1 there is no new major colour to copy, so the minor contour
             // keeps its own 0x43 and does not fall back to 0x42.
             EXPECT_EQ(c.contourColor, 0x42u);
             EXPECT_EQ(c.minorContourColor, 0x43u);
         }},
        {"square samples", [](TestSurface& c) { c.setInterpolation(40, 1, false); },
         [](const TestSurface& c) {
             EXPECT_EQ(c.xSamples, 40);
             // A y sample count of 1 is replaced by the x count.
             EXPECT_EQ(c.ySamples, 40);
             EXPECT_FALSE(c.smoothInterpolation);
         }},
        {"shading mode unchecked", [](TestSurface& c) { c.setShadingMode(9, -3); },
         [](const TestSurface& c) {
             EXPECT_EQ(c.shadingMode, 9);
             EXPECT_EQ(c.wireWidth, -3);
         }},
        {"back colour", [](TestSurface& c) { c.setBackSideColor(int(0x8000ff00u)); },
         [](const TestSurface& c) {
             EXPECT_EQ(c.backBrightness, NoValue);
             // A back colour is kept in the diffuse field, with NoValue as the brightness to mark
             // it. The word is stored unsigned: 0x8000ff00 is 2147483648 + 65280 = 2147548928,
             // where a signed reading would be negative.
             EXPECT_EQ(c.backDiffuse, 2147548928.0);
         }},
        {"back brightness after a back colour",
         [](TestSurface& c) {
             c.setBackSideColor(0x00ff00);
             c.setBackSideBrightness(0.3);
         },
         [](const TestSurface& c) {
             EXPECT_EQ(c.backBrightness, 0.3);
             // Setting a brightness clears the diffuse field, so the earlier colour is no longer
             // in force.
             EXPECT_EQ(c.backDiffuse, NoValue);
         }},
        {"back lighting", [](TestSurface& c) { c.setBackSideLighting(0.2, 0.6, -1, 4); },
         [](const TestSurface& c) {
             EXPECT_EQ(c.backBrightness, 0.2);
             EXPECT_EQ(c.backDiffuse, 0.6);
             EXPECT_EQ(c.backSpecular, 0.0);
             EXPECT_EQ(c.backShininess, 4.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface chart(300, 200);
        c.call(chart);
        c.check(chart);
    }
}

// In the first case the four points form a full grid, so x and y shrink to their distinct sorted
// values and z is put in row order. Row y = 1 holds 6 at x = 1 and 5 at x = 2, row y = 2 holds 8
// and 7. With a NaN z the grid has a hole: the points stay a list and the bad one goes to the end
// as NoValue. When the counts differ, only the NaN is replaced.
TEST(SurfaceChart, SetDataCleansACopyOfTheData) {
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
        std::vector<double> wantX, wantY, wantZ;
    };
    const double N = NoValue;
    const Case cases[] = {
        {"scattered grid", {2, 1, 2, 1}, {1, 1, 2, 2}, {5, 6, 7, 8}, {1, 2}, {1, 2}, {6, 5, 8, 7}},
        {"a NaN z", {1, 2, 1, 2}, {1, 1, 2, 2}, {5, kNaN, 7, 8}, {1, 1, 2, N}, {1, 2, 2, N}, {5, 7, 8, N}},
        {"counts differ", {1, kNaN}, {1, 2, 3}, {1, 2, 3, 4}, {1, N}, {1, 2, 3}, {1, 2, 3, 4}},
        {"empty x", {}, {10, 20, 30}, {1, 2, 3}, {}, {10, 20, 30}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface chart(300, 200);
        // The chart gets these copies, so they can be compared with the untouched case afterwards.
        std::vector<double> x = c.x, y = c.y, z = c.z;
        chart.setData(view(x), view(y), view(z));
        EXPECT_EQ(chart.xData, c.wantX);
        EXPECT_EQ(chart.yData, c.wantY);
        EXPECT_EQ(chart.zData, c.wantZ);
        // The host's arrays stay as they were.
        EXPECT_EQ(x.size(), c.x.size());
        ASSERT_FALSE(z.empty());
        // In the scattered case, sorting in place would leave 6 here instead of 5.
        EXPECT_EQ(z[0], c.z[0]);
    }
}

// Triangles painted with brightness 1, read back with PIL: each pixel well
// inside has the colour axis's colour of the plane through the corners
// (solved with numpy), clamped to the corner values.
TEST(SurfaceChart, TrianglesTakeTheColourOfTheirPlane) {
    TestSurface chart(300, 200);
    chart.setAntiAlias(false, 0);
    scaleColours(chart);
    DrawArea* canvas = chart.makeChart3();
    // Each row is three corners, written as x, y and value.
    const double tri[2][9] = {{20, 20, 10, 140, 40, 90, 60, 180, 40}, {160, 30, 100, 290, 60, 0, 200, 170, 55}};
    std::ostringstream corners;
    for (const auto& t : tri) {
        chart.drawShadedTriangle(t[0], t[1], t[2], 1, t[3], t[4], t[5], 1, t[6], t[7], t[8], 1);
        // The numbers go into a Python list, which accepts the trailing comma. They are whole and
        // short, so the stream's default precision loses nothing.
        for (double v : t) corners << v << ',';
    }
    // The script prints two numbers per sampled pixel, the expected value and the colour found. It
    // solves for the plane v = ax + by + c and takes the weights at the pixel centre, hence the
    // 0.5. Pixels with a weight below 0.08 are left out because they lie close to an edge.
    const std::vector<double> samples = surfacetest::pythonNumbers(
        "t = np.array([" + corners.str() + "]).reshape(2, 3, 3)\n"
        "px = np.array(im)\n"
        "for tri in t:\n"
        "    A = np.c_[tri[:, 0], tri[:, 1], np.ones(3)]\n"
        "    a, b, c = np.linalg.solve(A, tri[:, 2])\n"
        "    for y in range(0, 200, 7):\n"
        "        for x in range(0, 300, 7):\n"
        "            # well inside: barycentric weights above a margin\n"
        "            w = np.linalg.solve(np.c_[tri[:, 0], tri[:, 1], np.ones(3)].T, [x + 0.5, y + 0.5, 1])\n"
        "            if w.min() < 0.08: continue\n"
        "            v = min(max(a * x + b * y + c, tri[:, 2].min()), tri[:, 2].max())\n"
        "            r, g, bl = px[y, x]\n"
        "            print(v, (int(r) << 16) | (int(g) << 8) | int(bl))\n",
        surfacetest::pngOf(canvas));
    // More than 40 numbers means more than 20 pixels, so the loop below cannot pass by checking
    // nothing.
    ASSERT_GT(samples.size(), 40u);
    int checked = 0;
    for (size_t k = 0; k + 1 < samples.size(); k += 2) {
        // The top byte is masked off because the script reports only red, green and blue.
        const int want = chart.colorAxis()->getColor(samples[k]) & 0xffffff;
        EXPECT_TRUE(surfacetest::nearColor(int(samples[k + 1]), want, 3))
            << "value " << samples[k] << ": got " << std::hex << int(samples[k + 1]) << " want " << want;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// triangleColor on screen triangles seen edge-on or not on the screen at
// all: the colour word is evaluated where the plane is known.
TEST(SurfaceChart, DegenerateTrianglesUseANudgedPlaneOrTheMean) {
    TestSurface chart(300, 200);
    scaleColours(chart);
    DrawArea* canvas = chart.getRawDrawArea();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double t[9];
        // Pixels and the values the colour there must show.
        std::vector<std::array<double, 3>> want;
    };
    // Along x the value stops at the corner maximum, so pixel 40 shows 20. Along y the values
    // follow v = 3y, giving 15 at y = 5, and x has no effect. A single point and a non-finite
    // corner both give one colour everywhere, that of the mean: (0 + 30 + 60) / 3 = 30 and (20 +
    // 40 + 60) / 3 = 40.
    const Case cases[] = {
        // Opened by 0.2 pixel across x: the values run along x, v = x.
        {"collinear along x", {0, 0, 0, 10, 0, 10, 20, 0, 20}, {{5, 0, 5}, {15, 3, 15}, {40, 0, 20}}},
        {"collinear along y", {0, 0, 0, 0, 10, 30, 0, 20, 60}, {{0, 5, 15}, {4, 10, 30}}},
        {"one point", {5, 5, 0, 5, 5, 30, 5, 5, 60}, {{0, 0, 30}, {100, 100, 30}}},
        {"not finite", {inf, 0, 20, 5, 5, 40, 9, 1, 60}, {{0, 0, 40}, {50, 50, 40}}},
        {"flat", {0, 0, 70, 50, 0, 70, 0, 50, 70}, {{10, 10, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The returned word may stand for a gradient instead of a plain colour, so it is looked up
        // through the canvas at each pixel.
        const int word = chart.triangleColor(c.t[0], c.t[1], c.t[2], c.t[3], c.t[4], c.t[5], c.t[6], c.t[7], c.t[8]);
        for (const auto& p : c.want)
            EXPECT_EQ(canvas->getARGBColor2(word, int(p[0]), int(p[1])), chart.colorAxis()->getColor(p[2]))
                << "at " << p[0] << "," << p[1];
    }
}

TEST(SurfaceChart, LinesRunAGradientAlongTheirLongerDirection) {
    TestSurface chart(300, 200);
    scaleColours(chart);
    DrawArea* canvas = chart.getRawDrawArea();
    const ColorAxis* axis = chart.colorAxis();
    // Along x from (10, 0) at 0 to (110, 40) at 100: v = x - 10, clamped.
    int word = chart.lineColor(10, 0, 0, 110, 40, 100, 1);
    // The y of 7 plays no part, since the line is longer in x (100) than in y (40).
    EXPECT_EQ(canvas->getARGBColor2(word, 40, 7), axis->getColor(30));
    // Pixel 200 lies past the line's end at 110, so it takes the end value.
    EXPECT_EQ(canvas->getARGBColor2(word, 200, 7), axis->getColor(100));
    // Along y, at half brightness.
    word = chart.lineColor(0, 100, 80, 5, 0, 30, 0.5);
    // The line spans 100 in y and only 5 in x. Its value goes from 30 at y = 0 to 80 at y = 100,
    // which makes 55 at y = 50. Half brightness is 512 in units of 1/1024.
    EXPECT_EQ(uint32_t(canvas->getARGBColor2(word, 0, 50)), ulm::scaleBrightness(axis->getColor(55), 512));
    // One colour: plain, scaled.
    EXPECT_EQ(uint32_t(chart.lineColor(0, 0, 40, 0.001, 0, 60, 0.75)), ulm::scaleBrightness(axis->getColor(40), 768));
    // A NaN coordinate leaves no direction to run along, so the mean of the end values is used:
    // (20 + 60) / 2 = 40. The near-zero line above takes its first value instead.
    EXPECT_EQ(chart.lineColor(0, 0, 20, kNaN, 0, 60, 1), axis->getColor(40));
    // A brightness far beyond an int saturates instead of wrapping.
    EXPECT_EQ(uint32_t(chart.lineColor(0, 0, 50, 0, 0, 50, 1e300)),
              ulm::scaleBrightness(axis->getColor(50), 2147483647));
}

// A back brightness of NoValue marks the diffuse field as a colour. 5e9 is above the largest
// 32-bit word, 4294967295, and infinity has no word at all, so both come out black.
TEST(SurfaceChart, BackSidePaintsItsColourUnlit) {
    struct Case {
        const char* name;
        std::function<void(TestSurface&)> setUp;
        int want;
    };
    const Case cases[] = {
        {"green", [](TestSurface& c) { c.setBackSideColor(0x00ff00); }, 0x00ff00},
        // A colour record that is no colour word paints black.
        {"beyond a colour word", [](TestSurface& c) { c.setBackSideLighting(NoValue, 5e9, -1, -1); }, 0x000000},
        {"infinite", [](TestSurface& c) { c.setBackSideLighting(NoValue, 1e308 * 10, -1, -1); }, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface chart(200, 200);
        chart.setAntiAlias(false, 0);
        scaleColours(chart);
        c.setUp(chart);
        DrawArea* canvas = chart.getRawDrawArea();
        // One corner with NoValue is enough to paint the whole triangle in the back colour,
        // whatever the brightness of the other two. The pixels read below all satisfy x + y < 200
        // and so lie inside.
        chart.drawShadedTriangle(10, 10, 0, NoValue, 190, 10, 50, 0.2, 10, 190, 100, 0.7);
        for (const auto& p : {std::pair{30, 30}, {100, 50}, {40, 120}})
            EXPECT_EQ(canvas->getPixel(p.first, p.second) & 0xffffff, c.want);
        // Lines on the back side drop the colour they are given in favour of the same back colour.
        EXPECT_EQ(chart.lineBackColor(0x123456) & 0xffffff, c.want);
    }
}

// Phong brightness with the light and the eye on the view axis: ambient,
// diffuse and specular each count half (hand-computed).
TEST(SurfaceChart, BrightnessOfEachSide) {
    const double up[3] = {0, 0, 1}, away[3] = {0, 0, -1};
    struct Case {
        const char* name;
        std::function<void(TestSurface&)> setUp;
        const double* normal;
        bool back;
        double want;
    };
    // Facing the light, the defaults add up to 0.5 + 0.5 + 1.0 = 2.0. A front normal turned away
    // keeps only the ambient 0.5. For the back side the normal counts as reversed, so the full 2.0
    // returns and is scaled by the default back brightness of 0.5 to 1.0. With back lighting the
    // sum is 1 + 1 + 0 = 2.0. A back colour yields NoValue, the mark that drawShadedTriangle takes
    // for unlit painting.
    const Case cases[] = {
        {"front", [](TestSurface&) {}, up, false, 2.0},
        {"front, ambient only", [](TestSurface& c) { c.setLighting(1, 0, 0, 1); }, up, false, 1.0},
        {"front normal turned away", [](TestSurface&) {}, away, false, 0.5},
        {"back from the front, half", [](TestSurface&) {}, away, true, 1.0},
        {"back from the front, full", [](TestSurface& c) { c.setBackSideBrightness(1); }, away, true, 2.0},
        {"back lighting", [](TestSurface& c) { c.setBackSideLighting(1, 1, 0, 8); }, away, true, 2.0},
        {"back colour", [](TestSurface& c) { c.setBackSideColor(0xff); }, away, true, NoValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface chart(200, 200);
        chart.makeChart3();
        // The settings change after the layout, so the brightness has to be worked out from their
        // current values at each call.
        c.setUp(chart);
        EXPECT_NEAR(chart.surfaceBrightness(c.normal, c.back), c.want, 1e-12);
    }
}
