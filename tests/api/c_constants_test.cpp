// The named constants of the C header against what the library does with
// them: the colours a chart resolves, the symbol polygons, the special
// doubles the layers and axes compare against.
#include <gtest/gtest.h>

#include <vector>

#include "axis/scale/tick_generator.h"
#include "core/arrays/arrays.h"
#include "core/arrays/shape_polygon.h"
#include "plotwr.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/contour/contour_layer_impl.h"

namespace {

// Static initialisers take them, as C samples use them.
const double kMissingRow[] = {1, PLOTWR_NO_VALUE, 3};
const int kColourRow[] = {PLOTWR_TRANSPARENT, PLOTWR_TEXT_COLOR, PLOTWR_DATA_COLOR(2)};

TEST(CConstants, SpecialDoublesAreTheOnesTheLibraryTests) {
    EXPECT_EQ(kMissingRow[1], NoValue);
    EXPECT_EQ(PLOTWR_MINOR_TICK_ONLY, -NoValue);
    EXPECT_EQ(PLOTWR_LOG_TICK_1_2_5, ulm::kLogStep125);
    EXPECT_EQ(PLOTWR_LOG_TICK_1_TO_9, ulm::kLogStepAll);
    EXPECT_EQ(PLOTWR_TOUCH_BAR, BarLayerImpl::kTouchGap);
    EXPECT_EQ(PLOTWR_DATA_BOUND, ContourLayerImpl::kDataExtreme);
    EXPECT_EQ(PLOTWR_MICRO_TICK_ONLY, -1.6e308);
}

TEST(CConstants, ColourWordsResolveOnAChartsPalette) {
    BaseChart* c = XYChart2BaseChart(CXYChart_create(60, 40, 0x123456, -1, 0));
    struct Case {
        const char* name;
        int word;
        int resolved;
    };
    // The default palette: background, line and text colours, then the
    // data colours from entry 8.
    const Case cases[] = {
        {"transparent", kColourRow[0], int(0xff000000u)},
        {"background", PLOTWR_BACKGROUND_COLOR, 0x123456},
        {"line", PLOTWR_LINE_COLOR, 0x000000},
        {"text", kColourRow[1], 0x000000},
        {"palette entry 3", PLOTWR_PALETTE_COLOR(3), 0x808080},
        {"first data colour", PLOTWR_DATA_COLOR(0), 0xff3333},
        {"third data colour", kColourRow[2], 0x6666ff},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(CBaseChart_getColor(c, k.word), k.resolved);
    }
    // The item colour is whatever the chart put into entry 7 last.
    const int itemColour[] = {0x00aa00};
    CBaseChart_setColors(c, 7, itemColour, 1);
    EXPECT_EQ(CBaseChart_getColor(c, PLOTWR_SAME_AS_DATA_COLOR), 0x00aa00);
    EXPECT_EQ(PLOTWR_AUTO_COLOR, -1);
    CBaseChart_destroy(c);
}

std::vector<int> polygonOf(int code) {
    IntArray a = ulm::getShapePolygon(code);
    std::vector<int> out(a.data, a.data + a.len);
    ulm::freeIntArray(a);
    return out;
}

TEST(CConstants, SymbolShapesNameTheirPolygons) {
    EXPECT_EQ(polygonOf(PLOTWR_SQUARE_SYMBOL), (std::vector<int>{-500, 0, 500, 0, 500, 1000, -500, 1000}));
    EXPECT_EQ(polygonOf(PLOTWR_DIAMOND_SYMBOL), (std::vector<int>{0, 0, 500, 500, 0, 1000, -500, 500}));
    EXPECT_EQ(polygonOf(PLOTWR_TRIANGLE_SYMBOL), (std::vector<int>{-500, 0, 500, 0, 0, 1000}));
    EXPECT_EQ(polygonOf(PLOTWR_RIGHT_TRIANGLE_SYMBOL), (std::vector<int>{-500, 0, 500, 500, -500, 1000}));
    EXPECT_EQ(polygonOf(PLOTWR_LEFT_TRIANGLE_SYMBOL), (std::vector<int>{-500, 500, 500, 0, 500, 1000}));
    EXPECT_EQ(polygonOf(PLOTWR_INVERTED_TRIANGLE_SYMBOL), (std::vector<int>{0, 0, 500, 1000, -500, 1000}));
    EXPECT_EQ(polygonOf(PLOTWR_CIRCLE_SYMBOL).size(), 4u);  // a line: drawn as a circle
    EXPECT_EQ(polygonOf(PLOTWR_STAR_SHAPE(5)).size(), 20u);
    EXPECT_EQ(polygonOf(PLOTWR_POLYGON_SHAPE(6)).size(), 12u);
    EXPECT_EQ(polygonOf(PLOTWR_POLYGON2_SHAPE(4)), polygonOf(PLOTWR_SQUARE_SYMBOL));
    // A cross whose arms are the whole box wide is the square's outline.
    std::vector<int> cross = polygonOf(PLOTWR_CROSS_SHAPE(4095));
    ASSERT_EQ(cross.size(), 24u);
    EXPECT_EQ(cross[0], -500);
    EXPECT_EQ(polygonOf(PLOTWR_DIAGONAL_CROSS_SHAPE(0)).size(), 24u);
    EXPECT_TRUE(polygonOf(PLOTWR_NO_SYMBOL).empty());
}

TEST(CConstants, CombineMethodsStackAndOverlay) {
    // Two data sets of 10 and 30: stacked, the y axis must reach 40; laid
    // over each other, 30 is enough; as percentages, 100.
    struct Case {
        const char* name;
        int method;
        double top;
    };
    const Case cases[] = {{"overlay", PLOTWR_OVERLAY, 30}, {"stack", PLOTWR_STACK, 40},
                          {"side", PLOTWR_SIDE, 30}, {"percentage", PLOTWR_PERCENTAGE, 100}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
        CXYChart_setPlotArea(c, 30, 10, 250, 170, -1, -1, -1, -1, -1);
        Layer* l = BarLayer2Layer(CXYChart_addBarLayer2(c, k.method, 0));
        const double a[] = {10}, b[] = {30};
        CLayer_addDataSet(l, a, 1, 0xff0000, "a");
        CLayer_addDataSet(l, b, 1, 0x0000ff, "b");
        CXYChart_layoutAxes(c);
        EXPECT_GE(CAxis_getMaxValue(CXYChart_yAxis(c)), k.top);
        EXPECT_LT(CAxis_getMaxValue(CXYChart_yAxis(c)), k.method == PLOTWR_OVERLAY || k.method == PLOTWR_SIDE ? 40 : 1e9);
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
}

}  // namespace
