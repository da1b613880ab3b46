// Vector layers on the small test chart: arrow geometry from pixel and axis
// lengths, end points, alignment and margins; arrows, labels and legend keys
// read back from the PNG; image-map areas read by Python's HTML parser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "chart/legend_box.h"
#include "tests/support/run_python.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"
#include "xy/vector/vector_layer_impl.h"

namespace {

using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;
using xytest::smallChart;

// Marks a number as absent: as a length or head coordinate it leaves the point without an arrow,
// and as the end margin it makes the start margin count at both ends.
constexpr double kNoValue = 1.7e308;
constexpr uint32_t kWhite = 0xffffff;

// The geometry, hot-spot and label-field checks need the implementation type. The cast gives null
// for a layer of another type.
VectorLayerImpl* impl(VectorLayer* layer) { return dynamic_cast<VectorLayerImpl*>(layer); }

// One arrow at x 5, y 50: its point is pixel (120, 70) of the small chart.
VectorLayerImpl* onePoint(XYChart* chart, double length, double direction, int scale = 0) {
    VectorLayer* layer = chart->addVectorLayer(arr({5}), arr({50}), arr({length}), arr({direction}), scale,
                                               0x0000ff, "v");
    return impl(layer);
}

// The bounding box of the pixels that are not white inside a rectangle
// (corners inclusive); all -1 when there are none.
struct InkBox {
    // The -1 start values double as "nothing found yet", which inkBox tests before it takes a
    // first left or top.
    int left = -1, top = -1, right = -1, bottom = -1;
};
// Rows are scanned downwards, so the first row with ink fixes top and the latest one overwrites
// bottom. Left and right need a comparison at each pixel, since ink may start at a different
// column in each row.
InkBox inkBox(const Picture& pic, int x0, int y0, int x1, int y1) {
    InkBox b;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (pic.rgb(x, y) == kWhite) continue;
            if (b.left < 0 || x < b.left) b.left = x;
            if (x > b.right) b.right = x;
            if (b.top < 0) b.top = y;
            b.bottom = y;
        }
    return b;
}

// Returns one "shape|coords|href" string per start tag in the map, with "-" for a missing href.
// The HTML parser resolves character references in attributes, so the expected queries are written
// with a plain "&".
std::vector<std::string> areasOf(const char* map) {
    static const char* const kLister = R"(
import sys
from html.parser import HTMLParser
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        print(a.get('shape'), a.get('coords'), a.get('href', '-'), sep='|')
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
)";
    EXPECT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    const std::string out = testsupport::runPython(kLister, map ? map : "", &ok);
    EXPECT_TRUE(ok) << map;
    std::vector<std::string> lines;
    size_t start = 0;
    // Each print ends with a newline, so cutting at newlines loses no area, and empty output gives
    // an empty list instead of one blank entry.
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    return lines;
}

}  // namespace

// Each case lays out a fresh chart, because scales 1 and 2 turn axis units into pixels. On this
// chart an x unit is 20 px and a y unit 1 px: -1.5 x units at bearing 0 become 30 px at bearing
// 180, the minus sign turning the arrow round.
TEST(VectorLayer, GeometryOfOneArrow) {
    struct Case {
        const char* name;
        double length, direction;
        // Alignment picks the part of the arrow that sits on the point (120, 70). For 20 px
        // upwards, 2 starts there, 5 starts 10 px lower at y 80, and 8 starts 20 px lower at y 90
        // so that the tip lands on the point.
        int scale, alignment;
        // Margins shorten the arrow and move its start along the direction. Margins 3 and 7 on 20
        // px to the right leave 20 - 3 - 7 = 10 px, starting at x 123. A length of 10 with 5 at
        // both ends leaves nothing, which counts as no arrow.
        double startMargin, endMargin;
        bool arrow;
        // Expected start point, bearing and length. The rows without an arrow hold zeros here that
        // are not compared.
        int x, y;
        double bearing, pixels;
    };
    const Case cases[] = {
        {"20 px up", 20, 0, 0, 2, 0, 0, true, 120, 70, 0, 20},
        {"20 px right", 20, 90, 0, 2, 0, 0, true, 120, 70, 90, 20},
        {"-20 px at 90 points left", -20, 90, 0, 2, 0, 0, true, 120, 70, 270, 20},
        {"any other scale is pixels", 20, 0, 7, 2, 0, 0, true, 120, 70, 0, 20},
        {"one x unit is 20 px", 1, 90, 1, 2, 0, 0, true, 120, 70, 90, 20},
        {"one y unit is 1 px", 30, 180, 2, 2, 0, 0, true, 120, 70, 180, 30},
        {"-1.5 x units", -1.5, 0, 1, 2, 0, 0, true, 120, 70, 180, 30},
        {"alignment 8: tip on the point", 20, 0, 0, 8, 0, 0, true, 120, 90, 0, 20},
        {"alignment 8 to the right", 20, 90, 0, 8, 0, 0, true, 100, 70, 90, 20},
        {"alignment 5: centred", 20, 0, 0, 5, 0, 0, true, 120, 80, 0, 20},
        {"margin 5 both ends", 20, 0, 0, 2, 5, kNoValue, true, 120, 65, 0, 10},
        {"margins 3 and 7", 20, 90, 0, 2, 3, 7, true, 123, 70, 90, 10},
        {"not longer than the margins", 10, 0, 0, 2, 5, kNoValue, false, 0, 0, 0, 0},
        {"zero length", 0, 0, 0, 2, 0, 0, false, 0, 0, 0, 0},
        {"NaN length", NAN, 0, 0, 2, 0, 0, false, 0, 0, 0, 0},
        {"NaN direction", 20, NAN, 0, 2, 0, 0, false, 0, 0, 0, 0},
        {"missing length", kNoValue, 0, 0, 2, 0, 0, false, 0, 0, 0, 0},
        {"infinite length", INFINITY, 0, 0, 2, 0, 0, false, 0, 0, 0, 0},
        {"NaN margin", 20, 0, 0, 2, NAN, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        VectorLayerImpl* layer = onePoint(chart.get(), c.length, c.direction, c.scale);
        layer->setArrowAlignment(c.alignment);
        layer->setVectorMargin(c.startMargin, c.endMargin);
        // The axes must have their scales before the geometry is read, as point positions and unit
        // lengths depend on them.
        chart->layoutAxes();
        const auto g = layer->computeVectorGeometry(0, 0);
        ASSERT_EQ(g.hasArrow(), c.arrow);
        if (!c.arrow) {
            // A point without an arrow must not leave a clickable area behind either.
            EXPECT_TRUE(layer->getHotSpot(0, 0).empty());
            continue;
        }
        EXPECT_EQ(g.x, c.x);
        EXPECT_EQ(g.y, c.y);
        EXPECT_DOUBLE_EQ(g.direction, c.bearing);
        EXPECT_DOUBLE_EQ(g.length, c.pixels);
    }
}

TEST(VectorLayer, YUnitLengthsFollowTheAxisScale) {
    // 10 y units over the 100-pixel plot height: one unit is 10 pixels.
    auto chart = smallChart();
    // This replaces the small chart's 0 to 100 scale. The value 5 still falls on row 70, so a
    // length that ignored the new scale would show as 1 instead of 10. The bearing of 45 checks
    // that the length is measured in y units whatever way the arrow points.
    chart->yAxis()->setLinearScale(0, 10, 2, 0);
    VectorLayer* layer = chart->addVectorLayer(arr({5}), arr({5}), arr({1}), arr({45}), 2, 0xff0000, "");
    chart->layoutAxes();
    const auto g = impl(layer)->computeVectorGeometry(0, 0);
    ASSERT_TRUE(g.hasArrow());
    EXPECT_DOUBLE_EQ(g.length, 10);
    EXPECT_EQ(g.y, 70);
}

// With scale 3 the last two arrays hold head positions instead of lengths and directions. When
// they are empty, each arrow runs to the following point and the last point has none. From (40,
// 100) to (60, 80) is 20 px right and 20 px up: bearing 45, length sqrt(800).
TEST(VectorLayer, EndPointsJoinPointsAndWidenTheAxes) {
    struct Case {
        const char* name;
        std::vector<double> endX, endY;
        std::vector<bool> arrows;
        // One entry for each arrow that exists, not for each point, so these can be shorter than
        // the list of flags.
        std::vector<double> bearings, pixels;
    };
    // Points (1, 20), (2, 40), (3, 40): pixels (40, 100), (60, 80), (80, 80).
    const Case cases[] = {
        {"next point", {}, {}, {true, true, false}, {45, 90}, {std::sqrt(800.0), 20}},
        {"given heads", {1, 3, 4}, {60, 40, 40}, {true, true, true}, {0, 90, 90}, {40, 20, 20}},
        {"a missing head", {1, kNoValue, 4}, {60, 40, kNoValue}, {true, false, false}, {0}, {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        VectorLayer* layer =
            chart->addVectorLayer(arr({1, 2, 3}), arr({20, 40, 40}), arr(c.endX), arr(c.endY), 3, 0xff0000, "");
        chart->layoutAxes();
        // i walks the points while k walks the expected bearings and lengths, and k moves on only
        // after an arrow has been compared.
        for (size_t i = 0, k = 0; i < c.arrows.size(); ++i) {
            SCOPED_TRACE(i);
            const auto g = impl(layer)->computeVectorGeometry(0, int(i));
            ASSERT_EQ(g.hasArrow(), c.arrows[i]);
            if (!g.hasArrow()) continue;
            EXPECT_NEAR(g.direction, c.bearings[k], 1e-9);
            EXPECT_NEAR(g.length, c.pixels[k], 1e-9);
            ++k;
        }
    }
    // Heads beyond the data: the automatic scales reach them.
    auto chart = xytest::newChart(300, 200);
    // No linear scale is set on this chart, so the axis ranges come from the layer's data. The
    // points alone span x 1 to 2 and y 10 to 20; the bounds checked below can be met only if the
    // heads count too.
    chart->setPlotArea(20, 20, 200, 100, kWhite, -1, -1, -1, -1);
    chart->addVectorLayer(arr({1, 2}), arr({10, 20}), arr({-30, 15}), arr({5, 90}), 3, 0xff0000, "");
    chart->layoutAxes();
    EXPECT_LE(chart->xAxis()->getMinValue(), -30);
    EXPECT_GE(chart->xAxis()->getMaxValue(), 15);
    EXPECT_LE(chart->yAxis()->getMinValue(), 5);
    EXPECT_GE(chart->yAxis()->getMaxValue(), 90);
}

TEST(VectorLayer, ArraysFollowTheChartTrimming) {
    auto chart = smallChart();
    // Keeps two elements starting at index 1, so layer index 0 now means the second entry of each
    // array: value 50, length 20, direction 90. Index 2 must give no arrow although the untrimmed
    // arrays still have an entry there.
    chart->setTrimData(1, 2);
    VectorLayer* layer = chart->addVectorLayer(arr({}), arr({10, 50, 90, 30}), arr({10, 20, 30, 40}),
                                               arr({0, 90, 180, 270}), 0, 0xff0000, "");
    chart->layoutAxes();
    const auto first = impl(layer)->computeVectorGeometry(0, 0);
    ASSERT_TRUE(first.hasArrow());
    EXPECT_EQ(first.y, 70) << "value 50";
    EXPECT_DOUBLE_EQ(first.length, 20);
    EXPECT_DOUBLE_EQ(first.direction, 90);
    EXPECT_FALSE(impl(layer)->computeVectorGeometry(0, 2).hasArrow()) << "past the trimmed data";
}

TEST(VectorLayerPixels, DirectionTipAndColours) {
    // A 30-pixel arrow from (120, 70) on a white plot: the stem in the
    // shadow colour, the 8 x 8 dart head in the data colour, its tip 30 px
    // from the tail.
    struct Case {
        const char* name;
        double length, direction;
        // Expected bounding box of the painted arrow. Upwards, it spans the 30 px from row 70 to
        // row 40 and half the 8 px head on either side of column 120, thus columns 116 to 124.
        InkBox ink;
        // Probe points well inside each part, where the colour is unmixed. The head probe lies 28
        // px from the tail, 2 px short of the tip: (148, 70) for the arrow to the right.
        int stemX, stemY, headX, headY;
    };
    const Case cases[] = {
        {"up", 30, 0, {116, 40, 124, 70}, 120, 55, 120, 42},
        {"right", 30, 90, {120, 66, 150, 74}, 133, 70, 148, 70},
        {"left by negative length", -30, 90, {90, 66, 120, 74}, 107, 70, 92, 70},
        {"down", 30, 180, {116, 70, 124, 100}, 120, 85, 120, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        VectorLayerImpl* layer = onePoint(chart.get(), c.length, c.direction);
        layer->getDataSet(0)->setDataColor(0x0000ff, 0x0000ff, 0xff0000, 0xff0000);
        const Picture pic = render(chart.get());
        // The rectangle stays inside the plot area's border, so that a frame or axis line does not
        // count as ink. The tolerance of one pixel below allows for antialiased edges.
        const InkBox ink = inkBox(pic, 21, 21, 218, 118);
        EXPECT_NEAR(ink.left, c.ink.left, 1);
        EXPECT_NEAR(ink.top, c.ink.top, 1);
        EXPECT_NEAR(ink.right, c.ink.right, 1);
        EXPECT_NEAR(ink.bottom, c.ink.bottom, 1);
        EXPECT_EQ(pic.rgb(c.stemX, c.stemY), 0xff0000u) << "stem";
        EXPECT_EQ(pic.rgb(c.headX, c.headY), 0x0000ffu) << "head";
    }
}

TEST(VectorLayerPixels, LabelsLieAwayFromTheArrow) {
    // Default labels "(len,dir)" at the tail (120, 70): below an upward
    // arrow, above a downward one.
    struct Case {
        const char* name;
        double direction;
        // Horizontal arrows, to the right and to the left, also have their label below.
        bool below;
    };
    const Case cases[] = {{"up", 0, true}, {"right", 90, true}, {"down", 180, false}, {"left", 270, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        VectorLayerImpl* layer = onePoint(chart.get(), 20, c.direction);
        layer->setDataLabelStyle("", 8, 0x008000, 0);
        const Picture pic = render(chart.get());
        // The label's green text, told apart from the blue arrow.
        const auto green = [&](int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                for (int x = 21; x <= 218; ++x) {
                    const uint32_t p = pic.rgb(x, y);
                    const int r = int(p >> 16), g = int(p >> 8 & 255), b = int(p & 255);
                    // Accepts text pixels partly blended with the white background. Half coverage
                    // of 0x008000 gives about (127, 191, 127), which passes, while white fails the
                    // limit of 200 and the blue arrow fails the comparison with b.
                    if (g < 200 && g > r + 40 && g > b + 40) return true;
                }
            return false;
        };
        // Rows 68 to 72 around the tail are left out, so a label touching the middle is not
        // counted on both sides. The label must show up on one side and be absent from the other.
        const bool above = green(21, 67), below = green(73, 118);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(above, !c.below);
    }
}

TEST(VectorLayer, ImageMapAreasAndFields) {
    auto chart = smallChart();
    VectorLayer* layer = chart->addVectorLayer(arr({5, 7}), arr({50, 20}), arr({30, kNoValue}), arr({90, 0}), 0,
                                               0x0000ff, "wind");
    // This format is for the labels drawn on the chart; the link expected below still carries the
    // default query, not this text.
    layer->setDataLabelFormat("{len}/{dir|1}");
    // Rendering comes first because the areas are built from the laid-out arrow positions.
    render(chart.get());
    // The tail (120, 70) and the 30 px arrow to the right: the head's 8 px
    // width around the arrow, from the tail to the tip.
    const std::vector<std::string> areas = areasOf(layer->getHTMLImageMap("a.html", nullptr, nullptr, 0, 0));
    ASSERT_EQ(areas.size(), 1u) << "the second point has no length";
    // x 5 lies between the axis labels 4 and 6: it has no label text.
    EXPECT_EQ(areas[0], "poly|120,66,150,66,150,74,120,74|"
                        "a.html?x=5&xLabel=&dataSetName=wind&value=50&dir=90&len=30");
    // A query template of its own replaces the default one, and "|1" and "|2" set the decimals: 30
    // becomes 30.0 and 90 becomes 90.00. The offsets 10 and 5 move each corner, so (120, 66)
    // becomes (130, 71).
    const std::vector<std::string> custom =
        areasOf(layer->getHTMLImageMap("b", "{len|1}:{dir|2}:{value}", nullptr, 10, 5));
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0], "poly|130,71,160,71,160,79,130,79|b?30.0:90.00:50");
}

TEST(VectorLayer, DefaultLabelAndQuery) {
    auto chart = smallChart();
    VectorLayerImpl* pixels = onePoint(chart.get(), 20, 45.5);
    // The direction is shown without decimals, so 45.5 reads 46 in the text below.
    EXPECT_EQ(pixels->getDefaultLabelFormat(), "({len},{dir|0})");
    EXPECT_EQ(pixels->formatLabelField(pixels->getDefaultLabelFormat().c_str(), 0, 0, 50, 4), "(20,46)");
    // For end-point arrows the len and dir fields yield the head's x and y instead of a length and
    // a bearing. The head arrays are empty here, so point 0 reports its successor, (2, 30).
    VectorLayerImpl* ends = impl(chart->addVectorLayer(arr({1, 2}), arr({10, 30}), arr({}), arr({}), 3, 0xff0000, ""));
    EXPECT_EQ(ends->getDefaultLabelFormat(), "({x},{value})->({len},{dir})");
    EXPECT_EQ(ends->formatLabelField(ends->getDefaultLabelFormat().c_str(), 0, 0, 10, 4), "(1,10)->(2,30)");
    EXPECT_EQ(ends->getDefaultImageMapQuery(),
              "x={x}&xLabel={xLabel}&dataSetName={dataSetName}&value={value}&dir={dir}&len={len}");
}

TEST(VectorLayerPixels, LegendKeysAreArrows) {
    struct Case {
        const char* name;
        int headWidth;
        bool head;
    };
    // A head width of 0 draws arrows and keys without a head.
    const Case cases[] = {{"default head", 8, true}, {"no head", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = xytest::newChart(240, 160);
        // Edge, grid lines and legend background are switched off with this value, leaving the
        // arrow and its key as the sources of pure red and blue.
        const int none = int(0xff000000u);
        chart->setPlotArea(20, 20, 200, 100, kWhite, -1, none, none, none);
        chart->xAxis()->setLinearScale(0, 10, 2, 0);
        chart->yAxis()->setLinearScale(0, 100, 25, 0);
        LegendBox* legend = chart->addLegend(20, 128, false, "", 8);
        legend->setBackground(none, none, 0);
        VectorLayer* layer = chart->addVectorLayer(arr({5}), arr({50}), arr({30}), arr({90}), 0, 0x0000ff, "wind");
        layer->setArrowHead(c.headWidth, 0);
        // Different colours for head and stem let the scan tell whether the key has a head: blue
        // belongs to the head and red to the stem.
        layer->getDataSet(0)->setDataColor(0x0000ff, 0x0000ff, 0xff0000, 0xff0000);
        const Picture pic = render(chart.get());
        bool blueKey = false, redKey = false;
        // The scan starts below the plot area's bottom at 120 and stops at column 60, so the arrow
        // itself, on row 70, cannot be mistaken for the key.
        for (int y = 124; y < 160; ++y)
            for (int x = 0; x < 60; ++x) {
                blueKey |= pic.rgb(x, y) == 0x0000ffu;
                redKey |= pic.rgb(x, y) == 0xff0000u;
            }
        EXPECT_TRUE(redKey) << "the key's stem";
        EXPECT_EQ(blueKey, c.head) << "the key's head";
        EXPECT_EQ(pic.rgb(148, 70) == 0x0000ffu, c.head) << "the arrow's head";
        EXPECT_NE(layer->getLegendIcon(0), nullptr);
    }
}

TEST(VectorLayer, SwappedAxesAimAtTheNextPoint) {
    // With x running down the chart, an end-point arrow still ends on the
    // next point: its screen position is the frame position exchanged.
    struct Case {
        const char* name;
        std::vector<double> x, y;
    };
    const Case cases[] = {{"rising", {2, 6}, {20, 70}}, {"falling", {3, 8}, {90, 10}}, {"level", {1, 9}, {40, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        chart->swapXY(true);
        VectorLayer* layer = chart->addVectorLayer(arr(c.x), arr(c.y), arr({}), arr({}), 3, 0xff0000, "");
        chart->layoutAxes();
        const auto g = impl(layer)->computeVectorGeometry(0, 0);
        ASSERT_TRUE(g.hasArrow());
        // With the axes exchanged, the y value gives the screen column and the x value the screen
        // row.
        EXPECT_EQ(g.x, layer->getYCoor2(c.y[0], nullptr));
        EXPECT_EQ(g.y, layer->getXCoor(c.x[0]));
        // Bearings run clockwise from straight up, hence sine for the column and a subtracted
        // cosine for the row, as screen rows grow downwards. Walking the length from the tail must
        // reach the second point.
        const double radians = g.direction * 3.14159265358979 / 180;
        EXPECT_NEAR(g.x + std::sin(radians) * g.length, layer->getYCoor2(c.y[1], nullptr), 1e-6);
        EXPECT_NEAR(g.y - std::cos(radians) * g.length, layer->getXCoor(c.x[1]), 1e-6);
    }
}

TEST(VectorLayer, AreaOfAHeadlessBarCoversItsRows) {
    // A 30-pixel arrow right from (120, 70) without a head, drawn as a bar as
    // wide as its 7-pixel line: its area must span the rows the bar paints.
    auto chart = smallChart();
    VectorLayerImpl* layer = onePoint(chart.get(), 30, 90);
    layer->setArrowHead(0, 0);
    layer->getDataSet(0)->setLineWidth(7);
    layer->getDataSet(0)->setDataColor(0x0000ff, 0x0000ff, 0xff0000, 0xff0000);
    const Picture pic = render(chart.get());
    const InkBox ink = inkBox(pic, 21, 21, 218, 118);
    // Makes sure the thick bar was really painted; a thin line would let the containment checks
    // below pass without proving anything.
    ASSERT_GE(ink.bottom - ink.top, 6) << "the bar is 7 rows tall";
    const std::vector<std::string> areas = areasOf(layer->getHTMLImageMap("a", "", nullptr, 0, 0));
    ASSERT_EQ(areas.size(), 1u);
    // The corners of a "poly" (or "rect") area: their bounding box.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, x, y, used = 0;
    const size_t bar = areas[0].find('|');
    // "%n" stores how many characters were read and is not counted in the result, so 2 means a
    // full pair. In "120,66,150,66", the first pair uses 6 characters and the next starts at
    // offset 7, past the comma.
    for (const char* p = areas[0].c_str() + bar + 1; std::sscanf(p, "%d,%d%n", &x, &y, &used) == 2; p += used + 1) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        if (p[used] != ',') break;
    }
    ASSERT_GE(x1, 0) << areas[0];
    // The area may be larger than the ink but not smaller, apart from one column of slack on the
    // right.
    EXPECT_LE(y0, ink.top);
    EXPECT_GE(y1, ink.bottom);
    EXPECT_LE(x0, ink.left);
    EXPECT_GE(x1, ink.right - 1);
}
