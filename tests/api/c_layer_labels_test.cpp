// The C label functions of a layer reach the styles the layer paints with.
#include <gtest/gtest.h>

#include "plotwr.h"
#include "xy/test_layer.h"

// Sets label formats, styles and custom labels through the C calls and looks each one up again
// with getDataLabelBox. Its first argument is a data set index, or -1 for aggregate and -2 for
// group labels; the second is the point. Comparing pointers shows that the box handed to the
// caller is the very one the layer finds.
TEST(CLayerLabels, ForwardersReachTheLabelStyles) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    xytest::TestLayer* layer = xytest::addTestLayer(c, 1);
    const double values[] = {1, 2, 3, 4};
    CLayer_addDataSet(layer, values, 4, -1, "a");

    CLayer_setDataLabelFormat(layer, "{value}");
    TextBox* data = CLayer_setDataLabelStyle(layer, "", 9, 0x112233, 0);
    EXPECT_EQ(layer->getDataLabelBox(0, 0), data);
    // The format was set before the style call and is still there after it.
    EXPECT_STREQ(layer->getDataLabelBox(0, 0)->getText(), "{value}");
    EXPECT_EQ(layer->getDataLabelBox(0, 0)->getFontColor(), 0x112233);

    CLayer_setAggregateLabelFormat(layer, "{totalValue}");
    TextBox* aggregate = CLayer_setAggregateLabelStyle(layer, "", 9, 0x445566, 0);
    EXPECT_EQ(layer->getDataLabelBox(-1, 0), aggregate);
    EXPECT_STREQ(layer->getDataLabelBox(-1, 0)->getText(), "{totalValue}");

    TextBox* point = CLayer_addCustomDataLabel(layer, 0, 1, "p", "", 8, 0xff0000, 0);
    TextBox* sum = CLayer_addCustomAggregateLabel(layer, 2, "s", "", 8, 0xff0000, 0);
    TextBox* group = CLayer_addCustomGroupLabel(layer, 0, 3, "g", "", 8, 0xff0000, 0);
    EXPECT_EQ(layer->getDataLabelBox(0, 1), point);
    EXPECT_EQ(layer->getDataLabelBox(-1, 2), sum);
    EXPECT_EQ(layer->getDataLabelBox(-2, 3), group);
    // Point 2 has no group label of its own, so the lookup for -2 falls back to the aggregate
    // label added there; point 3 above has one and gets it.
    EXPECT_EQ(layer->getDataLabelBox(-2, 2), sum);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
