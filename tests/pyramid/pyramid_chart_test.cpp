// The pyramid chart's and its layers' settings, label boxes, label fields
// and legend keys.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "chart/legend_box.h"
#include "chart/text_box.h"
#include "chart/text_box_impl2.h"
#include "tests/pyramid/pyramid_test_support.h"

namespace {

using pyramidtest::impl;
using pyramidtest::newChart;
using pyramidtest::setData;

// Checks how a pyramid chart and its layers store settings, fall back on one another and turn data
// into labels, percentages and legend keys. Setters are called through the public chart and layer
// classes, and results are read from the implementation objects. A layer's getters take the
// chart's defaults as an argument and return them wherever the layer has no setting of its own.
// Special arguments such as -1, NoValue or "{skip}" leave a setting alone or hand it back to the
// chart, and many tests apply several calls in sequence to the same chart, so the order of their
// lines matters.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PyramidChart, Defaults) {
    auto chart = newChart();
    PyramidChartImpl* c = impl(chart);
    const ulm::PyramidShape& s = c->shape();
    EXPECT_EQ(s.sides, 4);
    EXPECT_EQ(s.centerX, 100);
    EXPECT_EQ(s.centerY, 100);
    EXPECT_EQ(s.radius, 100);
    EXPECT_EQ(s.height, 150);
    EXPECT_EQ(s.shadingMode, 0);
    const PyramidLayerDefaults& d = c->layerDefaults();
    EXPECT_EQ(d.layerGap, 0);
    // Colours are stored as int and this one has its top bit set, so the cast lets it be compared
    // with the unsigned literal.
    EXPECT_EQ(uint32_t(d.borderColor), 0xff000000u);
    EXPECT_EQ(d.borderWidth, 1);
    EXPECT_EQ(uint32_t(d.joinLineColor), 0xffff0001u);
    EXPECT_EQ(d.joinLineGap[0], 3);
    EXPECT_EQ(d.joinLineGap[1], 10);
    EXPECT_EQ(d.joinLineGap[2], 3);
    EXPECT_EQ(c->layerCount(), 0);
}

TEST(PyramidChart, SizesAndShapes) {
    auto chart = newChart();
    PyramidChartImpl* c = impl(chart);
    chart->setPyramidSides(6);
    chart->setPyramidSize(1, 2, 3, 4);
    // Setting the size leaves the 6 sides chosen before it, whereas the cone and funnel setters
    // below put the count to 0.
    EXPECT_EQ(c->shape().sides, 6);
    chart->setConeSize(5, 6, 7, 8);
    EXPECT_EQ(c->shape().sides, 0);
    EXPECT_EQ(c->shape().radius, 7);
    EXPECT_FALSE(c->shape().isFunnel());

    // Tube fractions: NaN and negative ones are none, 1 or more leave a
    // sliver of cone (a tube as high as the funnel divides by zero).
    struct Case {
        double radius, height, storedRadius, storedHeight;
    };
    // The upper limit is not a plain clamp to 0.99: only values of 1 or more are replaced by it,
    // infinity included, while 0.995 is below 1 and stays as given.
    const Case cases[] = {{0.2, 0.3, 0.2, 0.3}, {kNaN, -1, 0, 0}, {1, 7, 0.99, 0.99}, {kInf, 0.995, 0.99, 0.995}};
    for (const Case& k : cases) {
        chart->setFunnelSize(9, 9, 9, 9, k.radius, k.height);
        EXPECT_EQ(c->shape().tubeRadius, k.storedRadius) << k.radius;
        EXPECT_EQ(c->shape().tubeHeight, k.storedHeight) << k.height;
        EXPECT_EQ(c->shape().sides, 0);
    }
}

TEST(PyramidChart, ViewShadingAndLines) {
    auto chart = newChart();
    PyramidChartImpl* c = impl(chart);
    chart->setViewAngle(15, 30, 5);
    // NoValue, NaN and infinities keep an angle.
    chart->setViewAngle(NoValue, kNaN, kInf);
    EXPECT_EQ(c->shape().elevation, 15);
    // The rotation is stored with its sign reversed: 30 is kept as -30, while elevation and twist
    // keep theirs.
    EXPECT_EQ(c->shape().rotation, -30);
    EXPECT_EQ(c->shape().twist, 5);

    chart->setGradientShading(-1, 1.5);
    EXPECT_EQ(c->shape().shadingMode, 1);
    // The first argument belongs to gradientEnd, where -1 leaves 0.75 in place; the second, 1.5,
    // goes to gradientStart.
    EXPECT_EQ(c->shape().gradientEnd, 0.75);
    EXPECT_EQ(c->shape().gradientStart, 1.5);
    chart->setLighting(0.2, -1, 0, kNaN);
    // The shading call made last decides the mode, so lighting replaces the gradient's 1 with 2.
    EXPECT_EQ(c->shape().shadingMode, 2);
    EXPECT_EQ(c->shape().ambient, 0.2);
    EXPECT_EQ(c->shape().diffuse, 0.5);
    // Zero is a real value and is stored; only the negative and NaN arguments around it leave
    // their settings at 0.5 and 8.
    EXPECT_EQ(c->shape().specular, 0);
    EXPECT_EQ(c->shape().shininess, 8);

    // -1 keeps a setting, for a colour as well as for a width, so each of these two calls changes
    // just one of its pair.
    chart->setJoinLine(-1, 3);
    chart->setLayerBorder(0x123456, -1);
    EXPECT_EQ(uint32_t(c->layerDefaults().joinLineColor), 0xffff0001u);
    EXPECT_EQ(c->layerDefaults().joinLineWidth, 3);
    EXPECT_EQ(c->layerDefaults().borderColor, 0x123456);
    EXPECT_EQ(c->layerDefaults().borderWidth, 1);
}

TEST(PyramidChart, GapsOfChartAndLayer) {
    auto chart = newChart();
    PyramidChartImpl* c = impl(chart);
    setData(chart.get(), {1, 2});
    PyramidLayerImpl* layer = c->layerAt(0);
    struct Case {
        const char* name;
        double chartGap, layerGap;  // layerGap -2: left as it is
        double expectChart, expectLayer;
    };
    // The cases share one chart and one layer and must run in this order. The first two need a
    // layer whose gap has never been set; from the third on the layer has its own gap until
    // NoValue gives it back to the chart.
    const Case cases[] = {
        {"chart gap applies", 0.1, -2, 0.1, 0.1},
        {"NoValue on the chart is 0", NoValue, -2, 0, 0},
        {"negative and NaN are 0", -0.5, kNaN, 0, 0},
        {"layer's own gap", 0.2, 0.05, 0.2, 0.05},
        {"NoValue returns the layer to the chart's", 0.2, NoValue, 0.2, 0.2},
        {"negative on a layer is 0", 0.2, -3, 0.2, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        chart->setLayerGap(k.chartGap);
        // -2 is the table's mark for making no call, so the test of a negative layer gap uses -3
        // instead.
        if (k.layerGap != -2) layer->setLayerGap(k.layerGap);
        EXPECT_EQ(c->layerDefaults().layerGap, k.expectChart);
        EXPECT_EQ(layer->layerGap(c->layerDefaults()), k.expectLayer);
    }
}

TEST(PyramidChart, JoinLineGapsOfChartAndLayer) {
    auto chart = newChart();
    PyramidChartImpl* c = impl(chart);
    setData(chart.get(), {1});
    PyramidLayerImpl* layer = c->layerAt(0);
    // Lists the chart's three gaps, then the three that the layer ends up with, so one comparison
    // shows both what was stored and what was inherited.
    auto gaps = [&] {
        const PyramidLayerDefaults& d = c->layerDefaults();
        return std::vector<int>{d.joinLineGap[0], d.joinLineGap[1], d.joinLineGap[2], layer->joinLineGap(d, 0),
                                layer->joinLineGap(d, 1), layer->joinLineGap(d, 2)};
    };
    chart->setJoinLineGap(-9999, 5, 5);  // the chart keeps its first gap
    EXPECT_EQ(gaps(), (std::vector<int>{3, 5, 5, 3, 5, 5}));
    // -9998 is the lowest value taken as a gap; one less, as in the call before, is a marker.
    chart->setJoinLineGap(-9998, 0, 7);
    EXPECT_EQ(gaps(), (std::vector<int>{-9998, 0, 7, -9998, 0, 7}));
    layer->setJoinLineGap(1, 2, 4);
    EXPECT_EQ(gaps(), (std::vector<int>{-9998, 0, 7, 1, 2, 4}));
    // 0x80000001 keeps a layer's gap; any other value below -9998 returns it
    // to the chart's.
    layer->setJoinLineGap(-9999, int(0x80000001u), 9);
    // The layer's first gap is the chart's -9998 again, the second is its own 2 from the earlier
    // call and the third is the new 9. The same -9999 on the chart kept the old value instead.
    EXPECT_EQ(gaps(), (std::vector<int>{-9998, 0, 7, -9998, 2, 9}));
}

TEST(PyramidChart, LayersFromData) {
    auto chart = newChart();
    PyramidChartImpl* c = impl(chart);
    // Fewer labels than values: both the null label and the layers past the end of the list get an
    // empty one.
    const std::vector<const char*> labels = {"a", nullptr};
    setData(chart.get(), {5, -10, 0, kNaN, NoValue, kInf, 25}, labels);
    ASSERT_EQ(c->layerCount(), 7);
    // 5 + 10 + 0 + 25 = 40. NaN, NoValue and infinity add nothing, yet each still has a layer, so
    // layer indices match data indices.
    EXPECT_EQ(c->total(), 40) << "the absolute values of the valid layers";
    EXPECT_EQ(c->layerAt(0)->label(), "a");
    EXPECT_EQ(c->layerAt(1)->label(), "");
    EXPECT_EQ(c->layerAt(6)->label(), "");
    EXPECT_TRUE(std::isnan(c->layerAt(3)->value())) << "kept as given";
    EXPECT_EQ(uint32_t(c->layerAt(2)->color()), 0xffff000au);
    // An index outside 0 to 6 gives null rather than the nearest layer.
    for (int i : {-1, 7, INT_MAX}) EXPECT_EQ(chart->getLayer(i), nullptr) << i;
    EXPECT_EQ(chart->getLayer(6), c->layerAt(6));

    PyramidLayer* layer = chart->getLayer(0);
    layer->setColor(0x112233);
    layer->setColor(-1);
    EXPECT_EQ(c->layerAt(0)->color(), 0x112233);
    layer->setLayerBorder(-1, 0);
    layer->setJoinLine(0x445566, -2);
    const PyramidLayerDefaults& d = c->layerDefaults();
    EXPECT_EQ(uint32_t(c->layerAt(0)->borderColor(d)), 0xff000000u);
    // A border width of 0 is the layer's own setting, while the -1 colour beside it and the -2
    // join line width further down fall back on the chart's values.
    EXPECT_EQ(c->layerAt(0)->borderWidth(d), 0);
    EXPECT_EQ(c->layerAt(0)->joinLineColor(d), 0x445566);
    EXPECT_EQ(c->layerAt(0)->joinLineWidth(d), 1);

    // New data replaces the layers instead of adding to them, so an empty array leaves none and
    // the total returns to 0.
    setData(chart.get(), {});
    EXPECT_EQ(c->layerCount(), 0);
    EXPECT_EQ(c->total(), 0);
}

TEST(PyramidChart, LabelSettersFollowTheSkipRule) {
    auto chart = newChart();
    TextBox* box = chart->setCenterLabel("{label}", "arial.ttf", 12, 0x102030);
    // Later calls restyle this same box, so the pointer from the first call is enough to read the
    // result of each one.
    auto* style = dynamic_cast<TextBoxImpl2*>(box);
    ASSERT_NE(style, nullptr);
    chart->setCenterLabel("{skip}", "bold", -1, -1);
    EXPECT_STREQ(style->getText(), "{label}");
    EXPECT_STREQ(style->getFontName(), "bold");
    EXPECT_EQ(style->getFontHeight(), 12);
    EXPECT_EQ(style->getFontColor(), 0x102030);
    chart->setCenterLabel("{skip}", "{skip}", NoValue, 0x405060);
    EXPECT_STREQ(style->getFontName(), "bold");
    EXPECT_EQ(style->getFontHeight(), 12);
    EXPECT_EQ(style->getFontColor(), 0x405060);
    chart->setCenterLabel("{skip}", nullptr, 0, -1);
    EXPECT_STREQ(style->getFontName(), "bold");
    // A font height of 0 is stored, unlike -1 and NoValue; the null font name in the same call
    // leaves "bold" alone.
    EXPECT_EQ(style->getFontHeight(), 0);

    TextBox* left = chart->setLeftLabel("x", nullptr, -1, -1);
    chart->setLeftLabel(nullptr, "{skip}", -1, -1);
    // A null text clears the label, whereas "{skip}" would have kept the "x".
    EXPECT_STREQ(left->getText(), "");
    EXPECT_EQ(dynamic_cast<TextBoxImpl2*>(left)->getAlignment(), 6);
    EXPECT_EQ(dynamic_cast<TextBoxImpl2*>(chart->setRightLabel("{skip}", nullptr, -1, -1))->getAlignment(), 4);
    EXPECT_EQ(style->getAlignment(), 5);
}

TEST(PyramidChart, LayerLabelsInheritTheChartsAndMayHideOrOverride) {
    auto chart = newChart();
    const std::vector<const char*> labels = {"Base", "Middle", "Top"};
    setData(chart.get(), {10, 20, 30}, labels);
    chart->setLeftLabel("L:{label}", "bold", 10, 0x336699);
    PyramidChartImpl* c = impl(chart);
    // "{none}" counts as a text of the layer's own: it hides the label now and also keeps out the
    // new chart text set further down.
    c->layerAt(1)->setLeftLabel("{none}", nullptr, -1, -1);
    TextBox* own = chart->getLayer(2)->setLeftLabel("own {index}", "{skip}", 14, -1);
    // A layer's box returns its text with the fields already filled in, not the template, so
    // "L:{label}" reads "L:Base" here.
    EXPECT_STREQ(c->layerAt(0)->leftLabel().getText(), "L:Base");
    EXPECT_STREQ(c->layerAt(1)->leftLabel().getText(), "");
    EXPECT_STREQ(own->getText(), "own 2");
    EXPECT_TRUE(c->layerAt(0)->leftLabel().isShown());
    EXPECT_FALSE(c->layerAt(1)->leftLabel().isShown());
    // Style comes from the chart's box unless the layer sets its own.
    EXPECT_STREQ(c->layerAt(2)->leftLabel().getFontName(), "bold");
    // Inheritance works setting by setting: this layer has its own height of 14 but still the
    // chart's bold font.
    EXPECT_EQ(c->layerAt(2)->leftLabel().getFontHeight(), 14);
    EXPECT_EQ(c->layerAt(0)->leftLabel().getFontHeight(), 10);
    EXPECT_EQ(c->layerAt(0)->leftLabel().getFontColor(), 0x336699);
    EXPECT_EQ(c->layerAt(0)->leftLabel().getAlignment(), 6);

    // A new chart text reaches every layer that has none of its own.
    chart->setLeftLabel("{value}", "{skip}", -1, int(0xff000000u));
    EXPECT_STREQ(c->layerAt(0)->leftLabel().getText(), "10");
    // The text is there, but a transparent font colour is enough to count the label as not shown.
    EXPECT_FALSE(c->layerAt(0)->leftLabel().isShown()) << "Transparent font";
    EXPECT_STREQ(c->layerAt(1)->leftLabel().getText(), "");
    // Nothing is shown until a label text is set.
    EXPECT_FALSE(c->layerAt(0)->centerLabel().isShown());
    EXPECT_FALSE(c->layerAt(0)->rightLabel().isShown());
}

TEST(PyramidChart, PrototypeSizeIsTheLargestOfItsLabels) {
    auto chart = newChart();
    const std::vector<const char*> labels = {"a", "a much longer label", "b"};
    setData(chart.get(), {1, 2, 3}, labels);
    TextBox* style = chart->setRightLabel("{label}", nullptr, 10, -1);
    PyramidChartImpl* c = impl(chart);
    int widest = 0, tallest = 0;
    for (int i = 0; i < 3; ++i) {
        widest = std::max(widest, c->layerAt(i)->rightLabel().getWidth());
        tallest = std::max(tallest, c->layerAt(i)->rightLabel().getHeight());
    }
    // Makes sure the labels really differ in width; with equal ones the comparison below could not
    // tell the largest from the first.
    EXPECT_GT(widest, c->layerAt(0)->rightLabel().getWidth());
    EXPECT_EQ(style->getWidth(), widest);
    EXPECT_EQ(style->getHeight(), tallest);
}

TEST(PyramidChart, LabelFields) {
    auto chart = newChart();
    const std::vector<const char*> labels = {"Low", "Neg", "Top\"x>"};
    setData(chart.get(), {10, -10, 20}, labels);
    const char* extra[] = {"e0", "e1", "e2"};
    chart->addExtraField(StringArray(extra, 3));
    PyramidChartImpl* c = impl(chart);
    struct Case {
        int layer;
        const char* tmpl;
        int flags;
        const char* expect;
    };
    // The total is 10 + 10 + 20 = 40, so layer 1 has -10 / 40 = -25 percent, its sign kept.
    // Expressions work on the numbers: 20 * 2 + 1 = 41, and 50 percent doubled is 100.0. An
    // unknown field stays in the text as written, while known fields of a layer that does not
    // exist, such as 5, become empty. Flag 1 replaces the quote and the angle bracket with
    // character references.
    const Case cases[] = {
        {1, "{percent}", 0, "-25.00"},
        {1, "{percent|0}%", 0, "-25%"},
        {0, "{label} {dataSetName}", 0, "Low Low"},
        {1, "{value} {value|1}", 0, "-10 -10.0"},
        {2, "{index}/{dataSet}", 0, "2/2"},
        {2, "{field0}", 0, "e2"},
        {2, "{={value}*2+1}", 0, "41"},
        {2, "{={percent}*2|1}", 0, "100.0"},
        {0, "{unknown} stays", 0, "{unknown} stays"},
        {2, "{label}", 1, "Top&#34;x&#62;"},
        {5, "[{label}][{value}]", 0, "[][]"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tmpl);
        EXPECT_EQ(c->formatLayerLabel(k.layer, k.tmpl, k.flags), k.expect);
    }
}

TEST(PyramidChart, OverflowingTotalStillGivesPercentages) {
    auto chart = newChart();
    setData(chart.get(), {1e308, -1e308, 5e307});
    PyramidChartImpl* c = impl(chart);
    // 1e308 + 1e308 + 5e307 is 2.5e308, above the largest double of about 1.8e308. Dividing by
    // that infinite total would give 0, yet the shares must still come out as -1 / 2.5 = -40 and
    // 0.5 / 2.5 = 20 percent.
    EXPECT_TRUE(std::isinf(c->total()));
    EXPECT_EQ(c->formatLayerLabel(1, "{percent}", 0), "-40.00");
    EXPECT_EQ(c->formatLayerLabel(2, "{percent}", 0), "20.00");
    // A finite total whose value * 100 overflows.
    setData(chart.get(), {1e307, 1e307});
    // Here the total of 2e307 is finite, but 1e307 * 100 is not, so multiplying before dividing
    // would lose the 50.
    EXPECT_EQ(c->formatLayerLabel(0, "{percent|0}", 0), "50");
}

// The legend's key texts, one per key, read from its image map.
std::string legendKeys(PyramidChart* chart) {
    // The chart has to be made first, since the keys are read from the legend as drawn.
    chart->makeChart2(0);
    const char* map = chart->getLegend()->getHTMLImageMap("k", "t={label}&v={value}", "", 0, 0);
    std::string keys, text = map ? map : "";
    // The search text is 8 characters long, so at + 8 is the first character of the query, which
    // runs to the closing quote. Each query is followed by a semicolon, and a null map gives an
    // empty string.
    for (size_t at = text.find("href=\"k?"); at != std::string::npos; at = text.find("href=\"k?", at + 1))
        keys += text.substr(at + 8, text.find('"', at + 8) - at - 8) + ";";
    return keys;
}

TEST(PyramidChart, LegendKeysForValidLabelledLayers) {
    auto chart = newChart();
    const std::vector<const char*> labels = {"a", "zero", "nan", "none", "", "b", "inf"};
    // Each layer left out fails for one reason alone: a value of 0, NaN, NoValue or infinity under
    // a good label, or the valid 5 with an empty label. Only "a" and "b" have both a label and a
    // usable value.
    setData(chart.get(), {1, 0, kNaN, NoValue, 5, 2, kInf}, labels);
    chart->addLegend(5, 5, true, "", 8);
    EXPECT_EQ(legendKeys(chart.get()), "t=a&v=1;t=b&v=2;");
}

}  // namespace
