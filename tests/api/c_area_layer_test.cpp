// The C forwarders of area layers: the factories and the cast, and each
// setter with the effect it has on the drawn chart or its hot spots.
#include <gtest/gtest.h>

#include <string>

#include "plotwr.h"

TEST(CAreaLayer, FactoriesAndCast) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double data[] = {10, 20, 30};
    AreaLayer* area = CXYChart_addAreaLayer(c, data, 3, 0xff0000, "a", 0);
    ASSERT_NE(area, nullptr);
    Layer* asLayer = AreaLayer2Layer(area);
    EXPECT_EQ(CXYChart_getLayer(c, 0), asLayer);
    EXPECT_EQ(CLayer_getDataSetCount(asLayer), 1);
    EXPECT_EQ(AreaLayer2Layer(nullptr), nullptr);
    AreaLayer* stacked = CXYChart_addAreaLayer2(c, 1, 8);
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(CLayer_getDataSetCount(AreaLayer2Layer(stacked)), 0);
    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}

TEST(CAreaLayer, GapColorOpensTheGap) {
    // The point before the missing value reaches half-way to the next one
    // only while the gap is bridged.
    std::string coords[2];
    for (int open = 0; open < 2; ++open) {
        XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
        CXYChart_setPlotArea(c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        const double data[] = {10, 20, 1.7e308, 30};
        AreaLayer* area = CXYChart_addAreaLayer(c, data, 4, 0xff0000, "a", 0);
        CAreaLayer_setGapColor(area, open ? int(0xff000000u) : 0x00ff00);
        const char* png = nullptr;
        int len = 0;
        EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
        const char* text = CLayer_getImageCoor(AreaLayer2Layer(area), 0, 1, 0, 0);
        coords[open] = text ? text : "";
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
    EXPECT_FALSE(coords[0].empty());
    EXPECT_FALSE(coords[1].empty());
    EXPECT_NE(coords[0], coords[1]);
}

TEST(CAreaLayer, MinLabelSizeDropsLabelsOfThinnerBands) {
    // Two stacked bands of 30 pixels each over a plot area of 200 x 100 at
    // (20, 20), y from 0 to 10; labels inside the bands in black.
    struct Case {
        int minSize;  // 0: not set
        bool labelled;
    };
    for (const Case& k : {Case{0, true}, Case{29, true}, Case{31, false}}) {
        SCOPED_TRACE(k.minSize);
        XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
        CXYChart_setPlotArea(c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        CAxis_setLinearScale(CXYChart_yAxis(c), 0, 10, 5, 0);
        AreaLayer* area = CXYChart_addAreaLayer2(c, 1, 0);
        const double band[] = {3, 3, 3};
        CLayer_addDataSet(AreaLayer2Layer(area), band, 3, 0x00ff00, "a");
        CLayer_addDataSet(AreaLayer2Layer(area), band, 3, 0x0000ff, "b");
        CLayer_setDataLabelFormat(AreaLayer2Layer(area), "{value}");
        if (k.minSize) CAreaLayer_setMinLabelSize(area, k.minSize);
        DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c));
        int ink = 0;
        for (int y = 62; y < 119; ++y)  // inside the bands, off their edges at rows 60, 90 and 120
            for (int x = 22; x < 219; ++x) {
                if (y >= 88 && y <= 92) continue;
                const int p = CDrawArea_getPixel(d, x, y);
                ink += p != 0x00ff00 && p != 0x0000ff;
            }
        EXPECT_EQ(ink > 10, k.labelled) << ink;
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
}
