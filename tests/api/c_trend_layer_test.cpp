// The C forwarders of trend layers: the factories and the cast, the fitted
// values they return, and the bands and hot spot on the drawn chart.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plotwr.h"

TEST(CTrendLayer, FactoriesQueriesAndCast) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double xs[] = {1, 2, 3}, ys[] = {2, 4, 6};
    TrendLayer* t = CXYChart_addTrendLayer2(c, xs, 3, ys, 3, 0xff0000, "t", 0);
    ASSERT_NE(t, nullptr);
    Layer* asLayer = TrendLayer2Layer(t);
    ASSERT_NE(asLayer, nullptr);
    EXPECT_EQ(CXYChart_getLayer(c, 0), asLayer);
    EXPECT_EQ(TrendLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(CLayer_getDataSetCount(asLayer), 1);
    EXPECT_EQ(CLayer_getXPosition(asLayer, 2), 3);
    EXPECT_DOUBLE_EQ(CTrendLayer_getSlope(t), 2);
    EXPECT_DOUBLE_EQ(CTrendLayer_getIntercept(t), 0);
    EXPECT_DOUBLE_EQ(CTrendLayer_getCoefficient(t, 1), 2);
    EXPECT_DOUBLE_EQ(CTrendLayer_getCorrelation(t), 1);
    EXPECT_DOUBLE_EQ(CTrendLayer_getStdError(t), 0);
    LineObj* line = CTrendLayer_getLine(t);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(CTrendLayer_getLine(t), line) << "the same line on every call";

    // Without x values the indexes are the x values; 3D depth accepted.
    TrendLayer* u = CXYChart_addTrendLayer(c, ys, 3, 0x00ff00, "u", 4);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(CLayer_getXPosition(TrendLayer2Layer(u), 2), 2);
    // y = x^2 + 1 at x = 0, 1, 2: a quadratic fits it exactly.
    const double squares[] = {1, 2, 5};
    TrendLayer* q = CXYChart_addTrendLayer(c, squares, 3, 0x00ff00, "q", 0);
    CTrendLayer_setRegressionType(q, 2);
    EXPECT_NEAR(CTrendLayer_getCoefficient(q, 2), 1, 1e-9);
    EXPECT_NEAR(CTrendLayer_getCoefficient(q, 1), 0, 1e-9);
    EXPECT_NEAR(CTrendLayer_getIntercept(q), 1, 1e-9);
    TrendLayer* empty = CXYChart_addTrendLayer2(c, nullptr, 0, nullptr, 0, 0x0000ff, "", 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(CTrendLayer_getSlope(empty), 1.7e308);

    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}

TEST(CTrendLayer, BandsAndHotSpotOnTheChart) {
    // y = 2, 6, 4, 9, 7 at x = 0..4 over a plot area of 200 x 100 at
    // (20, 20), y from 0 to 10 (x = 2 on column 120, value v on row
    // 120 - 10 v). Least squares: y = 3 + 1.3 x, s = sqrt(12.3 / 3) = 2.025,
    // t(0.975, 3 degrees of freedom) = 3.182. At x = 2 the 95% confidence
    // band is 5.6 -+ t s sqrt(1/5) = 2.88 (rows 35..93), the prediction
    // band 5.6 -+ t s sqrt(1 + 1/5) = 7.06 (past both ends of the axis).
    struct Case {
        const char* name;
        void (*call)(TrendLayer*);
        int color;
        std::vector<std::pair<int, bool>> rows;  // row of column 120, in the band or not
        bool hotSpot;
    };
    const Case cases[] = {
        {"no band", [](TrendLayer*) {}, 0xff0000, {{60, false}}, true},
        {"addConfidenceBand",
         [](TrendLayer* t) { CTrendLayer_addConfidenceBand(t, 0.95, 0xff0000, -1, 1, -1, -1, -1); }, 0xff0000,
         {{31, false}, {39, true}, {89, true}, {97, false}}, true},
        {"addPredictionBand",
         [](TrendLayer* t) { CTrendLayer_addPredictionBand(t, 0.95, 0x00ff00, -1, 1, -1, -1, -1); }, 0x00ff00,
         {{22, true}, {118, true}}, true},
        {"setImageMapWidth(0): no hot spot", [](TrendLayer* t) { CTrendLayer_setImageMapWidth(t, 0); }, 0xff0000,
         {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
        CXYChart_setPlotArea(c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        CAxis_setLinearScale(CXYChart_yAxis(c), 0, 10, 5, 0);
        const double ys[] = {2, 6, 4, 9, 7};
        TrendLayer* t = CXYChart_addTrendLayer(c, ys, 5, 0x000000, "t", 0);
        k.call(t);
        DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c));
        for (const auto& [row, inBand] : k.rows) EXPECT_EQ(CDrawArea_getPixel(d, 120, row) == k.color, inBand) << row;
        const char* map = CLayer_getHTMLImageMap(TrendLayer2Layer(t), "x", "", "", 0, 0);
        EXPECT_EQ(map != nullptr && std::string(map).find("<area") != std::string::npos, k.hotSpot);
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
}
