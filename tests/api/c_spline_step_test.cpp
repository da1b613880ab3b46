// The C forwarders of spline and step-line layers and their casts.
#include <gtest/gtest.h>

#include "plotwr.h"

TEST(CSplineStepLayer, FactoriesSettersAndCasts) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double data[] = {1, 3, 2, 4};
    SplineLayer* spline = CXYChart_addSplineLayer(c, data, 4, 0xff0000, "s");
    ASSERT_NE(spline, nullptr);
    LineLayer* asLine = SplineLayer2LineLayer(spline);
    ASSERT_NE(asLine, nullptr);
    EXPECT_EQ(CXYChart_getLayer(c, 0), LineLayer2Layer(asLine));
    EXPECT_EQ(CLayer_getDataSetCount(LineLayer2Layer(asLine)), 1);
    EXPECT_EQ(SplineLayer2LineLayer(nullptr), nullptr);
    CSplineLayer_setTension(spline, 0.5);
    CSplineLayer_setMonotonicity(spline, 1);
    CLineLayer_setImageMapWidth(asLine, 6);

    StepLineLayer* step = CXYChart_addStepLineLayer(c, nullptr, 0, 0x0000ff, nullptr);
    ASSERT_NE(step, nullptr);
    Layer* stepLayer = LineLayer2Layer(StepLineLayer2LineLayer(step));
    EXPECT_EQ(CLayer_getDataSetCount(stepLayer), 0) << "no data, no data set";
    EXPECT_EQ(StepLineLayer2LineLayer(nullptr), nullptr);
    CStepLineLayer_setAlignment(step, 5);
    CLayer_addDataSet(stepLayer, data, 4, 0x0000ff, "t");
    EXPECT_EQ(CXYChart_getLayerCount(c), 2);

    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    EXPECT_NE(CLayer_getImageCoor(stepLayer, 0, 1, 0, 0), nullptr);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
