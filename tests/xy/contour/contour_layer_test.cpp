// Contour layers on a small chart: which pixels the colour map covers and
// with which colours (z computed by hand from planar data), triangulated and
// resampled data, the z bounds, the contour line styles and marks, and
// unusable data or plot sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "axis/color_axis.h"
#include "axis/mark.h"
#include "chart/chart_check.h"
#include "xy/contour/contour_layer_impl.h"
#include "xy/test_layer.h"

namespace {

using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;
using xytest::ChartPtr;

constexpr double kNoValue = 1.7e308;
constexpr double kDataExtreme = -1.7e-100;
constexpr int kNone = int(0xff000000u);
constexpr uint32_t kWhite = 0xffffff;

ContourLayerImpl* impl(ContourLayer* layer) { return dynamic_cast<ContourLayerImpl*>(layer); }

// A 320x140 chart, plot area 20..220 x 20..120 without grid: x 0..10 puts x
// at 20 + 20 x, y 0..100 puts y at 120 - y. The colour bar stands right of
// the plot area.
ChartPtr contourChart(bool swapped = false) {
    ChartPtr chart = xytest::newChart(320, 140);
    chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, kNone, kNone, kNone);
    chart->xAxis()->setLinearScale(0, 10, 2, 0);
    chart->yAxis()->setLinearScale(0, 100, 25, 0);
    chart->swapXY(swapped);
    return chart;
}

// No contour lines, the colour bar out of the plot area.
ContourLayerImpl* mapOnly(XYChart* chart, const std::vector<double>& x, const std::vector<double>& y,
                          const std::vector<double>& z) {
    ContourLayerImpl* layer = impl(chart->addContourLayer(arr(x), arr(y), arr(z)));
    layer->setContourColor(kNone, kNone);
    layer->setColorAxis(250, 20, 7, 100, 6);
    return layer;
}

int channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xff); }

bool nearColor(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance) return false;
    return true;
}

// The plane z = 1 + (x - 2) / 2 + 3 (y - 25) / 50 over the 3 x 2 grid at
// x 2, 4, 6 and y 25, 75, in pixels of the chart above.
const std::vector<double> kGridX = {2, 4, 6}, kGridY = {25, 75}, kGridZ = {1, 2, 3, 4, 5, 6};
double planeAt(double px, double py) { return 1 + (px - 60) / 40 + 3 * (95 - py) / 50; }

struct Mismatch {
    int count = 0;
    std::string first;
    void add(int x, int y, uint32_t got, uint32_t want) {
        if (count++ == 0) {
            char text[96];
            std::snprintf(text, sizeof text, "(%d, %d): %06x, expected %06x", x, y, unsigned(got), unsigned(want));
            first = text;
        }
    }
};

// Every plot pixel inside the region (x0..x1, y0..y1 on screen) has the
// colour of the plane's z, every one outside stays white. The axes are drawn
// on the plot area's left and bottom edges.
Mismatch checkPlaneMap(const Picture& pic, ColorAxis* axis, int x0, int y0, int x1, int y1,
                       const std::function<double(double, double)>& zAt) {
    Mismatch m;
    for (int y = 20; y < 120; ++y)
        for (int x = 21; x <= 220; ++x) {
            const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
            // On a band boundary the last bit of z decides: either side passes.
            const double z = zAt(x, y), slack = 1e-9 * std::max(1.0, std::fabs(z));
            const uint32_t want = inside ? uint32_t(axis->getColor(z)) & 0xffffff : kWhite;
            const uint32_t below = inside ? uint32_t(axis->getColor(z - slack)) & 0xffffff : kWhite;
            const uint32_t above = inside ? uint32_t(axis->getColor(z + slack)) & 0xffffff : kWhite;
            const uint32_t got = pic.rgb(x, y);
            if (!nearColor(got, want, 2) && !nearColor(got, below, 2) && !nearColor(got, above, 2))
                m.add(x, y, got, want);
        }
    return m;
}

}  // namespace

TEST(ContourLayer, DefaultsAndSetters) {
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = impl(chart->addContourLayer(arr(kGridX), arr(kGridY), arr(kGridZ)));
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->colorAxis(), nullptr) << "made when the layer joins the chart";
    EXPECT_EQ(layer->getDataSetCount(), 1);
    EXPECT_EQ(layer->contourColor(), int(0x80000000u));
    EXPECT_EQ(layer->minorContourColor(), int(0x80000000u));
    EXPECT_EQ(layer->contourWidth(), 1);
    EXPECT_EQ(layer->minorContourWidth(), 1);
    EXPECT_TRUE(layer->smoothInterpolation());
    EXPECT_FALSE(layer->exactContour());

    layer->setContourColor(0xff0000, -1);
    EXPECT_EQ(layer->contourColor(), 0xff0000);
    EXPECT_EQ(layer->minorContourColor(), 0xff0000);
    layer->setContourColor(-1, 0x00ff00);
    EXPECT_EQ(layer->contourColor(), 0xff0000);
    EXPECT_EQ(layer->minorContourColor(), 0x00ff00);
    layer->setContourWidth(2, 0);
    EXPECT_EQ(layer->contourWidth(), 2);
    EXPECT_EQ(layer->minorContourWidth(), 0);
    layer->setContourWidth(-1, -1);
    EXPECT_EQ(layer->contourWidth(), 2);
    EXPECT_EQ(layer->minorContourWidth(), 0);

    ContourLayer* asInterface = layer;
    asInterface->setExactContour(true);
    EXPECT_TRUE(layer->exactContour());
    EXPECT_TRUE(layer->exactMarkContour());
    layer->setExactContour(false, true);
    EXPECT_FALSE(layer->exactContour());
    EXPECT_TRUE(layer->exactMarkContour());

    const double z[] = {1, std::nan(""), 3};
    layer->setZData(DoubleArray(z, 3));
    EXPECT_EQ(layer->zData(), (std::vector<double>{1, kNoValue, 3}));

    ColorAxis* axis = layer->setColorAxis(250, 30, 7, 80, 6);
    EXPECT_EQ(axis, layer->colorAxis());
    EXPECT_EQ(axis->getLength(), 80);
}

TEST(ContourLayer, ZBounds) {
    struct Case {
        const char* name;
        double zMin, zMax, lower, upper;
    };
    const Case cases[] = {
        {"in order", 1, 5, 1, 5},
        {"exchanged", 5, 1, 1, 5},
        {"open side kept", kNoValue, -3, kNoValue, -3},
        {"data extremes kept", kDataExtreme, kDataExtreme, kDataExtreme, kDataExtreme},
        {"data extreme not exchanged", 5, kDataExtreme, 5, kDataExtreme},
        {"NaN is open", std::nan(""), 2, kNoValue, 2},
    };
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = impl(chart->addContourLayer(arr(kGridX), arr(kGridY), arr(kGridZ)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer->setZBounds(c.zMin, c.zMax);
        EXPECT_EQ(layer->zLowerBound(), c.lower);
        EXPECT_EQ(layer->zUpperBound(), c.upper);
    }
}

TEST(ContourLayer, GriddedDataCoverTheRegionBetweenTheirExtremePositions) {
    // x 2..6 is pixels 60..140, y 25..75 is 95..45.
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "linear");
        ChartPtr chart = contourChart();
        ContourLayerImpl* layer = mapOnly(chart.get(), kGridX, kGridY, kGridZ);
        layer->setSmoothInterpolation(smooth);
        const Picture pic = render(chart.get());
        const Mismatch m = checkPlaneMap(pic, layer->colorAxis(), 60, 45, 140, 95, planeAt);
        EXPECT_EQ(m.count, 0) << m.first;
        EXPECT_DOUBLE_EQ(layer->gridMin(), 1);
        EXPECT_DOUBLE_EQ(layer->gridMax(), 6);
    }
}

TEST(ContourLayer, SwappedAxesTransposeTheMap) {
    ChartPtr chart = contourChart(true);
    ContourLayerImpl* layer = mapOnly(chart.get(), kGridX, kGridY, kGridZ);
    layer->setSmoothInterpolation(false);
    const Picture pic = render(chart.get());
    // Swapped, x values map to screen rows and y values to screen columns.
    const int row2 = layer->getXCoor(2), row6 = layer->getXCoor(6);
    const int col25 = layer->getYCoor2(25, nullptr), col75 = layer->getYCoor2(75, nullptr);
    ASSERT_NE(row2, row6);
    ASSERT_NE(col25, col75);
    auto swappedPlane = [&](double px, double py) {
        const double x = 2 + 4 * (py - row2) / (row6 - row2), y = 25 + 50 * (px - col25) / (col75 - col25);
        return 1 + (x - 2) / 2 + 3 * (y - 25) / 50;
    };
    const Mismatch m = checkPlaneMap(pic, layer->colorAxis(), std::min(col25, col75), std::min(row2, row6),
                                     std::max(col25, col75), std::max(row2, row6), swappedPlane);
    EXPECT_EQ(m.count, 0) << m.first;
}

TEST(ContourLayer, IncompleteOrUnorderedGridsAreTriangulated) {
    struct Case {
        const char* name;
        std::vector<double> x, z;
        // A pixel that only a triangulation colours, and one it leaves white.
        int coveredX, coveredY, emptyX, emptyY;
    };
    // Without (6, 75) the grid's top right cell is gone for a resampler;
    // the triangles of the five other nodes still cover its lower half.
    const Case cases[] = {
        {"one NoValue z", kGridX, {1, 2, 3, 4, 5, kNoValue}, 112, 80, 138, 47},
        {"x not monotonic", {2, 6, 4}, {1, 3, 2, 4, 6, 5}, 138, 47, 150, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = contourChart();
        ContourLayerImpl* layer = mapOnly(chart.get(), c.x, kGridY, c.z);
        layer->setSmoothInterpolation(false);
        const Picture pic = render(chart.get());
        ColorAxis* axis = layer->colorAxis();
        EXPECT_TRUE(nearColor(pic.rgb(c.coveredX, c.coveredY),
                              uint32_t(axis->getColor(planeAt(c.coveredX, c.coveredY))), 2))
            << std::hex << pic.rgb(c.coveredX, c.coveredY);
        EXPECT_EQ(pic.rgb(c.emptyX, c.emptyY), kWhite);
    }
    // All six nodes, given out of order, cover the whole rectangle.
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = mapOnly(chart.get(), {2, 6, 4}, kGridY, {1, 3, 2, 4, 6, 5});
    layer->setSmoothInterpolation(false);
    const Picture pic = render(chart.get());
    const Mismatch m = checkPlaneMap(pic, layer->colorAxis(), 60, 45, 140, 95, planeAt);
    EXPECT_EQ(m.count, 0) << m.first;
}

TEST(ContourLayer, ScatteredTriplesFormingAGridDrawTheGridAndKeepTheData) {
    ChartPtr gridChart = contourChart();
    mapOnly(gridChart.get(), kGridX, kGridY, kGridZ);
    const Picture grid = render(gridChart.get());

    // The same nodes in another order, and one triple without z.
    const std::vector<double> x = {6, 2, 4, 4, 2, 6, 3}, y = {75, 25, 75, 25, 75, 25, 50},
                              z = {6, 1, 5, 2, 4, 3, kNoValue};
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = mapOnly(chart.get(), x, y, z);
    const Picture pic = render(chart.get());
    Mismatch m;
    for (int py = 0; py < 140; ++py)
        for (int px = 0; px < 320; ++px)
            if (pic.rgb(px, py) != grid.rgb(px, py)) m.add(px, py, pic.rgb(px, py), grid.rgb(px, py));
    EXPECT_EQ(m.count, 0) << m.first;
    // The layer's data are as the host gave them.
    EXPECT_EQ(layer->xValues(), x);
    EXPECT_EQ(layer->zData(), z);
    std::vector<double> ys;
    for (int i = 0; i < 7; ++i) ys.push_back(layer->getValue(0, i));
    EXPECT_EQ(ys, y);
}

TEST(ContourLayer, BoundsClampTheGrid) {
    // z 0, 10, 0 at x 0, 1, 3: the smooth curve rises above 10 between x 1
    // and x 3.
    const std::vector<double> x = {0, 1, 3}, y = {0, 100}, z = {0, 10, 0, 0, 10, 0};
    auto gridRange = [](const ContourLayerImpl* layer) {
        double lo = kNoValue, hi = -kNoValue;
        for (double v : layer->zGrid())
            if (v != kNoValue) lo = std::min(lo, v), hi = std::max(hi, v);
        return std::make_pair(lo, hi);
    };
    {
        ChartPtr chart = contourChart();
        ContourLayerImpl* layer = mapOnly(chart.get(), x, y, z);
        chart->layoutAxes();
        render(chart.get());
        EXPECT_GT(gridRange(layer).second, 10.5) << "smooth interpolation overshoots";
    }
    struct Case {
        const char* name;
        double zMin, zMax, lo, hi;
    };
    const Case cases[] = {
        {"data extremes", kDataExtreme, kDataExtreme, 0, 10},
        {"fixed", 2, 8, 2, 8},
        {"upper only", kNoValue, 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = contourChart();
        ContourLayerImpl* layer = mapOnly(chart.get(), x, y, z);
        layer->setZBounds(c.zMin, c.zMax);
        render(chart.get());
        EXPECT_DOUBLE_EQ(gridRange(layer).first, c.lo);
        EXPECT_DOUBLE_EQ(gridRange(layer).second, c.hi);
        EXPECT_DOUBLE_EQ(layer->gridMin(), c.lo);
        EXPECT_DOUBLE_EQ(layer->gridMax(), c.hi);
    }
}

namespace {

// z = x over the whole plot area (x 0..10), so the line of level v is the
// pixel column 20 + 20 v. The map is in greens only, so line colours with
// red or blue stand out; the colour axis ticks every 5 with minor ticks
// every 1.
ContourLayerImpl* rampLayer(XYChart* chart) {
    ContourLayerImpl* layer =
        impl(chart->addContourLayer(arr({0, 10}), arr({0, 100}), arr({0, 10, 0, 10})));
    layer->setSmoothInterpolation(false);
    ColorAxis* axis = layer->setColorAxis(250, 20, 7, 100, 6);
    const int greens[] = {0x003300, 0x00ff00};
    axis->setColorGradient(true, IntArray(greens, 2));
    axis->setLinearScale(0, 10, 5, 1);
    return layer;
}

// Pixels of the column band x-2..x+2 over plot rows 40..100 whose colour
// passes the test.
template <typename Test>
int inkInColumn(const Picture& pic, int x, Test test) {
    int n = 0;
    for (int y = 40; y <= 100; ++y)
        for (int dx = -2; dx <= 2; ++dx) n += test(pic.rgb(x + dx, y)) ? 1 : 0;
    return n;
}
bool reddish(uint32_t c) { return channel(c, 16) > 0x60 && channel(c, 0) < 0x30; }
bool magentaish(uint32_t c) { return channel(c, 16) > 0x60 && channel(c, 0) > 0x60; }

}  // namespace

TEST(ContourLayer, LinesInMajorAndMinorStyles) {
    struct Case {
        const char* name;
        int width, minorWidth;
        bool majorDrawn, minorDrawn;
    };
    const Case cases[] = {
        {"both", 1, -1, true, true},
        {"minor width 0", 2, 0, true, false},
        {"major width 0", 0, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = contourChart();
        ContourLayerImpl* layer = rampLayer(chart.get());
        layer->setContourColor(0xff0000, -1);
        layer->setContourWidth(c.width, c.minorWidth);
        const Picture pic = render(chart.get());
        EXPECT_EQ(inkInColumn(pic, 120, reddish) > 0, c.majorDrawn) << "level 5";
        for (int level : {2, 7}) EXPECT_EQ(inkInColumn(pic, 20 + 20 * level, reddish) > 0, c.minorDrawn) << level;
        // Between levels: the map alone.
        EXPECT_EQ(inkInColumn(pic, 70, reddish), 0);
    }
}

TEST(ContourLayer, PaletteColourSevenIsTheLevelColour) {
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = rampLayer(chart.get());
    layer->setContourColor(int(0xffff0007u), -1);
    layer->setContourWidth(3, 0);
    const Picture pic = render(chart.get());
    // The line at level 5 in the map's own colour of 5: no other colour in
    // its column than the map's greens.
    EXPECT_EQ(inkInColumn(pic, 120, [](uint32_t c) { return channel(c, 16) > 0x10 || channel(c, 0) > 0x10; }), 0);
}

TEST(ContourLayer, AMarkAtATickDrawsThatLevelOnceInItsStyle) {
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = rampLayer(chart.get());
    layer->setContourColor(0xff0000, -1);
    Mark* mark = layer->colorAxis()->addMark(5, 0xff00ff, "", nullptr, 8);
    mark->setLineWidth(3);
    Mark* hidden = layer->colorAxis()->addMark(7, int(0xff000000u), "", nullptr, 8);
    ASSERT_NE(hidden, nullptr);
    const Picture pic = render(chart.get());
    EXPECT_GT(inkInColumn(pic, 120, magentaish), 0);
    EXPECT_EQ(inkInColumn(pic, 120, reddish), 0) << "the tick's own line is not drawn";
    EXPECT_GT(inkInColumn(pic, 80, reddish), 0) << "other levels are";
    // An invisible mark hides its level and draws nothing.
    EXPECT_EQ(inkInColumn(pic, 160, reddish), 0);
    EXPECT_EQ(inkInColumn(pic, 160, magentaish), 0);
}

TEST(ContourLayer, UnusableDataDrawNothing) {
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
    };
    const Case cases[] = {
        {"no y values", kGridX, {}, kGridZ},
        {"no z values", kGridX, kGridY, {}},
        {"fewer z than y values, no x", {}, {10, 20, 30}, {1, 2}},
        {"every z missing", kGridX, kGridY, {kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = contourChart();
        ContourLayerImpl* layer = mapOnly(chart.get(), c.x, c.y, c.z);
        layer->setContourColor(0xff0000, -1);
        const Picture pic = render(chart.get());
        // The colour axis gets the empty range.
        EXPECT_EQ(layer->gridMin(), kNoValue);
        EXPECT_EQ(layer->gridMax(), -1.7e308);
        int ink = 0;
        for (int y = 20; y < 120; ++y)
            for (int x = 21; x <= 220; ++x) ink += pic.rgb(x, y) != kWhite;
        EXPECT_EQ(ink, 0);
    }
}

TEST(ContourLayer, WithoutXValuesColumnsStandAtTheirIndex) {
    // Columns at x 0, 1, 2: pixels 20, 40, 60.
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = mapOnly(chart.get(), {}, kGridY, kGridZ);
    layer->setSmoothInterpolation(false);
    const Picture pic = render(chart.get());
    const Mismatch m = checkPlaneMap(pic, layer->colorAxis(), 20, 45, 60, 95,
                                     [](double px, double py) { return 1 + (px - 20) / 20 + 3 * (95 - py) / 50; });
    EXPECT_EQ(m.count, 0) << m.first;
}

TEST(ContourLayer, PlotSizesBeyondTheCanvas) {
    struct Case {
        const char* name;
        int x, y, width, height;
        int64_t maxNodes;
    };
    const Case cases[] = {
        {"huge plot area", -1000000, -1000000, 2000000000, 2000000000, 320 * 140},
        {"negative plot size", 20, 20, -50, -50, 0},
        {"plot area off the canvas", 5000, 5000, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = xytest::newChart(320, 140);
        chart->setPlotArea(c.x, c.y, c.width, c.height, 0xffffff, -1, kNone, kNone, kNone);
        ContourLayerImpl* layer = impl(chart->addContourLayer(arr(kGridX), arr(kGridY), arr(kGridZ)));
        layer->setContourColor(0xff0000, -1);
        render(chart.get());
        EXPECT_LE(int64_t(layer->zGrid().size()), c.maxNodes);
    }
}

TEST(ContourLayer, FarOffDataStayWithinRange) {
    // Positions far beyond int32 in sixteenths: the grid between the data
    // covers the whole plot area, and nothing overflows.
    const std::vector<double> x = {-1e12, 1e12}, y = {-1e12, 1e12}, z = {0, 1, 1, 2};
    for (bool scattered : {false, true}) {
        SCOPED_TRACE(scattered ? "scattered" : "grid");
        ChartPtr chart = contourChart();
        ContourLayerImpl* layer = scattered ? mapOnly(chart.get(), {-1e12, 1e12, -1e12, 1e12, 0},
                                                      {-1e12, -1e12, 1e12, 1e12, 50}, {0, 1, 1, 2, 1})
                                            : mapOnly(chart.get(), x, y, z);
        const Picture pic = render(chart.get());
        EXPECT_NE(pic.rgb(21, 21), kWhite);
        EXPECT_NE(pic.rgb(219, 119), kWhite);
        EXPECT_NE(pic.rgb(120, 70), kWhite);
        (void)layer;
    }
}

TEST(ContourLayer, TheColourBarIsPaintedWhereItWasPlaced) {
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = mapOnly(chart.get(), kGridX, kGridY, kGridZ);
    const Picture pic = render(chart.get());
    // The bar right of the plot area, its top left corner at (250, 20).
    int ink = 0;
    for (int y = 20; y < 120; ++y)
        for (int x = 250; x < 320; ++x) ink += pic.rgb(x, y) != kWhite;
    EXPECT_GT(ink, 500);
    (void)layer;
}

TEST(ContourLayer, ExactContoursOutlinePlateausOnEverySide) {
    // z rises from 0 to 5 over x 0..2, stays exactly 5 up to x 8, then
    // rises to 10: a plateau at the level 5 between pixels 60 and 180, lower
    // on its left and higher on its right.
    struct Case {
        const char* name;
        bool exact;
        bool left, right;
    };
    const Case cases[] = {
        {"towards lower values only", false, true, false},
        {"exact: every side", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = contourChart();
        ContourLayerImpl* layer = impl(chart->addContourLayer(arr({0, 2, 4, 6, 8, 10}), arr({0, 100}),
                                                              arr({0, 5, 5, 5, 5, 10, 0, 5, 5, 5, 5, 10})));
        layer->setSmoothInterpolation(false);
        ColorAxis* axis = layer->setColorAxis(250, 20, 7, 100, 6);
        const int greens[] = {0x003300, 0x00ff00};
        axis->setColorGradient(true, IntArray(greens, 2));
        axis->setLinearScale(0, 10, 5, 0);
        layer->setContourColor(0xff0000, -1);
        layer->setExactContour(c.exact);
        const Picture pic = render(chart.get());
        EXPECT_EQ(inkInColumn(pic, 60, reddish) > 0, c.left);
        EXPECT_EQ(inkInColumn(pic, 180, reddish) > 0, c.right);
        EXPECT_EQ(inkInColumn(pic, 120, reddish), 0) << "inside the plateau";
    }
}

TEST(ContourLayer, HasNoImageMapAreas) {
    ChartPtr chart = contourChart();
    ContourLayerImpl* layer = mapOnly(chart.get(), kGridX, kGridY, kGridZ);
    render(chart.get());
    const char* map = layer->getHTMLImageMap("x.html", "", "", 0, 0);
    EXPECT_EQ(std::string(map ? map : ""), "");
}
