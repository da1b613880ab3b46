// The C forwarders reach the axis operations; arrays come back through
// out-parameters owned by the axis.
#include <gtest/gtest.h>

#include <vector>

#include "axis/axis_impl.h"
#include "core/text/value_formatter.h"
#include "graphics/draw_area.h"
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

TEST(CAxis, LabelForwarders) {
    Axis* a = createAxis(nullptr, nullptr, nullptr);
    const char* texts[] = {"A", "B", "C"};
    EXPECT_NE(CAxis_setLabels(a, texts, 3), nullptr);
    EXPECT_STREQ(CAxis_getLabel(a, 1), "B");
    CAxis_addLabel(a, 1, "");
    EXPECT_EQ(CAxis_getLabel(a, 1), nullptr);
    CAxis_setLinearScale2(a, 0, 10, texts, 2);
    EXPECT_STREQ(CAxis_getLabel(a, 10), "B");
    EXPECT_STREQ(CAxis_getFormattedLabel(a, 10, "2"), "B");
    CAxis_setLogScale2(a, 1, 100, texts, 3);
    EXPECT_STREQ(CAxis_getLabel(a, 100), "C");
    CAxis_setDateScale2(a, 0, 4, texts, 3);
    EXPECT_STREQ(CAxis_getLabel(a, 2), "B");
    double values[] = {4, 5};
    CAxis_setLabels2(a, values, 2, "");
    EXPECT_EQ(CAxis_getMaxValue(a), 1);
    CAxis_setLabelStep(a, 2, 0, 0, int(0x80000001));
    CAxis_setLinearScale3(a, nullptr);
    CAxis_setLogScale3(a, "");
    CAxis_setDateScale3(a, "{value|yyyy}");
    CAxis_setLabelFormat(a, "{value|2}");
    CAxis_setMultiFormat(a, 0, "a", 0, "b", 1, false);
    CAxis_setMultiFormat2(a, 0, "c", 1, false);
    CAxis_setFormatCondition(a, ">", 0);
    EXPECT_STREQ(a->getFirstLabel(), "{value|2}");
    a->destroy();
}

TEST(CAxis, LabelTableForwarders) {
    DrawArea* d = createDrawArea();
    ulm::ValueFormatter formatter;
    Axis* a = createAxis(nullptr, d, &formatter);
    a->setAlignment(2);
    EXPECT_EQ(CAxis_getLabelTable(a), nullptr);
    CAxis_setLinearScale(a, 0, 2, 1, 0);
    PWMLTable* t = CAxis_makeLabelTable(a);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CAxis_getLabelTable(a), t);
    EXPECT_EQ(CPWMLTable_getColCount(t), 3);
    EXPECT_EQ(CPWMLTable_getRowCount(t), 1);
    a->destroy();
    d->destroy();
}
