// The grid the surface chart builds at layout: implicit x or y values, the
// grid size chosen for scattered data, ordering, fixed scales, and the
// vertex positions seen from straight above, read back from the drawn image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "graphics/draw_area.h"
#include "tests/threed/surface_test_chart.h"

using surfacetest::TestSurface;

namespace {

// The vectors passed in by the setUp functions are locals that end before makeChart3 runs, so
// whatever the layout needs of them must have been copied by then.
DoubleArray view(const std::vector<double>& v) { return DoubleArray(v.data(), int32_t(v.size())); }

// The grid's value at the node of the given x and y values; NaN when the
// grid has no such node.
double nodeAt(const TestSurface& c, double x, double y) {
    // The comparison is exact, which suits values that reach the grid unchanged from the test's
    // literals; a computed node position could miss by a rounding error.
    const auto i = std::find(c.xData.begin(), c.xData.end(), x) - c.xData.begin();
    const auto j = std::find(c.yData.begin(), c.yData.end(), y) - c.yData.begin();
    // std::find returns end() for a missing value, which makes the index equal to the size.
    if (size_t(i) >= c.xData.size() || size_t(j) >= c.yData.size()) return NAN;
    // x runs fastest: with xData {1, 2, 3} and yData {2, 1}, node (2, 1) has i = 1 and j = 1 and
    // is read from index 1 + 1 * 3 = 4.
    return c.zData[size_t(i) + size_t(j) * c.xData.size()];
}

// Counts the nodes that have a vertex; a null pointer in a column is a node without one.
size_t validVertices(const TestSurface& c) {
    size_t n = 0;
    for (const auto& column : c.vertices) n += size_t(std::count_if(column.begin(), column.end(), [](auto* p) { return p; }));
    return n;
}

// Scattered points on a plane, spread over [0, 10] x [0, 10].
void scatteredPlane(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z, int n) {
    // The remainders spread the points without a random generator, so each run gets the same data:
    // k = 1 gives (7.31, 4.27), k = 2 gives (4.62, 8.04). With the corners the result has n + 4
    // points.
    for (int k = 0; k < n; ++k) {
        x.push_back(std::fmod(k * 7.31, 10.0));
        y.push_back(std::fmod(k * 3.77 + 0.5, 10.0));
        z.push_back(2 * x.back() - y.back());
    }
    // The corners, so the whole box is covered.
    for (double cx : {0.0, 10.0})
        for (double cy : {0.0, 10.0}) {
            x.push_back(cx);
            y.push_back(cy);
            z.push_back(2 * cx - cy);
        }
}

}  // namespace

TEST(SurfaceGrid, GridSizeAndOrder) {
    struct Case {
        const char* name;
        std::function<void(TestSurface&)> setUp;
        // Expected size of chart.vertices, whose outer index is the column. With 0 columns there
        // is nothing to compare rows against.
        size_t columns, rows;
        // Null where only the grid size matters.
        std::function<void(const TestSurface&)> check;
    };
    const Case cases[] = {
        {"z alone with y",
         [](TestSurface& c) {
             // Without x values the column count has to come from the lengths: 12 z values over 3
             // y values make 4 columns, numbered from 0.
             std::vector<double> z(12), y = {10, 20, 30};
             for (int k = 0; k < 12; ++k) z[size_t(k)] = k;
             c.setData(DoubleArray(), view(y), view(z));
         },
         4, 3, [](const TestSurface& c) { EXPECT_EQ(c.xData, (std::vector<double>{0, 1, 2, 3})); }},
        {"scattered in 400 x 240",
         [](TestSurface& c) {
             std::vector<double> x, y, z;
             scatteredPlane(x, y, z, 60);
             // The expected 50 x 30 nodes are one for every 8 units of the 400 x 240 box.
             c.setPlotRegion(300, 200, 400, 240, 100);
             c.setData(view(x), view(y), view(z));
         },
         50, 30, nullptr},
        {"scattered 1000 wide, 10 deep",
         [](TestSurface& c) {
             std::vector<double> x, y, z;
             scatteredPlane(x, y, z, 60);
             // One node per 8 units would give 125 columns and a single row here; the expected 100
             // and 2 pin the upper and lower limits instead.
             c.setPlotRegion(300, 200, 1000, 10, 100);
             c.setData(view(x), view(y), view(z));
         },
         100, 2, nullptr},
        {"samples beyond the bound",
         [](TestSurface& c) {
             std::vector<double> x = {0, 1}, y = {0, 1}, z = {1, 2, 3, 4};
             c.setData(view(x), view(y), view(z));
             c.setInterpolation(100000, 2, false);
         },
         2048, 2, nullptr},
        {"x descending",
         [](TestSurface& c) {
             // Each z is 10 * y + x, so a value tells which node it belongs to: 13 is x = 3, y =
             // 1. A reordering that moves x or y without z shows up at once.
             std::vector<double> x = {3, 2, 1}, y = {1, 2}, z = {13, 12, 11, 23, 22, 21};
             c.setData(view(x), view(y), view(z));
         },
         3, 2,
         [](const TestSurface& c) {
             EXPECT_EQ(c.xData, (std::vector<double>{1, 2, 3}));
             // Rows run from the back of the box, so y descends.
             EXPECT_EQ(c.yData, (std::vector<double>{2, 1}));
             EXPECT_EQ(c.zData, (std::vector<double>{21, 22, 23, 11, 12, 13}));
         }},
        {"a missing x column drops out",
         [](TestSurface& c) {
             // The NAN column takes 12 and 22 with it, while the values on either side must stay
             // with their own x.
             std::vector<double> x = {1, NAN, 3}, y = {1, 2}, z = {11, 12, 13, 21, 22, 23};
             c.setData(view(x), view(y), view(z));
         },
         2, 2,
         [](const TestSurface& c) {
             EXPECT_EQ(c.xData, (std::vector<double>{1, 3}));
             EXPECT_EQ(nodeAt(c, 3, 1), 13);
             EXPECT_EQ(nodeAt(c, 1, 2), 21);
         }},
        {"one hole filled",
         [](TestSurface& c) {
             std::vector<double> x = {0, 1, 2, 3}, y = {0, 1, 2, 3}, z(16);
             for (int k = 0; k < 16; ++k) z[size_t(k)] = k % 4 + 4 * (k / 4);
             // Index 5 is column 1 of row 1, where the formula gave 1 + 4 * 1 = 5.
             z[5] = NoValue;
             c.setData(view(x), view(y), view(z));
             c.setInterpolation(0, 0, false);
         },
         4, 4,
         [](const TestSurface& c) {
             // Node (1, 1) is inside the triangles of its neighbours: z = x + 4y.
             EXPECT_NEAR(nodeAt(c, 1, 1), 5, 1e-9);
             EXPECT_EQ(validVertices(c), 16u);
         }},
        {"a fixed z scale clamps",
         [](TestSurface& c) {
             // In row order, -5 at (0, 0) lies below the scale and 15 at (1, 1) above it; 5 and 7
             // lie inside and must come through unchanged.
             std::vector<double> x = {0, 1, 2}, y = {0, 1}, z = {-5, 0, 5, 10, 15, 7};
             c.setData(view(x), view(y), view(z));
             c.zAxis()->setLinearScale(0, 10, 5, 0);
         },
         3, 2,
         [](const TestSurface& c) {
             EXPECT_EQ(nodeAt(c, 0, 0), 0);
             EXPECT_EQ(nodeAt(c, 2, 0), 5);
             EXPECT_EQ(nodeAt(c, 1, 1), 10);
             EXPECT_EQ(nodeAt(c, 2, 1), 7);
         }},
        {"a fixed x scale excluding everything", [](TestSurface& c) {
             std::vector<double> x = {0, 1, 2}, y = {0, 1}, z = {1, 2, 3, 4, 5, 6};
             c.setData(view(x), view(y), view(z));
             c.xAxis()->setLinearScale(50, 60, 5, 0);
         },
         0, 0, nullptr},
        {"a single column", [](TestSurface& c) {
             std::vector<double> x = {1}, y = {1, 2, 3}, z = {1, 2, 3};
             c.setData(view(x), view(y), view(z));
         },
         0, 0, nullptr},
        {"too few data", [](TestSurface& c) {
             // Two z values can't fill a 2 x 2 grid, and read as scattered points they can't form
             // a triangle either.
             std::vector<double> x = {0, 1}, y = {0, 1}, z = {1, 2};
             c.setData(view(x), view(y), view(z));
         },
         0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface chart(500, 400);
        c.setUp(chart);
        chart.makeChart3();
        // A fatal check, so that the case's own check never runs on a grid of the wrong width; it
        // also ends the test for the cases after it.
        ASSERT_EQ(chart.vertices.size(), c.columns);
        for (const auto& column : chart.vertices) EXPECT_EQ(column.size(), c.rows);
        if (c.check) c.check(chart);
    }
}

// A plane z = 2x - y seen from straight above, lit to brightness 1: every
// pixel of the surface has the colour of the plane's value at the data
// position the pixel stands for. The map from pixels back to data comes
// from the box's corners; the values from scipy.
TEST(SurfaceGrid, VerticesSitWhereTheirDataAre) {
    struct Case {
        const char* name;
        std::function<void(TestSurface&)> setUp;
    };
    const Case cases[] = {
        {"grid",
         [](TestSurface& c) {
             std::vector<double> x = {0, 2.5, 5, 7.5, 10}, y = {0, 5, 10}, z;
             for (double yv : y)
                 for (double xv : x) z.push_back(2 * xv - yv);
             c.setData(view(x), view(y), view(z));
         }},
        {"grid given descending",
         [](TestSurface& c) {
             // z is computed from the coordinates as given, so the same plane results whatever
             // their order or spacing.
             std::vector<double> x = {10, 5, 0}, y = {10, 4, 0}, z;
             for (double yv : y)
                 for (double xv : x) z.push_back(2 * xv - yv);
             c.setData(view(x), view(y), view(z));
         }},
        {"y axis reversed",
         [](TestSurface& c) {
             std::vector<double> x = {0, 5, 10}, y = {0, 5, 10}, z;
             for (double yv : y)
                 for (double xv : x) z.push_back(2 * xv - yv);
             c.setData(view(x), view(y), view(z));
             c.yAxis()->setReverse(true);
         }},
        {"scattered",
         [](TestSurface& c) {
             std::vector<double> x, y, z;
             scatteredPlane(x, y, z, 80);
             c.setData(view(x), view(y), view(z));
             c.setInterpolation(0, 0, false);
         }},
        {"resampled smoothly",
         [](TestSurface& c) {
             std::vector<double> x = {0, 3, 10}, y = {0, 6, 10}, z;
             for (double yv : y)
                 for (double xv : x) z.push_back(2 * xv - yv);
             c.setData(view(x), view(y), view(z));
             // Smooth interpolation is expected to leave a plane a plane, even from unevenly
             // spaced nodes, so the same reference serves here.
             c.setInterpolation(17, 9, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface chart(360, 320);
        chart.setAntiAlias(false, 0);
        chart.setPlotRegion(180, 160, 240, 200, 100);
        chart.setViewAngle(90, 0, 0);
        // Without perspective the map from box to screen is affine, so three corners are enough to
        // determine it.
        chart.setPerspective(0);
        chart.setWallVisibility(false, false, false);
        chart.setLighting(1, 0, 0, 1);
        // Fixed scales make 0..10 span the box exactly, which the script relies on when it turns X
        // / W into x.
        chart.xAxis()->setLinearScale(0, 10, 5, 0);
        chart.yAxis()->setLinearScale(0, 10, 5, 0);
        // Runs after the common settings, so a case can alter them, and before makeChart3, which
        // builds the grid.
        c.setUp(chart);
        DrawArea* canvas = chart.makeChart3();
        ASSERT_FALSE(chart.vertices.empty());
        const auto& box = chart.boxFrame();
        const ulm::Scene3D* s = chart.scene();
        std::ostringstream corners;
        // Corner 0 is the origin of the script's map, 4 lies across the width from it and 2 across
        // the depth. Depth is counted from the high y side, hence y = (D - Dd) / D * 10.
        for (int k : {0, 4, 2})
            corners << s->screenX(box.projected[k].x) << ',' << s->screenY(box.projected[k].y) << ',';
        const bool yReversed = chart.yAxis()->isInverted();
        // Every fifth pixel is mapped back to box units, and those within 3 units of the border
        // are skipped. Each remaining one prints two numbers, the plane's value and the packed
        // colour. For X = 120 and Dd = 50, x is 5 and y is 7.5, so the value is 2.5; with y
        // reversed, y is 2.5 and the value 7.5. W and D must match the setPlotRegion call above.
        const std::vector<double> out = surfacetest::pythonNumbers(
            "from scipy.interpolate import RegularGridInterpolator\n"
            "c = np.array([" + corners.str() + "]).reshape(3, 2)\n"
            "W, D = 240.0, 200.0\n"
            "plane = RegularGridInterpolator(([0, 10], [0, 10]), [[0, -10], [20, 10]])\n"
            "M = np.c_[(c[1] - c[0]) / W, (c[2] - c[0]) / D]\n"
            "Minv = np.linalg.inv(M)\n"
            "px = np.array(im)\n"
            "for py in range(0, 320, 5):\n"
            "    for qx in range(0, 360, 5):\n"
            "        X, Dd = Minv @ (np.array([qx, py]) - c[0])\n"
            "        if not (3 < X < W - 3 and 3 < Dd < D - 3): continue\n"
            "        x = X / W * 10\n"
            "        y = (D - Dd) / D * 10\n"
            + std::string(yReversed ? "        y = 10 - y\n" : "") +
            "        r, g, b = px[py, qx]\n"
            "        print(plane([x, y])[0], (int(r) << 16) | (int(g) << 8) | int(b))\n",
            surfacetest::pngOf(canvas));
        // Guards against passing on no samples, since the loop below finds nothing bad in an empty
        // list.
        ASSERT_GT(out.size(), 200u);
        int bad = 0;
        const ColorAxis* colors = chart.colorAxis();
        for (size_t k = 0; k + 1 < out.size(); k += 2) {
            // Right at a colour step a rounding may take either side.
            if (colors->getColor(out[k] - 0.05) != colors->getColor(out[k] + 0.05)) continue;
            // The mask keeps the 24 colour bits, the form in which the script packs a pixel.
            const int want = colors->getColor(out[k]) & 0xffffff;
            if (!surfacetest::nearColor(int(out[k + 1]), want, 6)) {
                // Only the first five mismatches are printed, but all are counted for the check
                // after the loop.
                if (++bad <= 5) ADD_FAILURE() << "value " << out[k] << ": got " << std::hex << int(out[k + 1])
                                              << " want " << want;
            }
        }
        EXPECT_EQ(bad, 0);
    }
}
