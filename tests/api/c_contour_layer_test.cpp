// The C forwarders of contour layers, their cast and the two-flag
// setExactContour.
#include <gtest/gtest.h>

#include "plotwr.h"
#include "xy/contour/contour_layer_impl.h"

TEST(CContourLayer, FactorySettersAndCast) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    // The grid is 3 by 2, so z needs 6 values, one for each pair of x and y.
    const double x[] = {0, 1, 2}, y[] = {0, 1}, z[] = {1, 2, 3, 4, 5, 6};
    ContourLayer* l = CXYChart_addContourLayer(c, x, 3, y, 2, z, 6);
    ASSERT_NE(l, nullptr);
    Layer* asLayer = ContourLayer2Layer(l);
    EXPECT_EQ(CXYChart_getLayer(c, 0), asLayer);
    EXPECT_EQ(ContourLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(CLayer_getDataSetCount(asLayer), 1);
    EXPECT_EQ(CLayer_getXPosition(asLayer, 2), 2);

    // The settings are read back through the implementation class, so each setter can be checked
    // without searching for its effect in a picture.
    const auto* layer = dynamic_cast<const ContourLayerImpl*>(l);
    ASSERT_NE(layer, nullptr);
    // Opposite flags would expose a forwarder that swaps the two or passes one of them twice.
    CContourLayer_setExactContour(l, false, true);
    EXPECT_FALSE(layer->exactContour());
    EXPECT_TRUE(layer->exactMarkContour());
    // The bounds are given in reverse; the layer puts them in order, 1 below 5.
    CContourLayer_setZBounds(l, 5, 1);
    EXPECT_EQ(layer->zLowerBound(), 1);
    EXPECT_EQ(layer->zUpperBound(), 5);
    CContourLayer_setSmoothInterpolation(l, false);
    EXPECT_FALSE(layer->smoothInterpolation());
    // With -1 as the second colour, the minor contours read back the first one.
    CContourLayer_setContourColor(l, 0xff0000, -1);
    EXPECT_EQ(layer->minorContourColor(), 0xff0000);
    CContourLayer_setContourWidth(l, 2, 0);
    EXPECT_EQ(layer->contourWidth(), 2);
    EXPECT_EQ(layer->minorContourWidth(), 0);
    const double z2[] = {6, 5, 4, 3, 2, 1};
    CContourLayer_setZData(l, z2, 6);
    // The first value was 1 before, so 6 proves the replacement.
    EXPECT_EQ(layer->zData().front(), 6);
    ColorAxis* axis = CContourLayer_setColorAxis(l, 250, 20, 7, 120, 6);
    EXPECT_EQ(axis, CContourLayer_colorAxis(l));
    ASSERT_NE(axis, nullptr);

    const char* png = nullptr;
    int size = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &size));
    EXPECT_GT(size, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
