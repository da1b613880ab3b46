#include "chart/legend_box_impl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "chart/chart_check.h"
#include "chart/multi_chart.h"
#include "graphics/draw_area.h"
#include "graphics/test_fonts.h"
#include "graphics/ttf_text.h"
#include "support/run_python.h"

namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00;

struct Rect {
    int x0, y0, x1, y1;
};
// The rectangle of a whole 'shape="rect" coords="x0,y0,x1,y1"' text, or all -1.
Rect coords(const char* coor) {
    Rect r{-1, -1, -1, -1};
    int used = -1;
    if (coor && std::sscanf(coor, "shape=\"rect\" coords=\"%d,%d,%d,%d\"%n", &r.x0, &r.y0, &r.x1, &r.y1, &used) == 4 &&
        used == int(std::strlen(coor)))
        return r;
    return {-1, -1, -1, -1};
}

// A text's size measured straight from a canvas, at the legend's 10 points.
struct Measured {
    int width, lineDistance;
};
Measured measure(const char* text) {
    DrawArea* d = createDrawArea();
    TTFText* t = d->createText(text, test_fonts::kSans.c_str(), 0, 10, 10, 0, false, 0x3fffffff, 0x7fffffff);
    Measured m{t->getWidth(), t->getLineDistance()};
    t->destroy();
    d->destroy();
    return m;
}

BaseChart* newChart() { return MultiChart::create(400, 300, 0xffffff, -1, 0); }

LegendBoxImpl* impl(LegendBox* l) { return dynamic_cast<LegendBoxImpl*>(l); }

TEST(LegendBox, KeysSortByPosition) {
    struct Case {
        bool reverse;
        const char* expected;
    };
    for (const Case& c : {Case{false, "abc"}, Case{true, "cba"}}) {
        BaseChart* chart = newChart();
        LegendBox* legend = chart->addLegend(10, 10, true, test_fonts::kSans.c_str(), 10);
        legend->addKey2(3, "c", kRed, 0, nullptr);
        legend->addKey2(1, "a", kRed, 0, nullptr);
        legend->addKey2(2, "b", kRed, 0, nullptr);
        legend->setReverse(c.reverse);
        chart->layoutLegend();
        std::string order;
        for (int i = 0; i < 3; ++i) order += impl(legend)->keyText(i);
        EXPECT_EQ(order, c.expected);
        chart->destroy();
    }
    // The script form numbers its keys 1, 2 ...: a key at 1 goes between them.
    BaseChart* chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10, true, "", 10);
    legend->addKey("x", kRed, 0, nullptr);
    legend->addKey("y", kRed, 0, nullptr);
    legend->addKey2(1, "m", kRed, 0, nullptr);
    chart->layoutLegend();
    EXPECT_STREQ(impl(legend)->keyText(0), "x");
    EXPECT_STREQ(impl(legend)->keyText(1), "m");
    EXPECT_STREQ(impl(legend)->keyText(2), "y");
    chart->destroy();
}

TEST(LegendBox, AutomaticColumnGeometryFromMeasuredTexts) {
    REQUIRE_FONTS();
    const Measured a = measure("Alpha"), b = measure("Beta key");
    // 10 points: key 10 x 10, gap 5, spacing 20, line spacing 2, margins 10.
    const int wa = a.width + 15, wb = b.width + 15;
    const int ha = std::max(11, a.lineDistance), hb = std::max(11, b.lineDistance);
    struct Case {
        int cols;
        Rect second;
    };
    const int widest = std::max(wa, wb);
    const Case cases[] = {
        {1, {20, 20 + ha + 2, 20 + wb - 1, 20 + ha + 2 + hb - 1}},
        {2, {20 + widest + 20, 20, 20 + widest + 20 + wb - 1, 20 + hb - 1}},
        {0, {20 + wa + 30, 20, 20 + wa + 30 + wb - 1, 20 + hb - 1}},  // flowing, spacing 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        BaseChart* chart = newChart();
        LegendBox* legend = chart->addLegend2(10, 10, c.cols, test_fonts::kSans.c_str(), 10);
        legend->addKey("Alpha", kRed, 0, nullptr);
        legend->addKey("Beta key", kBlue, 0, nullptr);
        chart->layoutLegend();
        const Rect first = coords(legend->getImageCoor(0, 0, 0));
        EXPECT_EQ(first.x0, 20);
        EXPECT_EQ(first.y0, 20);
        EXPECT_EQ(first.x1, 20 + wa - 1);
        EXPECT_EQ(first.y1, 20 + ha - 1);
        const Rect second = coords(legend->getImageCoor(1, 0, 0));
        EXPECT_EQ(second.x0, c.second.x0);
        EXPECT_EQ(second.y0, c.second.y0);
        EXPECT_EQ(second.x1, c.second.x1);
        EXPECT_EQ(second.y1, c.second.y1);
        EXPECT_EQ(legend->getLeftX(), 10);
        EXPECT_EQ(legend->getImageCoor(-1, 0, 0), nullptr);
        EXPECT_EQ(legend->getImageCoor(2, 0, 0), nullptr);
        chart->destroy();
    }
}

TEST(LegendBox, LineAndIconKeysAreTwiceAsWide) {
    REQUIRE_FONTS();
    DrawArea* icon = createDrawArea();
    icon->setSize(8, 8, kBlue);
    BaseChart* chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10, true, test_fonts::kSans.c_str(), 10);
    legend->addKey("line", kRed, 2, nullptr);
    legend->addKey("icon", kGreen, 0, icon);
    icon->setSize(8, 8, kRed);  // the legend copied the icon as it was
    icon->destroy();
    chart->layoutLegend();
    const Rect first = coords(legend->getImageCoor(0, 0, 0));
    EXPECT_EQ(first.x1 - first.x0 + 1, measure("line").width + 20 + 5);
    chartcheck::Picture p = chartcheck::render(chart);
    ASSERT_TRUE(p.image.ok);
    const Rect second = coords(legend->getImageCoor(1, 0, 0));
    const int lh = [] {
        DrawArea* d = createDrawArea();
        TTFText* t = d->createText("icon", test_fonts::kSans.c_str(), 0, 10, 10, 0, false, 1000, 1);
        const int h = t->getLineHeight();
        t->destroy();
        d->destroy();
        return h;
    }();
    // The icon sits in the middle of the 20-pixel symbol, on the first line.
    EXPECT_EQ(p.rgb(second.x0 + 10, second.y0 + lh / 2), uint32_t(kBlue));
    int redRows = 0;  // the line key's 2-pixel line across the symbol's middle
    for (int y = first.y0 + lh / 2 - 2; y <= first.y0 + lh / 2 + 2; ++y) redRows += p.rgb(first.x0 + 5, y) == uint32_t(kRed);
    EXPECT_GE(redRows, 1);
    EXPECT_EQ(uint32_t(chart->getColor(int(0xffff0007u))), uint32_t(kGreen));  // the last key's colour
    chart->destroy();
}

TEST(LegendBox, AnUnplacedLegendIsNeitherArrangedNorPainted) {
    BaseChart* chart = newChart();
    LegendBox* legend = chart->getLegend();
    EXPECT_EQ(chart->getLegend(), legend);
    legend->addKey("hidden", kRed, 0, nullptr);
    chartcheck::Picture p = chartcheck::render(chart);
    ASSERT_TRUE(p.image.ok);
    bool red = false;
    for (int y = 0; y < p.image.height; ++y)
        for (int x = 0; x < p.image.width; ++x) red = red || p.rgb(x, y) == uint32_t(kRed);
    EXPECT_FALSE(red);
    EXPECT_EQ(legend->getHTMLImageMap("a.htm", "", "", 0, 0), nullptr);
    EXPECT_EQ(chart->layoutLegend(), legend);
    chart->destroy();
}

TEST(LegendBox, ColumnSettings) {
    struct Case {
        int given, kept;
    };
    for (const Case& c : {Case{2000, 1}, Case{-2, -2}, Case{-5, 1}, Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.given);
        BaseChart* chart = newChart();
        LegendBox* legend = chart->addLegend2(0, 0, c.given, "", 10);
        EXPECT_EQ(impl(legend)->getCols(), c.kept);
        chart->destroy();
    }
    // As many columns as fit, with nothing to divide by.
    for (int spacing : {0, -100}) {
        BaseChart* chart = newChart();
        LegendBox* legend = chart->addLegend2(0, 0, -2, "", 10);
        legend->setKeySpacing(spacing, 0);
        legend->setKeySize(0, 0, 0);
        chart->makeChart3();
        legend->addKey("late", kRed, 0, nullptr);
        chart->destroy();
    }
}

TEST(LegendBox, ImageMapOfUserKeys) {
    BaseChart* chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10, true, "", 10);
    legend->addKey("A", kRed, 0, nullptr);
    legend->addKey("B", kBlue, 0, nullptr);
    chart->makeChart3();
    const char* map = legend->getHTMLImageMap("a.htm", "", "title='{label}'", 0, 0);
    ASSERT_NE(map, nullptr);
    bool ok = false;
    const std::string out = testsupport::runPython(
        "import sys\n"
        "from html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "    def handle_starttag(self, tag, attrs):\n"
        "        a = dict(attrs)\n"
        "        print(tag, a.get('shape'), a.get('title'), a.get('href'))\n"
        "P().feed(open(sys.argv[1]).read())\n",
        map, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(out,
              "area rect A a.htm?dataSet=&dataSetName=A\n"
              "area rect B a.htm?dataSet=&dataSetName=B\n")
        << map;
    chart->destroy();
}

}  // namespace
