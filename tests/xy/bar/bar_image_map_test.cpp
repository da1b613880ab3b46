// Image maps of bar layers read back from the chart's HTML with Python's
// parser. The plot is 200 x 100 at (20, 20) with four x positions (slot
// centres 45, 95, 145, 195; two positions: 70 and 170) and bars 20 pixels
// wide; values 0..100 take one pixel each upward (two pixels each across on
// horizontal bars), so every expected pixel below is worked out by hand.
// The 3D outlines are set against points Python computes from the
// geometry's own description.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "tests/support/run_python.h"
#include "xy/bar_layer.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using xytest::arr;

constexpr int kNone = int(0xff000000u);

// Lists each area as "dataSet index shape x,y,x,y,...".
constexpr const char* kLister = R"(
import sys
from html.parser import HTMLParser
from urllib.parse import urlparse, parse_qs
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        assert tag == 'area', tag
        q = parse_qs(urlparse(a.get('href', '')).query)
        print(q.get('ds', ['-'])[0], q.get('i', ['-'])[0], a['shape'], a['coords'])
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
)";

struct Area {
    std::string dataSet, index, shape;
    std::vector<int> coords;
};

std::vector<Area> readAreas(const std::string& html) {
    bool ok = false;
    std::istringstream out(testsupport::runPython(kLister, html, &ok));
    EXPECT_TRUE(ok) << html;
    std::vector<Area> areas;
    Area a;
    std::string coords;
    while (out >> a.dataSet >> a.index >> a.shape >> coords) {
        a.coords.clear();
        std::istringstream values(coords);
        for (std::string v; std::getline(values, v, ',');) a.coords.push_back(std::atoi(v.c_str()));
        areas.push_back(a);
    }
    return areas;
}

const Area* findArea(const std::vector<Area>& areas, int dataSet, int index) {
    for (const Area& a : areas)
        if (a.dataSet == std::to_string(dataSet) && a.index == std::to_string(index)) return &a;
    return nullptr;
}

std::string text(const std::vector<int>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(v[i]);
    }
    return s;
}

struct Stack {
    std::vector<std::vector<double>> dataSets;  // stacked, one group
};

// A chart of stacked bars 20 pixels wide; ymin..ymin+100 on the value axis.
xytest::ChartPtr stackedChart(const Stack& s, double ymin, bool swap, BarLayer** out = nullptr) {
    auto chart = xytest::newChart(240, 140);
    chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, kNone, kNone, kNone);
    chart->yAxis()->setLinearScale(ymin, ymin + 100, 25, 0);
    if (swap) chart->swapXY(true);
    BarLayer* layer = chart->addBarLayer2(1, 0);
    const int colors[] = {0xcc3333, 0x33aa33, 0x3333cc};
    for (size_t k = 0; k < s.dataSets.size(); ++k) layer->addDataSet(arr(s.dataSets[k]), colors[k % 3], "");
    layer->setBarWidth(20, -1);
    if (out) *out = layer;
    return chart;
}

std::vector<Area> mapOf(XYChart* chart) {
    chart->makeChart2(0);
    const char* map = chart->getHTMLImageMap("m", "ds={dataSet}&i={x}", "", 0, 0);
    return readAreas(map ? map : "");
}

}  // namespace

// Segment rectangles; the bar's end segment lengthened to the minimum size
// the way the bar grows, other short segments left as they are.
TEST(BarImageMap, FlatSegmentRectangles) {
    struct Case {
        const char* name;
        double ymin;
        bool swap;
        int dataSet, index;
        std::vector<int> rect;
    };
    // Upward (ymin 0): value v at y = 120 - v. Slot 1 stacks 40 and 2: the
    // 2-pixel end segment 78..80 becomes 5 rows, 76..80.
    // Downward (ymin -100): base at the top edge, v at y = 20 - v. A bar
    // hanging from the top keeps its first segment as its end segment (the
    // far end stays at the base): slot 2's -2 spans 20..22 and becomes 7
    // rows, 20..26; slot 1's -2 on top of -40 (60..62) stays as it is.
    // Horizontal: slots at y 95 and 45, bars 85..104 and 35..54; v at
    // x = 20 + 2v, growing right: slot 0 stacks 30 and 1, end 80..82 -> 80..86.
    const Case cases[] = {
        {"up, plain segment", 0, false, 0, 0, {35, 90, 54, 120}},
        {"up, long end segment", 0, false, 1, 0, {35, 70, 54, 90}},
        {"up, short end segment", 0, false, 1, 1, {85, 76, 104, 80}},
        {"up, short inner segment", 0, false, 0, 2, {135, 118, 154, 120}},
        {"down, plain segment", -100, false, 0, 0, {35, 20, 54, 50}},
        {"down, short end segment", -100, false, 0, 2, {135, 20, 154, 26}},
        {"down, short inner segment", -100, false, 1, 1, {85, 60, 104, 62}},
        {"across, plain segment", 0, true, 0, 0, {20, 85, 80, 104}},
        {"across, short end segment", 0, true, 1, 0, {80, 85, 86, 104}},
        {"across, long end segment", 0, true, 1, 1, {100, 35, 140, 54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double sign = c.ymin < 0 ? -1 : 1;
        Stack s;
        if (c.swap)
            s.dataSets = {{30, 40}, {1, 20}};
        else
            s.dataSets = {{sign * 30, sign * 40, sign * 2, sign * 20}, {sign * 20, sign * 2, sign * 30, sign * 10}};
        auto chart = stackedChart(s, c.ymin, c.swap);
        const std::vector<Area> areas = mapOf(chart.get());
        const Area* a = findArea(areas, c.dataSet, c.index);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shape, "rect");
        EXPECT_EQ(text(a->coords), text(c.rect));
    }
}

TEST(BarImageMap, MinimumSizeFollowsTheSetting) {
    struct Case {
        int minSize;
        std::vector<int> rect;
    };
    // Slot 1's end segment spans 78..80.
    const Case cases[] = {{2, {85, 78, 104, 80}}, {3, {85, 78, 104, 80}}, {10, {85, 71, 104, 80}}, {0, {85, 78, 104, 80}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minSize);
        BarLayer* layer = nullptr;
        auto chart = stackedChart({{{30, 40, 2, 20}, {20, 2, 30, 10}}}, 0, false, &layer);
        layer->setMinImageMapSize(c.minSize);
        const Area* a = nullptr;
        const std::vector<Area> areas = mapOf(chart.get());
        a = findArea(areas, 1, 1);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(text(a->coords), text(c.rect));
    }
}

// The whole bar of a slot: the rectangle around all its segments, on both
// sides of the base. Two x positions: bars 60..79 and 160..179.
TEST(BarImageMap, SlotAreaBoundsItsSegments) {
    struct Case {
        const char* name;
        std::vector<std::vector<double>> dataSets;
        double ymin;
        int index;
        std::string coords;
    };
    const Case cases[] = {
        {"stacked up", {{30, 40}, {20, 2}}, 0, 0, "60,70,79,120"},
        {"short end lengthened", {{30, 40}, {20, 2}}, 0, 1, "160,76,179,120"},
        // ymin -50: value v at y = 70 - v; 30 up, -20 down, 10 on top of 30.
        {"both sides of the base", {{30, 5}, {-20, 5}, {10, 5}}, -50, 0, "60,30,79,90"},
        {"one data set missing", {{30, 1.7e308}, {20, 10}}, 0, 1, "160,110,179,120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = stackedChart({c.dataSets}, c.ymin, false);
        chart->makeChart2(0);
        Layer* layer = chart->getLayer(0);
        const char* coor = layer->getImageCoor2(c.index, 0, 0);
        ASSERT_NE(coor, nullptr);
        const std::vector<Area> areas = readAreas(std::string("<area ") + coor + ">");
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0].shape, "rect");
        EXPECT_EQ(text(areas[0].coords), c.coords);
    }
}

TEST(BarImageMap, NoAreaWithoutABar) {
    auto chart = stackedChart({{{30, 40}, {20, 2}}}, 0, false);
    Layer* layer = chart->getLayer(0);
    // Before any paint nothing is known.
    EXPECT_EQ(layer->getImageCoor(0, 0, 0, 0), nullptr);
    EXPECT_EQ(layer->getImageCoor2(0, 0, 0), nullptr);
    chart->makeChart2(0);
    EXPECT_NE(layer->getImageCoor(0, 0, 0, 0), nullptr);
    EXPECT_EQ(layer->getImageCoor(0, 5, 0, 0), nullptr);
    EXPECT_EQ(layer->getImageCoor(2, 0, 0, 0), nullptr);
    EXPECT_EQ(layer->getImageCoor2(-1, 0, 0), nullptr);
    EXPECT_EQ(layer->getImageCoor2(7, 0, 0), nullptr);
}

// Areas of one x position list the data sets last first unless the first
// sub-bar is on top; swapped axes flip the order.
TEST(BarImageMap, ReverseOrder) {
    struct Case {
        const char* name;
        bool firstOnTop, swap;
        std::string order;
    };
    const Case cases[] = {
        {"default", false, false, "210"},
        {"first on top", true, false, "012"},
        {"swapped", false, true, "012"},
        {"first on top, swapped", true, true, "210"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = xytest::newChart(240, 140);
        chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, kNone, kNone, kNone);
        chart->yAxis()->setLinearScale(0, 100, 25, 0);
        if (c.swap) chart->swapXY(true);
        BarLayer* layer = chart->addBarLayer2(0, 0);
        for (int k = 0; k < 3; ++k) {
            layer->addDataGroup("");
            layer->addDataSet(arr({10.0 + 10 * k, 30}), 0x808080, "");
        }
        layer->setOverlapRatio(0.5, c.firstOnTop);
        const std::vector<Area> areas = mapOf(chart.get());
        std::string order;
        for (const Area& a : areas)
            if (a.index == "0") order += a.dataSet;
        EXPECT_EQ(order, c.order);
    }
}

namespace {

// The 3D outlines of bar segments from their description: input one JSON
// object per line, output the expected coordinates.
constexpr const char* kOutlineOracle = R"(
import json, math, sys

def tdiv(a, b):  # integer division toward zero
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q

def cylinder(c):
    x0, x1, low, high, dx, dy = c['x0'], c['x1'], c['low'], c['high'], c['dx'], c['dy']
    w = x1 - x0
    rx, ry = (tdiv(dx, 2), tdiv(w, 2)) if c['horizontal'] else (tdiv(w, 2), tdiv(dy, 2))
    k = min(max(tdiv(max(rx, ry), 2), 1), 12)
    pts = [None] * (2 * k + 2)
    cs = []
    for j in range(k + 1):
        turn = j * math.pi / k
        th = math.atan2(ry, rx) + (turn if c['horizontal'] else -turn)
        cj, sj = math.floor(rx * math.cos(th) + 0.5), math.floor(ry * math.sin(th) + 0.5)
        cs.append((cj, sj))
        if c['horizontal']:
            y = x1 - ry - rx - cj - sj
            pts[j], pts[2 * k + 1 - j] = [high + rx + cj, y], [low + rx + cj, y]
        else:
            x = x0 + rx + ry + cj + sj
            pts[j], pts[2 * k + 1 - j] = [x, low - ry - sj], [x, high - ry - sj]
    if c['end']:
        for j, (cj, sj) in enumerate(cs):
            if c['horizontal']:
                pts[k - j][0] = high + rx - cj
            else:
                pts[k - j][1] = low - ry + sj
    return pts

def prism(c):
    x0, x1, low, high, dx, dy = c['x0'], c['x1'], c['low'], c['high'], c['dx'], c['dy']
    w = x1 - x0
    P = [(c['shape'][i], c['shape'][i + 1]) for i in range(0, len(c['shape']) - 1, 2)]
    m = len(P)
    if c['horizontal']:
        across = [x1 - tdiv(y * w + dy * (x + 500) + 500, 1000) for x, y in P]
        shift = [tdiv(dx * (x + 500) + 500, 1000) for x, y in P]
    else:
        across = [x0 + tdiv((x + 500) * w + 500 + dx * y, 1000) for x, y in P]
        shift = [tdiv(dy * y + 500, 1000) for x, y in P]
    lo, hi = across.index(min(across)), across.index(max(across))
    t = (hi - lo) % m
    clockwise = sum(P[i][1] * P[i - 1][0] - P[i][0] * P[i - 1][1] for i in range(m)) < 0
    start, steps = (hi, m - t) if clockwise else (lo, t)
    chain = [(start + i) % m for i in range(steps + 1)]
    def at(v, p):
        return [p + shift[v], across[v]] if c['horizontal'] else [across[v], p - shift[v]]
    if not c['end']:
        return [at(v, low) for v in chain] + [at(v, high) for v in reversed(chain)]
    near, far = (low, high) if c['horizontal'] else (high, low)
    rest = [(chain[-1] + i) % m for i in range(m - steps + 1)]
    return [at(v, near) for v in chain] + [at(v, far) for v in rest]

for line in open(sys.argv[1]):
    c = json.loads(line)
    pts = cylinder(c) if c['shape'] is None else prism(c)
    print(','.join(str(v) for p in pts for v in p))
)";

// A chart 240 x 240 with the plot 200 x 200 at (20, 20): slot centres at
// 45, 95, 145, 195 across (195, 145, 95, 45 down the side when swapped);
// value v two pixels per unit from the base edge.
struct Outlined {
    const char* name;
    bool swap;
    int barWidth, dx, dy;
    std::vector<std::vector<int>> shapes;  // per slot; {} for a cylinder
};

const std::vector<double> kLower = {30, 40, 50, 20}, kUpper = {20, 10, 2, 30};

std::string json(const Outlined& c, int h, bool upper) {
    const int centre = c.swap ? 220 - 50 * h - 25 : 20 + 50 * h + 25;
    const int x0 = centre - c.barWidth / 2, x1 = x0 + c.barWidth - 1;
    const int v0 = int(kLower[size_t(h)]), v1 = int(kUpper[size_t(h)]);
    int low, high;
    if (c.swap) {
        low = upper ? 20 + 2 * v0 : 20;
        high = upper ? 20 + 2 * (v0 + v1) : 20 + 2 * v0;
    } else {
        low = upper ? 220 - 2 * (v0 + v1) : 220 - 2 * v0;
        high = upper ? 220 - 2 * v0 : 220;
    }
    const std::vector<int>& shape = c.shapes[size_t(h)];
    std::ostringstream o;
    o << "{\"horizontal\": " << (c.swap ? "true" : "false") << ", \"x0\": " << x0 << ", \"x1\": " << x1
      << ", \"low\": " << low << ", \"high\": " << high << ", \"dx\": " << c.dx << ", \"dy\": " << c.dy
      << ", \"end\": " << (upper ? "true" : "false") << ", \"shape\": ";
    if (shape.empty())
        o << "null";
    else
        o << "[" << text(shape) << "]";
    o << "}\n";
    return o.str();
}

xytest::ChartPtr outlinedChart(const Outlined& c) {
    auto chart = xytest::newChart(240, 240);
    chart->setPlotArea(20, 20, 200, 200, 0xffffff, -1, kNone, kNone, kNone);
    chart->yAxis()->setLinearScale(0, 100, 25, 0);
    if (c.swap) chart->swapXY(true);
    BarLayer* layer = chart->addBarLayer2(1, 0);
    layer->addDataSet(arr(kLower), 0xcc3333, "");
    layer->addDataSet(arr(kUpper), 0x3333cc, "");
    layer->setBarWidth(c.barWidth, -1);
    layer->set3DOffset(c.dx, c.dy, 0, 0);
    for (size_t h = 0; h < c.shapes.size(); ++h) {
        const std::vector<int>& s = c.shapes[h];
        if (s.empty())
            layer->setBarShape(7, -1, int(h));
        else
            layer->setBarShape2(IntArray(s.data(), int(s.size())), -1, int(h));
    }
    return chart;
}

const std::vector<int> kRectangle = {-500, 0, 500, 0, 500, 1000, -500, 1000};
const std::vector<int> kTriangle = {-500, 0, 500, 0, 0, 1000};
// The rectangle wound the other way.
const std::vector<int> kClockwise = {-500, 0, -500, 1000, 500, 1000, 500, 0};
const std::vector<int> kDiamond = {0, 0, 500, 500, 0, 1000, -500, 500};

}  // namespace

TEST(BarImageMap, ThreeDOutlinesFollowTheGeometry) {
    const Outlined cases[] = {
        {"vertical", false, 20, 8, 12, {kRectangle, kTriangle, kClockwise, {}}},
        {"vertical, diamond and wide cylinders", false, 40, 10, 60, {kDiamond, {}, {}, kTriangle}},
        {"vertical, thin cylinders", false, 4, 2, 2, {{}, {}, {}, {}}},
        {"horizontal", true, 20, 8, 12, {kRectangle, kTriangle, kClockwise, {}}},
        {"horizontal, wide", true, 40, 60, 10, {{}, kDiamond, {}, kRectangle}},
    };
    for (const Outlined& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input;
        for (int h = 0; h < 4; ++h)
            for (bool upper : {false, true}) input += json(c, h, upper);
        bool ok = false;
        std::istringstream expected(testsupport::runPython(kOutlineOracle, input, &ok));
        ASSERT_TRUE(ok) << input;
        auto chart = outlinedChart(c);
        const std::vector<Area> areas = mapOf(chart.get());
        for (int h = 0; h < 4; ++h)
            for (int upper : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "slot " << h << " data set " << upper);
                std::string want;
                ASSERT_TRUE(std::getline(expected, want));
                const Area* a = findArea(areas, upper, h);
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(a->shape, "poly");
                EXPECT_EQ(text(a->coords), want);
            }
    }
}

// Two outlines worked out by hand: the front and right faces of a plain
// bar, and with the top face on its end segment.
TEST(BarImageMap, ThreeDRectangleByHand) {
    const Outlined c = {"plain", false, 20, 8, 12, {kRectangle, kRectangle, kRectangle, kRectangle}};
    auto chart = outlinedChart(c);
    const std::vector<Area> areas = mapOf(chart.get());
    // Slot 0: x 35..54, the lower segment 160..220, the upper 120..160;
    // the far corner lands 8 right and 12 up.
    const Area* lower = findArea(areas, 0, 0);
    const Area* upper = findArea(areas, 1, 0);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(text(lower->coords), "35,160,54,160,62,148,62,208,54,220,35,220");
    EXPECT_EQ(text(upper->coords), "35,160,54,160,62,148,62,108,43,108,35,120");
}

// The page a chart writes with no link and only a title template still has
// one area per bar segment.
TEST(BarImageMap, PageMapWithoutLinkHasEveryBar) {
    auto chart = stackedChart({{{30, 40, 2, 20}, {20, 2, 30, 10}}}, 0, false);
    chart->makeChart2(0);
    const char* map = chart->getHTMLImageMap("", "", "title='{dataSetName} {value}'", 0, 0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(readAreas(map).size(), 8u) << map;
}
