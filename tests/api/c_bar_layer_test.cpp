// The C forwarders of bar layers, their factories and the cast.
#include <gtest/gtest.h>

#include "plotwr.h"

TEST(CBarLayer, FactoriesSettersAndCast) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double data[] = {1, 2, 3};
    BarLayer* bars = CXYChart_addBarLayer(c, data, 3, 0xff0000, "a", 0);
    ASSERT_NE(bars, nullptr);
    Layer* asLayer = BarLayer2Layer(bars);
    EXPECT_EQ(CXYChart_getLayer(c, 0), asLayer);
    EXPECT_EQ(CLayer_getDataSetCount(asLayer), 1);
    EXPECT_EQ(BarLayer2Layer(nullptr), nullptr);
    CBarLayer_setBarGap(bars, 0.1, 0.3);
    CBarLayer_setBarWidth(bars, 12, 4);
    CBarLayer_setMinLabelSize(bars, 3);
    CBarLayer_setMinImageMapSize(bars, 7);
    CBarLayer_setOverlapRatio(bars, 0.5, true);
    CBarLayer_setIconSize(bars, 10, 12);
    const int triangle[] = {0, 0, 500, 1000, -500, 1000};
    CBarLayer_setBarShape2(bars, triangle, 6, -1, -1);
    CBarLayer_setBarShape2(bars, nullptr, 0, -1, -1);
    CBarLayer_setBarShape(bars, 99, 0, 0);

    BarLayer* stacked = CXYChart_addBarLayer2(c, 1, 0);
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(CLayer_getDataSetCount(BarLayer2Layer(stacked)), 0);

    // One data set per value; colours and names past the arrays' ends are -1 and empty.
    const int colors[] = {0x00ff00};
    const char* names[] = {"x", "y"};
    BarLayer* each = CXYChart_addBarLayer3(c, data, 3, colors, 1, names, 2, 0);
    ASSERT_NE(each, nullptr);
    Layer* eachLayer = BarLayer2Layer(each);
    ASSERT_EQ(CLayer_getDataSetCount(eachLayer), 3);
    const struct {
        int color;
        const char* name;
    } expected[] = {{0x00ff00, "x"}, {-1, "y"}, {-1, ""}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        DataSet* ds = CLayer_getDataSet(eachLayer, k);
        EXPECT_EQ(CDataSet_getDataColor(ds), expected[k].color);
        EXPECT_STREQ(CDataSet_getDataName(ds), expected[k].name);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(CDataSet_getValue(ds, i), i == k ? data[i] : 1.7e308) << i;
    }

    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
