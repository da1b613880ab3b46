// The C forwarders of trend layers, their factories and their cast.
#include <gtest/gtest.h>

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
    CTrendLayer_setRegressionType(u, 2);
    CTrendLayer_addConfidenceBand(u, 95, 0x80ff0000, -1, 1, -1, -1, -1);
    CTrendLayer_addPredictionBand(u, 0.9, 0x8000ff00, -1, 1, 0x800000ff, -1, -1);
    CTrendLayer_setImageMapWidth(u, 0);
    TrendLayer* empty = CXYChart_addTrendLayer2(c, nullptr, 0, nullptr, 0, 0x0000ff, "", 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(CTrendLayer_getSlope(empty), 1.7e308);

    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
