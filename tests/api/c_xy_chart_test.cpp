// The C forwarders reach the XY chart, its plot area, a layer and a data
// set; what the chart hands out dies with it.
#include <gtest/gtest.h>

#include <cmath>

#include "plotwr.h"
#include "xy/test_layer.h"

TEST(CXYChart, ForwardersReachChartPlotAreaLayerAndDataSet) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    // Alignment 3 is refused with a null pointer, while 6 gives an axis that reports the same
    // alignment back.
    EXPECT_EQ(CXYChart_addAxis(c, 3, 10), nullptr);
    Axis* extra = CXYChart_addAxis(c, 6, 10);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(CAxis_getAlignment(extra), 6);
    EXPECT_EQ(CAxis_getAlignment(CXYChart_yAxis(c)), 4);
    // The main y axis isn't replaced but moved: its alignment changes from 4 to 6.
    CXYChart_setYAxisOnRight(c, true);
    EXPECT_EQ(CAxis_getAlignment(CXYChart_yAxis(c)), 6);

    PlotArea* p = CXYChart_setPlotArea(c, 10, 20, 100, 50, 0xffffff, -1, -1, 0xc0c0c0, -1);
    EXPECT_EQ(p, CXYChart_getPlotArea(c));
    EXPECT_EQ(CPlotArea_getRightX(p), 110);
    EXPECT_EQ(CPlotArea_getBottomY(p), 70);
    // A value that is not a number has no pixel and gives -2147483647, one above the smallest int.
    EXPECT_EQ(CXYChart_getXCoor(c, NAN), -2147483647);

    CXYChart_setTrimData(c, 1, 2);
    Layer* layer = xytest::addTestLayer(c, 1);
    EXPECT_EQ(CXYChart_getLayerCount(c), 1);
    EXPECT_EQ(CXYChart_getLayer(c, 0), layer);
    // The trim set above starts at index 1 and keeps 2 values, so a counts as 3, -2 and b as 4,
    // -1. The nines around them must never appear, and index 0 of a data set means the first value
    // kept.
    const double a[] = {9, 3, -2, 9}, b[] = {9, 4, -1};
    DataSet* first = CLayer_addDataSet(layer, a, 4, -1, "a");
    DataSet* second = CLayer_addDataSet(layer, b, 3, 0xff0000, nullptr);
    EXPECT_EQ(CLayer_getDataSetCount(layer), 2);
    EXPECT_EQ(CDataSet_getValue(first, 0), 3);
    // The positions are stacked on the first data set: 3 + 4 = 7 at index 0 and -2 - 1 = -3 at
    // index 1.
    EXPECT_EQ(CDataSet_getPosition(second, 0), 7);
    EXPECT_EQ(CDataSet_getPosition(second, 1), -3);
    EXPECT_STREQ(CDataSet_getDataName(first), "a");
    EXPECT_EQ(CDataSet_getDataColor(second), 0xff0000);
    EXPECT_EQ(CDataSet_getUseYAxis(first), CXYChart_yAxis(c));
    // The range 10 to 20 is spread over the two points the trim leaves, which puts index 1 at its
    // upper end.
    CLayer_setXData2(layer, 10, 20);
    EXPECT_EQ(CLayer_getXPosition(layer, 1), 20);
    CBaseChart_makeChart3(XYChart2BaseChart(c));
    EXPECT_STREQ(CBaseChart_getChartMetrics(XYChart2BaseChart(c)),
                 "w=300&h=200&vl=10&vt=20&vw=100&vh=50");
    CBaseChart_destroy(XYChart2BaseChart(c));
}

TEST(CXYChart, LayerLegendImageMapAndLabelForwarders) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    auto* layer = xytest::addTestLayer(c);
    const double a[] = {1, 2};
    DataSet* first = CLayer_addDataSet(layer, a, 2, 0xff0000, "a");
    // The layer's only hot spot belongs to data set 0, point 1. Its corners are given in reverse,
    // (5, 6) before (1, 2), and come out ordered: with the offset (10, 20) the rectangle is 1 +
    // 10, 2 + 20, 5 + 10, 6 + 20.
    layer->hotSpots[{0, 1}] = {5, 6, 1, 2};

    EXPECT_STREQ(CLayer_getLegendIcon(layer, 0), "<*img=@@0*>");
    EXPECT_STREQ(CDataSet_getLegendIcon(first), "<*img=@@0*>");
    // There is no second data set, so its icon is a null pointer, not an empty text.
    EXPECT_EQ(CLayer_getLegendIcon(layer, 1), nullptr);
    EXPECT_STREQ(CLayer_getImageCoor(layer, 0, 1, 10, 20), "shape=\"rect\" coords=\"11,22,15,26\"");
    EXPECT_EQ(CLayer_getImageCoor2(layer, 1, 0, 0), nullptr);
    // The query format "{none}" leaves the link bare, without parameters after a.htm.
    EXPECT_STREQ(CLayer_getHTMLImageMap(layer, "a.htm", "{none}", "", 0, 0),
                 "<area shape=\"rect\" coords=\"1,2,5,6\" href=\"a.htm\">\n");
    // "{disable}" set on the layer wins over the link passed in the later call, which then returns
    // null.
    CLayer_setHTMLImageMap(layer, "{disable}", nullptr, nullptr);
    EXPECT_EQ(CLayer_getHTMLImageMap(layer, "a.htm", nullptr, nullptr, 0, 0), nullptr);

    // The label setters hand back their styles.
    EXPECT_NE(CLayer_setDataLabelStyle(layer, nullptr, 9, 0xff, 0), nullptr);
    EXPECT_NE(CLayer_setAggregateLabelStyle(layer, nullptr, 9, 0xff, 0), nullptr);
    CLayer_setDataLabelFormat(layer, "{value}");
    CLayer_setAggregateLabelFormat(layer, "{value}");
    TextBox* custom = CLayer_addCustomDataLabel(layer, 0, 1, "x", nullptr, 8, 0, 0);
    EXPECT_NE(custom, nullptr);
    EXPECT_EQ(CLayer_addCustomDataLabel(layer, 0, 1, "y", nullptr, 8, 0, 0), custom) << "one style per point";
    EXPECT_NE(CLayer_addCustomAggregateLabel(layer, 1, "x", nullptr, 8, 0, 0), nullptr);
    EXPECT_NE(CLayer_addCustomGroupLabel(layer, 0, 1, "x", nullptr, 8, 0, 0), nullptr);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
