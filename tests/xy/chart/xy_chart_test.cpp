/*
 * Checks how an XY chart places its axes, converts between values and pixels, trims data and
 * orders its layers. The tests build fresh charts with newChart(), so indexes and layer numbers
 * start from a known state, and tables of cases are traced so that a failure tells which row
 * broke. Pixel queries come after layoutAxes(), which has to run again once the axes are swapped.
 * Layer order is read back through getLayerByZ(), where 0 is the bottom.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "xy/data_set.h"
#include "xy/plot_area.h"
#include "xy/test_layer.h"

namespace {

using xytest::addTestLayer;
using xytest::arr;
using xytest::newChart;

// Alignments 2, 4, 6 and 8 stand for bottom, left, right and top; the other codes tried, 0 and 3,
// give null and no axis.
TEST(XYChart, AddAxis) {
    struct Case {
        int alignment, offset;
        bool made;
        int dx, dy;
    } cases[] = {
        {3, 10, false, 0, 0}, {0, 10, false, 0, 0}, {2, 10, true, 0, 10}, {4, 10, true, -10, 0},
        {6, 10, true, 10, 0}, {8, 10, true, 0, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        auto chart = newChart();
        Axis* a = chart->addAxis(c.alignment, c.offset);
        ASSERT_EQ(a != nullptr, c.made);
        if (!c.made) {
            EXPECT_EQ(chart->getPlotArea()->getAxisIndex(a), 2);  // null
            continue;
        }
        // The built-in axes hold indexes 0 to 3, so the first one added to a fresh chart is 4.
        EXPECT_EQ(chart->getPlotArea()->getAxisIndex(a), 4);
        EXPECT_EQ(a->getAlignment(), c.alignment);
    }
    auto chart = newChart();
    EXPECT_EQ(chart->addAxis(6, 10)->getAlignment(), 6);
    EXPECT_NE(chart->addAxis(2, int(0x80000000u)), nullptr);  // the outward offset saturates
}

// The first two switches trade places within a pair, and swapXY then turns bottom into left and
// top into right, and the reverse. With all three on, x2 goes from bottom to left, x from top to
// right, y2 from left to bottom and y from right to top: 3, 2, 1, 0.
TEST(XYChart, SidesFollowTheSwitches) {
    // For each switch setting, the axes on bottom, top, left, right as axis
    // indexes (0 x, 1 x2, 2 y, 3 y2).
    struct Case {
        bool xTop, yRight, swap;
        int bottom, top, left, right;
    } cases[] = {
        {false, false, false, 0, 1, 2, 3}, {true, false, false, 1, 0, 2, 3},
        {false, true, false, 0, 1, 3, 2},  {false, false, true, 2, 3, 0, 1},
        {true, true, true, 3, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xTop << c.yRight << c.swap);
        auto chart = newChart();
        chart->setXAxisOnTop(c.xTop);
        chart->setYAxisOnRight(c.yRight);
        chart->swapXY(c.swap);
        Axis* axes[] = {chart->xAxis(), chart->xAxis2(), chart->yAxis(), chart->yAxis2()};
        EXPECT_EQ(axes[c.bottom]->getAlignment(), 2);
        EXPECT_EQ(axes[c.top]->getAlignment(), 8);
        EXPECT_EQ(axes[c.left]->getAlignment(), 4);
        EXPECT_EQ(axes[c.right]->getAlignment(), 6);
    }
}

TEST(XYChart, PlotAreaAndMetrics) {
    auto chart = newChart();
    PlotArea* p = chart->setPlotArea(10, 20, 100, 50, 0xffffff, -1, -1, 0xcccccc, -1);
    EXPECT_EQ(p, chart->getPlotArea());
    EXPECT_EQ(p->getRightX(), 110);
    EXPECT_EQ(p->getBottomY(), 70);
    chart->makeChart3();
    EXPECT_STREQ(chart->getChartMetrics(), "w=400&h=300&vl=10&vt=20&vw=100&vh=50");
    struct Case {
        // The last digit of 0x202 to 0x208 picks the plot edge by alignment number: 2 bottom, 4
        // left, 6 right, 8 top. The unsupported codes 0x203 and 0x300 give 0.
        int code;
        double expected;
    } cases[] = {{0x202, 70}, {0x204, 10}, {0x206, 110}, {0x208, 20}, {0x203, 0}, {0x300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(chart->getLayoutMetric(c.code), c.expected);
    }
    // Host rectangles are summed in 64 bits.
    chart->setPlotArea(0x7fffff00, 0, 0x7fffff00, 10, -1, -1, -1, -1, -1);
    // The true sum, 4294966784, doesn't fit in an int, so the edge stops at the largest int
    // instead of wrapping to a negative number.
    EXPECT_EQ(p->getRightX(), 0x7fffffff);
}

TEST(XYChart, CoordinateQueries) {
    auto chart = newChart();
    chart->xAxis()->setLinearScale(0, 100, 10, 0);
    chart->yAxis()->setLinearScale(0, 10, 1, 0);
    chart->setPlotArea(20, 10, 200, 100, -1, -1, -1, -1, -1);
    chart->layoutAxes();
    struct Case {
        double x;
        int expected;
    } cases[] = {{NoValue, -2147483647}, {NAN, -2147483647}, {1e300, 1073741823},
                 {-1e300, -1073741823}, {50, 120}, {0.24, 20}, {0.25, 21}};
    // The x scale puts 100 units on 200 pixels from 20, so 50 lands on 20 + 100 = 120. Pixels
    // round to nearest: 0.24 gives 20.48, so 20, and 0.25 gives 20.5, so 21. Huge values stop at
    // plus or minus 1073741823, apart from the -2147483647 that marks a missing value or NaN.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(chart->getXCoor(c.x), c.expected);
    }
    EXPECT_EQ(chart->getYCoor(NAN, nullptr), -2147483647);
    EXPECT_EQ(chart->getYCoor(5, nullptr), 60);
    EXPECT_DOUBLE_EQ(chart->getXValue(120), 50);
    EXPECT_DOUBLE_EQ(chart->getYValue(60, nullptr), 5);

    // Swapped: x runs up from the bottom edge, y right from the left edge.
    chart->swapXY(true);
    chart->layoutAxes();
    EXPECT_DOUBLE_EQ(chart->xToPixel(0), 110);
    EXPECT_DOUBLE_EQ(chart->yToPixel(0, nullptr), 20);
}

// A negative start counts as 0 without shortening the length, so -3 with 4 still keeps four
// values. A range past the end is cut at the last value.
TEST(XYChart, TrimData) {
    struct Case {
        int start, length;
        std::vector<double> expected;
    } cases[] = {
        {-3, 4, {0, 1, 2, 3}}, {8, 100, {8, 9}}, {12, 2, {}}, {5, 0, {}}, {0, 0x7fffffff, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    const std::vector<double> data = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "," << c.length);
        auto chart = newChart();
        // The trim is set before the data set is added.
        chart->setTrimData(c.start, c.length);
        auto* layer = addTestLayer(chart.get());
        DataSet* ds = layer->addDataSet(arr(data), -1, nullptr);
        std::vector<double> got;
        // An index past the end reads as NoValue, which ends the loop; the data itself must
        // therefore hold no NoValue.
        for (int i = 0; ds->getValue(i) != NoValue; ++i) got.push_back(ds->getValue(i));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(XYChart, LayerOrder) {
    auto chart = newChart();
    Layer* a = addTestLayer(chart.get());
    Layer* b = addTestLayer(chart.get());
    Layer* c = addTestLayer(chart.get());
    EXPECT_EQ(a->getLayerId(), 0);
    EXPECT_EQ(c->getLayerId(), 2);
    EXPECT_EQ(chart->getLayerCount(), 3);
    EXPECT_EQ(chart->getLayer(0), a);
    EXPECT_EQ(chart->getLayer(3), nullptr);
    // The first added is on top: the bottom is the last added.
    EXPECT_EQ(chart->getLayerByZ(0), c);
    EXPECT_EQ(chart->getLayerByZ(2), a);
    EXPECT_EQ(chart->getLayerByZ(-1), nullptr);

    // Everything behind the grid: a new layer goes in front of them all.
    PlotArea* p = chart->getPlotArea();
    p->moveGridBefore(b);  // b and c
    // A new layer goes just in front of the layers behind the grid, not on top of the whole list.
    // With b and c behind it, d lands at z 2 and a moves up to 3.
    Layer* d = addTestLayer(chart.get());
    EXPECT_EQ(chart->getLayerByZ(0), c);
    EXPECT_EQ(chart->getLayerByZ(1), b);
    EXPECT_EQ(chart->getLayerByZ(2), d);
    p->moveGridBefore(chart->getLayerByZ(3));  // paint-list element 0
    Layer* e = addTestLayer(chart.get());
    EXPECT_EQ(chart->getLayerByZ(4), e);  // the new top, all others behind the grid

    auto other = newChart();
    p->moveGridBefore(addTestLayer(other.get()));  // not here: none behind the grid
    // With no layer behind the grid, the same rule puts the new one at the very bottom.
    Layer* f = addTestLayer(chart.get());
    EXPECT_EQ(chart->getLayerByZ(0), f);
}

TEST(XYChart, MoveLayers) {
    // Paint lists as layer names, front first, after one move.
    struct Case {
        const char* name;
        int layer, landmark;  // indexes into a, b, c; -1 null
        bool before;
        const char* expected;
    } cases[] = {
        {"c to the front", 2, -1, true, "cab"}, {"a to the back", 0, -1, false, "bca"},
        {"a before itself", 0, 0, true, "abc"}, {"a before c", 0, 2, true, "bac"},
        {"c after a", 2, 0, false, "acb"},      {"a after c", 0, 2, false, "bca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        // Adding a, b, c gives the starting order "abc", front first. Moving a before c takes a
        // out, leaving "bc", and puts it back ahead of c: "bac".
        Layer* l[] = {addTestLayer(chart.get()), addTestLayer(chart.get()), addTestLayer(chart.get())};
        Layer* landmark = c.landmark < 0 ? nullptr : l[c.landmark];
        if (c.before)
            l[c.layer]->moveFront(landmark);
        else
            l[c.layer]->moveBack(landmark);
        std::string order;
        for (int z = 2; z >= 0; --z)
            for (int i = 0; i < 3; ++i)
                if (chart->getLayerByZ(z) == l[i]) order += char('a' + i);
        EXPECT_EQ(order, c.expected);
    }
}

TEST(PlotArea, AxisIndexGridAxisAndOuterRect) {
    auto chart = newChart();
    auto other = newChart();
    PlotArea* p = chart->setPlotArea(10, 20, 100, 50, -1, -1, -1, -1, -1);
    EXPECT_EQ(p->getAxisIndex(nullptr), 2);
    EXPECT_EQ(p->getAxisIndex(chart->yAxis2()), 3);
    EXPECT_EQ(p->getAxisIndex(other->xAxis()), -1);
    int out[4];
    EXPECT_EQ(p->getOuterRect(out), nullptr);  // clipping off by default
    chart->setClipping(0x3FFFFFFF);
    EXPECT_EQ(p->getOuterRect(out), nullptr);
    // 0x3FFFFFFF switches clipping off, while one less is still a real margin.
    chart->setClipping(0x3FFFFFFE);
    EXPECT_NE(p->getOuterRect(out), nullptr);
    chart->setClipping(5);
    // The result is the caller's own buffer, filled as left, top, right, bottom. The margin of 5
    // widens the plot on all sides: 10 - 5, 20 - 5, 110 + 5 and 70 + 5.
    ASSERT_EQ(p->getOuterRect(out), out);
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[1], 15);
    EXPECT_EQ(out[2], 115);
    EXPECT_EQ(out[3], 75);
}

TEST(XYChart, ZoneColoursSplitAtTheThreshold) {
    auto chart = newChart(100, 100);
    chart->yAxis()->setLinearScale(0, 10, 1, 0);
    chart->xAxis()->setLinearScale(0, 10, 1, 0);
    chart->setPlotArea(0, 0, 100, 100, -1, -1, -1, -1, -1);
    chart->layoutAxes();
    DrawArea* d = chart->getDrawArea();
    const int below = 0x0000ff, above = 0xff0000;
    const int yZone = chart->yZoneColor(5, below, above, nullptr);  // y = 50 px
    const int xZone = chart->xZoneColor(2, below, above);           // x = 20 px
    d->rect(0, 0, 99, 99, yZone, yZone, 0);
    // Pixel rows grow downwards, so row 20 is value 8, above the threshold of 5, and row 80 is
    // value 2. The mask drops the top byte and leaves the RGB part to compare.
    EXPECT_EQ(d->getPixel(10, 20) & 0xffffff, above);
    EXPECT_EQ(d->getPixel(10, 80) & 0xffffff, below);
    d->rect(0, 0, 99, 99, xZone, xZone, 0);
    EXPECT_EQ(d->getPixel(10, 20) & 0xffffff, below);
    EXPECT_EQ(d->getPixel(80, 20) & 0xffffff, above);
}

}  // namespace
