// The C forwarders reach the axis operations; arrays come back through
// out-parameters owned by the axis.
#include <gtest/gtest.h>

#include <vector>

#include "axis/axis_impl.h"
#include "plotwr.h"

TEST(CAxis, ForwardersReachTheAxis) {
    Axis* a = createAxis(nullptr, nullptr, nullptr);
    Axis* b = createAxis(nullptr, nullptr, nullptr);
    CAxis_setLength(a, 300);
    CAxis_setMargin(a, 10, 20);
    CAxis_setLinearScale(a, 0, 100, 25, 0);
    EXPECT_EQ(CAxis_getCoor(a, 100), 290);
    EXPECT_EQ(CAxis_getMaxValue(a), 100);
    const double* data = nullptr;
    int len = -1;
    CAxis_getTicks(a, &data, &len);
    ASSERT_EQ(len, 5);
    EXPECT_EQ(std::vector<double>(data, data + len), (std::vector<double>{0, 25, 50, 75, 100}));

    CAxis_syncAxis(b, a, 2, 10);
    EXPECT_EQ(CAxis_getMinValue(b), 10);
    CAxis_getTicks(b, &data, &len);
    EXPECT_EQ(len, 0);  // no ticks until the chart's layout asks for them

    CAxis_setReverse(a, true);
    EXPECT_EQ(CAxis_getMinValue(a), 100);
    CAxis_setOffset(a, 4, 5);
    EXPECT_EQ(CAxis_getX(a), 4);
    EXPECT_EQ(CAxis_getY(a), 5);
    CAxis_setAngle(a, -45);
    EXPECT_EQ(dynamic_cast<AxisImpl*>(a)->getPainter().angle, 315);
    b->destroy();
    a->destroy();
}
