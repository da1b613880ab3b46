// What every box layer shares, read back from the PNG and the image map:
// item widths from the gap or a fixed width, one area per item widened to
// the minimum size and kept inside the plot, labels against the item, and
// caller numbers far out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "xy/base_box_layer.h"
#include "xy/box/box_chart.h"
#include "xy/box_whisker_layer.h"
#include "xy/candle_stick_layer.h"
#include "xy/data_set.h"

namespace {

using boxtest::areaRects;
using boxtest::boxChart;
using boxtest::itemX;
using boxtest::rectText;
using boxtest::valueY;
using xytest::arr;

constexpr uint32_t kRed = 0xff0000;

// Ten candles rising from 50 to 150, body and outline red.
CandleStickLayer* tenCandles(XYChart* chart) {
    const std::vector<double> high(10, 180), low(10, 20), open(10, 50), close(10, 150);
    return chart->addCandleStickLayer(arr(high), arr(low), arr(open), arr(close), kRed, 0x0000ff, kRed);
}

// Ten red candles around 100 that narrow from the first to the last, so
// that no item's area lies inside the one written before it (the last).
CandleStickLayer* narrowingCandles(XYChart* chart) {
    std::vector<double> high, low, open, close;
    for (int i = 0; i < 10; ++i) {
        high.push_back(100 + 8 * (10 - i));
        low.push_back(100 - 8 * (10 - i));
        open.push_back(100 - (10 - i));
        close.push_back(100 + (10 - i));
    }
    return chart->addCandleStickLayer(arr(high), arr(low), arr(open), arr(close), kRed, 0x0000ff, kRed);
}

TEST(BoxLayer, ItemWidthFromGapOrFixedWidth) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> gaps;  // applied in order; -1 stands for setDataWidth(width)
        int width;
        int left, right;  // pixels before and after the item's x pixel
    } cases[] = {
        {"gap 0.2: 32 wide, odd half, 15 and 15", {0.2}, 0, 15, 15},
        {"gap 0.25: 30 wide, even half, 15 and 14", {0.25}, 0, 15, 14},
        {"fixed width 7 after a gap", {0.5, -1}, 7, 3, 3},
        {"fixed width 6", {-1}, 6, 3, 2},
        {"a later gap takes over again", {-1, 0.2}, 7, 15, 15},
        {"a wide gap still leaves 1 pixel", {0.99}, 0, 0, 0},
        {"a NaN gap counts as 0", {nan}, 0, 19, 19},
        {"a zero width draws 1 pixel", {-1}, 0, 0, 0},
        {"a negative width draws 1 pixel", {-1}, -2147483647 - 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        CandleStickLayer* layer = tenCandles(chart.get());
        for (double g : c.gaps) {
            if (g == -1) layer->setDataWidth(c.width);
            else layer->setDataGap(g);
        }
        chart->layout();
        ASSERT_EQ(layer->getXCoor(9.5) - layer->getXCoor(-0.5), 400) << "the ten slots span 400 pixels";
        ASSERT_EQ(layer->getXCoor(4), itemX(4));
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        const auto run = boxtest::rowRun(pic, itemX(4), valueY(100), kRed);
        EXPECT_EQ(run.first, itemX(4) - c.left);
        EXPECT_EQ(run.second, itemX(4) + c.right);
    }
}

// Gaps and widths far outside any plot: the items fill the plot row and
// every area stops at the plot's edges.
TEST(BoxLayer, OutOfRangeWidthsAreClamped) {
    struct Case {
        const char* name;
        double gap;  // NoValue: fixed width
        int width, minSize;
    } cases[] = {
        {"gap -1e300", -1e300, 0, 5},
        {"gap -inf", -std::numeric_limits<double>::infinity(), 0, 5},
        {"width 2147483647", NoValue, 2147483647, 5},
        {"area size 2147483647", 0.2, 0, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        CandleStickLayer* layer = narrowingCandles(chart.get());
        if (c.gap == NoValue) layer->setDataWidth(c.width);
        else layer->setDataGap(c.gap);
        layer->setMinImageMapSize(c.minSize);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        const std::vector<std::string> areas = areaRects(layer->getHTMLImageMap("a", "{none}", nullptr, 0, 0));
        ASSERT_EQ(areas.size(), 10u);
        if (c.minSize == 5) {
            EXPECT_EQ(pic.rgb(itemX(4) + 20, valueY(100)), kRed) << "the items meet";
            for (const std::string& a : areas) EXPECT_EQ(a.substr(0, a.find(' ')), "50");
            for (const std::string& a : areas) EXPECT_NE(a.find(" 450 "), std::string::npos) << a;
        } else {
            for (const std::string& a : areas) EXPECT_EQ(a.find("-2147483648"), std::string::npos) << a;
        }
    }
}

TEST(BoxLayer, AreaPerItemWidenedToTheMinimumSize) {
    struct Case {
        const char* name;
        bool indent;
        int minSize;  // -1: the default
        double top, bottom;
        int item;
        std::string expected;
    } cases[] = {
        {"one row widened to 5: p - 2 to p + 3", true, -1, 100, 100, 4,
         rectText(itemX(4) - 15, valueY(100) - 2, itemX(4) + 15, valueY(100) + 3)},
        {"minimum 0 keeps it 0 tall", true, 0, 100, 100, 4,
         rectText(itemX(4) - 15, valueY(100), itemX(4) + 15, valueY(100))},
        {"taller than the minimum: as drawn", true, -1, 150, 50, 4,
         rectText(itemX(4) - 15, valueY(150), itemX(4) + 15, valueY(50))},
        {"an odd shortfall: the top takes the smaller half", true, 10, 101, 100, 4,
         rectText(itemX(4) - 15, valueY(101) - 4, itemX(4) + 15, valueY(100) + 5)},
        {"at the plot's left edge the area starts there", false, -1, 150, 50, 0,
         rectText(50, valueY(150), 50 + 17, valueY(50))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart(c.indent);
        const std::vector<double> top(10, c.top), bottom(10, c.bottom);
        BoxWhiskerLayer* layer = chart->addBoxLayer(arr(top), arr(bottom), kRed, "");
        if (c.minSize >= 0) layer->setMinImageMapSize(c.minSize);
        chart->layout();
        const std::vector<std::string> areas = areaRects(layer->getHTMLImageMap("a", "{none}", nullptr, 0, 0));
        ASSERT_EQ(areas.size(), 10u);
        // Areas run from the last item to the first.
        EXPECT_EQ(areas[size_t(9 - c.item)], c.expected + " a");
    }
}

TEST(BoxLayer, OneAreaPerItemOverAllItsValues) {
    auto chart = boxChart();
    // Five items; the median of item 3 lies below its minimum.
    BoxWhiskerLayer* layer = chart->addBoxWhiskerLayer(arr({120, 130, 140, 150, 160}), arr({80, 90, 100, 110, 120}),
                                                       arr({190, 180, 170, 160, 170}), arr({10, 20, 30, 40, 50}),
                                                       arr({100, 110, 120, 20, 140}), kRed, 0x0000ff, -1);
    chart->layout();
    const std::vector<std::string> areas =
        areaRects(layer->getHTMLImageMap("p.htm", "x={x}&max={max}&min={min}&med={med}", nullptr, 0, 0));
    const std::vector<std::string> expected = {
        rectText(itemX(4) - 15, valueY(170), itemX(4) + 15, valueY(50)) + " p.htm?x=4&max=170&min=50&med=140",
        rectText(itemX(3) - 15, valueY(160), itemX(3) + 15, valueY(20)) + " p.htm?x=3&max=160&min=40&med=20",
        rectText(itemX(2) - 15, valueY(170), itemX(2) + 15, valueY(30)) + " p.htm?x=2&max=170&min=30&med=120",
        rectText(itemX(1) - 15, valueY(180), itemX(1) + 15, valueY(20)) + " p.htm?x=1&max=180&min=20&med=110",
        rectText(itemX(0) - 15, valueY(190), itemX(0) + 15, valueY(10)) + " p.htm?x=0&max=190&min=10&med=100",
    };
    EXPECT_EQ(areas, expected);
}

TEST(BoxLayer, AnItemWithoutXPositionIsSkipped) {
    auto chart = boxChart();
    BoxWhiskerLayer* layer = chart->addBoxLayer(arr({150, 150, 150}), arr({50, 50, 50}), kRed, "");
    layer->setXData(arr({1, NoValue, 3}));
    layer->setDataLabelStyle("", 8, 0x000000, 0);
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    EXPECT_EQ(areaRects(layer->getHTMLImageMap("a", "{none}", nullptr, 0, 0)).size(), 2u);
    // Red runs and label pixels across the plot: two boxes, two labels.
    auto runs = [&](int y, uint32_t rgb) {
        int n = 0;
        for (int x = 0; x + 1 < pic.image.width; ++x) n += pic.rgb(x, y) != rgb && pic.rgb(x + 1, y) == rgb;
        return n;
    };
    EXPECT_EQ(runs(valueY(100), kRed), 2);
    int labelled = 0;
    for (int x = 51; x < 451; x += 40) {  // slots right of the y axis
        bool black = false;
        for (int y = 20; y < valueY(150) && !black; ++y)
            for (int dx = 0; dx < 40 && !black; ++dx) black = pic.rgb(x + dx, y) == 0;
        labelled += black;
    }
    EXPECT_EQ(labelled, 2);
}

// A label hangs below the item's lowest pixel (alignment 8) or sits on its
// top (alignment 2); it shows the first value present, the top.
TEST(BoxLayer, LabelAgainstTheItem) {
    struct Case {
        const char* name;
        int alignment;
        bool below, above;
    } cases[] = {
        {"top centre: below the item", 8, true, false},
        {"bottom centre: above the item", 2, false, true},
        {"centre: inside the box", 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        // Box 70..130 with whisker 40..160: drawn from y 60 to y 180.
        BoxWhiskerLayer* layer = chart->addBoxWhiskerLayer(arr({130}), arr({70}), arr({160}), arr({40}), arr({100}),
                                                           0xffff00, 0xffff00, 0xffff00);
        layer->setDataLabelStyle("", 8, 0x000000, 0)->setAlignment(c.alignment);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        auto blackIn = [&](int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                for (int x = itemX(0) - 12; x <= itemX(0) + 12; ++x)
                    if (pic.rgb(x, y) == 0) return true;
            return false;
        };
        EXPECT_EQ(blackIn(valueY(40) + 1, valueY(40) + 20), c.below);
        EXPECT_EQ(blackIn(valueY(160) - 20, valueY(160) - 1), c.above);
        EXPECT_EQ(blackIn(valueY(130), valueY(70)), !c.below && !c.above);
    }
}

}  // namespace
