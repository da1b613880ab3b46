// High-low-open-close and candlestick layers read back from their PNG:
// the item colour of each colour method, which side each tick points to,
// and the candle's body, wick and outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xy/box/box_chart.h"
#include "xy/candle_stick_layer.h"
#include "xy/data_set.h"
#include "xy/hloc_layer.h"

namespace {

using boxtest::boxChart;
using boxtest::itemX;
using boxtest::kWhite;
using boxtest::valueY;
using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;

constexpr uint32_t kRise = 0x00aa00, kFall = 0xdd0000, kBase = 0x0000ff;
constexpr double kNo = NoValue;

// The colour of item i's high-low line, halfway between high and low.
uint32_t lineColour(const Picture& pic, int i, double high, double low) {
    return pic.rgb(itemX(i), (valueY(high) + valueY(low)) / 2);
}

TEST(HLOCLayer, ItemColourOfEachMethod) {
    struct Case {
        const char* name;
        int method;
        double lead;
        std::vector<double> open, close;
        std::vector<uint32_t> expected;
    } cases[] = {
        {"method 1: equal rises, 11 to 10 falls", 1, -1.7e308, {10, 11, 12}, {10, 10, 13}, {kRise, kFall, kRise}},
        {"method 1: a missing open rises", 1, -1.7e308, {kNo, 20}, {10, 10}, {kRise, kFall}},
        {"method 2: the first rises with the default lead", 2, -1.7e308, {0, 0, 0}, {50, 40, 40}, {kRise, kFall, kRise}},
        {"method 2: the first against a given lead", 2, 60, {0, 0}, {50, 55}, {kFall, kRise}},
        {"method 2: a missing close rises and is skipped", 2, -1.7e308, {0, 0, 0}, {50, kNo, 45}, {kRise, kRise, kFall}},
        {"method 0: data set 0's colour", 0, 0, {10, 11}, {10, 10}, {kBase, kBase}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        const std::vector<double> high(c.open.size(), 150), low(c.open.size(), 5);
        HLOCLayer* layer = chart->addHLOCLayer(arr(high), arr(low), arr(c.open), arr(c.close), kBase);
        if (c.method != 0) layer->setColorMethod(c.method, int(kRise), int(kFall), c.lead);
        const Picture pic = render(chart.get());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(lineColour(pic, int(i), 150, 5), c.expected[i]) << "item " << i;
    }
}

// Under method 0 the ticks keep their data sets' colours; under a colour
// method all three parts take the item colour.
TEST(HLOCLayer, PartsInTheirDataSetsColours) {
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        auto chart = boxChart();
        HLOCLayer* layer = chart->addHLOCLayer3(arr({150}), arr({10}), arr({40}), arr({120}), int(kRise), int(kFall),
                                                method, -1.7e308);
        layer->getDataSet(2)->setDataColor(0xff00ff, -1, -1, -1);
        layer->getDataSet(3)->setDataColor(0x00ffff, -1, -1, -1);
        const Picture pic = render(chart.get());
        EXPECT_EQ(lineColour(pic, 0, 150, 10), kRise);
        EXPECT_EQ(pic.rgb(itemX(0) - 8, valueY(40)), method == 0 ? 0xff00ffu : kRise) << "open tick";
        EXPECT_EQ(pic.rgb(itemX(0) + 8, valueY(120)), method == 0 ? 0x00ffffu : kRise) << "close tick";
    }
}

// The open tick points towards smaller x values, the close tick towards
// larger ones, whichever way the x axis runs.
TEST(HLOCLayer, TickSides) {
    struct Case {
        const char* name;
        bool swap, reverse;
        int openDx, openDy;  // screen direction of the open tick
    } cases[] = {
        {"horizontal x axis: open to the left", false, false, -1, 0},
        {"reversed x axis: open to the right", false, true, 1, 0},
        {"vertical x axis: open downwards", true, false, 0, 1},
        {"reversed vertical x axis: open upwards", true, true, 0, -1},
    };
    const uint32_t kOpen = 0xff00ff, kClose = 0x00ffff;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        chart->swapXY(c.swap);
        chart->xAxis()->setReverse(c.reverse);
        HLOCLayer* layer = chart->addHLOCLayer(arr({0, 150, 0}), arr({0, 10, 0}), arr({0, 40, 0}),
                                               arr({0, 120, 0}), int(kBase));
        layer->getDataSet(2)->setDataColor(int(kOpen), -1, -1, -1);
        layer->getDataSet(3)->setDataColor(int(kClose), -1, -1, -1);
        chart->layout();
        // Item 1 in screen pixels: along the x axis, and across it at the
        // open and close values.
        const int along = layer->getXCoor(1), atOpen = layer->getYCoor2(40, nullptr),
                  atClose = layer->getYCoor2(120, nullptr);
        const Picture pic = render(chart.get());
        auto at = [&](int alongOffset, int across) {
            return c.swap ? pic.rgb(across, along + alongOffset) : pic.rgb(along + alongOffset, across);
        };
        const int towards = c.openDx + c.openDy;
        EXPECT_EQ(at(8 * towards, atOpen), kOpen);
        EXPECT_EQ(at(-8 * towards, atOpen), kWhite);
        EXPECT_EQ(at(-8 * towards, atClose), kClose);
        EXPECT_EQ(at(8 * towards, atClose), kWhite);
    }
}

TEST(HLOCLayer, HighAndLowOnlyDrawNoTicks) {
    auto chart = boxChart();
    HLOCLayer* layer = chart->addHLOCLayer2();
    layer->addDataSet(arr({150, 160}), int(kBase), nullptr);
    layer->addDataSet(arr({10, 20}), int(kBase), nullptr);
    const Picture pic = render(chart.get());
    for (int i : {0, 1}) {
        EXPECT_EQ(lineColour(pic, i, 150, 20), kBase);
        for (int y = 20; y < 220; ++y)
            for (int dx : {-8, 8}) ASSERT_EQ(pic.rgb(itemX(i) + dx, y), kWhite) << "a tick at row " << y;
    }
}

TEST(CandleStickLayer, BodyWickAndColours) {
    constexpr uint32_t kEdge = 0x000000;
    struct Case {
        const char* name;
        double open, close;
        uint32_t bodyColour;  // at the body's middle row, beside the wick
        int bodyTop, bodyBottom;  // rows of the body at the item's side, or -1 without one
    } cases[] = {
        {"5 to 8 rises: data set 0's colour", 50, 80, kRise, valueY(80), valueY(50)},
        {"8 to 5 falls: data set 1's colour", 80, 50, kFall, valueY(80), valueY(50)},
        {"only a close: a flat body", kNo, 60, kEdge, valueY(60), valueY(60)},
        {"neither: only the wick", kNo, kNo, kWhite, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        CandleStickLayer* layer =
            chart->addCandleStickLayer(arr({150}), arr({10}), arr({c.open}), arr({c.close}), kRise, kFall, kEdge);
        layer->setDataWidth(21);
        const Picture pic = render(chart.get());
        const int side = itemX(0) + 5;  // inside the body, off the wick
        if (c.bodyTop >= 0) {
            const int mid = (c.bodyTop + c.bodyBottom) / 2;
            EXPECT_EQ(pic.rgb(side, mid), c.bodyColour);
            EXPECT_EQ(pic.rgb(side, c.bodyTop - 1), kWhite);
            EXPECT_EQ(pic.rgb(side, c.bodyBottom + 1), kWhite);
            EXPECT_EQ(pic.rgb(itemX(0) - 10, mid), kEdge) << "left outline";
            EXPECT_EQ(pic.rgb(itemX(0) + 10, mid), kEdge) << "right outline";
            EXPECT_EQ(pic.rgb(itemX(0) + 11, mid), kWhite);
        } else {
            for (int y = 20; y < 220; ++y) EXPECT_EQ(pic.rgb(side, y), kWhite) << y;
        }
        EXPECT_EQ(pic.rgb(itemX(0), valueY(120)), kEdge) << "the wick";
    }
}

// Data set 1's edge colour draws the wick; data set 0's outlines the body
// unless the body is too narrow for an outline.
TEST(CandleStickLayer, OutlineOnlyWithTwoHalves) {
    struct Case {
        const char* name;
        int width;
        uint32_t atLeftEdge;
    } cases[] = {
        {"wide: outlined", 9, 0x000000},
        {"two pixels: all fill", 2, kRise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        CandleStickLayer* layer =
            chart->addCandleStickLayer(arr({150}), arr({10}), arr({50}), arr({100}), kRise, kFall, 0x000000);
        layer->getDataSet(1)->setDataColor(int(kFall), 0x0000ff, -1, -1);
        layer->setDataWidth(c.width);
        const Picture pic = render(chart.get());
        EXPECT_EQ(pic.rgb(itemX(0), valueY(130)), 0x0000ffu) << "wick above the body";
        EXPECT_EQ(pic.rgb(itemX(0) - c.width / 2, valueY(75)), c.atLeftEdge);
    }
}

}  // namespace
