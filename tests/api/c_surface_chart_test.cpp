// The C forwarders of SurfaceChart and its cast to ThreeDChart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotwr.h"
#include "tests/threed/surface_test_chart.h"

using surfacetest::TestSurface;

// Through the C functions: each forwarder reaches its setting.
TEST(CSurfaceChart, ForwardersReachTheChart) {
    // Lives on the stack and is passed to the C functions as a plain SurfaceChart, so the test can
    // read its fields directly and must not destroy it.
    TestSurface chart(320, 240);
    SurfaceChart* c = &chart;
    EXPECT_EQ(SurfaceChart2ThreeDChart(c), static_cast<ThreeDChart*>(&chart));
    EXPECT_EQ(SurfaceChart2ThreeDChart(nullptr), nullptr);
    const double x[] = {1, 2}, y[] = {1, 2}, z[] = {1, 2, 3, 4};
    CSurfaceChart_setData(c, x, 2, y, 2, z, 4);
    // Two x and two y values form a grid of four z values.
    EXPECT_EQ(chart.zData.size(), 4u);
    CSurfaceChart_setInterpolation(c, 30, 20, false);
    // From here one field is read per call, often that of a later argument. The arguments differ,
    // so a mix-up with its neighbour would show.
    EXPECT_EQ(chart.ySamples, 20);
    CSurfaceChart_setLighting(c, 0.1, -1, -1, -1);
    EXPECT_EQ(chart.frontAmbient, 0.1);
    CSurfaceChart_setShadingMode(c, 3, 2);
    EXPECT_EQ(chart.wireWidth, 2);
    CSurfaceChart_setSurfaceAxisGrid(c, 1, 2, 3, 4);
    EXPECT_EQ(chart.minorYGridColor, 4u);
    CSurfaceChart_setSurfaceDataGrid(c, 5, 6);
    EXPECT_EQ(chart.yDataGridColor, 6u);
    CSurfaceChart_setContourColor(c, 7, 8);
    EXPECT_EQ(chart.minorContourColor, 8u);
    CSurfaceChart_setBackSideLighting(c, 0.1, 0.2, 0.3, 0.4);
    EXPECT_EQ(chart.backShininess, 0.4);
    CSurfaceChart_setBackSideColor(c, 0xff);
    // The colour is stored as a number in a field for lighting: 0xff becomes 255.0.
    EXPECT_EQ(chart.backDiffuse, 255.0);
    CSurfaceChart_setBackSideBrightness(c, 0.25);
    EXPECT_EQ(chart.backBrightness, 0.25);
}

// A chart made through C draws its box; PIL finds the red floor.
TEST(CSurfaceChart, MadeThroughCDrawsItsBox) {
    SurfaceChart* c = CSurfaceChart_create(320, 240, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    ThreeDChart* three = SurfaceChart2ThreeDChart(c);
    CThreeDChart_setWallColor(three, 0xff0000, -1, -1, -1);
    // Two casts lead from the surface to the base chart, which draws and destroys it.
    BaseChart* base = ThreeDChart2BaseChart(three);
    const char* data = nullptr;
    int len = 0;
    ASSERT_TRUE(CBaseChart_makeChart2(base, 0, &data, &len));
    ASSERT_GT(len, 0);
    // Counts the pixels that are exactly red. The length is passed to std::string because image
    // data can contain zero bytes, at which a plain C string would end.
    const std::vector<double> red = surfacetest::pythonNumbers(
        "print(sum(1 for p in im.getdata() if p == (255, 0, 0)))\n", std::string(data, size_t(len)));
    ASSERT_EQ(red.size(), 1u);
    // A loose lower bound out of 320 x 240 = 76800 pixels, so the test does not depend on the
    // exact outline of the floor.
    EXPECT_GT(red[0], 1000);
    CBaseChart_destroy(base);
}
