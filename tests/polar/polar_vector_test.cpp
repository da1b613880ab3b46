// The polar vector layer: the arrow of each data index (tail, bearing,
// length) worked out here from the circle's geometry, arrows read back from
// the PNG, the fields "dir" and "len" through image maps parsed by Python's
// HTML parser, and the legend icon.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/legend_box_impl.h"
#include "polar/polar_vector_layer.h"
#include "polar/vector/polar_vector_layer_impl.h"
#include "polar_test_support.h"

using namespace polartest;

namespace {

// Checks the arrow that a polar vector layer makes for a data index, first as numbers and then as
// pixels and text. The geometry tests build a chart with a known plot circle, run layout() and
// compare arrowOf() with a tail, bearing and length worked out by hand. The picture test renders
// the chart and samples pixels on and off the stem. The remaining tests read the direction and
// length fields from image maps and labels, and the values that the setters store, including those
// that stand in for another argument.
constexpr uint32_t kBlue = 0x0000ff;

PolarVectorLayerImpl* vimpl(PolarVectorLayer* l) { return dynamic_cast<PolarVectorLayerImpl*>(l); }

}  // namespace

TEST(PolarVectorLayer, ArrowOfEachIndex) {
    struct Case {
        const char* name;
        int lengthScale;
        std::vector<double> lengths, directions;
        int alignment;
        double startMargin, endMargin;
        bool drawn;
        int x, y;  // the tail
        double direction, length;
    };
    // One point, radius 50 at angle 0 on a 0..100 scale over 70 pixels:
    // (150, 65).
    const double diagonal = std::hypot(35, 35);
    // Alignment places the arrow first and the margins then cut it: with alignment 8 the 20 pixel
    // arrow starts at 150 - 20 = 130, and margins 3 and 5 leave a tail at 133 and a length of 12.
    // A NoValue end margin repeats the start margin, so 3 gives 20 - 6 = 14. In radial units 20
    // becomes 20 * 70 / 100 = 14 pixels. For an end point the two arrays hold radius 50 and angle
    // 90, the pixel (185, 100), which is 35 right and 35 down from the tail: bearing 135.
    const Case cases[] = {
        {"20 pixels to the right", 0, {20}, {90}, 2, 0, 0, true, 150, 65, 90, 20},
        {"direction 0 points up", 0, {20}, {0}, 2, 0, 0, true, 150, 65, 0, 20},
        {"a negative length turns round", 0, {-20}, {90}, 2, 0, 0, true, 150, 65, 270, 20},
        {"alignment 8 ends at the point", 0, {20}, {90}, 8, 0, 0, true, 130, 65, 90, 20},
        {"alignment 5 centres it", 0, {20}, {90}, 5, 0, 0, true, 140, 65, 90, 20},
        {"alignment 8 pointing down", 0, {20}, {180}, 8, 0, 0, true, 150, 45, 180, 20},
        {"other alignments start at the point", 0, {20}, {90}, 7, 0, 0, true, 150, 65, 90, 20},
        {"margins cut both ends", 0, {20}, {90}, 2, 3, kNoValue, true, 153, 65, 90, 14},
        {"margins and alignment 8", 0, {20}, {90}, 8, 3, 5, true, 133, 65, 90, 12},
        {"nothing left after the margins", 0, {20}, {90}, 2, 10, 10, false, 0, 0, 0, 0},
        {"radial units", 1, {20}, {90}, 2, 0, 0, true, 150, 65, 90, 14},
        {"radial units, scale 2", 2, {-20}, {90}, 2, 0, 0, true, 150, 65, 270, 14},
        {"end point given", 3, {50}, {90}, 2, 0, 0, true, 150, 65, 135, diagonal},
        {"no direction", 0, {20}, {}, 2, 0, 0, false, 0, 0, 0, 0},
        {"NoValue length", 0, {kNoValue}, {90}, 2, 0, 0, false, 0, 0, 0, 0},
        {"NaN direction", 0, {20}, {NAN}, 2, 0, 0, false, 0, 0, 0, 0},
        {"1e300 pixels are bounded", 0, {1e300}, {90}, 2, 0, 0, true, 150, 65, 90, 4 * 1073741823.0},
        {"a margin of 1e300 leaves nothing", 0, {20}, {90}, 2, 1e300, kNoValue, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        PolarVectorLayer* layer =
            chart->addVectorLayer(arr({50}), arr({0}), arr(c.lengths), arr(c.directions), c.lengthScale, int(kBlue), "");
        layer->setArrowAlignment(c.alignment);
        // Only cases with a margin call the setter, so the others also check that a layer left
        // alone cuts nothing off its arrows.
        if (c.startMargin != 0 || c.endMargin != 0) layer->setVectorMargin(c.startMargin, c.endMargin);
        chart->layout();
        PolarVectorLayerImpl::Arrow a;
        // ASSERT rather than EXPECT: after a wrong answer the fields of the arrow would mean
        // nothing, so the test stops here and the trace names the case.
        ASSERT_EQ(vimpl(layer)->arrowOf(0, &a), c.drawn);
        // For an undrawn arrow only the return value counts; the zeros in its table row are
        // fillers that are not compared.
        if (!c.drawn) continue;
        EXPECT_EQ(a.x, c.x);
        EXPECT_EQ(a.y, c.y);
        EXPECT_NEAR(a.direction, c.direction, 1e-9);
        EXPECT_NEAR(a.length, c.length, 1e-9);
    }
}

// Scale 3 with empty length and direction arrays: each arrow runs from its own point to the
// following data point.
TEST(PolarVectorLayer, EndPointsAreTheNextPoints) {
    ChartPtr chart = newChart();
    // With no angles given the index serves as the angle, so on a scale of 0 to 4 each index is a
    // quarter turn.
    chart->angularAxis()->setLinearScale(0, 4, 0, 0);
    // Radii 100, 50, 100 at 0, 1/4 and 1/2 turns: (150, 30), (185, 100),
    // (150, 170).
    PolarVectorLayer* layer = chart->addVectorLayer(arr({100, 50, 100}), arr({}), arr({}), arr({}), 3, int(kBlue), "");
    chart->layout();
    struct Expected {
        int x, y;
        double dx, dy;
    };
    // Offsets from a point to its successor: (185 - 150, 100 - 30) = (35, 70), then (150 - 185,
    // 170 - 100) = (-35, 70).
    const Expected expected[] = {{150, 30, 35, 70}, {185, 100, -35, 70}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        PolarVectorLayerImpl::Arrow a;
        ASSERT_TRUE(vimpl(layer)->arrowOf(i, &a));
        const Expected& e = expected[i];
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_NEAR(a.length, std::hypot(e.dx, e.dy), 1e-9);
        // Rebuilds the arrow's tip from tail, bearing and length. Bearings run clockwise from
        // straight up and y grows downwards, hence sine for x and minus cosine for y.
        EXPECT_NEAR(a.x + a.length * std::sin(a.direction * kPi / 180), e.x + e.dx, 1e-9);
        EXPECT_NEAR(a.y - a.length * std::cos(a.direction * kPi / 180), e.y + e.dy, 1e-9);
    }
    PolarVectorLayerImpl::Arrow a;
    EXPECT_FALSE(vimpl(layer)->arrowOf(2, &a)) << "the last point has no next one";
}

TEST(PolarVectorLayer, ArrowsOnThePicture) {
    struct Case {
        const char* name;
        double length, direction;
        int alignment;
        Point inside, outside;  // a pixel on the stem, one beyond the tail
    };
    // The point at (150, 65); arrows 40 pixels long.
    const Case cases[] = {
        {"to the right", 40, 90, 2, {165, 65}, {140, 65}},
        {"negative: to the left", -40, 90, 2, {135, 65}, {160, 65}},
        {"ending at the point", 40, 90, 8, {135, 65}, {160, 65}},
        {"straight down", 40, 180, 2, {150, 80}, {150, 55}},
    };
    // Samples lie 10 to 15 pixels from the data point along the arrow's line. With alignment 8 the
    // arrow covers x from 110 to 150, so there (160, 65) lies past the tip.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        // Grid, axis and labels must be off, or a white sample could be hit by something other
        // than the arrow.
        silence(chart.get());
        PolarVectorLayer* layer =
            chart->addVectorLayer(arr({50}), arr({0}), arr({c.length}), arr({c.direction}), 0, int(kBlue), "");
        // At 3 pixels wide the stem covers the sampled pixel on its centre line completely, so the
        // colour can be compared exactly instead of as an antialiased blend.
        layer->setLineWidth(3);
        layer->setArrowAlignment(c.alignment);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        EXPECT_EQ(colorAt(pic, c.inside), kBlue);
        EXPECT_EQ(colorAt(pic, c.outside), kWhite);
    }
}

TEST(PolarVectorLayer, FieldsLabelsAndQuery) {
    struct Case {
        const char* name;
        int lengthScale;
        std::vector<double> lengths, directions;
        const char* query;
        std::string href;
        std::string label;
    };
    // Only index 0 is read. Without end points of its own it takes them from index 1, whose radius
    // is 30 and whose angle is its index, so len is 30 and dir is 1.
    const Case cases[] = {
        {"default query", 0, {20}, {90.25}, "", "v.html?x=0&label=0&name=wind&value=50&dir=90.25&len=20",
         "(20,90)"},
        {"formats of the fields", 0, {20.5}, {90}, "d={dir|1}&l={len|2}", "v.html?d=90.0&l=20.50", "(20.5,90)"},
        {"end points from the next point", 3, {}, {}, "d={dir}&l={len}", "v.html?d=1&l=30", "(0,50)->(30,1)"},
        {"end points given", 3, {40}, {2}, "d={dir}&l={len}", "v.html?d=2&l=40", "(0,50)->(40,2)"},
        {"no vector: NoValue text", 0, {}, {}, "d={dir}&l={len}", "v.html?d=&l=", "(,)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        chart->angularAxis()->setLinearScale(0, 360, 90, 0);
        PolarVectorLayer* layer =
            chart->addVectorLayer(arr({50, 30}), arr({}), arr(c.lengths), arr(c.directions), c.lengthScale,
                                  int(kBlue), "wind");
        chart->layout();
        const std::vector<std::string> areas = areasOf(layer->getHTMLImageMap("v.html", c.query, "", 0, 0));
        ASSERT_FALSE(areas.empty());
        // An area reads shape|coords|href|title. A four-letter shape puts the first bar at
        // position 4, so a search from 5 finds the bar after the coordinates, and what follows is
        // the href and the "-" of a missing title.
        EXPECT_EQ(areas[0].substr(areas[0].find('|', 5) + 1), c.href + "|-");
        const std::string format = vimpl(layer)->getDefaultLabelFormat();
        // For end points the default label shows start and end as coordinate pairs; otherwise it
        // shows length and a direction rounded to whole degrees, which is why 90.25 appears as 90.
        EXPECT_EQ(format, c.lengthScale == 3 ? "({x},{value})->({len},{dir})" : "({len},{dir|0})");
        EXPECT_EQ(vimpl(layer)->formatLabel(format.c_str(), 0, 0), c.label);
    }
}

TEST(PolarVectorLayer, SettersAndLegendIcon) {
    ChartPtr chart = newChart();
    silence(chart.get());
    PolarVectorLayer* layer =
        chart->addVectorLayer(arr({50}), arr({}), arr({30}), arr({90}), 0, int(kBlue), "wind");
    PolarVectorLayerImpl* v = vimpl(layer);
    layer->setIconSize(12, 30);
    EXPECT_EQ(v->arrowStyle().iconHeadSize(), 12);
    EXPECT_EQ(v->arrowStyle().iconLength(), 30);
    layer->setArrowHead(10, 0);
    EXPECT_EQ(v->arrowStyle().headWidth(), 10);
    // A head height of 0 takes the width, 10.
    EXPECT_EQ(v->arrowStyle().headHeight(), 10);
    layer->setVectorMargin(2, 4);
    EXPECT_EQ(v->getStartMargin(), 2);
    EXPECT_EQ(v->getEndMargin(), 4);
    layer->setVectorMargin(3, kNoValue);
    // NoValue as the end margin copies the start margin of the same call, so the earlier 4 does
    // not survive.
    EXPECT_EQ(v->getEndMargin(), 3);
    // setVector replaces both arrays; an empty one counts 0.
    layer->setVector(arr({}), arr({45}), 0);
    EXPECT_EQ(v->vectorLength(0), kNoValue);
    EXPECT_EQ(v->vectorDirection(0), 45);
    // Gives the layer a complete vector again before the legend is laid out.
    layer->setVector(arr({30}), arr({90}), 0);

    // The border left automatic takes the data colour itself; the key is
    // an arrow icon in that colour.
    chart->getLegend();
    chart->layout();
    EXPECT_EQ(v->getBorderColor(), int(kBlue));
    auto* legend = dynamic_cast<LegendBoxImpl*>(chart->getLegend());
    ASSERT_NE(legend, nullptr);
    ASSERT_EQ(legend->keyCount(), 1);
    EXPECT_STREQ(legend->keyText(0), "wind");
}
