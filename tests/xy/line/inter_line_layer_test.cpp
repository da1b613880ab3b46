// Fills between two lines read back from the PNG: the colour on each side
// of a crossing, the gap colours over bridged stretches, and lines whose
// owner is gone.
#include <gtest/gtest.h>

#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "xy/inter_line_layer.h"
#include "xy/line_layer.h"
#include "xy/test_layer.h"

namespace {

using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;
using xytest::newChart;
using xytest::smallChart;

// Renders small charts with a fill between two lines and probes single pixels, mostly at y 70,
// which is value 50, midway between lines at 80 and 20. Index i lies at x = 20 + 20 i and value v
// at y = 120 - v. Each test adds its line layers first, hands their line objects to
// addInterLineLayer and then renders. The first constant is the colour that paints nothing.
constexpr int kNone = int(0xFF000000u);
constexpr double kNoValue = 1.7e308;


}  // namespace

// The lines cross between index 2 and 3, at x 70, so the probes at x 50 and 110 stay clear of the
// crossing. color1 fills where the first line given is the upper one, color2 where it is the
// lower; color2 -1 repeats color1.
TEST(InterLineLayer, ColoursOnEachSideOfTheCrossing) {
    // Line 1 runs above line 2 over x 0..2 (pixels 20..60) and below it
    // over 3..5 (80..120); between the lines at y 70 (value 50) the fill
    // shows.
    const std::vector<double> first = {80, 80, 80, 20, 20, 20};
    const std::vector<double> second = {20, 20, 20, 80, 80, 80};
    struct Case {
        const char* name;
        int color1, color2;
        uint32_t left, right;
    };
    const Case cases[] = {
        {"two colours", 0xff0000, 0x0000ff, 0xff0000, 0x0000ff},
        {"color2 -1 is one colour", 0xff0000, -1, 0xff0000, 0xff0000},
        {"transparent below", 0xff0000, kNone, 0xff0000, 0xffffff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        LineLayer* l1 = chart->addLineLayer(arr(first), 0x000000, "a", 0);
        LineLayer* l2 = chart->addLineLayer(arr(second), 0x000000, "b", 0);
        chart->addInterLineLayer(l1->getLine(0), l2->getLine(0), c.color1, c.color2);
        const Picture pic = render(chart.get());
        EXPECT_EQ(pic.rgb(50, 70), c.left);
        EXPECT_EQ(pic.rgb(110, 70), c.right);
        // y 30 is value 90 and y 110 is value 10, both outside the band from 20 to 80.
        EXPECT_EQ(pic.rgb(50, 30), 0xffffffu) << "above both lines";
        EXPECT_EQ(pic.rgb(110, 110), 0xffffffu) << "below both lines";
        EXPECT_EQ(pic.rgb(150, 70), 0xffffffu) << "past the last points";
    }
}

TEST(InterLineLayer, GapColoursOverBridgedStretches) {
    // Line 1 misses index 2: from x 40 to x 80 its line is a gap segment.
    const std::vector<double> first = {80, 80, kNoValue, 80, 80, 80};
    const std::vector<double> second = {20, 20, 20, 20, 20, 20};
    struct Case {
        const char* name;
        // When false, setGapColor is not called and the gap values in that row are unused.
        bool setGap;
        int gap1, gap2;
        uint32_t inGap;
    };
    const Case cases[] = {
        {"default: filled like the rest", false, 0, 0, 0xff0000},
        {"transparent: left empty", true, kNone, -1, 0xffffff},
        {"a gap colour of its own", true, 0x00ff00, -1, 0x00ff00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        LineLayer* l1 = chart->addLineLayer(arr(first), 0x000000, "a", 0);
        LineLayer* l2 = chart->addLineLayer(arr(second), 0x000000, "b", 0);
        InterLineLayer* fill = chart->addInterLineLayer(l1->getLine(0), l2->getLine(0), 0xff0000, 0x0000ff);
        if (c.setGap) fill->setGapColor(c.gap1, c.gap2);
        const Picture pic = render(chart.get());
        EXPECT_EQ(pic.rgb(60, 70), c.inGap);
        EXPECT_EQ(pic.rgb(120, 70), 0xff0000u) << "past the gap";
    }
}

TEST(InterLineLayer, MissingOrDeadLinesPaintNothing) {
    struct Case {
        const char* name;
        bool nullLine;
    };
    for (const Case& c : {Case{"a null line", true}, Case{"a line of a chart destroyed first", false}}) {
        SCOPED_TRACE(c.name);
        auto other = smallChart();
        LineLayer* foreign = other->addLineLayer(arr({80, 80, 80}), 0x000000, "a", 0);
        LineObj* foreignLine = foreign->getLine(0);
        auto chart = smallChart();
        LineLayer* own = chart->addLineLayer(arr({20, 20, 20}), 0x000000, "b", 0);
        chart->addInterLineLayer(c.nullLine ? nullptr : foreignLine, own->getLine(0), 0xff0000, -1);
        // The foreign line dies after the fill was added but before drawing, so the fill has to
        // notice it at render time. Its values of 80 over 20 would otherwise paint (50, 70) red.
        other.reset();
        const Picture pic = render(chart.get());
        EXPECT_EQ(pic.rgb(50, 70), 0xffffffu);
    }
}

TEST(InterLineLayer, FillsOnlyWhereBothLinesHaveValues) {
    auto chart = smallChart();
    LineLayer* l1 = chart->addLineLayer(arr({80, 80, 80, 80, 80, 80, 80, 80}), 0x000000, "a", 0);
    LineLayer* l2 = chart->addLineLayer2(0, 0);
    l2->addDataSet(arr({20, 20, 20}), 0x000000, "b");
    // Puts the second line at pixels 80 to 120 while the first runs from 20 to 160, so both white
    // probes lie under the first line alone.
    l2->setXData(arr({3, 4, 5}));
    chart->addInterLineLayer(l1->getLine(0), l2->getLine(0), 0xff0000, -1);
    const Picture pic = render(chart.get());
    EXPECT_EQ(pic.rgb(50, 70), 0xffffffu) << "x 1.5: only the first line";
    EXPECT_EQ(pic.rgb(90, 70), 0xff0000u) << "x 3.5: both";
    EXPECT_EQ(pic.rgb(130, 70), 0xffffffu) << "x 5.5: the second has ended";
}
