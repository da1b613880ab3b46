// The C forwarders of polar charts and their line and area layers: the
// factory, the casts, settings reaching the chart, and null objects.
#include <gtest/gtest.h>

#include "plotwr.h"
#include "polar/chart/polar_chart_impl.h"
#include "polar/line/polar_line_layer_impl.h"

TEST(CPolarChart, FactoryLayersAndCasts) {
    PolarChart* c = CPolarChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    BaseChart* base = PolarChart2BaseChart(c);
    EXPECT_EQ(CBaseChart_getWidth(base), 300);
    CPolarChart_setPlotArea(c, 150, 100, 70, 0xeeeeee, 0, 1);
    CPolarChart_setPlotAreaBg(c, 0xeeeeee, 0xdddddd, false);
    CPolarChart_setGridColor(c, 0x808080, 1, 0x808080, 1);
    CPolarChart_setGridStyle(c, false, false);
    const auto* chart = dynamic_cast<const PolarChartImpl*>(c);
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->isPolygonGrid());
    CAxis_setLinearScale(CPolarChart_radialAxis(c), 0, 100, 25, 0);
    CAngularAxis_setLinearScale(CPolarChart_angularAxis(c), 0, 360, 90, 0);

    const double values[] = {50, 100, 75, 25};
    PolarLineLayer* line = CPolarChart_addLineLayer(c, values, 4, 0xff0000, "line");
    PolarAreaLayer* area = CPolarChart_addAreaLayer(c, values, 4, -1, "area");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(area, nullptr);
    PolarLayer* asLayer = PolarLineLayer2PolarLayer(line);
    EXPECT_EQ(PolarLineLayer2PolarLayer(nullptr), nullptr);
    EXPECT_EQ(PolarAreaLayer2PolarLayer(nullptr), nullptr);
    EXPECT_EQ(asLayer, static_cast<PolarLayer*>(chart->getLayer(0)));
    EXPECT_EQ(PolarAreaLayer2PolarLayer(area), static_cast<PolarLayer*>(chart->getLayer(1)));

    CPolarLineLayer_setCloseLoop(line, false);
    CPolarLineLayer_setGapColor(line, 0x00ff00, 2);
    const auto* lineImpl = dynamic_cast<const PolarLineLayerImpl*>(line);
    EXPECT_FALSE(lineImpl->getCloseLoop());
    EXPECT_EQ(lineImpl->getGapColor(), 0x00ff00);
    EXPECT_EQ(lineImpl->getGapWidth(), 2);
    const double angles[] = {0, 90, 180, 270};
    CPolarLayer_setAngles(asLayer, angles, 4);
    CPolarLayer_setLineWidth(asLayer, 2);
    CPolarLayer_setBorderColor(asLayer, 0x000000);
    CPolarLayer_setDataSymbol(asLayer, 1, 7, -1, -1, 1);
    const int polygon[] = {-500, 0, 0, 1000, 500, 0};
    CPolarLayer_setDataSymbol4(PolarAreaLayer2PolarLayer(area), polygon, 6, 9, -1, -1);
    const double sizes[] = {5, 10};
    CPolarLayer_setSymbolScale(asLayer, sizes, 2, 0);
    CPolarLayer_setImageMapWidth(asLayer, 12);
    CPolarLayer_setDataLabelFormat(asLayer, "{value}");
    EXPECT_NE(CPolarLayer_setDataLabelStyle(asLayer, "", 9, 0x000000, 0), nullptr);
    EXPECT_NE(CPolarLayer_addCustomDataLabel(asLayer, 1, "peak", "", 10, 0x000000, 0), nullptr);
    CPolarLayer_setHTMLImageMap(asLayer, "", "i={i}", "");

    const char* png = nullptr;
    int size = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(base, 0, &png, &size));
    EXPECT_GT(size, 0);
    EXPECT_EQ(CPolarChart_getXCoor(c, 100, 90), 220);
    EXPECT_EQ(CPolarChart_getYCoor(c, 100, 90), 100);
    EXPECT_STREQ(CPolarLayer_getImageCoor(asLayer, 1, 0, 0), "shape=\"rect\" coords=\"215,95,225,105\"");
    const char* map = CPolarLayer_getHTMLImageMap(asLayer, "x.html", "", "", 0, 0);
    ASSERT_NE(map, nullptr);
    EXPECT_NE(std::string(map).find("x.html?i=3"), std::string::npos) << map;
    CBaseChart_destroy(base);
}

// A null chart or layer does nothing and answers null or 0.
TEST(CPolarChart, NullObjects) {
    const double v[] = {1};
    EXPECT_EQ(CPolarChart_addLineLayer(nullptr, v, 1, 0, "a"), nullptr);
    EXPECT_EQ(CPolarChart_addAreaLayer(nullptr, v, 1, 0, "a"), nullptr);
    EXPECT_EQ(CPolarChart_angularAxis(nullptr), nullptr);
    EXPECT_EQ(CPolarChart_radialAxis(nullptr), nullptr);
    EXPECT_EQ(CPolarChart_getXCoor(nullptr, 1, 1), 0);
    EXPECT_EQ(CPolarChart_getYCoor(nullptr, 1, 1), 0);
    EXPECT_EQ(PolarChart2BaseChart(nullptr), nullptr);
    CPolarChart_setPlotArea(nullptr, 1, 1, 1, 0, 0, 0);
    CPolarChart_setPlotAreaBg(nullptr, 0, 0, true);
    CPolarChart_setGridColor(nullptr, 0, 0, 0, 0);
    CPolarChart_setGridStyle(nullptr, true, true);
    CPolarChart_setStartAngle(nullptr, 0, true);
    CPolarLayer_setData(nullptr, v, 1, 0, "a");
    CPolarLayer_setAngles(nullptr, v, 1);
    CPolarLayer_setBorderColor(nullptr, 0);
    CPolarLayer_setLineWidth(nullptr, 0);
    CPolarLayer_setDataSymbol(nullptr, 1, 1, 0, 0, 1);
    CPolarLayer_setDataSymbol2(nullptr, "a.png");
    CPolarLayer_setDataSymbol3(nullptr, nullptr);
    CPolarLayer_setDataSymbol4(nullptr, nullptr, 0, 1, 0, 0);
    CPolarLayer_setSymbolScale(nullptr, v, 1, 0);
    CPolarLayer_setImageMapWidth(nullptr, 1);
    EXPECT_EQ(CPolarLayer_getImageCoor(nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(CPolarLayer_getHTMLImageMap(nullptr, "", "", "", 0, 0), nullptr);
    CPolarLayer_setHTMLImageMap(nullptr, "", "", "");
    CPolarLayer_setDataLabelFormat(nullptr, "");
    EXPECT_EQ(CPolarLayer_setDataLabelStyle(nullptr, "", 1, 0, 0), nullptr);
    EXPECT_EQ(CPolarLayer_addCustomDataLabel(nullptr, 0, "", "", 1, 0, 0), nullptr);
    CPolarLineLayer_setCloseLoop(nullptr, true);
    CPolarLineLayer_setGapColor(nullptr, 0, 0);
}

// The symbol picture is copied: the host may destroy its canvas first.
TEST(CPolarChart, SymbolPictureOutlivesTheHostsCanvas) {
    PolarChart* c = CPolarChart_create(200, 200, 0xffffff, -1, 0);
    const double values[] = {1, 2, 3};
    PolarLayer* layer = PolarLineLayer2PolarLayer(CPolarChart_addLineLayer(c, values, 3, 0xff0000, "a"));
    DrawArea* picture = CDrawArea_create();
    CDrawArea_setSize(picture, 9, 9, 0x00ff00);
    CPolarLayer_setDataSymbol3(layer, picture);
    CDrawArea_destroy(picture);
    const char* png = nullptr;
    int size = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(PolarChart2BaseChart(c), 0, &png, &size));
    CBaseChart_destroy(PolarChart2BaseChart(c));
}
