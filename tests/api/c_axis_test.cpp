// The C forwarders reach the axis operations; arrays come back through
// out-parameters owned by the axis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axis/axis_impl.h"
#include "core/text/value_formatter.h"
#include "graphics/draw_area.h"
#include "plotwr.h"

// Calls the axis forwarders and reads the result back from the axis, first for scales and
// geometry, then for labels and the label table. The last test works on whole charts instead: it
// ties an axis to one in another chart, destroys that chart and compares the drawn picture with
// one that never had the tie. Within a test the order matters, because a new scale or label set
// replaces the earlier one.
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
    // An empty text at a labelled position takes the label away.
    EXPECT_EQ(CAxis_getLabel(a, 1), nullptr);
    CAxis_setLinearScale2(a, 0, 10, texts, 2);
    // Two labels go to the two ends of the scale, 0 and 10.
    EXPECT_STREQ(CAxis_getLabel(a, 10), "B");
    // The label's own text wins over the number format.
    EXPECT_STREQ(CAxis_getFormattedLabel(a, 10, "2"), "B");
    CAxis_setLogScale2(a, 1, 100, texts, 3);
    // Three labels on a log scale from 1 to 100 stand at 1, 10 and 100.
    EXPECT_STREQ(CAxis_getLabel(a, 100), "C");
    CAxis_setDateScale2(a, 0, 4, texts, 3);
    // Three labels from 0 to 4 stand at 0, 2 and 4.
    EXPECT_STREQ(CAxis_getLabel(a, 2), "B");
    double values[] = {4, 5};
    CAxis_setLabels2(a, values, 2, "");
    // The labels sit at positions 0 and 1; the values 4 and 5 only supply their text.
    EXPECT_EQ(CAxis_getMaxValue(a), 1);
    CAxis_setLabelStep(a, 2, 0, 0, int(0x80000001));
    CAxis_setLinearScale3(a, nullptr);
    CAxis_setLogScale3(a, "");
    CAxis_setDateScale3(a, "{value|yyyy}");
    CAxis_setLabelFormat(a, "{value|2}");
    CAxis_setMultiFormat(a, 0, "a", 0, "b", 1, false);
    CAxis_setMultiFormat2(a, 0, "c", 1, false);
    CAxis_setFormatCondition(a, ">", 0);
    // The multi-format calls after setLabelFormat leave the plain format in place.
    EXPECT_STREQ(a->getFirstLabel(), "{value|2}");
    a->destroy();
}

TEST(CAxis, LabelTableForwarders) {
    DrawArea* d = createDrawArea();
    ulm::ValueFormatter formatter;
    Axis* a = createAxis(nullptr, d, &formatter);
    a->setAlignment(2);
    // There is no table until makeLabelTable is called.
    EXPECT_EQ(CAxis_getLabelTable(a), nullptr);
    CAxis_setLinearScale(a, 0, 2, 1, 0);
    PWMLTable* t = CAxis_makeLabelTable(a);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CAxis_getLabelTable(a), t);
    // The ticks 0, 1 and 2 take a column each, in a single row.
    EXPECT_EQ(CPWMLTable_getColCount(t), 3);
    EXPECT_EQ(CPWMLTable_getRowCount(t), 1);
    // The axis was given the canvas and the formatter, so it is destroyed before them.
    a->destroy();
    d->destroy();
}

namespace {

enum class Follow { Sync, Copy };

// A small line chart; its y axis follows the source's when one is given.
std::string drawFollowing(Axis* (*pick)(XYChart*), Follow how, bool withSource) {
    // The source chart is made even when nothing follows it, so the two kinds of run differ only
    // in the tie.
    XYChart* source = CXYChart_create(200, 150, 0xffffff, -1, 0);
    // This range is far from the data's 3 to 9, so a scale left over from the source would show in
    // the picture.
    CAxis_setLinearScale(CXYChart_yAxis(source), -500, 500, 100, 0);
    const char* months[] = {"Jan", "Feb", "Mar", "Apr"};
    CAxis_setLabels(CXYChart_xAxis(source), months, 4);
    XYChart* c = CXYChart_create(200, 150, 0xffffff, -1, 0);
    CXYChart_setPlotArea(c, 30, 10, 150, 110, 0xffffff, -1, 0xc0c0c0, -1, -1);
    const double data[] = {3, 8, 5, 9};
    CXYChart_addLineLayer(c, data, 4, 0x3366cc, "a", 0);
    if (withSource) {
        if (how == Follow::Sync)
            CAxis_syncAxis(pick(c), pick(source), 2, 10);
        else
            CAxis_copyAxis(pick(c), pick(source));
    }
    // The source's chart goes first; the follower is drawn after it.
    CBaseChart_destroy(XYChart2BaseChart(source));
    const char* bytes = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &bytes, &len));
    // Copies the bytes out before the chart is destroyed.
    std::string picture(bytes ? bytes : "", size_t(len));
    CBaseChart_destroy(XYChart2BaseChart(c));
    return picture;
}

}  // namespace

// An axis whose source died with another chart is detached: it scales from
// its own data, as if it had never followed one.
TEST(CAxis, FollowerOfADestroyedChartDrawsAsIfUnsynchronised) {
    struct Case {
        const char* name;
        Axis* (*pick)(XYChart*);
        Follow how;
    };
    const Case cases[] = {
        {"synchronised y axis", CXYChart_yAxis, Follow::Sync},
        {"copied y axis", CXYChart_yAxis, Follow::Copy},
        {"copied x axis", CXYChart_xAxis, Follow::Copy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string followed = drawFollowing(c.pick, c.how, true);
        // Two empty pictures would compare equal, so a failed drawing stops the test here.
        ASSERT_FALSE(followed.empty());
        // Compared inside EXPECT_TRUE so that a failure does not print the binary picture data.
        EXPECT_TRUE(followed == drawFollowing(c.pick, c.how, false));
    }
}
