// Image-map areas of line layers on the small test chart (index i at
// x = 20 + 20 i, value v at y = 120 - v): bands between the midpoints to
// each neighbour, gaps, widths, 3D sweeps, x positions and clipping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "xy/line/line_layer_impl.h"
#include "xy/test_layer.h"

namespace {

using xytest::arr;
using xytest::smallChart;

constexpr int kNone = int(0xFF000000u);
constexpr double kNoValue = 1.7e308;

LineLayerImpl* impl(LineLayer* layer) { return dynamic_cast<LineLayerImpl*>(layer); }

}  // namespace

// Every case gets its own chart, so a width or gap colour set in one cannot reach the next. With
// the points at x 20, 40 and 60, index 1 spans the midpoints 30 and 50.
TEST(LineHotSpot, BandsFromMidpointToMidpoint) {
    struct Case {
        const char* name;
        std::vector<double> data;
        // Full width across the line, half on either side: 10 gives y 65 to 75 around y 70. A
        // width of 1 still reaches 1 pixel each way, while 0 leaves a rectangle without extent.
        int imageMapWidth;
        int gapColor;  // -1: the layer's default (Transparent)
        int index;
        // Flat x, y pairs, compared in order: four numbers are two opposite corners of a
        // rectangle, eight or twelve are polygon vertices, and an empty list means no area. A
        // different starting vertex or winding fails the test.
        std::vector<int32_t> want;
    };
    // The two gap cases share their data and differ in the gap colour. Index 2 is at x 60 and the
    // last valid point before it at x 20. Under a visible colour the band starts at their midpoint
    // 40; under a transparent one it starts 5 behind the point, at 55.
    const Case cases[] = {
        {"middle of a straight run: band with miter points on its edges", {50, 50, 50}, 10, -1, 1,
         {30, 65, 40, 65, 50, 65, 50, 75, 40, 75, 30, 75}},
        {"width 1 is a half-width of 1", {50, 50, 50}, 1, -1, 1, {30, 69, 40, 69, 50, 69, 50, 71, 40, 71, 30, 71}},
        {"first point: band to the next midpoint, extended behind the point", {50, 50, 50}, 10, -1, 0,
         {15, 65, 15, 75, 30, 75, 30, 65}},
        {"width 0: a zero-size rectangle at a point without a symbol", {50, 50, 50}, 0, -1, 1, {40, 70, 40, 70}},
        {"gap under a Transparent gap colour: the area stops at the point", {50, kNoValue, 50, 50}, 10, -1, 2,
         {55, 65, 55, 75, 70, 75, 70, 65}},
        {"gap under a visible gap colour: half-way to the next valid point", {50, kNoValue, 50, 50}, 10, 0xff0000, 2,
         {40, 65, 60, 65, 70, 65, 70, 75, 60, 75, 40, 75}},
        {"a missing value has no area", {50, kNoValue, 50}, 10, -1, 1, {}},
        {"a lone point: the square of the half-width", {kNoValue, 50, kNoValue}, 10, -1, 1, {35, 65, 45, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        LineLayer* layer = chart->addLineLayer(arr(c.data), 0x0000ff, "a", 0);
        layer->setImageMapWidth(c.imageMapWidth);
        if (c.gapColor != -1) layer->setGapColor(c.gapColor, -1);
        chartcheck::render(chart.get());
        EXPECT_EQ(impl(layer)->getHotSpot(0, c.index), c.want);
    }
}

TEST(LineHotSpot, SymbolRectangleAtWidthZero) {
    auto chart = smallChart();
    const std::vector<double> data = {50, 50, 50};
    LineLayer* layer = chart->addLineLayer(arr(data), 0x0000ff, "a", 0);
    layer->getDataSet(0)->setDataSymbol(1, 9, -1, -1, 1);
    layer->setImageMapWidth(0);
    chartcheck::render(chart.get());
    // 9 pixels: 4 to the left and top, 5 to the right and bottom.
    EXPECT_EQ(impl(layer)->getHotSpot(0, 1), (std::vector<int32_t>{36, 66, 45, 75}));
}

TEST(LineHotSpot, AnXPositionIsTheBoundingRectangleOfItsDataSets) {
    auto chart = smallChart();
    const std::vector<double> upper = {50, 50, 50}, lower = {20, 20, kNoValue};
    LineLayer* layer = chart->addLineLayer(arr(upper), 0x0000ff, "a", 0);
    layer->addDataSet(arr(lower), 0xff0000, "b");
    chartcheck::render(chart.get());
    // Data set -1 asks for the whole x position. The bands at index 1 are y 65 to 75 (value 50)
    // and 95 to 105 (value 20), both from x 30 to 50, so their union is 30, 65, 50, 105.
    EXPECT_EQ(impl(layer)->getHotSpot(-1, 1), (std::vector<int32_t>{30, 65, 50, 105}));
    EXPECT_EQ(impl(layer)->getHotSpot(-1, 2), (std::vector<int32_t>{50, 65, 65, 75})) << "only the data set with a value";
    EXPECT_STREQ(layer->getImageCoor2(1, 0, 0), R"(shape="rect" coords="30,65,50,105")");
}

TEST(LineHotSpot, ClippedToTheCurrentPlotArea) {
    auto chart = smallChart();
    // A margin of 0 makes the plot area the clip. The first point's band would start at 15, 5
    // pixels behind the point, and is cut at 20.
    chart->setClipping(0);
    const std::vector<double> data = {50, 50, 50};
    LineLayer* layer = chart->addLineLayer(arr(data), 0x0000ff, "a", 0);
    chartcheck::render(chart.get());
    EXPECT_EQ(impl(layer)->getHotSpot(0, 0), (std::vector<int32_t>{20, 75, 30, 75, 30, 65, 20, 65}));
    // Moved right by 20 pixels: the clip follows (0..10 over 40..220 puts
    // index 0 at 40 and index 1 at 58).
    chart->setPlotArea(40, 20, 180, 100, 0xffffff, -1, kNone, kNone, kNone);
    // The new plot area reaches the hot spots through a second layout. The band then ends at (40 +
    // 58) / 2 = 49, and its start at 35 is cut at 40.
    chartcheck::render(chart.get());
    EXPECT_EQ(impl(layer)->getHotSpot(0, 0), (std::vector<int32_t>{40, 75, 49, 75, 49, 65, 40, 65}));
}

TEST(LineHotSpot, DepthSweepsThePointsShareOfTheLine) {
    auto chart = smallChart();
    const std::vector<double> data = {50, 50, 20};
    LineLayer* layer = chart->addLineLayer(arr(data), 0x0000ff, "a", 6);
    chartcheck::render(chart.get());
    LineLayerImpl* l = impl(layer);
    const int x0 = l->getXCoor(0), x1 = l->getXCoor(1), x2 = l->getXCoor(2);
    const int y50 = l->getYCoor2(50, nullptr), y20 = l->getYCoor2(20, nullptr);
    struct Case {
        const char* name;
        int index;
        std::vector<int32_t> want;
    };
    // The midpoints bound the point's share of the line. In the expected outlines the front edge
    // runs forwards and the back edge, 6 right and 6 up, runs in reverse, so the outline closes
    // without crossing itself.
    const int ax = (x0 + x1) / 2, bx = (x1 + x2) / 2, by = (y50 + y20) / 2;
    const Case cases[] = {
        {"first point: the parallelogram to the next midpoint", 0, {x0, y50, ax, y50, ax + 6, y50 - 6, x0 + 6, y50 - 6}},
        {"a turn across the depth: the hexagon", 1,
         {ax, y50, x1, y50, bx, by, bx + 6, by - 6, x1 + 6, y50 - 6, ax + 6, y50 - 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(l->getHotSpot(0, c.index), c.want);
    }
}

TEST(LineHotSpot, SwappedAxesExchangeTheCoordinates) {
    auto chart = smallChart();
    chart->swapXY(true);
    const std::vector<double> data = {50, 50, 50};
    LineLayer* layer = chart->addLineLayer(arr(data), 0x0000ff, "a", 0);
    layer->setImageMapWidth(4);
    chartcheck::render(chart.get());
    LineLayerImpl* l = impl(layer);
    // The band built along the x axis (down or up the canvas), then read
    // with x and y exchanged.
    const int x0 = l->getXCoor(0), x1 = l->getXCoor(1), x2 = l->getXCoor(2), y = l->getYCoor2(50, nullptr);
    ASSERT_NE(x0, x1);
    // s is the direction in which the index runs along the canvas. It picks the side the outline
    // starts on: y - 2 for rising coordinates, y + 2 for falling ones. The 2 is half the image map
    // width of 4.
    const int ax = (x0 + x1) / 2, bx = (x1 + x2) / 2, s = x1 > x0 ? 1 : -1;
    const std::vector<int32_t> want = {y - 2 * s, ax, y - 2 * s, x1, y - 2 * s, bx,
                                       y + 2 * s, bx, y + 2 * s, x1, y + 2 * s, ax};
    EXPECT_EQ(l->getHotSpot(0, 1), want);
}
