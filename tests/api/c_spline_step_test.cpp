// The C forwarders of spline and step-line layers: each call with the
// effect it has on the drawn line, the factories and their casts.
#include <gtest/gtest.h>

#include <functional>

#include "plotwr.h"

namespace {

// A plot area of 200 x 100 at (20, 20), y from 0 to 10 (value v on row
// 120 - 10 v); four points at x = 20, 86.7, 153.3 and 220.
XYChart* newChart() {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    CXYChart_setPlotArea(c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
    // Fixes the rows the tests expect: value 1 on row 110, value 9 on row 30.
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 10, 5, 0);
    // The caller owns the chart and destroys it through its BaseChart pointer.
    return c;
}

// The first row from the top of the plot area where column x is red.
int lineRow(DrawArea* d, int x) {
    // Both ends are included: row 20 is the value 10 and row 120 the value 0. Where the line is
    // several rows thick, the answer is its upper edge.
    for (int y = 20; y <= 120; ++y) {
        const int c = CDrawArea_getPixel(d, x, y);
        // The limits leave room for smoothed edges. Red blended evenly over white keeps full red
        // while green and blue fall, so a pixel counts once about two fifths of it is covered;
        // white and blue do not count.
        if (((c >> 16) & 0xff) > 200 && (c & 0xff) < 150 && ((c >> 8) & 0xff) < 150) return y;
    }
    return -1;
}

TEST(CSplineStepLayer, EachSetterHasItsEffect) {
    // The zigzag makes both inner points turning points, where a curve and straight lines differ
    // clearly. The rising data are nearly flat from 2 to 2.1 before the jump to 9, so a free curve
    // dips there. The lambdas capture both arrays by reference, so the arrays must outlive the
    // table.
    const double zigzag[] = {1, 9, 1, 9}, rising[] = {1, 2, 2.1, 9};
    struct Case {
        const char* name;
        std::function<void(XYChart*)> draw;
        std::function<void(DrawArea*)> expect;
    };
    const Case cases[] = {
        {"a spline's default tension bends the line",
         [&](XYChart* c) { CXYChart_addSplineLayer(c, zigzag, 4, 0xff0000, "s"); },
         [](DrawArea* d) { EXPECT_LT(lineRow(d, 53), 65); }},
        {"setTension(1): straight lines between the points (row 70 a third and two thirds along)",
         [&](XYChart* c) { CSplineLayer_setTension(CXYChart_addSplineLayer(c, zigzag, 4, 0xff0000, "s"), 1); },
         [](DrawArea* d) {
             // Columns 53 and 120 are the midpoints of the first two segments. Half way between
             // row 110 and row 30 is row 70, with one row of tolerance.
             EXPECT_NEAR(lineRow(d, 53), 70, 1);
             EXPECT_NEAR(lineRow(d, 120), 70, 1);
         }},
        {"rising data stay at or above 2 between the second and third points",
         [&](XYChart* c) { CXYChart_addSplineLayer(c, rising, 4, 0xff0000, "s"); },
         [](DrawArea* d) { EXPECT_LE(lineRow(d, 120), 100); }},
        {"setMonotonicity(0): the curve may dip below them",
         [&](XYChart* c) { CSplineLayer_setMonotonicity(CXYChart_addSplineLayer(c, rising, 4, 0xff0000, "s"), 0); },
         [](DrawArea* d) { EXPECT_GT(lineRow(d, 120), 101); }},
        {"a step line rises at the next point",
         [&](XYChart* c) { CXYChart_addStepLineLayer(c, zigzag, 4, 0xff0000, "s"); },
         [](DrawArea* d) {
             // The second point is at 86.7: column 70 is before it and still at value 1, column
             // 100 is past it and at value 9.
             EXPECT_EQ(lineRow(d, 70), 110);
             EXPECT_EQ(lineRow(d, 100), 30);
         }},
        {"setAlignment(5): the step is centred between the points",
         [&](XYChart* c) { CStepLineLayer_setAlignment(CXYChart_addStepLineLayer(c, zigzag, 4, 0xff0000, "s"), 5); },
         [](DrawArea* d) {
             // The change now comes at 53.3, half way to the second point, so column 70 is already
             // on row 30, where the case above still finds row 110.
             EXPECT_EQ(lineRow(d, 40), 110);
             EXPECT_EQ(lineRow(d, 70), 30);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new chart for each case, so a picture holds only that case's layer.
        XYChart* c = newChart();
        k.draw(c);
        // The picture is examined before the chart is destroyed, and it is not released
        // separately.
        k.expect(CBaseChart_makeChart3(XYChart2BaseChart(c)));
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
}

TEST(CSplineStepLayer, FactoriesAndCasts) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double data[] = {1, 3, 2, 4};
    SplineLayer* spline = CXYChart_addSplineLayer(c, data, 4, 0xff0000, "s");
    ASSERT_NE(spline, nullptr);
    LineLayer* asLine = SplineLayer2LineLayer(spline);
    ASSERT_NE(asLine, nullptr);
    // The chart lists a spline by its Layer pointer, reached in two casts through LineLayer.
    EXPECT_EQ(CXYChart_getLayer(c, 0), LineLayer2Layer(asLine));
    EXPECT_EQ(CLayer_getDataSetCount(LineLayer2Layer(asLine)), 1);
    EXPECT_EQ(SplineLayer2LineLayer(nullptr), nullptr);

    // Null data with length 0 still creates a layer, which can be filled later.
    StepLineLayer* step = CXYChart_addStepLineLayer(c, nullptr, 0, 0x0000ff, nullptr);
    ASSERT_NE(step, nullptr);
    Layer* stepLayer = LineLayer2Layer(StepLineLayer2LineLayer(step));
    EXPECT_EQ(CLayer_getDataSetCount(stepLayer), 0) << "no data, no data set";
    EXPECT_EQ(StepLineLayer2LineLayer(nullptr), nullptr);
    // The data set added afterwards goes in through the Layer pointer, and the hot spot check
    // after drawing shows that it was laid out like data given to the factory.
    CLayer_addDataSet(stepLayer, data, 4, 0x0000ff, "t");
    EXPECT_EQ(CXYChart_getLayerCount(c), 2);

    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    EXPECT_NE(CLayer_getImageCoor(stepLayer, 0, 1, 0, 0), nullptr);
    CBaseChart_destroy(XYChart2BaseChart(c));
}

}  // namespace
