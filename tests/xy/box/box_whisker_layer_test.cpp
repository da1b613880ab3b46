// Box-whisker layers read back from their PNG and legend: colours from the
// data sets or per item, whiskers under the box, marks across it, the
// legend of named items and their icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/legend_box_impl.h"
#include "graphics/draw_area.h"
#include "xy/box/box_chart.h"
#include "xy/box_whisker_layer.h"
#include "xy/data_set.h"

namespace {

using boxtest::boxChart;
using boxtest::itemX;
using boxtest::kWhite;
using boxtest::valueY;
using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;

constexpr uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00c000;

// Five items: box 80..120, whisker 20..180, median 100.
BoxWhiskerLayer* fiveBoxes(XYChart* chart, int fill, int whisker) {
    // The items are identical, so a colour that differs between boxes comes from a later per-item
    // call and not from the data.
    const std::vector<double> top(5, 120), bottom(5, 80), mx(5, 180), mn(5, 20), med(5, 100);
    return chart->addBoxWhiskerLayer(arr(top), arr(bottom), arr(mx), arr(mn), arr(med), fill, whisker, fill);
}

// Shift 16 gives red, 8 green and 0 blue. Comparing one channel at a time allows a rounding
// tolerance that packed values can't.
int channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 255); }

// Item mode at brightness 0.5: whisker and caps at half the box colour,
// measured channel by channel.
TEST(BoxWhiskerLayer, ItemModeShadesWhiskersFromTheBoxColour) {
    auto chart = boxChart();
    const std::vector<double> top(3, 120), bottom(3, 80), mx(3, 180), mn(3, 20), med(3, 100);
    const int colors[] = {int(kRed), int(kGreen), int(kBlue)};
    BoxWhiskerLayer* layer = chart->addBoxWhiskerLayer2(arr(top), arr(bottom), arr(mx), arr(mn), arr(med),
                                                        IntArray(colors, 3), 0.5, StringArray());
    // Black differs from the box colours and their half shades, so the median check can't pass on
    // a fill or whisker pixel.
    layer->getDataSet(4)->setDataColor(0x000000, -1, -1, -1);  // the median keeps its own colour
    const Picture pic = render(chart.get());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const uint32_t box = pic.rgb(itemX(i) + 5, valueY(110));
        EXPECT_EQ(box, uint32_t(colors[i]));
        // The first probe is on the whisker, between the box top at 120 and the maximum at 180;
        // the second is beside it, where the cap alone can be hit. Half of 255 is 127.5, so the
        // tolerance of 1 accepts 127 and 128; green's 0xc0, 192, gives 96.
        for (uint32_t shaded : {pic.rgb(itemX(i), valueY(150)), pic.rgb(itemX(i) + 5, valueY(180))}) {
            for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(shaded, shift), channel(box, shift) / 2.0, 1.0) << shift;
        }
        EXPECT_EQ(pic.rgb(itemX(i) + 5, valueY(100)), 0x000000u) << "median";
    }
}

TEST(BoxWhiskerLayer, DataSetColoursAndSetBoxColor) {
    auto chart = boxChart();
    BoxWhiskerLayer* layer = fiveBoxes(chart.get(), int(kGreen), int(kBlue));
    layer->setBoxColor(2, int(kRed));
    // Valid indexes are 0 to 4. The colour 0x123456 is expected nowhere, so a bad index that
    // landed on a real item, such as -1 on item 0 or 5 on item 4, would fail the loop below.
    layer->setBoxColor(5, 0x123456);   // outside the items: ignored
    layer->setBoxColor(-1, 0x123456);
    const Picture pic = render(chart.get());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pic.rgb(itemX(i) + 5, valueY(110)), i == 2 ? kRed : kGreen);
        EXPECT_EQ(pic.rgb(itemX(i), valueY(150)), kBlue) << "whisker";
        EXPECT_EQ(pic.rgb(itemX(i) + 5, valueY(180)), kBlue) << "cap in the whisker colour";
    }
}

TEST(BoxWhiskerLayer, WhiskerUnderTheBoxAndMarksAcrossIt) {
    struct Case {
        const char* name;
        double mx, mn, med;
        bool whisker;
        int medianY;  // -1: none
    } cases[] = {
        {"whisker and median", 180, 20, 100, true, valueY(100)},
        {"no maximum: no whisker, a cap at the minimum", NoValue, 20, 100, false, valueY(100)},
        {"median outside the box", 180, 20, 150, true, valueY(150)},
        {"box only", NoValue, NoValue, NoValue, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        chart->addBoxWhiskerLayer(arr({120}), arr({80}), arr({c.mx}), arr({c.mn}), arr({c.med}), int(kGreen),
                                  int(kBlue), int(kGreen));
        const Picture pic = render(chart.get());
        // Value 165 is above the box top at 120 and above the median at 150 of the third case, so
        // blue here comes from the whisker line.
        EXPECT_EQ(pic.rgb(itemX(0), valueY(165)) == kBlue, c.whisker);
        EXPECT_EQ(pic.rgb(itemX(0), valueY(110)), kGreen) << "the box covers the whisker";
        if (c.medianY >= 0) {
            // The run gives the first and last blue x around the item's centre, both inclusive, so
            // a difference of 30 means 31 pixels. The whisker alone is narrower, which matters at
            // 150, where the mark crosses it outside the box.
            const auto run = boxtest::rowRun(pic, itemX(0), c.medianY, kBlue);
            EXPECT_EQ(run.second - run.first, 30) << "a mark across the box width";
        }
        EXPECT_EQ(pic.rgb(itemX(0) + 5, valueY(20)) == kBlue, c.mn != NoValue) << "the cap at the minimum";
    }
}

// The cast reaches keyCount() and keyText(). Callers use the result without a null check, so the
// chart needs its legend added first.
LegendBoxImpl* legendOf(XYChart* chart) { return dynamic_cast<LegendBoxImpl*>(chart->getLegend()); }

// The top and bottom arrays fix the item count at three, whatever the length of the colour and
// name lists. An item has an entry when its name is present and not empty: {nullptr, "B"} names
// item 1 alone, which leaves "B 120".
TEST(BoxWhiskerLayer, LegendOfNamedItems) {
    struct Case {
        const char* name;
        std::vector<int> colors;
        std::vector<const char*> names;
        std::vector<std::string> texts;
    } cases[] = {
        {"unnamed items have no entry", {int(kRed), int(kGreen), int(kBlue)}, {"A", "", "C"}, {"A 120", "C 120"}},
        {"null names count as empty", {int(kRed), int(kGreen), int(kBlue)}, {nullptr, "B"}, {"B 120"}},
        {"surplus colours and names dropped", {1, 2, 3, 4, 5}, {"A", "B", "C", "D", "E"}, {"A 120", "B 120", "C 120"}},
        {"missing colours automatic", {int(kRed)}, {"A", "B", "C"}, {"A 120", "B 120", "C 120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = boxChart();
        chart->addLegend(10, 230, false, nullptr, 8)->setText("{label} {top}");
        const std::vector<double> top(3, 120), bottom(3, 80);
        chart->addBoxWhiskerLayer2(arr(top), arr(bottom), DoubleArray(), DoubleArray(), DoubleArray(),
                                   IntArray(c.colors.data(), int(c.colors.size())), 0.5,
                                   StringArray(c.names.data(), int(c.names.size())));
        chart->layout();
        std::vector<std::string> texts;
        for (int i = 0; i < legendOf(chart.get())->keyCount(); ++i) texts.push_back(legendOf(chart.get())->keyText(i));
        EXPECT_EQ(texts, c.texts);
    }
}

// Icons are numbered in the order they are first asked for, not by item: item 1 comes first and
// gets @@0, then item 0 gets @@1. Asking again must return the same text without adding a shape to
// the draw area.
TEST(BoxWhiskerLayer, ItemIconMadeOncePerItem) {
    auto chart = boxChart();
    const std::vector<double> top(3, 120), bottom(3, 80);
    const int colors[] = {int(kRed), int(kGreen), int(kBlue)};
    BoxWhiskerLayer* layer = chart->addBoxWhiskerLayer2(arr(top), arr(bottom), DoubleArray(), DoubleArray(),
                                                        DoubleArray(), IntArray(colors, 3), 0.5, StringArray());
    DrawArea* canvas = chart->getDrawArea();
    const std::string second = layer->getLegendIcon(1);
    EXPECT_EQ(second, "<*img=@@0*>");
    EXPECT_EQ(std::string(layer->getLegendIcon(1)), second);
    EXPECT_EQ(canvas->getShape(1), nullptr) << "a second call registered another shape";
    EXPECT_EQ(std::string(layer->getLegendIcon(0)), "<*img=@@1*>");
    for (int outside : {-1, 3, 1 << 30}) EXPECT_EQ(layer->getLegendIcon(outside), nullptr) << outside;
}

TEST(BoxWhiskerLayer, RoleFieldsInTheDefaultQuery) {
    auto chart = boxChart();
    BoxWhiskerLayer* layer = chart->addBoxWhiskerLayer(arr({120, 130}), arr({80, 70}), arr({180, 190}),
                                                       arr({20, 10}), arr({100, 95}), int(kGreen), int(kBlue), -1);
    chart->layout();
    const std::vector<std::string> areas = boxtest::areaRects(layer->getHTMLImageMap("a.htm", nullptr, nullptr, 0, 0));
    ASSERT_EQ(areas.size(), 2u);
    // Areas come last item first, so areas[0] belongs to item 1. Its rectangle spans the whisker,
    // from 190 down to 10, not just the box from 130 to 70.
    EXPECT_EQ(areas[0], boxtest::rectText(itemX(1) - 15, valueY(190), itemX(1) + 15, valueY(10)) +
                            " a.htm?x=1&xLabel=1&top=130&bottom=70&max=190&min=10&med=95");
}

}  // namespace
