// The XY layout: placement with stacked 3D depths, the plot area fitted by
// packPlotArea, scaling from the layers once (percentage, logarithmic and
// symmetric ranges), axes moved to the origin, nearest x after a layout.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "axis/axis.h"
#include "axis/axis_impl.h"
#include "xy/data_set.h"
#include "xy/plot_area.h"
#include "xy/test_layer.h"

namespace {

using xytest::addTestLayer;
using xytest::arr;
using xytest::newChart;

// The offset of 18 for the far axes is the sum of all four set3D arguments, 10 + 0 + 6 + 2. Layer
// b itself moves only by what lies in front of it, a's 10. Depth goes right and up, so it is added
// to x and subtracted from y.
TEST(XYLayout, LayersStackTheirDepthsAndTheRightAxisStandsBehindThem) {
    auto chart = newChart();
    chart->setPlotArea(50, 40, 300, 200, 0xffffff, -1, -1, -1, -1);
    auto* a = addTestLayer(chart.get());
    auto* b = addTestLayer(chart.get());
    a->set3D(10, 0);
    b->set3D(6, 2);
    chart->layoutAxes();
    // a is first in the paint list, b behind it by a's depth.
    EXPECT_EQ(a->plotLeft(), 50);
    EXPECT_EQ(a->plotTop(), 40);
    EXPECT_EQ(b->plotLeft(), 60);
    EXPECT_EQ(b->plotTop(), 30);
    EXPECT_EQ(chart->yAxis2()->getX(), 50 + 300 + 18);
    EXPECT_EQ(chart->yAxis2()->getY(), 40 + 200 - 18);
    EXPECT_EQ(chart->xAxis2()->getX(), 50 + 18);
    EXPECT_EQ(chart->xAxis2()->getY(), 40 - 18);
    // Depth moves the far axes but does not shorten the near ones: both keep the full size given
    // to setPlotArea.
    EXPECT_EQ(chart->yAxis()->getLength(), 200);
    EXPECT_EQ(chart->xAxis()->getLength(), 300);
}

TEST(XYLayout, PackPlotAreaFitsInsideTheBounds) {
    // Axes without labels are 0 thick until they paint: the fit is the
    // bounds widened to the minimum size, shared evenly.
    struct Case {
        // l, t, r and b are the bounds handed to packPlotArea, minW and minH the smallest plot
        // size it may produce. The last four numbers are the plot area expected back.
        const char* name;
        int l, t, r, b, minW, minH;
        int left, top, width, height;
    } cases[] = {
        {"room enough", 10, 20, 310, 220, 100, 50, 10, 20, 300, 200},
        {"too narrow: widened on both sides", 0, 0, 100, 100, 200, 10, -50, 0, 200, 100},
        {"odd shortfall", 0, 0, 100, 100, 101, 103, 0, -1, 101, 103},
        {"empty bounds keep the extent", 50, 50, 50, 40, 10, 10, 0, 0, 0, 0},
        {"far bounds saturate", -2147483647, 0, 2147483647, 10, 1, 1, -2147483647, 0, 2147483647, 10},
    };
    // With 100 px for a minimum of 200, 50 px are added on each side, so left is -50. An odd pixel
    // goes to the right or bottom: 1 px short leaves left at 0, and 3 px short moves top by 1
    // only. The far bounds lie 4294967294 apart, more than an int holds, so the width stops at
    // 2147483647.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new chart for each case matters for the empty bounds: they must leave the plot area at
        // its initial zeros, not at numbers left by the case before.
        auto chart = newChart();
        chart->packPlotArea(c.l, c.t, c.r, c.b, c.minW, c.minH);
        PlotArea* p = chart->getPlotArea();
        EXPECT_EQ(p->getLeftX(), c.left);
        EXPECT_EQ(p->getTopY(), c.top);
        EXPECT_EQ(p->getWidth(), c.width);
        EXPECT_EQ(p->getHeight(), c.height);
    }
}

TEST(XYLayout, PackPlotAreaSharesTheShortfallByAxisThickness) {
    // Ticks 30 px long on the left axis and 10 px on the right, labels
    // hidden, so the axes are exactly that thick.
    auto chart = newChart();
    // The two axes get different thicknesses, so an even split of the shortfall would fail the
    // test.
    for (auto [axis, length] : {std::pair{chart->yAxis(), 30}, std::pair{chart->yAxis2(), 10}}) {
        axis->setLinearScale(0, 100, 50, 0);
        axis->setTickLength2(length, length);
        axis->setColors(0x000000, int(0xFF000000u), -1, -1);
    }
    addTestLayer(chart.get())->addDataSet(arr({0, 100}), -1, "a");
    // The arithmetic below holds only for these two thicknesses, so the test stops here if they
    // differ.
    ASSERT_EQ(chart->yAxis()->getThickness(), 30);
    ASSERT_EQ(chart->yAxis2()->getThickness(), 10);
    // Bounds 0..100 for a width of 200 between 40 px of axes: 140 short,
    // shared 3:1, so the bounds become -105..135.
    chart->packPlotArea(0, 0, 100, 100, 200, 10);
    // The left axis takes 140 * 30 / 40 = 105 px of the shortfall and the right axis 35. The plot
    // area then starts 30 px inside the widened bounds, at -105 + 30 = -75, and ends at 135 - 10 =
    // 125, which gives the width of 200.
    EXPECT_EQ(chart->getPlotArea()->getLeftX(), -75);
    EXPECT_EQ(chart->getPlotArea()->getWidth(), 200);
}

TEST(XYLayout, PercentageLayerSuppliesTheRangeAlone) {
    auto chart = newChart();
    chart->setPlotArea(50, 40, 300, 200, 0xffffff, -1, -1, -1, -1);
    addTestLayer(chart.get())->addDataSet(arr({500, 900}), -1, "a");
    // Layer type 4 is the percentage kind. The plain layer before it holds 500 and 900, which
    // would push the axis far beyond 100 if its data still counted.
    auto* pct = addTestLayer(chart.get(), 4);
    pct->addDataSet(arr({1, 3}), -1, "b");
    pct->addDataSet(arr({1, 1}), -1, "c");
    chart->layoutAxes();
    EXPECT_EQ(chart->yAxis()->getMinValue(), 0);
    EXPECT_EQ(chart->yAxis()->getMaxValue(), 100);
}

// The side of zero with the larger magnitude wins, and the end near zero is at most a
// ten-thousandth of the far end. For -5, 0.5, 100 that is 100 / 10000 = 0.01, and 0.5 does not
// raise it. The negative case is the mirror image: -100 gives -0.01 and the 5 is dropped.
TEST(XYLayout, LogarithmicRangeKeepsOneSideOfZero) {
    struct Case {
        const char* name;
        std::vector<double> data;
        double min, max;
    } cases[] = {
        {"mostly positive: a ten-thousandth of the top", {-5, 0.5, 100}, 0.01, 100},
        {"a smaller positive value goes lower", {-5, 0.001, 100}, 0.001, 100},
        {"mostly negative", {-100, -0.5, 5}, -100, -0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        chart->setPlotArea(50, 40, 300, 200, 0xffffff, -1, -1, -1, -1);
        chart->yAxis()->setLogScale(true);
        chart->yAxis()->setAutoScale(0, 0, 0);  // the range as it reaches the axis
        addTestLayer(chart.get())->addDataSet(arr(c.data), -1, "a");
        chart->layoutAxes();
        // The limit near zero may come from a calculation, so the comparison allows for rounding
        // in the last bits.
        EXPECT_DOUBLE_EQ(chart->yAxis()->getMinValue(), c.min);
        EXPECT_DOUBLE_EQ(chart->yAxis()->getMaxValue(), c.max);
    }
}

TEST(XYLayout, SymmetryWidensToPlusMinusTheLargestMagnitude) {
    struct Case {
        // The mode is the second argument of setAxisAtOrigin. As the cases show, 0x10 makes the x
        // range symmetric in any event, 0x20 only when the data lie on both sides of zero, 1 does
        // so for 2..10 as well, and 2 leaves the x axis alone.
        int mode;
        double x0, x1;
        bool symmetric;
    } cases[] = {
        {0x20, 2, 10, false}, {0x10, 2, 10, true}, {0x20, -4, 10, true}, {1, 2, 10, true}, {2, 2, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto chart = newChart();
        chart->setPlotArea(50, 40, 300, 200, 0xffffff, -1, -1, -1, -1);
        // The first argument is 0, so no axis is moved and only the symmetry setting acts on the
        // range.
        chart->setAxisAtOrigin(0, c.mode);
        auto* layer = addTestLayer(chart.get());
        layer->addDataSet(arr({1, 2}), -1, "a");
        layer->setXData(arr({c.x0, c.x1}));
        chart->layoutAxes();
        if (c.symmetric) {
            // The largest magnitude is 10 both for 2..10 and for -4..10, so every symmetric case
            // ends at the same range.
            EXPECT_EQ(chart->xAxis()->getMinValue(), -10);
            EXPECT_EQ(chart->xAxis()->getMaxValue(), 10);
        } else {
            // Without symmetry the exact ends depend on auto-scaling. It is enough that the range
            // was not mirrored below zero.
            EXPECT_GE(chart->xAxis()->getMinValue(), 0);
        }
    }
}

// Mode 1 moves the x axis to y = 0 and mode 2 moves the y axis. The plot area covers rows 40..240,
// so for y -50..50 zero lies at 240 - 200 * 50 / 100 = 140. When zero is outside the range the
// axis stops at the nearer edge, and at the top edge its alignment turns from 2 to 8.
TEST(XYLayout, AxesAtTheOrigin) {
    struct Case {
        const char* name;
        std::vector<double> y;
        int originMode;
        int xAxisY, xAlignment;
    } cases[] = {
        // y 10..50: the end nearest zero is the bottom edge.
        {"x axis, y above zero", {10, 50}, 1, 240, 2},
        {"x axis, y across zero", {-50, 50}, 1, 140, 2},
        {"x axis, y below zero: the top edge", {-50, -10}, 1, 40, 8},
        {"y axis only: the x axis stays", {-50, 50}, 2, 240, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        chart->setPlotArea(50, 40, 300, 200, 0xffffff, -1, -1, -1, -1);
        // The scale is fixed so that auto-scaling cannot stretch the range towards zero and move
        // the expected pixel.
        chart->yAxis()->setLinearScale(c.y[0], c.y[1], NoValue, 0);
        chart->setAxisAtOrigin(c.originMode, 0);
        addTestLayer(chart.get())->addDataSet(arr(c.y), -1, "a");
        chart->layoutAxes();
        EXPECT_EQ(chart->xAxis()->getY(), c.xAxisY);
        EXPECT_EQ(chart->xAxis()->getAlignment(), c.xAlignment);
    }
}

TEST(XYLayout, AxesAtTheOriginGetPaintLimits) {
    // Plot area 50..350 x 40..240, both scales -50..50: the origin is at
    // pixel (200, 140). The limits name where the crossing axis and the
    // far edge axis stand.
    constexpr int kNone = 0x7FFFFFFF;
    struct Case {
        const char* name;
        int originMode;
        double yLow;
        bool farAxesUsed;
        // The limits of the x axis are x pixels and those of the y axis are y pixels. Limit 1 is
        // where the crossing axis stands, limit 2 the far edge, set only if the axis there is in
        // use.
        int xAxisY, xLimit1, xLimit2, yAxisX, yLimit1, yLimit2;
    } cases[] = {
        {"both move: they cross each other", 3, -50, false, 140, 200, kNone, 200, 140, kNone},
        {"both move, far axes used", 3, -50, true, 140, 200, 350, 200, 140, 40},
        {"x axis alone: crosses the left axis", 1, -50, true, 140, 50, 350, 50, kNone, kNone},
        {"y axis alone: crosses the bottom axis", 2, -50, true, 240, kNone, kNone, 200, 240, 40},
        {"x axis at the bottom edge: no limits", 1, 10, false, 240, kNone, kNone, 50, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        chart->setPlotArea(50, 40, 300, 200, 0xffffff, -1, -1, -1, -1);
        chart->xAxis()->setLinearScale(-50, 50, 25, 0);
        chart->yAxis()->setLinearScale(c.yLow, 50, 25, 0);
        chart->setAxisAtOrigin(c.originMode, 0);
        addTestLayer(chart.get())->addDataSet(arr({c.yLow, 50}), -1, "a");
        // The top axis comes into use through its own scale, the right axis through a layer
        // plotted against it. Their edges, x = 350 and y = 40, then appear as the second limits.
        if (c.farAxesUsed) {
            chart->xAxis2()->setLinearScale(-50, 50, 25, 0);
            auto* right = addTestLayer(chart.get());
            right->setUseYAxis2(true);
            right->addDataSet(arr({1, 2}), -1, "b");
        }
        chart->layoutAxes();
        // The limits are kept in the painter, which is reached through the implementation class.
        // They are already set by layoutAxes, so nothing has to be painted first.
        const AxisPainter& x = dynamic_cast<AxisImpl*>(chart->xAxis())->getPainter();
        const AxisPainter& y = dynamic_cast<AxisImpl*>(chart->yAxis())->getPainter();
        EXPECT_EQ(chart->xAxis()->getY(), c.xAxisY);
        EXPECT_EQ(x.crossing1, c.xLimit1);
        EXPECT_EQ(x.crossing2, c.xLimit2);
        EXPECT_EQ(chart->yAxis()->getX(), c.yAxisX);
        EXPECT_EQ(y.crossing1, c.yLimit1);
        EXPECT_EQ(y.crossing2, c.yLimit2);
    }
}

TEST(XYLayout, SecondLayoutChangesNoRange) {
    auto chart = newChart();
    chart->setPlotArea(50, 40, 300, 200, 0xffffff, -1, -1, -1, -1);
    addTestLayer(chart.get())->addDataSet(arr({3, 17, 42}), -1, "a");
    chart->layoutAxes();
    // The ranges are kept from the first layout. If a second one scaled again from the widened
    // ends, they would drift.
    const double lo = chart->yAxis()->getMinValue(), hi = chart->yAxis()->getMaxValue();
    const double xlo = chart->xAxis()->getMinValue(), xhi = chart->xAxis()->getMaxValue();
    chart->layoutAxes();
    EXPECT_EQ(chart->yAxis()->getMinValue(), lo);
    EXPECT_EQ(chart->yAxis()->getMaxValue(), hi);
    EXPECT_EQ(chart->xAxis()->getMinValue(), xlo);
    EXPECT_EQ(chart->xAxis()->getMaxValue(), xhi);
    // Data without x values: the x axis spans the indexes exactly.
    EXPECT_EQ(xlo, 0);
    EXPECT_EQ(xhi, 2);
}

TEST(XYLayout, NearestXFollowsTheLatestLayout) {
    auto chart = newChart();
    chart->setPlotArea(0, 0, 200, 100, 0xffffff, -1, -1, -1, -1);
    auto* layer = addTestLayer(chart.get());
    layer->addDataSet(arr({1, 2, 3}), -1, "a");
    chart->layoutAxes();
    // Indexes 0..2 over 200 pixels: points at 0, 100, 200.
    EXPECT_EQ(chart->getNearestXValue(140), 1);
    EXPECT_EQ(chart->getNearestXValue(50), 0) << "half-way goes to the lower pixel";
    // The same points now stand at 100, 200 and 300, so pixel 140 is nearest to index 0 instead of
    // 1. No layoutAxes call is made in between: the lookup must not answer from the old positions.
    chart->setPlotArea(100, 0, 200, 100, 0xffffff, -1, -1, -1, -1);
    EXPECT_EQ(layer->getNearestXValue(140), 0);
    // Without x data the x values are the indexes, so the value 2 is found at index 2 with a
    // tolerance of 0.
    EXPECT_EQ(layer->getXIndexOf(2, 0), 2);
}

// The map must be an empty string and not null, since EXPECT_STREQ tells the two apart.
TEST(XYLayout, ChartWithoutLayersRendersWithAnEmptyMap) {
    auto chart = newChart();
    chart->setPlotArea(50, 40, 300, 200, 0xffffff, -1, -1, -1, -1);
    EXPECT_TRUE(chart->makeChart3() != nullptr);
    EXPECT_STREQ(chart->getHTMLImageMap("u", "", "", 0, 0), "");
}

}  // namespace
