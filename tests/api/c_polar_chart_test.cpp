// The C forwarders of polar charts and their line and area layers: the
// factory, the casts, settings reaching the chart, and null objects.
#include <gtest/gtest.h>

#include "plotwr.h"
#include "polar/chart/polar_chart_impl.h"
#include "polar/line/polar_line_layer_impl.h"
#include "polar/spline/polar_spline_area_layer_impl.h"
#include "polar/spline/polar_spline_line_layer_impl.h"
#include "polar/vector/polar_vector_layer_impl.h"

// Drives polar charts through the C functions and reads the results back from the implementation
// classes, reached with dynamic_cast. The first two tests follow the same path: create a chart,
// add layers, compare the casts with the chart's own layer list, change settings, then draw to an
// image. The others pass null objects and destroy a symbol's canvas before drawing. A chart is
// destroyed through its BaseChart pointer, and its layers are not destroyed separately.
TEST(CPolarChart, FactoryLayersAndCasts) {
    PolarChart* c = CPolarChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    // This pointer is also the handle for drawing and destroying the chart below.
    BaseChart* base = PolarChart2BaseChart(c);
    EXPECT_EQ(CBaseChart_getWidth(base), 300);
    CPolarChart_setPlotArea(c, 150, 100, 70, 0xeeeeee, 0, 1);
    CPolarChart_setPlotAreaBg(c, 0xeeeeee, 0xdddddd, false);
    CPolarChart_setGridColor(c, 0x808080, 1, 0x808080, 1);
    CPolarChart_setGridStyle(c, false, false);
    // The C handle points to the implementation object, whose getters let the test see what the
    // setters stored.
    const auto* chart = dynamic_cast<const PolarChartImpl*>(c);
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->isPolygonGrid());
    // A full scale of 100 on the radius of 70 set above makes the coordinates checked after
    // drawing easy to work out.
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
    // One angle per value: point 1 is the value 100 at 90 degrees, which the position and hot spot
    // checks rely on.
    const double angles[] = {0, 90, 180, 270};
    CPolarLayer_setAngles(asLayer, angles, 4);
    CPolarLayer_setLineWidth(asLayer, 2);
    CPolarLayer_setBorderColor(asLayer, 0x000000);
    CPolarLayer_setDataSymbol(asLayer, 1, 7, -1, -1, 1);
    // Corners as x, y pairs in one flat array; the length passed is the number of ints, 6 for
    // three corners.
    const int polygon[] = {-500, 0, 0, 1000, 500, 0};
    CPolarLayer_setDataSymbol4(PolarAreaLayer2PolarLayer(area), polygon, 6, 9, -1, -1);
    const double sizes[] = {5, 10};
    // Only two sizes for four points, so the array may be shorter than the data. Point 1 gets 10
    // in place of the symbol size 7 set above.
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
    // The value 100 is the full radius and 90 degrees points right, so x is 150 + 70 = 220 and y
    // stays at the centre's 100.
    EXPECT_EQ(CPolarChart_getXCoor(c, 100, 90), 220);
    EXPECT_EQ(CPolarChart_getYCoor(c, 100, 90), 100);
    // The symbol of point 1 is centred on (220, 100) with size 10, which gives 5 to each side:
    // 215,95 to 225,105.
    EXPECT_STREQ(CPolarLayer_getImageCoor(asLayer, 1, 0, 0), "shape=\"rect\" coords=\"215,95,225,105\"");
    const char* map = CPolarLayer_getHTMLImageMap(asLayer, "x.html", "", "", 0, 0);
    // Must stop the test on null, because a std::string is built from the pointer next.
    ASSERT_NE(map, nullptr);
    // The query passed here is empty, so "i={i}" comes from the layer's own setting. The last of
    // the four points has index 3, which fills the placeholder.
    EXPECT_NE(std::string(map).find("x.html?i=3"), std::string::npos) << map;
    CBaseChart_destroy(base);
}

// Covers the layers that build on the line and area layers, and the vector layer. No plot area or
// scale is set, so the drawing at the end also runs on the chart's defaults.
TEST(CPolarChart, SplineAndVectorLayers) {
    PolarChart* c = CPolarChart_create(300, 200, 0xffffff, -1, 0);
    const auto* chart = dynamic_cast<const PolarChartImpl*>(c);
    const double values[] = {50, 100, 75, 25};
    PolarSplineLineLayer* line = CPolarChart_addSplineLineLayer(c, values, 4, 0xff0000, "line");
    PolarSplineAreaLayer* area = CPolarChart_addSplineAreaLayer(c, values, 4, -1, "area");
    const double angles[] = {0, 90};
    // The array lengths differ on purpose from each other and from the four values: the checks
    // below tell from them which arrays limit the points and what is read past an array's end.
    const double lengths[] = {20, 30, 40};
    const double directions[] = {45, 135};
    PolarVectorLayer* vectors =
        CPolarChart_addVectorLayer(c, values, 4, angles, 2, lengths, 3, directions, 2, 0, 0x0000ff, "wind");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(vectors, nullptr);
    // A spline layer reaches PolarLayer in two steps, through its line or area layer; the vector
    // layer is cast in one.
    PolarLineLayer* asLine = PolarSplineLineLayer2PolarLineLayer(line);
    EXPECT_EQ(PolarLineLayer2PolarLayer(asLine), static_cast<PolarLayer*>(chart->getLayer(0)));
    EXPECT_EQ(PolarAreaLayer2PolarLayer(PolarSplineAreaLayer2PolarAreaLayer(area)),
              static_cast<PolarLayer*>(chart->getLayer(1)));
    EXPECT_EQ(PolarVectorLayer2PolarLayer(vectors), static_cast<PolarLayer*>(chart->getLayer(2)));
    EXPECT_EQ(PolarSplineLineLayer2PolarLineLayer(nullptr), nullptr);
    EXPECT_EQ(PolarSplineAreaLayer2PolarAreaLayer(nullptr), nullptr);
    EXPECT_EQ(PolarVectorLayer2PolarLayer(nullptr), nullptr);

    CPolarSplineLineLayer_setTension(line, 0.25);
    // A line layer setter used on a spline through the cast; the value is read back from the
    // spline object below.
    CPolarLineLayer_setCloseLoop(asLine, false);
    CPolarSplineAreaLayer_setTension(area, -0.5);
    EXPECT_EQ(dynamic_cast<const PolarSplineLineLayerImpl*>(line)->getTension(), 0.25);
    EXPECT_FALSE(dynamic_cast<const PolarSplineLineLayerImpl*>(line)->getCloseLoop());
    // A negative tension is stored as given.
    EXPECT_EQ(dynamic_cast<const PolarSplineAreaLayerImpl*>(area)->getTension(), -0.5);

    // The factory's angles cut the points to two; its arrays are copied.
    const auto* v = dynamic_cast<const PolarVectorLayerImpl*>(vectors);
    // Four values and two angles give two points. The third length is still kept, as the next
    // check shows, so the lengths do not set the limit.
    EXPECT_EQ(v->pointLimit(), 2);
    EXPECT_EQ(v->vectorLength(2), 40);
    EXPECT_EQ(v->vectorDirection(1), 135);
    // Only two directions were given; index 2 is past them and answers the missing value marker.
    EXPECT_EQ(v->vectorDirection(2), 1.7e308);
    // Replaces the earlier arrays completely: with two lengths now, index 2 no longer answers 40
    // but the missing value marker. The last argument is the length scale.
    CPolarVectorLayer_setVector(vectors, lengths, 2, directions, 2, 1);
    EXPECT_EQ(v->getLengthScale(), 1);
    EXPECT_EQ(v->vectorLength(2), 1.7e308);
    CPolarVectorLayer_setArrowHead(vectors, 12, 6);
    EXPECT_EQ(v->arrowStyle().headWidth(), 12);
    EXPECT_EQ(v->arrowStyle().headHeight(), 6);
    const int head[] = {-50, 0, 0, 80, 50, 0};
    CPolarVectorLayer_setArrowHead2(vectors, head, 6);
    // The stored length counts ints, 6 for three corners, and not points.
    EXPECT_EQ(v->arrowStyle().headShape().len, 6);
    // Four corners as x, y pairs, hence the length 8.
    const int stem[] = {-10, 0, -10, 100, 10, 100, 10, 0};
    CPolarVectorLayer_setArrowStem(vectors, stem, 8);
    EXPECT_TRUE(v->arrowStyle().hasStemPolygon());
    CPolarVectorLayer_setArrowAlignment(vectors, 5);
    EXPECT_EQ(v->getArrowAlignment(), 5);
    // The C function takes the length first.
    CPolarVectorLayer_setIconSize(vectors, 30, 12);
    EXPECT_EQ(v->arrowStyle().iconLength(), 30);
    EXPECT_EQ(v->arrowStyle().iconHeadSize(), 12);
    CPolarVectorLayer_setVectorMargin(vectors, 2, 1.7e308);
    // The second margin was passed as the missing value marker, and the end margin reads back as
    // the first argument, 2.
    EXPECT_EQ(v->getEndMargin(), 2);

    const char* png = nullptr;
    int size = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(PolarChart2BaseChart(c), 0, &png, &size));
    EXPECT_GT(size, 0);
    CBaseChart_destroy(PolarChart2BaseChart(c));
}

// A null chart or layer does nothing and answers null or 0.
TEST(CPolarChart, NullObjects) {
    // A valid array of one element, so that in most of these calls the object is the only null
    // argument.
    const double v[] = {1};
    EXPECT_EQ(CPolarChart_addLineLayer(nullptr, v, 1, 0, "a"), nullptr);
    EXPECT_EQ(CPolarChart_addAreaLayer(nullptr, v, 1, 0, "a"), nullptr);
    EXPECT_EQ(CPolarChart_angularAxis(nullptr), nullptr);
    EXPECT_EQ(CPolarChart_radialAxis(nullptr), nullptr);
    EXPECT_EQ(CPolarChart_getXCoor(nullptr, 1, 1), 0);
    EXPECT_EQ(CPolarChart_getYCoor(nullptr, 1, 1), 0);
    EXPECT_EQ(PolarChart2BaseChart(nullptr), nullptr);
    // These setters return nothing to compare; they pass by returning. Some calls further down
    // have null pictures or arrays as well as a null object.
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
    EXPECT_EQ(CPolarChart_addSplineLineLayer(nullptr, v, 1, 0, "a"), nullptr);
    EXPECT_EQ(CPolarChart_addSplineAreaLayer(nullptr, v, 1, 0, "a"), nullptr);
    EXPECT_EQ(CPolarChart_addVectorLayer(nullptr, v, 1, v, 1, v, 1, v, 1, 0, 0, "a"), nullptr);
    CPolarSplineLineLayer_setTension(nullptr, 0);
    CPolarSplineAreaLayer_setTension(nullptr, 0);
    CPolarVectorLayer_setVector(nullptr, v, 1, v, 1, 0);
    CPolarVectorLayer_setArrowHead(nullptr, 1, 1);
    CPolarVectorLayer_setArrowHead2(nullptr, nullptr, 0);
    CPolarVectorLayer_setArrowStem(nullptr, nullptr, 0);
    CPolarVectorLayer_setArrowAlignment(nullptr, 5);
    CPolarVectorLayer_setIconSize(nullptr, 1, 1);
    CPolarVectorLayer_setVectorMargin(nullptr, 1, 1);
}

// The symbol picture is copied: the host may destroy its canvas first.
TEST(CPolarChart, SymbolPictureOutlivesTheHostsCanvas) {
    PolarChart* c = CPolarChart_create(200, 200, 0xffffff, -1, 0);
    const double values[] = {1, 2, 3};
    PolarLayer* layer = PolarLineLayer2PolarLayer(CPolarChart_addLineLayer(c, values, 3, 0xff0000, "a"));
    DrawArea* picture = CDrawArea_create();
    CDrawArea_setSize(picture, 9, 9, 0x00ff00);
    CPolarLayer_setDataSymbol3(layer, picture);
    // Destroyed before anything is drawn. The symbol is needed only when the chart is made below,
    // so a layer that kept the host's pointer would then read freed memory.
    CDrawArea_destroy(picture);
    const char* png = nullptr;
    int size = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(PolarChart2BaseChart(c), 0, &png, &size));
    CBaseChart_destroy(PolarChart2BaseChart(c));
}
