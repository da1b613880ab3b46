// The polar chart: pixels of (radius, angle) points, the plot circle,
// backgrounds by rings and sectors and the grid read back from the PNG at
// points placed by the circle's geometry, and the chart image map.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "polar/polar_area_layer.h"
#include "polar/polar_line_layer.h"
#include "polar_test_support.h"

using namespace polartest;

namespace {

constexpr uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00;

}  // namespace

// Checks the mapping from chart values to pixels on a circle centred at (150, 100) with a radius
// of 70 pixels for the value 100. Radius 50 is thus 35 pixels, and at 12 o'clock the point is
// (150, 65).
TEST(PolarChart, PixelsOfPoints) {
    struct Case {
        const char* name;
        double startAngle;
        bool clockwise;
        double r, a;
        int x, y;
    };
    // Points are not clipped to the circle: 200 at 180 degrees is 140 pixels down, at y 240. Huge
    // distances stop at 1073741823, which is 2^30 - 1, on either side, and a missing value is
    // treated as such a distance. NaN gives 0x80000001 for both coordinates, which no saturated
    // point can reach.
    const Case cases[] = {
        {"12 o'clock", 0, true, 50, 0, 150, 65},
        {"start angle 90: 3 o'clock", 90, true, 50, 0, 185, 100},
        {"90 degrees clockwise", 0, true, 100, 90, 220, 100},
        {"90 degrees counter-clockwise", 0, false, 100, 90, 80, 100},
        {"centre", 0, true, 0, 123, 150, 100},
        {"past the scale", 0, true, 200, 180, 150, 240},
        {"negative radius points back", 0, true, -50, 0, 150, 135},
        {"1e300 saturates", 0, true, 1e300, 90, 1073741823, 100},
        {"-1e300 saturates", 0, true, -1e300, 90, -1073741823, 100},
        {"NoValue at angle 0 stays on the spoke", 0, true, kNoValue, 0, 150, -1073741823},
        {"NaN radius has no pixel", 0, true, NAN, 0, int(0x80000001u), int(0x80000001u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        chart->setStartAngle(c.startAngle, c.clockwise);
        chart->layout();
        EXPECT_EQ(chart->getXCoor(c.r, c.a), c.x);
        EXPECT_EQ(chart->getYCoor(c.r, c.a), c.y);
    }
}

TEST(PolarChart, PlotAreaRadiusIsAtLeastOne) {
    struct Case {
        int r, expected;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{-5, 1}, Case{2, 2}, Case{90, 90}}) {
        ChartPtr chart = newChart();
        // The centre is kept as given even when the circle leaves the canvas, as with radius 90
        // around x 10. The getters are read straight after the setter, without a layout.
        chart->setPlotArea(10, 20, c.r, kTransparent, kTransparent, 1);
        EXPECT_EQ(chart->getRadius(), c.expected) << c.r;
        EXPECT_EQ(chart->getCenterX(), 10);
        EXPECT_EQ(chart->getCenterY(), 20);
    }
}

TEST(PolarChart, NewChartDefaults) {
    // The chart is created directly, not through newChart, so that the values checked are those of
    // create itself.
    ChartPtr chart(dynamic_cast<PolarChartImpl*>(PolarChart::create(300, 200, 0xffffff, kTransparent, 0)));
    EXPECT_EQ(chart->getCenterX(), 150);
    EXPECT_EQ(chart->getCenterY(), 100);
    EXPECT_EQ(chart->getRadius(), 70);
    EXPECT_TRUE(chart->isPolygonGrid());
    // A tick at 50 of 100 puts one grid ring at half the radius, 35 pixels from the centre, which
    // the probes at the end rely on.
    chart->radialAxis()->setLinearScale(0, 100, 50, 0);
    // The axis and its labels are made transparent so that the probes meet the grid and the
    // background, not axis ink.
    chart->radialAxis()->setColors(kTransparent, kTransparent, kTransparent, kTransparent);
    chart->radialAxis()->setLabelStyle("", 8, kTransparent, 0)->setBackground(kTransparent, kTransparent, 0);
    chart->angularAxis()->setLinearScale(0, 360, 90, 0);
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    // A transparent plot area leaves the white chart background; the grid
    // is half-transparent black over it: mid grey.
    EXPECT_EQ(colorAt(pic, at(20, 45)), kWhite);
    // 60 pixels out lies on the spoke but clear of the ring at 35 and the rim at 70, so a single
    // grid line is measured.
    const uint32_t spoke = colorAt(pic, at(60, 90));
    EXPECT_NE(spoke, kWhite);
    // Grey means that the three colour bytes are equal, whatever the blend rounds to. The last
    // shift needs no mask because the colour has nothing above its red byte.
    EXPECT_TRUE((spoke & 0xff) == ((spoke >> 8) & 0xff) && (spoke & 0xff) == spoke >> 16) << std::hex << spoke;
    EXPECT_EQ(spoke, colorAt(pic, at(30, 180)));
    // The polygon grid: the ring at radius 35 is a square through the four
    // spokes, so its side passes 35 / sqrt(2) from the centre at 45 degrees.
    EXPECT_NE(colorAt(pic, at(35 / std::sqrt(2.0), 45)), kWhite);
    // A round ring would pass through this point. The square's side is about 24.7 pixels out here
    // and the outer square's about 49.5, so 35 falls on bare background between them.
    EXPECT_EQ(colorAt(pic, at(35, 45)), kWhite);
}

TEST(PolarChart, BackgroundBands) {
    struct Probe {
        // Distance from the centre in pixels and degrees clockwise from 12 o'clock on the picture.
        // They don't follow the chart's own direction, which is why the counter-clockwise case
        // expects mirrored colours.
        double d, degrees;
        uint32_t color;
    };
    struct Case {
        const char* name;
        int altColor;
        bool rings, polygon, clockwise;
        std::vector<Probe> probes;
    };
    // Radial ticks every 17.5 pixels; angular ticks at 0, 90, 180 and 270.
    const Case cases[] = {
        {"one band", -1, true, false, true, {{10, 45, kBlue}, {60, 200, kBlue}, {75, 45, kWhite}}},
        {"alternate equal to bg: one band", int(kBlue), true, false, true, {{10, 45, kBlue}, {30, 45, kBlue}}},
        {"rings from bg at the centre",
         int(kRed),
         true,
         false,
         true,
         {{9, 45, kBlue}, {26, 100, kRed}, {44, 200, kBlue}, {61, 300, kRed}, {75, 10, kWhite}}},
        {"sectors: the one ending at the first tick is alternate",
         int(kRed),
         false,
         false,
         true,
         {{40, 315, kRed}, {40, 45, kBlue}, {40, 135, kRed}, {40, 225, kBlue}, {69, 315, kRed}}},
        {"triangles on a polygon grid",
         int(kRed),
         false,
         true,
         true,
         {{40, 315, kRed}, {40, 45, kBlue}, {40, 135, kRed}, {40, 225, kBlue}, {60, 45, kWhite}, {45, 45, kBlue}}},
        {"sectors counter-clockwise",
         int(kRed),
         false,
         false,
         false,
         {{40, 45, kRed}, {40, 315, kBlue}, {40, 225, kRed}, {40, 135, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        silence(chart.get());
        chart->setPlotAreaBg(int(kBlue), c.altColor, c.rings);
        // The grid shape also shapes the background. On a polygon grid the outer side lies 70 /
        // sqrt(2), about 49.5 pixels, from the centre at 45 degrees, so the probe at 45 pixels is
        // filled and the one at 60 is white.
        chart->setGridStyle(c.polygon, true);
        chart->setStartAngle(0, c.clockwise);
        // Ticks at every quarter turn make four sectors. The probes sit at 45, 135, 225 and 315
        // degrees, mid-sector, where no boundary can blur the colour.
        chart->angularAxis()->setLinearScale(0, 360, 90, 0);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        for (const Probe& p : c.probes)
            EXPECT_EQ(colorAt(pic, at(p.d, p.degrees)), p.color) << p.d << " px at " << p.degrees;
    }
}

TEST(PolarChart, GridOverOrUnderTheLayers) {
    for (bool onTop : {true, false}) {
        SCOPED_TRACE(onTop ? "grid on top" : "grid below");
        ChartPtr chart = newChart(4);
        silence(chart.get());
        // The first colour and width belong to the spokes, the second pair to the rings. The rings
        // are transparent here, so the spoke is the one grid line that can show.
        chart->setGridColor(int(kRed), 3, kTransparent, 0);
        chart->setGridStyle(false, onTop);
        // Over a scale of 0 to 4 the indexes 0 to 3 fall on the four spokes, so the area is a
        // square with its corners 70 pixels out on them.
        chart->angularAxis()->setLinearScale(0, 4, 1, 0);
        chart->addAreaLayer(arr({4, 4, 4, 4}), int(kBlue), "");
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        // The spoke at 90 degrees crosses the filled square.
        EXPECT_EQ(colorAt(pic, at(30, 90)), onTop ? kRed : kBlue);
        // Between the spokes the square reaches about 49.5 pixels, so this point is blue in either
        // order. It shows that the area was painted in both runs.
        EXPECT_EQ(colorAt(pic, at(30, 45)), kBlue);
    }
}

TEST(PolarChart, EdgeAndCircleGrid) {
    ChartPtr chart = newChart();
    silence(chart.get());
    chart->setPlotArea(kCx, kCy, kRadius, kTransparent, int(kGreen), 3);
    chart->setGridColor(kTransparent, 0, int(kRed), 3);
    // With a round grid the ring is 35 pixels out in every direction, so the same distances can be
    // probed at angles away from the spokes.
    chart->setGridStyle(false, true);
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    for (double degrees : {0.0, 100.0, 250.0}) {
        EXPECT_EQ(colorAt(pic, at(70, degrees)), kGreen) << degrees;
        EXPECT_EQ(colorAt(pic, at(35, degrees)), kRed) << degrees;
        EXPECT_EQ(colorAt(pic, at(44, degrees)), kWhite) << degrees;
    }
}

TEST(PolarChart, ImageMapOfTheLayers) {
    ChartPtr empty = newChart(4);
    empty->layout();
    EXPECT_EQ(empty->getHTMLImageMap("u.html", "", "", 0, 0), nullptr) << "no layers";

    ChartPtr single = newChart(4);
    single->angularAxis()->setLinearScale(0, 4, 1, 0);
    PolarLineLayer* only = single->addLineLayer(arr({4, 2}), int(kRed), "first");
    single->layout();
    const char* one = single->getHTMLImageMap("u.html", "", "", 0, 0);
    ASSERT_NE(one, nullptr);
    // With one layer the chart's map is the layer's own text, with nothing added around it.
    EXPECT_EQ(std::string(one), std::string(only->getHTMLImageMap("u.html", "", "", 0, 0)));

    // Two layers: the first's areas, then the second's; angle value i lies
    // at i quarter turns.
    ChartPtr chart = newChart(4);
    chart->angularAxis()->setLinearScale(0, 4, 1, 0);
    chart->addLineLayer(arr({4, 2}), int(kRed), "first");
    // The two leading missing values give no area, but the remaining point keeps its data index 2.
    // It therefore lies at half a turn, at pixel (150, 170), and reports x=2.
    chart->addAreaLayer(arr({kNoValue, kNoValue, 4}), int(kBlue), "second");
    chart->layout();
    const std::vector<std::string> areas = areasOf(chart->getHTMLImageMap("u.html", "", "", 0, 0));
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0], "rect|145,25,155,35|u.html?x=0&label=0&name=first&value=4|-");
    EXPECT_EQ(areas[1], "rect|180,95,190,105|u.html?x=1&label=1&name=first&value=2|-");
    EXPECT_EQ(areas[2], "rect|145,165,155,175|u.html?x=2&label=2&name=second&value=4|-");
}

// Caller numbers far out of range: no crash, no hang, nothing drawn outside.
TEST(PolarChart, HugeGeometryStaysBounded) {
    ChartPtr chart = newChart();
    // The radius is close to the largest int, so adding a few pixels or doubling it would overflow
    // 32-bit arithmetic.
    chart->setPlotArea(150, 100, 2000000000, int(kBlue), int(kRed), 2);
    chart->setPlotAreaBg(int(kBlue), int(kRed), true);
    chart->angularAxis()->setLinearScale(0, 360, 45, 0);
    PolarLineLayer* line = chart->addLineLayer(arr({1e300, kNoValue, -1e300, 5}), int(kGreen), "far");
    // Symbols and labels are turned on so that they too are placed at points far outside the
    // canvas.
    line->setDataSymbol(2, 9, -1, -1, 1);
    line->setDataLabelFormat("{value}");
    chart->addAreaLayer(arr({1e300, 1e300, 1e300}), int(kRed), "");
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    EXPECT_EQ(pic.image.width, 300);
    // The point of 1e300 at 12 o'clock: its 9-pixel hot spot around the
    // saturated pixel (150, -1073741823).
    const std::vector<std::string> areas = areasOf(chart->getHTMLImageMap("", "", "", 0, 0));
    // Three areas come from the line, whose missing value has none, and three from the area layer.
    ASSERT_EQ(areas.size(), 6u);
    // The odd side of 9 is split as 4 pixels before the point and 5 after it: 150 - 4 = 146 and
    // 150 + 5 = 155. With an empty URL the area has no link, hence the first dash.
    EXPECT_EQ(areas[0], "rect|146,-1073741827,155,-1073741818|-|-");
}
