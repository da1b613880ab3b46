// Line and area layers on the PNG: the segments between valid points, the
// closing segment and the gap style read at the midpoints of the segments
// placed by the circle's geometry; the area polygon read inside and out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "polar/polar_area_layer.h"
#include "polar/polar_line_layer.h"
#include "polar_test_support.h"

using namespace polartest;

namespace {

constexpr uint32_t kBlue = 0x0000ff, kRed = 0xff0000;

}  // namespace

TEST(PolarLineLayer, SegmentsLoopAndGaps) {
    struct Segment {
        int from, to;       // data indexes
        uint32_t expected;  // colour at the segment's midpoint
    };
    struct Case {
        const char* name;
        std::vector<double> values, angles;
        double turn;  // the angular scale runs 0 to this
        bool closeLoop;
        bool showGaps;
        std::vector<Segment> segments;
    };
    // Radial scale 0 to 4 over 70 pixels; without angles index i is angle
    // value i.
    const Case cases[] = {
        {"1, 2, 3 closes the loop", {1, 2, 3}, {}, 3, true, false, {{0, 1, kBlue}, {1, 2, kBlue}, {2, 0, kBlue}}},
        {"open loop", {1, 2, 3}, {}, 3, false, false, {{0, 1, kBlue}, {1, 2, kBlue}, {2, 0, kWhite}}},
        {"a missing value bridged, hidden",
         {1, kNoValue, 3, 4},
         {},
         4,
         true,
         false,
         {{0, 2, kWhite}, {2, 3, kBlue}, {3, 0, kBlue}}},
        {"a missing value bridged in the gap style",
         {1, kNoValue, 3, 4},
         {},
         4,
         true,
         true,
         {{0, 2, kRed}, {2, 3, kBlue}, {3, 0, kBlue}}},
        {"missing last value: the loop closes in the gap style",
         {1, 2, 3, kNoValue},
         {},
         4,
         true,
         true,
         {{0, 1, kBlue}, {1, 2, kBlue}, {2, 0, kRed}}},
        {"missing first value", {kNoValue, 2, 3, 4}, {}, 4, true, true, {{1, 2, kBlue}, {2, 3, kBlue}, {3, 1, kRed}}},
        {"more values than angles: the loop skips the rest",
         {1, 2, 3, 4},
         {0, 1, 2},
         3,
         true,
         true,
         {{0, 1, kBlue}, {1, 2, kBlue}, {2, 0, kRed}}},
        {"two points: one segment", {2, 4}, {0, 1}, 4, true, false, {{0, 1, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart(4);
        silence(chart.get());
        chart->angularAxis()->setLinearScale(0, c.turn, 0, 0);
        PolarLineLayer* layer = chart->addLineLayer(arr(c.values), int(kBlue), "");
        layer->setLineWidth(3);
        if (!c.angles.empty()) layer->setAngles(arr(c.angles));
        layer->setCloseLoop(c.closeLoop);
        if (c.showGaps) layer->setGapColor(int(kRed), 3);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        auto pointOf = [&](int i) {
            const double angle = c.angles.empty() ? i : c.angles[size_t(i)];
            return at(c.values[size_t(i)] * 70 / 4, angle * 360 / c.turn);
        };
        for (const Segment& s : c.segments)
            EXPECT_EQ(colorAt(pic, midpoint(pointOf(s.from), pointOf(s.to))), s.expected)
                << "segment " << s.from << " to " << s.to;
    }
}

TEST(PolarLineLayer, GapWidthMinusOneDrawsNothing) {
    ChartPtr chart = newChart(4);
    silence(chart.get());
    chart->angularAxis()->setLinearScale(0, 4, 0, 0);
    PolarLineLayer* layer = chart->addLineLayer(arr({1, kNoValue, 3, 4}), int(kBlue), "");
    layer->setGapColor(int(kRed), -1);
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    EXPECT_EQ(colorAt(pic, midpoint(at(17.5, 0), at(52.5, 180))), kWhite);
}

TEST(PolarAreaLayer, PolygonThroughTheValidPoints) {
    ChartPtr chart = newChart(4);
    silence(chart.get());
    chart->angularAxis()->setLinearScale(0, 6, 0, 0);
    // Five valid points at 0, 60, 180, 240 and 300 degrees, 70 pixels out;
    // the missing one at 120 degrees is left out without a gap style.
    PolarLayer* layer = chart->addAreaLayer(arr({4, 4, kNoValue, 4, 4, 4}), int(kBlue), "");
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    // The edge from 60 to 180 degrees passes 35 pixels from the centre at
    // 120 degrees.
    EXPECT_EQ(colorAt(pic, at(25, 120)), kBlue);
    EXPECT_EQ(colorAt(pic, at(45, 120)), kWhite);
    EXPECT_EQ(colorAt(pic, at(55, 0)), kBlue);
    EXPECT_EQ(colorAt(pic, at(55, 270)), kBlue);
    // The border, half the data colour, darkens the edge.
    const uint32_t edge = colorAt(pic, at(35, 120));
    EXPECT_NE(edge, kWhite);
    EXPECT_NE(edge, kBlue);
    EXPECT_EQ(impl(layer)->getBorderColor(), chart->halfColor(int(kBlue)));
}
