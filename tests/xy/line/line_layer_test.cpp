// Line and scatter layers on small charts read back from their PNG: lines
// where the points lie, gaps and their bridges, 3D shifts, symbols and
// their z-driven sizes, fast mode, and the lines handed to other layers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <map>
#include <thread>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "chart/legend_box.h"
#include "xy/data_set.h"
#include "xy/line/line_layer_impl.h"
#include "xy/test_layer.h"

namespace {

using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;
using xytest::newChart;
using xytest::smallChart;

constexpr int kNone = int(0xFF000000u);
constexpr double kNoValue = 1.7e308;


// Returns the largest difference in one colour channel, not a sum. For 0xff0000 against 0xcc0000
// it is 51, from red alone. Bits above the lower 24 are ignored.
int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return d;
}

// Whether some pixel within radius of (x, y) is close to the colour.
bool colourNear(const Picture& pic, int x, int y, int radius, uint32_t rgb) {
    // Radius 0 tests the one pixel. A pixel counts when its worst channel is less than 48 off, so
    // a slightly blended edge still passes.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (channelDistance(pic.rgb(x + dx, y + dy), rgb) < 48) return true;
    return false;
}

MultiLine* lineOf(LineLayer* layer, int dataSet) { return dynamic_cast<MultiLine*>(layer->getLine(dataSet)); }

}  // namespace

TEST(LineLayerPixels, GapsAndTheirBridges) {
    // Six points at y = 50 (pixel 70), NoValue at 3: the stretch from point
    // 2 (x 60) to point 4 (x 100) is a gap.
    const std::vector<double> data = {50, 50, 50, kNoValue, 50, 50};
    struct Case {
        const char* name;
        bool setGap;
        int gapColor, gapWidth;
        bool redAtCentre, redTwoBelow;
    };
    // The line covers 5 pixels around y 70, that is 68 to 72. The probe at y 72 therefore tells a
    // bridge of that width from one of 1 pixel, which is red at y 70 alone.
    const Case cases[] = {
        {"default: nothing in the gap", false, 0, 0, false, false},
        {"red at 1 px", true, 0xff0000, 1, true, false},
        {"red at the data set's 5 px", true, 0xff0000, -1, true, true},
        {"transparent bridge", true, kNone, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        LineLayer* layer = chart->addLineLayer(arr(data), 0x0000ff, "a", 0);
        layer->getDataSet(0)->setLineWidth(5);
        if (c.setGap) layer->setGapColor(c.gapColor, c.gapWidth);
        const Picture pic = render(chart.get());
        EXPECT_TRUE(colourNear(pic, 40, 70, 0, 0x0000ff)) << "the line before the gap";
        EXPECT_TRUE(colourNear(pic, 110, 70, 0, 0x0000ff)) << "the line after the gap";
        EXPECT_EQ(colourNear(pic, 80, 70, 0, 0xff0000), c.redAtCentre);
        EXPECT_EQ(colourNear(pic, 80, 72, 0, 0xff0000), c.redTwoBelow);
        EXPECT_FALSE(colourNear(pic, 80, 70, 0, 0x0000ff)) << "the gap is never in the line colour";
        if (!c.redAtCentre) {
            EXPECT_EQ(pic.rgb(80, 70), 0xffffffu);
        }
    }
}

TEST(LineLayerPixels, LinesPassThroughThePoints) {
    // A zig-zag: 20, 80, 20, 80 at x 0..3; every point and every segment
    // mid-point carries the line, the corners between them stay empty.
    auto chart = smallChart();
    chart->addLineLayer(arr({20, 80, 20, 80}), 0x008000, "z", 0)->getDataSet(0)->setLineWidth(3);
    const Picture pic = render(chart.get());
    struct Spot {
        int x, y;
        bool line;
    };
    // The first three spots are points 1, 2 and 3, with y = 120 - value. The next three are
    // segment midpoints at value 50, so y 70. The last three lie across from a point, or past the
    // final point at x 80.
    const Spot spots[] = {{40, 40, true}, {60, 100, true}, {80, 40, true}, {30, 70, true}, {50, 70, true},
                          {70, 70, true}, {40, 100, false}, {60, 40, false}, {100, 70, false}};
    for (const Spot& s : spots) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        EXPECT_EQ(colourNear(pic, s.x, s.y, 1, 0x008000), s.line);
    }
}

TEST(LineLayerPixels, StackingMethodsDrawUnstacked) {
    auto chart = smallChart();
    // Both data sets have the value 50. Stacked, the second would be at 100, which is y 20;
    // unstacked it lies under the first at y 70. So the test looks for red at y 70 and for no blue
    // around y 20.
    LineLayer* layer = chart->addLineLayer2(1, 0);
    layer->addDataSet(arr({50, 50, 50, 50}), 0xff0000, "a")->setLineWidth(3);
    layer->addDataSet(arr({50, 50, 50, 50}), 0x0000ff, "b")->setLineWidth(3);
    const Picture pic = render(chart.get());
    EXPECT_TRUE(colourNear(pic, 50, 70, 0, 0xff0000)) << "the first data set on top, at its own value";
    EXPECT_FALSE(colourNear(pic, 50, 20, 2, 0x0000ff)) << "nothing at the stacked sum 100";
}

TEST(LineLayerPixels, DepthShiftsLaterDataSetsBackAndUp) {
    // Two flat lines at the same value with a 10 px depth: the second lies
    // 5 px right and 5 px up, and the first is painted over it.
    auto chart = smallChart();
    LineLayer* layer = chart->addLineLayer2(0, 10);
    layer->addDataSet(arr({50, 50, 50, 50, 50}), 0xff0000, "front");
    layer->addDataSet(arr({50, 50, 50, 50, 50}), 0x0000ff, "back");
    const Picture pic = render(chart.get());
    MultiLine* front = lineOf(layer, 0);
    MultiLine* back = lineOf(layer, 1);
    ASSERT_EQ(front->points().size(), 5u);
    ASSERT_EQ(back->points().size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(back->points()[k].x, front->points()[k].x + 5);
        EXPECT_DOUBLE_EQ(back->points()[k].y, front->points()[k].y - 5);
    }
    // A flat ribbon is the band from the line up to 5 px above it.
    const int x = int(front->points()[2].x), y = int(front->points()[2].y);
    // Measured up from the front line's y, the front ribbon covers 0 to 5 pixels and the back one
    // 5 to 10. The probes at 2 and 8 fall inside them; the one at 13, with radius 1, comes down to
    // 12 and stays clear.
    EXPECT_TRUE(colourNear(pic, x, y - 2, 0, 0xff0000)) << "front ribbon";
    EXPECT_TRUE(colourNear(pic, x, y - 8, 0, 0x0000ff)) << "back ribbon, above the front one";
    EXPECT_FALSE(colourNear(pic, x, y - 13, 1, 0x0000ff)) << "nothing above the back ribbon";
    // Both lines read back without their shift, so they agree.
    EXPECT_DOUBLE_EQ(front->getYAt(100), back->getYAt(100));
}

TEST(LineLayerLines, GetLineBeforeAndAfterLayout) {
    auto chart = smallChart();
    LineLayer* layer = chart->addLineLayer2(0, 0);
    layer->addDataSet(arr({10, 20}), 0xff0000, "a");
    layer->addDataSet(arr({30, kNoValue, 70}), 0x0000ff, "b");
    EXPECT_EQ(layer->getLine(-1), nullptr);
    EXPECT_EQ(layer->getLine(2), nullptr);
    // The line exists before the layout and is filled in place, so a pointer taken early stays
    // usable after the chart is rendered.
    LineObj* early = layer->getLine(1);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->getYAt(20), kNoValue) << "empty before the layout";
    render(chart.get());
    EXPECT_EQ(layer->getLine(1), early) << "the same object, now with its points";
    // Plot-relative: x 20 is index 1 (pixel 40), y answers from the top.
    EXPECT_DOUBLE_EQ(early->getYAt(0), 100 - 30);
    EXPECT_DOUBLE_EQ(early->getYAt(40), 100 - 70);
    // Index 1 of this data set is missing, so the answer is interpolated between its neighbours:
    // (30 + 70) / 2 = 50, counted from the top as 100 - 50.
    EXPECT_DOUBLE_EQ(early->getYAt(20), 100 - 50);
    EXPECT_TRUE(early->alternate) << "the bridge over index 1";
}

TEST(LineLayerLines, InvertedAxisAddsPointsInReverse) {
    auto chart = smallChart();
    chart->xAxis()->setReverse(true);
    LineLayer* layer = chart->addLineLayer(arr({10, 20, 30}), 0xff0000, "a", 0);
    render(chart.get());
    MultiLine* line = lineOf(layer, 0);
    ASSERT_EQ(line->points().size(), 3u);
    // x 0 lies at the right edge now: index 2 comes first, at the left.
    EXPECT_DOUBLE_EQ(line->points()[0].x, 180);
    EXPECT_DOUBLE_EQ(line->points()[0].y, 120 - 30);
    EXPECT_DOUBLE_EQ(line->points()[2].x, 220);
    // Plot x 190 is canvas 210, between index 1 (200) and index 0 (220).
    EXPECT_DOUBLE_EQ(line->getYAt(190), 100 - 15);
}

TEST(LineLayerFastMode, DenseDataKeepAtMostFourPointsPerColumn) {
    // 10,000 points over a 400-pixel axis: a noisy sine.
    std::vector<double> data(10000);
    // The sine stays within 20 to 80 and the jitter adds 0 to 12, so the values fit the 0 to 100
    // axis.
    for (size_t i = 0; i < data.size(); ++i) data[i] = 50 + 30 * std::sin(i * 0.01) + double((i * 7919) % 13);
    // Returns the chart so that the caller holds it while reading the layer's points; the layer
    // comes back through the reference.
    auto make = [&](bool fast, LineLayer*& layer) {
        auto chart = newChart(440, 140);
        chart->setPlotArea(20, 20, 400, 100, 0xffffff, -1, kNone, kNone, kNone);
        chart->xAxis()->setLinearScale(0, 9999, 1000, 0);
        chart->yAxis()->setLinearScale(0, 100, 25, 0);
        layer = chart->addLineLayer(arr(data), 0x0000ff, "a", 0);
        layer->setFastLineMode(fast);
        render(chart.get());
        return chart;
    };
    LineLayer* fastLayer = nullptr;
    LineLayer* plainLayer = nullptr;
    auto fastChart = make(true, fastLayer);
    auto plainChart = make(false, plainLayer);
    const auto& fast = lineOf(fastLayer, 0)->points();
    const auto& plain = lineOf(plainLayer, 0)->points();
    ASSERT_EQ(plain.size(), data.size());
    // Keyed by pixel column, the point's x rounded to the nearest whole number. The 10,000 points
    // give about 25 to a column.
    std::map<long, int> perColumn;
    std::map<long, std::pair<double, double>> plainRange, fastRange;
    auto widen = [](std::map<long, std::pair<double, double>>& m, long c, double y) {
        auto [it, fresh] = m.try_emplace(c, y, y);
        if (!fresh) it->second = {std::min(it->second.first, y), std::max(it->second.second, y)};
    };
    for (const auto& p : fast) {
        const long c = long(std::floor(p.x + 0.5));
        ++perColumn[c];
        widen(fastRange, c, p.y);
    }
    for (const auto& p : plain) widen(plainRange, long(std::floor(p.x + 0.5)), p.y);
    for (const auto& [column, n] : perColumn) EXPECT_LE(n, 4) << "column " << column;
    // Four points in each of about 400 columns make some 1,600 at most, below the limit of 10,000
    // / 5 = 2,000.
    EXPECT_LT(fast.size(), plain.size() / 5);
    // Exact equality works because fast mode keeps original points and does not average them.
    // Comparing the maps also shows that no column was lost.
    EXPECT_EQ(fastRange, plainRange) << "every column keeps its highest and lowest point";
}

TEST(LineLayerFastMode, SparseDataDrawAsWithoutIt) {
    std::vector<double> data(1000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = 50 + 40 * std::sin(i * 0.05);
    std::string pngs[2];
    for (int fast = 0; fast < 2; ++fast) {
        auto chart = newChart(440, 140);
        chart->setPlotArea(20, 20, 400, 100, 0xffffff, -1, kNone, kNone, kNone);
        chart->xAxis()->setLinearScale(0, 999, 100, 0);
        chart->yAxis()->setLinearScale(0, 100, 25, 0);
        LineLayer* layer = chart->addLineLayer(arr(data), 0x0000ff, "a", 0);
        layer->setFastLineMode(fast == 1);
        MemBlock png = chart->makeChart2(0);
        pngs[fast].assign(png.data, size_t(png.len));
        // With 1,000 points over 400 pixels a column has two or three points. At this density fast
        // mode must keep the line whole, not just make it look alike.
        EXPECT_EQ(lineOf(layer, 0)->points().size(), data.size());
    }
    EXPECT_EQ(pngs[0], pngs[1]);
}

TEST(ScatterLayer, SymbolsAtThePointsAndNoLine) {
    auto chart = smallChart();
    LineLayer* layer = chart->addScatterLayer(arr({1, 4, 7}), arr({20, 50, 80}), "s", SymbolType(1), 9,
                                              0x00c000, 0x00c000);
    const Picture pic = render(chart.get());
    struct Spot {
        int x, y;
        bool symbol;
    };
    // Points at (40, 100), (100, 70), (160, 40); 9 px squares.
    const Spot spots[] = {{40, 100, true}, {43, 103, true}, {100, 70, true}, {160, 40, true},
                          {70, 85, false}, {130, 55, false}, {40, 107, false}};
    // A 9 pixel square reaches 4 pixels from its centre, so (43, 103) is inside the first and (40,
    // 107) outside. The spots (70, 85) and (130, 55) are half-way between points, where a
    // connecting line would pass.
    for (const Spot& s : spots) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        EXPECT_EQ(colourNear(pic, s.x, s.y, 0, 0x00c000), s.symbol);
    }
    auto* impl = dynamic_cast<LineLayerImpl*>(layer);
    ASSERT_NE(impl, nullptr);
    EXPECT_EQ(impl->getHotSpot(0, 1), (std::vector<int32_t>{96, 66, 105, 75})) << "the symbol's rectangle";
}

TEST(ScatterLayer, ZValuesSizeTheSymbols) {
    // Sizes in pixels, in x units (1 unit = 20 px) and in y units (1 = 1 px).
    struct Case {
        const char* name;
        std::vector<double> zx, zy;
        ScaleType tx, ty;
        int width, height;
    };
    // An empty array leaves that dimension to the other one: 1 x unit is 20 pixels wide, so the
    // height is 20 too. A missing value is different: it gives size 0, and the other dimension is
    // not copied.
    const Case cases[] = {
        {"pixels, both", {12}, {20}, PixelScale, PixelScale, 12, 20},
        {"x units, height copies", {1}, {}, XAxisScale, PixelScale, 20, 20},
        {"y units", {}, {30}, PixelScale, YAxisScale, 30, 30},
        {"missing value: no symbol", {kNoValue}, {10}, PixelScale, PixelScale, 0, 10},
        {"huge sizes are clamped", {1e300}, {4}, PixelScale, PixelScale, 8192, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        LineLayer* layer = chart->addScatterLayer(arr({5}), arr({50}), "s", SymbolType(1), 5, 0x00c000, -1);
        layer->setSymbolScale(arr(c.zx), c.tx, arr(c.zy), c.ty);
        const Picture pic = render(chart.get());
        auto* impl = dynamic_cast<LineLayerImpl*>(layer);
        // The symbol size is read back through the image map rectangle. For 12 by 20 it is 114,
        // 60, 126, 80. The 8192 pixel symbol would start at 120 - 4096 and is cut to 0 and 240.
        const std::vector<int32_t> spot = impl->getHotSpot(0, 0);
        ASSERT_EQ(spot.size(), 4u);
        // Point (120, 70); a zero dimension becomes twice the half-width (0).
        // Without a clipping margin the plot area gives no bounds: clipped
        // to the chart, 240 x 140.
        const int w = c.width, h = c.height;
        EXPECT_EQ(spot[0], std::max(0, 120 - w / 2));
        EXPECT_EQ(spot[1], std::max(0, 70 - h / 2));
        EXPECT_EQ(spot[2], std::min(240, 120 + (w + 1) / 2));
        EXPECT_EQ(spot[3], std::min(140, 70 + (h + 1) / 2));
        // The probe is two pixels in from the corner, which needs a symbol larger than 4 both
        // ways. The clamped one is left out, as its corner is off the picture.
        if (w > 4 && h > 4 && w < 100) {
            EXPECT_TRUE(colourNear(pic, 120 + w / 2 - 2, 70 + h / 2 - 2, 0, 0x00c000)) << "inside the corner";
        }
        if (w < 100 && h < 100) {
            EXPECT_FALSE(colourNear(pic, 120 + w / 2 + 3, 70 + h / 2 + 3, 0, 0x00c000)) << "outside it";
        }
    }
}

TEST(LineLayerLabels, AlignmentKeepsInsideThePlotArea) {
    // Plot area 20..220.
    struct Case {
        int alignment, x, expected;
    };
    // Near the right edge 1 and 2 become 3, and 7 and 8 become 9; near the left edge 2 and 3
    // become 1, and 8 and 9 become 7. The cases with 4, 5 and 6 come back unchanged. The limits
    // are 218 and 21, which change, against 217 and 22, which do not.
    const Case cases[] = {
        {2, 220, 3}, {2, 218, 3}, {2, 217, 2}, {3, 220, 3}, {1, 220, 3}, {8, 219, 9}, {7, 219, 9},
        {2, 20, 1},  {2, 21, 1},  {2, 22, 2},  {3, 20, 1}, {9, 21, 7},  {8, 20, 7},  {5, 20, 5},
        {4, 220, 4}, {6, 20, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << " at " << c.x);
        EXPECT_EQ(LineLayerImpl::labelAlignmentInside(c.alignment, c.x, 20, 220), c.expected);
    }
}

TEST(LineLayerLabels, HotSpotComparisonAllowsHalfTheSmallerExtent) {
    auto chart = smallChart();
    auto* layer = dynamic_cast<LineLayerImpl*>(chart->addLineLayer(arr({1}), 0xff0000, "a", 0));
    ASSERT_NE(layer, nullptr);
    layer->setImageMapWidth(10);  // half-width 5
    struct Case {
        const char* name;
        std::vector<int> a, b;
        bool inside;
    };
    // The third rectangle is 6 wide, so it may stick out by 3: 10 - 7 = 3 passes and 10 - 6 = 4
    // does not. The wide rectangles would be allowed far more by that rule, but the half-width
    // caps it at 5: a left edge of 5 passes and 4 does not.
    const Case cases[] = {
        {"inside", {12, 12, 18, 18}, {10, 10, 20, 20}, true},
        {"corners in any order", {18, 18, 12, 12}, {20, 20, 10, 10}, true},
        {"out by the tolerance (3 = 6 / 2)", {7, 10, 13, 20}, {10, 10, 20, 20}, true},
        {"out by more", {6, 10, 12, 20}, {10, 10, 20, 20}, false},
        {"tolerance capped by the half-width", {4, 0, 100, 100}, {10, 0, 100, 100}, false},
        {"capped, within 5", {5, 0, 100, 100}, {10, 0, 100, 100}, true},
        {"an empty b", {1, 1, 2, 2}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the fourth case the two rectangles share the strip from x 10 to 12 and the answer is
        // still false: the question is whether a lies inside b, not whether they touch.
        EXPECT_EQ(layer->labelsOverlap(IntArray(c.a.data(), int(c.a.size())), IntArray(c.b.data(), int(c.b.size()))),
                  c.inside);
    }
}

TEST(LineLayerLabels, ZFieldsAnswerFromTheSymbolScale) {
    auto chart = smallChart();
    auto* layer = dynamic_cast<LineLayerImpl*>(chart->addLineLayer(arr({10, 20, 30}), 0xff0000, "a", 0));
    ASSERT_NE(layer, nullptr);
    layer->setSymbolScale(arr({4, 8}), PixelScale, arr({5, 6, 7}), PixelScale);
    struct Case {
        const char* format;
        int index;
        std::string expected;
    };
    // {z} takes the x size where there is one, 4 at index 0, and the y size otherwise, 7 at index
    // 2. Sizes past the end of their array print as 0. The part after the bar sets the decimals,
    // so 6 becomes 6.00.
    const Case cases[] = {
        {"{z}|{zx}|{zy}", 0, "4|4|5"},
        {"{z}|{zx}|{zy}", 2, "7|0|7"},
        {"{z}|{zx}|{zy}", 5, "0|0|0"},
        {"{zy|2}", 1, "6.00"},
        {"{value}", 1, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " at " << c.index);
        EXPECT_EQ(layer->formatLabelField(c.format, 0, c.index, layer->getValue(0, c.index), 0), c.expected);
    }
}

TEST(LineLayerLabels, LabelsSitAboveTheirPointsClearOfTheSymbol) {
    // One point at (120, 70) with a 21 px symbol: the label's bottom edge
    // rests half the symbol (10 px) above the point.
    auto chart = smallChart();
    LineLayer* layer = chart->addLineLayer(arr({kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, 50}),
                                           0x00c000, "a", 0);
    layer->getDataSet(0)->setDataSymbol(1, 21, 0x00c000, 0x00c000, 1);
    layer->setDataLabelStyle("", 10, 0x000000, 0);
    layer->setDataLabelFormat("88");
    const Picture pic = render(chart.get());
    // Counts dark pixels from x 105 to 134 in the rows from y0 up to but not including y1. The
    // green symbol is 192 away from black in one channel, so it is not counted.
    auto darkRows = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 105; x < 135; ++x) n += pic.rgb(x, y) == 0u || channelDistance(pic.rgb(x, y), 0) < 80;
        return n;
    };
    // The symbol covers y 60 to 80, so this range ends just above it. The next one skips rows 60
    // and 61, which gives the label's lower edge some room.
    EXPECT_GT(darkRows(40, 60), 5) << "text above the symbol";
    EXPECT_EQ(darkRows(62, 80), 0) << "nothing dark over the symbol";
    EXPECT_EQ(darkRows(82, 110), 0) << "nothing below";
}

TEST(LineLayerLegend, KeysShowTheLineAndTheSymbol) {
    auto chart = newChart(240, 160);
    chart->setPlotArea(20, 60, 200, 80, 0xffffff, -1, kNone, kNone, kNone);
    chart->addLegend(10, 5, false, "", 8)->setBackground(kNone, kNone, 0);
    LineLayer* layer = chart->addLineLayer(arr({20, 40}), 0xcc0000, "first", 0);
    layer->getDataSet(0)->setLineWidth(3);
    layer->getDataSet(0)->setDataSymbol(1, 7, 0x0000cc, 0x0000cc, 1);
    chart->addLineLayer(arr({60, 80}), 0x00aa00, "", 0);  // no name: no key
    const Picture pic = render(chart.get());
    // Counts in the top 50 rows, above the plot area that starts at y 60, so the layers' own lines
    // do not add to the result.
    auto countIn = [&](uint32_t rgb) {
        int n = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 240; ++x) n += channelDistance(pic.rgb(x, y), rgb) < 40;
        return n;
    };
    EXPECT_GT(countIn(0xcc0000), 6) << "the key's line";
    EXPECT_GT(countIn(0x0000cc), 12) << "the key's symbol";
    EXPECT_EQ(countIn(0x00aa00), 0) << "an unnamed data set has no key";
}

// Charts reuse the line paths and PNG index blocks the thread's last
// chart left: a chart drawn after others is the same picture as one drawn on a
// thread that kept nothing.
TEST(LineLayerBuffers, AChartAfterOthersMatchesAFreshOne) {
    // Draws a chart from a walk fixed by the seed, with steps from -2 to 2, so equal arguments
    // must give equal bytes. The seed picks the colour too.
    auto draw = [](int seed, int n) {
        std::vector<double> values;
        double level = 0;
        for (int i = 0; i < n; ++i) values.push_back(level += ((i * 7919 + seed * 104729) % 201 - 100) / 50.0);
        XYChart* c = XYChart::create(400, 300, 0xffffff, -1, 0);
        c->setPlotArea(40, 20, 340, 250, 0xffffff, -1, 0x888888, 0xdddddd, 0xdddddd);
        c->addLineLayer(DoubleArray(values.data(), n), seed % 2 ? 0x3366cc : 0xcc3300, "a", 0);
        const MemBlock png = c->makeChart2(0);
        std::string bytes(png.data, size_t(png.len));
        c->destroy();
        return bytes;
    };
    constexpr int kPoints = 20000;  // a path large enough to be kept
    std::string fresh[2];
    // Each reference is drawn on a thread of its own, which starts without buffers from earlier
    // charts. The join follows at once, so the two threads do not overlap.
    for (int seed = 0; seed < 2; ++seed)
        std::thread([&, seed] { fresh[seed] = draw(seed, kPoints); }).join();
    // These draws run on the test's own thread, where buffers can stay from one to the next. The
    // seeds alternate, so from the second draw on the chart before was a different one.
    for (int round = 0; round < 3; ++round)
        for (int seed = 1; seed >= 0; --seed) {
            SCOPED_TRACE(testing::Message() << "round " << round << " seed " << seed);
            const std::string again = draw(seed, kPoints);
            ASSERT_FALSE(again.empty());
            // Compared inside EXPECT_TRUE so that a failure does not print the binary PNG data.
            EXPECT_TRUE(again == fresh[seed]);
        }
    // If the two seeds gave the same picture, a path left over from the other chart would go
    // unnoticed.
    EXPECT_NE(fresh[0], fresh[1]);
}
