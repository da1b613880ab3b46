// The C forwarders of vector layers, their cast and the exchanged icon size.
#include <gtest/gtest.h>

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
    EXPECT_EQ(layer->arrowStyle().headWidth(), 1);
    const int stem[] = {-10, 0, -10, 100, 10, 100, 10, 0};
    CVectorLayer_setArrowStem(v, stem, 8);
    EXPECT_TRUE(layer->arrowStyle().hasStemPolygon());
    CVectorLayer_setArrowAlignment(v, 5);
    CVectorLayer_setVectorMargin(v, 2, 1.7e308);
    CVectorLayer_setVector(v, len, 3, nullptr, 0, 3);
    EXPECT_TRUE(layer->endPointMode());

    const char* png = nullptr;
    int size = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &size));
    EXPECT_GT(size, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
