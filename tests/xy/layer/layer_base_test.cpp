/*
 * Checks the arithmetic shared by layers: x positions, stacking, data ranges, 3D depth, axis
 * choice and the mapping between values and pixels. Data sets and settings go into a test layer
 * attached to a chart, and the layer's getters are compared with hand-computed numbers. Tests that
 * ask for pixel coordinates must first set the scales and the plot area and then call layoutAxes,
 * while value ranges and stacking are read without any layout. Automatic colours are checked only
 * after the chart is rendered.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "axis/axis.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using xytest::addTestLayer;
using xytest::arr;
using xytest::newChart;

// A range is spread evenly over the points: 10 to 20 over three points steps by 5, and a single
// point lands in the middle at 15. Without x data the position is the index itself, even one past
// the last point, whereas a range has no value there.
TEST(LayerBase, XPositions) {
    struct Case {
        const char* name;
        int points;
        double start, end;
        std::vector<double> expected;
    } cases[] = {
        {"indexes without x data", 3, NoValue, NoValue, {0, 1, 2, 3}},
        {"range over three points", 3, 10, 20, {10, 15, 20}},
        {"range over one point", 1, 10, 20, {15, NoValue}},
        {"one end only is no range", 2, 10, NoValue, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        auto* layer = addTestLayer(chart.get());
        layer->addDataSet(arr(std::vector<double>(size_t(c.points), 1.0)), -1, "a");
        // The last case still makes this call with one end missing, which must leave the index
        // positions in force.
        if (c.start != NoValue || c.end != NoValue) layer->setXData2(c.start, c.end);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(layer->getXPosition(int(i)), c.expected[i]) << i;
    }
}

TEST(LayerBase, XDataTrimmedAndNaNMissing) {
    auto chart = newChart();
    // The window starts at index 1 and keeps two entries, NAN and 7. Index 0 therefore reads as
    // missing, the 8 falls outside, and 7 is both minimum and maximum.
    chart->setTrimData(1, 2);
    auto* layer = addTestLayer(chart.get());
    layer->setXData(arr({5, NAN, 7, 8}));
    EXPECT_EQ(layer->getXPosition(0), NoValue);
    EXPECT_EQ(layer->getXPosition(1), 7);
    EXPECT_EQ(layer->getXPosition(2), NoValue);
    EXPECT_EQ(layer->getMinX(), 7);
    EXPECT_EQ(layer->getMaxX(), 7);
}

// Positions of three data sets at index 0 by combine method.
TEST(LayerBase, StackingAndPercentages) {
    // Method 1 adds a value to the earlier ones of the same sign, so 3, -2, 4 gives 3, -2 and 3 +
    // 4 = 7. Method 4 gives the running share of the total: 1, 1, 2 sums to 4, hence 25, 50, 100.
    // When the total is zero, the share of the count is used and cut to whole percents: 1 of 3 is
    // 33, 2 of 3 is 66.
    struct Case {
        const char* name;
        int method;
        std::vector<double> values;
        bool splitGroups;
        std::vector<double> expected;
    } cases[] = {
        {"stack, signs kept apart", 1, {3, -2, 4}, false, {3, -2, 7}},
        {"stack over a gap", 1, {3, NoValue, 4}, false, {3, NoValue, 7}},
        {"groups never stack", 1, {3, 2, 4}, true, {3, 5, 4}},
        {"percent", 4, {1, 1, 2}, false, {25, 50, 100}},
        {"percent of zeros: whole percent of the count", 4, {0, 0, 0}, false, {33, 66, 100}},
        {"own values", 0, {3, -2, 4}, false, {3, -2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        auto* layer = addTestLayer(chart.get(), c.method);
        for (size_t k = 0; k < c.values.size(); ++k) {
            // The new group must begin before the third data set is added; its stack then starts
            // from zero, so 4 stays 4 instead of becoming 9.
            if (c.splitGroups && k == 2) layer->addDataGroup("second");
            layer->addDataSet(1, &c.values[k], -1, nullptr);
        }
        for (size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_DOUBLE_EQ(layer->getDataSet(int(k))->getPosition(0), c.expected[k]) << k;
    }
}

TEST(LayerBase, Reductions) {
    auto chart = newChart();
    auto* empty = addTestLayer(chart.get());
    // With no data the minimum is a huge positive number and the maximum a huge negative one, so
    // any real value replaces them when ranges are merged.
    EXPECT_EQ(empty->getMinX(), 1.7e308);
    EXPECT_EQ(empty->getMaxX(), -1.7e308);
    EXPECT_EQ(empty->getMinPositiveY(nullptr), NoValue);
    EXPECT_EQ(empty->getMaxNegativeY(nullptr), -1.7e308);

    // Stacked: the stack ends widen the range beyond single values.
    auto* stacked = addTestLayer(chart.get(), 1);
    stacked->addDataSet(arr({3, -1, 2}), -1, nullptr);
    stacked->addDataSet(arr({4, -5, NoValue, 9}), -1, nullptr);
    // The longer second set gives the layer four x positions, 0 to 3, although the first has only
    // three values.
    EXPECT_EQ(stacked->getMinX(), 0);
    EXPECT_EQ(stacked->getMaxX(), 3);
    EXPECT_EQ(stacked->getMaxY(nullptr), 9);  // 3 + 4 = 7 < 9 alone at index 3
    // The negative stack at index 1 reaches -1 + -5 = -6, below either single value.
    EXPECT_EQ(stacked->getMinY(nullptr), -6);
    // This and the next check answer with single values, not stack ends: 2 is the smallest
    // positive number and -1 the negative one nearest zero.
    EXPECT_EQ(stacked->getMinPositiveY(nullptr), 2);
    EXPECT_EQ(stacked->getMaxNegativeY(nullptr), -1);
    // Another axis has no data of this layer.
    EXPECT_EQ(stacked->getMaxY(chart->yAxis2()), -1.7e308);

    auto* percent = addTestLayer(chart.get(), 4);
    percent->addDataSet(arr({1, 2}), -1, nullptr);
    EXPECT_TRUE(percent->isPercentageAxis(nullptr));
    EXPECT_FALSE(percent->isPercentageAxis(chart->yAxis2()));
    // A percentage axis spans 0 to 100 whatever the values are.
    EXPECT_EQ(percent->getMinY(nullptr), 0);
    EXPECT_EQ(percent->getMaxY(nullptr), 100);

    auto* flat = addTestLayer(chart.get(), 0);
    flat->addDataSet(arr({-4, 8}), -1, nullptr)->setUseYAxis2(true);
    flat->addDataSet(arr({1, 2}), -1, nullptr);
    // Each axis sees only the data sets bound to it: -4 comes from the first set, and the 8 there
    // does not raise the other axis above 2.
    EXPECT_EQ(flat->getMinY(chart->yAxis2()), -4);
    EXPECT_EQ(flat->getMaxY(nullptr), 2);
}

// The one-scan range answers what the two reductions answer, down to
// which zero comes first.
TEST(LayerBase, YRangeInOneScan) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        int combine;
        std::vector<std::vector<double>> dataSets;
        bool onAxis2;
        double lo, hi;
    } cases[] = {
        {"plain", 0, {{3, -1, 2}, {4, -5, NoValue, 9}}, false, -5, 9},
        {"missing and NaN skipped", 0, {{NoValue, nan, 6, 2, NoValue, 1, 8, nan, 4}}, false, 1, 8},
        {"no values", 0, {{NoValue, NoValue}}, false, 1.7e308, -1.7e308},
        {"other axis", 0, {{1, 2}}, true, 1.7e308, -1.7e308},
        {"zero then minus zero", 0, {{0.0, -0.0}}, false, 0.0, 0.0},
        {"minus zero then zero", 0, {{-0.0, 0.0}}, false, -0.0, -0.0},
        {"stacked ends", 1, {{3, -1, 2}, {4, -5, NoValue, 9}}, false, -6, 9},
        {"percentage", 4, {{1, 2}}, false, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        auto* layer = addTestLayer(chart.get(), c.combine);
        for (const auto& values : c.dataSets) layer->addDataSet(arr(values), -1, nullptr);
        const Axis* axis = c.onAxis2 ? chart->yAxis2() : nullptr;
        // Both outputs must be written even when there is nothing to scan, since the cases without
        // values expect the huge limits rather than these zeros.
        double lo = 0, hi = 0;
        layer->getYRange(axis, lo, hi);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        // 0.0 and -0.0 compare equal, so only the sign bit shows which was kept. The first zero
        // met stays for both ends, which means an equal value must not replace an earlier one.
        EXPECT_EQ(std::signbit(lo), std::signbit(c.lo));
        EXPECT_EQ(std::signbit(hi), std::signbit(c.hi));
        EXPECT_EQ(lo, layer->getMinY(axis));
        EXPECT_EQ(hi, layer->getMaxY(axis));
    }
}

// A depth of -1 is derived from the plot area's size, and a gap is added afterwards: 400 by 300
// gives 7, and with a gap of 2 it gives 9. An explicit depth ignores the size: 5 + 2 = 7.
TEST(LayerBase, AutomaticDepth) {
    struct Case {
        int w, h, depth, gap, expected;
    } cases[] = {
        {400, 300, -1, 0, 7}, {120, 100, -1, 0, 5}, {60, 60, -1, 0, 3},
        {400, 300, -1, 2, 9},  // the gap adds to the resolved depth
        {400, 300, 5, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " depth " << c.depth);
        auto chart = newChart();
        auto* layer = addTestLayer(chart.get());
        // The depth is set before the plot box is known, so -1 cannot be resolved at this point.
        layer->set3D(c.depth, c.gap);
        layer->setPlotAreaBox(0, 0, c.w, c.h, false);
        EXPECT_EQ(layer->getXDepth(), c.expected);
        EXPECT_EQ(layer->getYDepth(), c.expected);
    }
    // Depths and gaps are summed without overflow.
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    // The two halves add up to more than an int can hold; the result stays at the largest int
    // instead of wrapping negative.
    layer->set3DOffset(0x7fffffff, 0, 0x7fffffff, 0);
    EXPECT_EQ(layer->getXDepth(), 0x7fffffff);
}

TEST(LayerBase, AddDataSetGroupsAndCounts) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    DataSet* a = layer->addDataSet(arr({1, 2}), 0x112233, nullptr);
    DataSet* b = layer->addDataSet(arr({1, 2, 3}), -1, "b");
    EXPECT_EQ(layer->getDataSetCount(), 2);
    // Z order runs opposite to the order of adding: the last set added is at z 0.
    EXPECT_EQ(layer->getDataSetByZ(0), b);
    EXPECT_EQ(layer->getDataSetByZ(1), a);
    // The extremes matter because mirroring the index, as in 1 - INT_MIN, would overflow before a
    // range check on the result.
    for (int z : {2, -1, INT_MIN, INT_MAX}) EXPECT_EQ(layer->getDataSetByZ(z), nullptr) << z;
    EXPECT_EQ(layer->getDataSet(2), nullptr);
    EXPECT_EQ(layer->getDataSet(-1), nullptr);
    EXPECT_STREQ(a->getDataName(), "");
    EXPECT_EQ(a->getDataColor(), 0x112233);
    // A longer later setData adds no x positions.
    b->setData(arr({1, 2, 3, 4, 5}));
    // The point count was fixed when the sets were added, at the longest length of 3, so the
    // largest x index stays 2.
    EXPECT_EQ(layer->getPointCount(), 3);
    EXPECT_EQ(layer->getMaxX(), 2);
}

TEST(LayerBase, AxesOfAnotherChartAreIgnored) {
    auto chart = newChart();
    auto other = newChart();
    auto* layer = addTestLayer(chart.get());
    auto* mine = addTestLayer(chart.get());
    auto* foreign = addTestLayer(other.get());
    DataSet* ds = layer->addDataSet(arr({1}), -1, nullptr);
    ds->setUseYAxis(other->yAxis2());
    EXPECT_EQ(ds->getUseYAxis(), chart->yAxis());
    // Choosing an axis for the layer also moves data sets that were added earlier.
    layer->setUseYAxis2(true);
    EXPECT_EQ(ds->getUseYAxis(), chart->yAxis2());
    layer->setUseYAxis(other->yAxis());
    EXPECT_EQ(ds->getUseYAxis(), chart->yAxis2());
    layer->alignLayer(foreign, 0);  // ignored: no offset lookup on a dying layer
    layer->alignLayer(mine, 0);
    // Destroys the foreign layer and its axes. A pointer kept from the calls above would dangle
    // when getXCoor runs below.
    other.reset();
    chart->xAxis()->setLinearScale(0, 100, 10, 0);
    chart->setPlotArea(0, 0, 100, 100, -1, -1, -1, -1, -1);
    chart->layoutAxes();
    EXPECT_EQ(layer->getXCoor(50), chart->getXCoor(50));
}

TEST(LayerBase, CoordinatesAndNearestX) {
    auto chart = newChart();
    chart->xAxis()->setLinearScale(0, 100, 10, 0);
    chart->yAxis()->setLinearScale(0, 10, 1, 0);
    chart->yAxis2()->setLinearScale(0, 100, 10, 0);
    chart->setPlotArea(20, 10, 200, 100, -1, -1, -1, -1, -1);
    auto* layer = addTestLayer(chart.get());
    layer->addDataSet(arr({1, 2, 3}), -1, nullptr);
    layer->setXData(arr({10, 30, 40}));
    chart->layoutAxes();
    // The plot area spans x 20 to 220 and y 10 to 110. Half of the x scale is 20 + 100 = 120.
    // Pixels grow downwards, so 5 of 10 is 110 - 50 = 60 on the first y axis and 5 of 100 is 110 -
    // 5 = 105 on the second.
    EXPECT_EQ(layer->getXCoor(50), 120);
    EXPECT_EQ(layer->getYCoor(5, true), 60);     // the first y axis
    EXPECT_EQ(layer->getYCoor(5, false), 105);   // the second
    // Huge values stop at 2^30 - 1, and NAN maps to its own marker, one above the smallest int, so
    // neither reaches an undefined conversion.
    EXPECT_EQ(layer->getXCoor(1e300), 1073741823);
    EXPECT_EQ(layer->getXCoor(NAN), int(0x80000001u));
    // x = 10, 30, 40 at pixels 40, 80, 100.
    struct Case {
        // Pixel 60 is 20 away from both 40 and 80, and a tie goes to the lower x, 10; one pixel
        // further the answer is 30. Pixels outside the data take the nearest end.
        double pixel, expected;
    } cases[] = {{60, 10}, {61, 30}, {0, 10}, {500, 40}, {90, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixel);
        EXPECT_EQ(layer->getNearestXValue(c.pixel), c.expected);
    }
    EXPECT_EQ(layer->getXIndexOf(30, 0), 1);
    EXPECT_EQ(layer->getXIndexOf(31, 0), -1);
    // The last argument is a tolerance: 31 is within 1 of 30 and so finds index 1, while a
    // tolerance of 0 needs an exact match.
    EXPECT_EQ(layer->getXIndexOf(31, 1), 1);
}

TEST(LayerBase, PrepareResolvesColours) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    layer->setLineWidth(3);
    DataSet* ds = layer->addDataSet(arr({1, 2}), -1, nullptr);
    // The colour stays at -1, meaning automatic, until rendering replaces it with a concrete one.
    EXPECT_EQ(ds->getDataColor(), -1);
    chart->makeChart3();
    EXPECT_EQ(ds->getDataColor(), int(0xffff0008u));  // the first automatic colour
    // The width set on the layer reaches a data set that has none of its own.
    EXPECT_EQ(static_cast<DataSetImpl*>(ds)->lineWidth(), 3);
    EXPECT_EQ(static_cast<xytest::TestLayer*>(layer)->paintCalls, 1);
}

}  // namespace
