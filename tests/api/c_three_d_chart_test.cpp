// The C forwarders of ThreeDChart and its cast to BaseChart.
#include <gtest/gtest.h>

#include "axis/color_axis.h"
#include "plotwr.h"
#include "tests/threed/recording_three_d_chart.h"

// Calls the C setters on a chart that lives on the stack and reads its fields after each call.
// Arguments within a call mostly differ from each other, so a value in the wrong place would be
// noticed. Nothing is drawn, and the chart is not destroyed through C.
TEST(CThreeDChart, ForwardersReachTheChart) {
    threedtest::RecordingThreeDChart chart(400, 300);
    ThreeDChart* c = &chart;
    EXPECT_EQ(ThreeDChart2BaseChart(c), static_cast<BaseChart*>(&chart));
    EXPECT_EQ(ThreeDChart2BaseChart(nullptr), nullptr);

    CThreeDChart_setPlotRegion(c, 11, 12, 13, 14, 15);
    EXPECT_EQ(chart.centerX, 11);
    EXPECT_EQ(chart.centerY, 12);
    EXPECT_EQ(chart.xWidth, 13);
    EXPECT_EQ(chart.yDepth, 14);
    EXPECT_EQ(chart.zHeight, 15);
    CThreeDChart_setViewAngle(c, 20, 30, 40);
    EXPECT_EQ(chart.elevationAngle, 20);
    // Rotation is stored with its sign reversed, 30 as -30; the other two angles are kept as
    // given.
    EXPECT_EQ(chart.rotationAngle, -30);
    EXPECT_EQ(chart.twistAngle, 40);
    CThreeDChart_setPerspective(c, 7);
    EXPECT_EQ(chart.perspective, 7);
    EXPECT_EQ(CThreeDChart_xAxis(c), chart.xAxis());
    EXPECT_EQ(CThreeDChart_yAxis(c), chart.yAxis());
    EXPECT_EQ(CThreeDChart_zAxis(c), chart.zAxis());
    // Rules out that x and y are one shared axis.
    EXPECT_NE(chart.xAxis(), chart.yAxis());
    CThreeDChart_setZAxisPos(c, 4);
    EXPECT_EQ(chart.zAxisPos, 4);
    ColorAxis* axis = CThreeDChart_setColorAxis(c, 350, 20, 7, 150, 6);
    EXPECT_EQ(axis, CThreeDChart_colorAxis(c));
    EXPECT_EQ(axis->getLength(), 150);
    CThreeDChart_setWallVisibility(c, false, true, false);
    // The middle wall differs from its neighbours, so each index is tied to its own argument.
    EXPECT_FALSE(chart.wallVisible[0]);
    EXPECT_TRUE(chart.wallVisible[1]);
    EXPECT_FALSE(chart.wallVisible[2]);
    CThreeDChart_setWallColor(c, 1, 2, 3, 4);
    EXPECT_EQ(chart.wallColor[2], 3u);
    EXPECT_EQ(chart.wallEdgeColor, 4u);
    CThreeDChart_setWallThickness(c, 5, 6, 7);
    EXPECT_EQ(chart.wallThickness[1], 6);
    CThreeDChart_setWallGrid(c, 1, 2, 3, 4, 5, 6);
    // Arguments three and four are the border between the groups: the first three fill the major
    // colours, the last three the minor ones.
    EXPECT_EQ(chart.majorGridColor[2], 3u);
    EXPECT_EQ(chart.minorGridColor[0], 4u);
}
