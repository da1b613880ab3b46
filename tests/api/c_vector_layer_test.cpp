// The C forwarders of vector layers: the factory and the cast, the arrow
// settings the layer keeps (the icon size exchanged), and where an arrow
// lands for its alignment and margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "plotwr.h"
#include "xy/vector/vector_layer_impl.h"

TEST(CVectorLayer, FactorySettersAndCast) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double x[] = {1, 2, 3}, y[] = {5, 6, 7}, len[] = {20, 30, 40}, dir[] = {0, 90, 180};
    VectorLayer* v = CXYChart_addVectorLayer(c, x, 3, y, 3, len, 3, dir, 3, 0, 0xff0000, "wind");
    ASSERT_NE(v, nullptr);
    Layer* asLayer = VectorLayer2Layer(v);
    EXPECT_EQ(CXYChart_getLayer(c, 0), asLayer);
    EXPECT_EQ(VectorLayer2Layer(nullptr), nullptr);
    DataSet* ds = CLayer_getDataSet(asLayer, 0);
    EXPECT_STREQ(CDataSet_getDataName(ds), "wind");
    EXPECT_EQ(CDataSet_getDataColor(ds), 0xff0000);
    EXPECT_EQ(CLayer_getXPosition(asLayer, 2), 3);

    // The forwarders have no getters for the arrow style, so the test reads it from the
    // implementation class. The pointer stays valid for all the setters below because they change
    // the same layer.
    const auto* layer = dynamic_cast<const VectorLayerImpl*>(v);
    ASSERT_NE(layer, nullptr);
    // The C order is (arrow length, head size): the reverse of the operation's.
    CVectorLayer_setIconSize(v, 40, 12);
    EXPECT_EQ(layer->arrowStyle().iconLength(), 40);
    EXPECT_EQ(layer->arrowStyle().iconHeadSize(), 12);
    CVectorLayer_setArrowHead(v, 10, 0);
    EXPECT_EQ(layer->arrowStyle().headHeight(), 10);
    const int head[] = {-5, -5, 0, 5, 5, -5};
    CVectorLayer_setArrowHead2(v, head, 6);
    // Once the head is a polygon the width reads 1, whichever numbers the earlier setArrowHead
    // call passed (10 and 0).
    EXPECT_EQ(layer->arrowStyle().headWidth(), 1);
    const int stem[] = {-10, 0, -10, 100, 10, 100, 10, 0};
    CVectorLayer_setArrowStem(v, stem, 8);
    EXPECT_TRUE(layer->arrowStyle().hasStemPolygon());
    // The last argument, 3, puts the layer into end-point mode. The second array is null with a
    // count of 0, and the chart still has to be drawn in that state below.
    CVectorLayer_setVector(v, len, 3, nullptr, 0, 3);
    EXPECT_TRUE(layer->endPointMode());

    const char* png = nullptr;
    int size = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &size));
    EXPECT_GT(size, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}

// Every case draws a fresh chart, so no setting carries over to the next one. The arrow is then
// located twice, by its red pixels and by the coordinates of its hot spot, and both must give the
// same ends.
TEST(CVectorLayer, AlignmentAndMarginsPlaceTheArrow) {
    // One arrow of 40 pixels pointing right (90 degrees) from (5, 5) on
    // axes 0..10 over a plot area of 200 x 100 at (20, 20): the point is
    // pixel (120, 70).
    struct Case {
        const char* name;
        void (*call)(VectorLayer*);
        int left, right;  // of the red pixels and the hot spot
    };
    // The columns follow from the point at 120 and the length of 40. Centred, the arrow runs from
    // 120 - 20 to 120 + 20; ending at the point, it starts at 120 - 40 = 80. A margin of 10 cuts
    // 120..160 down to 130..150: with 1.7e308 as the second margin, the first one applies at both
    // ends.
    const Case cases[] = {
        {"starts at the point", [](VectorLayer*) {}, 120, 160},
        {"setArrowAlignment(5): centred on it", [](VectorLayer* v) { CVectorLayer_setArrowAlignment(v, 5); }, 100, 140},
        {"setArrowAlignment(8): ends at it", [](VectorLayer* v) { CVectorLayer_setArrowAlignment(v, 8); }, 80, 120},
        {"setVectorMargin(10): 10 pixels off each end",
         [](VectorLayer* v) { CVectorLayer_setVectorMargin(v, 10, 1.7e308); }, 130, 150},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
        CXYChart_setPlotArea(c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        CAxis_setLinearScale(CXYChart_yAxis(c), 0, 10, 5, 0);
        CAxis_setLinearScale(CXYChart_xAxis(c), 0, 10, 5, 0);
        const double x[] = {5}, y[] = {5}, len[] = {40}, dir[] = {90};
        VectorLayer* v = CXYChart_addVectorLayer(c, x, 1, y, 1, len, 1, dir, 1, 0, 0xff0000, "wind");
        k.call(v);
        DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c));
        // The start values lie outside the picture, so the first red pixel replaces both. If
        // nothing red is drawn they stay as they are and both expectations fail.
        int left = 1 << 30, right = -1;
        for (int px = 21; px < 220; ++px)
            for (int py = 21; py < 120; ++py)
                if (CDrawArea_getPixel(d, px, py) == 0xff0000) left = std::min(left, px), right = std::max(right, px);
        EXPECT_EQ(left, k.left);
        EXPECT_EQ(right, k.right);
        // The hot spot is a rectangle around the arrow, listed from its top-left corner clockwise.
        // It reaches 4 pixels to either side of the arrow's row 70, hence rows 66 and 74.
        const std::string expected = "shape=\"poly\" coords=\"" + std::to_string(k.left) + ",66," +
                                     std::to_string(k.right) + ",66," + std::to_string(k.right) + ",74," +
                                     std::to_string(k.left) + ",74\"";
        const char* map = CLayer_getImageCoor(VectorLayer2Layer(v), 0, 0, 0, 0);
        // A std::string must not be built from a null pointer, so a missing map is compared as an
        // empty text and shows up as an ordinary mismatch.
        EXPECT_EQ(std::string(map ? map : ""), expected);
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
}
