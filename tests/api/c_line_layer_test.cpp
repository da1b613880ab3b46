// The C forwarders of line, scatter and inter-line layers and their casts.
#include <gtest/gtest.h>

#include "plotwr.h"

TEST(CLineLayer, FactoriesSettersAndCasts) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double data[] = {1, 2, 3};
    LineLayer* line = CXYChart_addLineLayer(c, data, 3, 0xff0000, "a", 0);
    ASSERT_NE(line, nullptr);
    Layer* asLayer = LineLayer2Layer(line);
    EXPECT_EQ(CXYChart_getLayer(c, 0), asLayer);
    EXPECT_EQ(CLayer_getDataSetCount(asLayer), 1);
    EXPECT_EQ(LineLayer2Layer(nullptr), nullptr);

    EXPECT_EQ(CLineLayer_getLine(line, -1), nullptr);
    EXPECT_EQ(CLineLayer_getLine(line, 1), nullptr);
    LineObj* first = CLineLayer_getLine(line, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CLineLayer_getLine(line, 0), first) << "made once";
    CLineLayer_setGapColor(line, 0xff0000, 2);
    CLineLayer_setFastLineMode(line, true);
    CLineLayer_setImageMapWidth(line, 7);
    const double z[] = {4, 8, 12};
    CLineLayer_setSymbolScale(line, z, 3, 0, nullptr, 0, 0);

    LineLayer* stacked = CXYChart_addLineLayer2(c, 1, 4);
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(CLayer_getDataSetCount(LineLayer2Layer(stacked)), 0);

    const double xs[] = {1, 2}, ys[] = {5, 6};
    LineLayer* scatter = CXYChart_addScatterLayer(c, xs, 2, ys, 2, "s", 1, 7, 0x00ff00, -1);
    ASSERT_NE(scatter, nullptr);
    DataSet* ds = CLayer_getDataSet(LineLayer2Layer(scatter), 0);
    EXPECT_STREQ(CDataSet_getDataName(ds), "s");
    EXPECT_EQ(CDataSet_getDataColor(ds), 0x00ff00);
    EXPECT_EQ(CLayer_getXPosition(LineLayer2Layer(scatter), 1), 2);

    InterLineLayer* fill = CXYChart_addInterLineLayer(c, first, CLineLayer_getLine(scatter, 0), 0x80ff0000, -1);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(CXYChart_getLayerCount(c), 4);
    EXPECT_EQ(CXYChart_getLayer(c, 3), InterLineLayer2Layer(fill));
    EXPECT_EQ(InterLineLayer2Layer(nullptr), nullptr);
    CInterLineLayer_setGapColor(fill, 0xff000000, -1);

    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
