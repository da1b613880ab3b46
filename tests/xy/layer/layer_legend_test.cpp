// A layer's legend entries (which data sets, in which order) and the legend
// icons that texts embed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_check.h"
#include "chart/legend_box_impl.h"
#include "graphics/draw_area.h"
#include "graphics/shape.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using xytest::addTestLayer;
using xytest::arr;
using xytest::newChart;

// Builds small charts and checks a test layer's legend from three sides: the order keys read back
// with getDataSetZ, the keys a laid-out legend lists, and the icon markup that texts embed. The
// key tests add a legend, fill a layer, choose the mode, call layout and then read the legend
// through the helper here, which casts it to the implementation class to reach keyCount and
// keyText. The icon tests look up shapes in the chart's draw area, and the last one also measures
// rendered pixels.
LegendBoxImpl* legendOf(XYChart* chart) { return dynamic_cast<LegendBoxImpl*>(chart->getLegend()); }

// The expected keys are a base plus 10, 20 and 30. Order -1 takes the base from the layer's place,
// 10000 for the first and 20000 for the second, while 500 is used as given. Reversing hands out
// the same keys from the other end, so data set 0 gets 530 instead of 510.
TEST(LayerLegend, OrderKeysByModeAndBase) {
    struct Case {
        const char* name;
        int layers;  // the tested layer is the last one added
        int mode, order;
        std::vector<int> expected;
    } cases[] = {
        {"first layer in order", 1, 0, -1, {10010, 10020, 10030}},
        {"reversed", 1, 1, -1, {10030, 10020, 10010}},
        {"any other mode reverses", 1, 7, -1, {10030, 10020, 10010}},
        {"second layer", 2, 0, -1, {20010, 20020, 20030}},
        {"own base", 1, 0, 500, {510, 520, 530}},
        {"own base reversed", 1, 1, 500, {530, 520, 510}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        xytest::TestLayer* layer = nullptr;
        for (int k = 0; k < c.layers; ++k) layer = addTestLayer(chart.get());
        for (const char* name : {"A", "B", "C"}) layer->addDataSet(arr({1, 2}), -1, name);
        layer->setLegendOrder(c.mode, c.order);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(layer->getDataSetZ(i), c.expected[size_t(i)]) << i;
    }
}

TEST(LayerLegend, KeysOfNamedDataSetsOnly) {
    struct Case {
        const char* name;
        // Plain pointers rather than std::string, because one case holds a null name and a
        // std::string must not be built from null.
        std::vector<const char*> names;
        int mode;
        int keys;
    } cases[] = {
        {"three named", {"A", "B", "C"}, 0, 3},
        {"unnamed gets none", {"A", "", "C"}, 0, 2},
        {"null name gets none", {"A", nullptr}, 1, 1},
        {"mode 2: no entries", {"A", "B", "C"}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        chart->addLegend(10, 10, true, nullptr, 10);
        auto* layer = addTestLayer(chart.get());
        for (const char* name : c.names) layer->addDataSet(arr({1, 2}), -1, name);
        layer->setLegend(c.mode);
        chart->layout();
        EXPECT_EQ(legendOf(chart.get())->keyCount(), c.keys);
    }
}

// The legend's key texts, filled with each data set's fields, in list order.
TEST(LayerLegend, KeyTextsInLegendOrder) {
    struct Case {
        const char* name;
        int mode;
        std::vector<std::string> expected;
    } cases[] = {
        {"in order", 0, {"A 0", "B 1", "C 2"}},
        {"reversed", 1, {"C 2", "B 1", "A 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        LegendBox* legend = chart->addLegend(10, 10, true, nullptr, 10);
        // The number is the data set's index in the layer, not its row in the legend, so the
        // reversed list starts with "C 2".
        legend->setText("{dataSetName} {dataSet}");
        auto* layer = addTestLayer(chart.get());
        for (const char* name : {"A", "B", "C"}) layer->addDataSet(arr({1, 2}), -1, name);
        layer->setLegend(c.mode);
        chart->layout();
        std::vector<std::string> texts;
        for (int i = 0; i < legendOf(chart.get())->keyCount(); ++i) texts.push_back(legendOf(chart.get())->keyText(i));
        EXPECT_EQ(texts, c.expected);
    }
}

// Shape numbers follow the order of first requests, not the data set index: data set 1 is asked
// first and gets @@0, then data set 0 gets @@1. The data set and its layer return the same icon,
// whichever is asked.
TEST(LayerLegend, IconMadeOnceAndRegisteredOnce) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    DataSet* a = layer->addDataSet(arr({1, 2}), 0xff0000, "A");
    layer->addDataSet(arr({1, 2}), 0x00ff00, "B");
    DrawArea* canvas = chart->getDrawArea();
    const std::string first = layer->getLegendIcon(1);
    EXPECT_EQ(first, "<*img=@@0*>");
    EXPECT_EQ(std::string(layer->getLegendIcon(1)), first);
    EXPECT_EQ(canvas->getShape(1), nullptr) << "a second call registered another shape";
    EXPECT_EQ(std::string(a->getLegendIcon()), "<*img=@@1*>");
    EXPECT_EQ(std::string(layer->getLegendIcon(0)), "<*img=@@1*>");
    EXPECT_EQ(canvas->getShape(2), nullptr);
    for (int outside : {-1, 2, 1 << 30}) EXPECT_EQ(layer->getLegendIcon(outside), nullptr) << outside;
}

TEST(LayerLegend, IconIsAKeyOfTheLegendSize) {
    struct Case {
        const char* name;
        int keyW, keyH;  // -1: the legend's font height
        int expectW, expectH;
    } cases[] = {
        {"automatic from a 10-point legend font", -1, -1, 10, 10},
        {"key size set", 14, 6, 14, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart(100, 60);
        chart->setPlotArea(0, 0, 1, 1, -1, -1, -1, -1, -1);
        // Placed far off the 100 x 60 image, so the legend supplies the font and key size while
        // its own box stays out of the scanned area.
        LegendBox* legend = chart->addLegend(-9999, -9999, true, nullptr, 10);
        legend->setKeySize(c.keyW, c.keyH, -1);
        auto* layer = addTestLayer(chart.get());
        layer->addDataSet(arr({1}), 0xff0000, "");  // no legend entry: the icon alone shows it
        const std::string icon = layer->getLegendIcon(0);
        ulm::Shape* shape = chart->getDrawArea()->getShape(0);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->getWidth(), c.expectW);
        EXPECT_EQ(shape->getHeight(), c.expectH);

        chart->addText(30, 20, icon.c_str(), nullptr, 10, 0x000000, 7, 0, false);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        // The key's extent is what differs from the white background (the
        // legend's key border included); its middle is the data colour.
        int left = 1000, right = -1, top = 1000, bottom = -1;
        // The scan starts 10 pixels above and left of the text position (30, 20), so that a key
        // drawn too far up or left is still measured and fails the last two checks.
        for (int y = 10; y < 60; ++y)
            for (int x = 20; x < 100; ++x)
                if (pic.rgb(x, y) != 0xffffffu) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        // Both ends are inclusive: columns 30 to 39 make a width of 10.
        EXPECT_EQ(right - left + 1, c.expectW);
        EXPECT_EQ(bottom - top + 1, c.expectH);
        EXPECT_EQ(pic.rgb((left + right) / 2, (top + bottom) / 2), 0xff0000u);
        EXPECT_GE(left, 30);
        EXPECT_GE(top, 20);
    }
}

}  // namespace
