// Bar layers read back from their PNG: slots, sub-bars, stacks, percentages
// and overlays against the same arithmetic redone in Python, labels,
// lighting, and widths from extreme caller numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "graphics/effect_codes.h"
#include "tests/support/run_python.h"
#include "xy/bar_layer.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/bar/bar_slot_oracle.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;

// As a data set value this marks a position with no bar, and the same number goes in as the second
// argument of one setBarGap call below. It is an ordinary finite double, so it passes through the
// JSON unchanged.
constexpr double kNoValue = 1.7e308;
constexpr double kTouch = -1.7e-100;
constexpr int kNone = int(0xff000000u);
constexpr int kRed = 0xdd2222, kGreen = 0x22aa22, kBlue = 0x2222dd;

// Data sets with the same group number share a sub-bar's data group. The colour is compared
// exactly with the oracle's pixels, so neighbouring data sets need different colours for a wrong
// overlap to show.
struct DataSetSpec {
    std::vector<double> values;
    int group;
    int color;
};

// One layer call: "gap" (setBarGap), "width" (setBarWidth) or "overlap"
// (setOverlapRatio, b != 0 for firstOnTop).
struct Call {
    // Matched by its text in makeChart, which skips a name it does not know, while toJson would
    // still pass that name on to the oracle.
    const char* op;
    double a, b;
};

// One chart description with two readers: makeChart builds the real chart from it and toJson
// describes it to the Python oracle. A field added here has to reach both, or the two pictures
// stop describing the same chart. The defaults let a case stop after its data sets.
struct Layout {
    const char* name;
    int method;
    std::vector<DataSetSpec> dataSets;
    std::vector<Call> calls = {};
    double yMin = 0, yMax = 100;
    bool swap = false;
};

// The highest group number plus one, so a number skipped in between still counts, just as
// makeChart creates the groups in between. Groups 0, 0, 1 give 2; no data sets give 0.
int groupCount(const Layout& c) {
    int g = 0;
    for (const DataSetSpec& ds : c.dataSets) g = std::max(g, ds.group + 1);
    return g;
}

// Seventeen significant digits bring a double back bit for bit, so the oracle computes with the
// same numbers as the layer. NaN is spelled the way Python's JSON reader accepts; infinities have
// no such spelling here, so layouts with infinite values must not be sent to the oracle.
std::string number(double v) {
    if (std::isnan(v)) return "NaN";
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The picture size and plot rectangle are written out a second time here and must stay equal to
// those in makeChart. The number of x positions is taken from the first data set, so a layout
// needs at least one.
std::string toJson(const Layout& c) {
    std::ostringstream o;
    o << "{\"width\": 240, \"height\": 140, \"plot\": [20, 20, 200, 100], \"border\": 0, \"swap\": "
      << (c.swap ? "true" : "false") << ", \"n\": " << c.dataSets[0].values.size() << ", \"yrange\": ["
      << number(c.yMin) << ", " << number(c.yMax) << "], \"method\": " << c.method
      << ", \"groups\": " << groupCount(c) << ", \"calls\": [";
    // The calls keep their order because a later one can undo an earlier one, as in the case that
    // sets a fixed width and then a gap.
    for (size_t i = 0; i < c.calls.size(); ++i) {
        const Call& k = c.calls[i];
        o << (i ? ", " : "") << "[\"" << k.op << "\", " << number(k.a) << ", ";
        // The second argument of an overlap call is a flag, sent as a JSON boolean; for the other
        // calls it is a number.
        if (std::string(k.op) == "overlap")
            o << (k.b != 0 ? "true" : "false");
        else
            o << number(k.b);
        o << "]";
    }
    o << "], \"dataSets\": [";
    for (size_t i = 0; i < c.dataSets.size(); ++i) {
        const DataSetSpec& ds = c.dataSets[i];
        o << (i ? ", " : "") << "{\"group\": " << ds.group << ", \"color\": " << ds.color << ", \"values\": [";
        for (size_t j = 0; j < ds.values.size(); ++j) o << (j ? ", " : "") << number(ds.values[j]);
        o << "]}";
    }
    o << "]}";
    return o.str();
}

// With a range of 100 on the value axis one unit is one pixel upward, so value v lies at y = 120 -
// (v - yMin): for -40..60 the base 0 is at row 80 and 40 is at row 40. Swapped, the same range
// spans 200 pixels, two per unit. The layer handed out through layerOut belongs to the returned
// chart, which must outlive its use.
xytest::ChartPtr makeChart(const Layout& c, BarLayer** layerOut = nullptr) {
    auto chart = xytest::newChart(240, 140);
    chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, kNone, kNone, kNone);
    chart->yAxis()->setLinearScale(c.yMin, c.yMax, (c.yMax - c.yMin) / 4, 0);
    if (c.swap) chart->swapXY(true);
    BarLayer* layer = chart->addBarLayer2(c.method, 0);
    int groups = 0;
    for (const DataSetSpec& ds : c.dataSets) {
        // Adds groups until the wanted one exists: numbers 0, 0, 1 add one group, none, then one
        // more. The loop cannot return to an earlier group, so data sets must be listed in
        // ascending group order.
        for (; groups <= ds.group; ++groups) layer->addDataGroup("");
        layer->addDataSet(arr(ds.values), ds.color, "");
    }
    // Run after the data sets are in, in the order given, so that the last call affecting a width
    // decides it.
    for (const Call& k : c.calls) {
        const std::string op = k.op;
        if (op == "gap") layer->setBarGap(k.a, k.b);
        if (op == "width") layer->setBarWidth(int(k.a), int(k.b));
        if (op == "overlap") layer->setOverlapRatio(k.a, k.b != 0);
    }
    if (layerOut) *layerOut = layer;
    return chart;
}

// The plot's interior as the oracle paints it, one row of hex colours per line.
std::vector<std::vector<uint32_t>> oracleRows(const Layout& c) {
    // A failed run is reported with its output but does not stop here; the row count asserted by
    // the caller then ends that case.
    bool ok = false;
    const std::string out = testsupport::runPython(bartest::kSlotOracle, toJson(c), &ok);
    EXPECT_TRUE(ok) << out;
    std::vector<std::vector<uint32_t>> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        rows.emplace_back();
        // Cells are separated by blanks and read as base 16, giving 0xRRGGBB numbers that compare
        // directly with Picture::rgb.
        for (std::string cell; cells >> cell;) rows.back().push_back(uint32_t(std::stoul(cell, nullptr, 16)));
    }
    return rows;
}

// Compares the interior of the plot (x 21..219, y 21..119) with the oracle.
void expectSameAsOracle(const Layout& c) {
    // The assertions below return from this helper alone, so one broken layout does not keep the
    // test from trying the rest.
    SCOPED_TRACE(c.name);
    auto chart = makeChart(c);
    const Picture pic = render(chart.get());
    ASSERT_TRUE(pic.image.ok);
    const auto rows = oracleRows(c);
    // Rows 21..119 make 99 and columns 21..219 make 199. Both sizes are checked before indexing,
    // since a short answer from Python would otherwise be read past its end.
    ASSERT_EQ(rows.size(), 99u);
    int mismatches = 0;
    std::string first;
    for (int y = 21; y < 120; ++y) {
        ASSERT_EQ(rows[size_t(y - 21)].size(), 199u);
        for (int x = 21; x < 220; ++x) {
            const uint32_t want = rows[size_t(y - 21)][size_t(x - 21)];
            if (pic.rgb(x, y) == want) continue;
            // A wrong width can spoil thousands of pixels, so one position is spelled out and the
            // others are just counted.
            if (mismatches++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, "first at (%d, %d): %06x, oracle %06x", x, y, pic.rgb(x, y), want);
                first = text;
            }
        }
    }
    // The JSON is printed with the failure so that the oracle can be run by hand on the same
    // input.
    EXPECT_EQ(mismatches, 0) << first << "\n" << toJson(c);
}

// Four values give four slots of 50 pixels, and even the shortest bar, 30, reaches row 90, so row
// 100 crosses them all.
const std::vector<double> kFour = {50, 80, 30, 60};

}  // namespace

TEST(BarLayerSlots, WidthsGapsAndSubBarsMatchTheSlotArithmetic) {
    // Trailing fields are calls, yMin, yMax and swap, which is why some cases carry an empty call
    // list before their axis range. In the stack of 30, -20, 40 the upward values add up to 70,
    // past the axis end of 60, so that case also covers a bar cut off at the plot's edge. The
    // percentage case has shares of 25, 25 and 50 in its first slot and a total of zero in its
    // second.
    const std::vector<Layout> cases = {
        {"one data set, default gap", 0, {{kFour, 0, kRed}}},
        {"side by side, three data sets", 3, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 0, kGreen}, {{70, 10, 90, 5}, 0, kBlue}}},
        {"two groups, sub-bar gap 0 centres the slack", 0, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 1, kGreen}}, {{"gap", 0.3, 0}}},
        {"touching bars", 0, {{kFour, 0, kRed}}, {{"gap", kTouch, 0.2}}},
        {"touching sub-bars split evenly", 3, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 0, kGreen}, {{70, 10, 90, 5}, 0, kBlue}}, {{"gap", 0.2, kTouch}}},
        {"fixed width 20", 0, {{kFour, 0, kRed}}, {{"width", 20, -1}}},
        {"fixed width, then a gap restores fractions", 0, {{kFour, 0, kRed}}, {{"width", 20, -1}, {"gap", 0.5, kNoValue}}},
        {"fixed bar and sub-bar widths", 3, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 0, kGreen}}, {{"width", 40, 12}}},
        {"overlap 0.5, first on top", 0, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 1, kGreen}}, {{"overlap", 0.5, 1}}},
        {"overlap 0.5, last on top", 0, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 1, kGreen}}, {{"overlap", 0.5, 0}}},
        {"negative bar gap overlaps neighbours", 0, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 1, kGreen}}, {{"gap", -0.5, 0.2}}},
        {"NaN gaps count as 0", 0, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 1, kGreen}}, {{"gap", std::nan(""), std::nan("")}}},
        {"stack 30, -20, 40 about a base inside the plot", 1, {{{30, 10}, 0, kRed}, {{-20, 5}, 0, kGreen}, {{40, 15}, 0, kBlue}}, {}, -40, 60},
        {"percentage 1, 1, 2 and three zeros", 4, {{{1, 0}, 0, kRed}, {{1, 0}, 0, kGreen}, {{2, 0}, 0, kBlue}}},
        {"overlay 50 then 20", 0, {{{50, 20}, 0, kRed}, {{20, 50}, 0, kGreen}}},
        {"two stacked groups", 1, {{{20, 30, 10}, 0, kRed}, {{30, 10, 40}, 0, kGreen}, {{25, 35, 15}, 1, kBlue}}},
        {"a value at the base shows a line there", 0, {{{0, 30}, 0, kRed}}, {}, -40, 60},
        {"missing values leave gaps", 3, {{{50, kNoValue, 30}, 0, kRed}, {{kNoValue, 40, 20}, 0, kGreen}}},
        {"horizontal side by side", 3, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 0, kGreen}}, {}, 0, 100, true},
        {"horizontal overlap, first on top", 0, {{kFour, 0, kRed}, {{20, 40, 60, 80}, 1, kGreen}}, {{"overlap", 0.5, 1}}, 0, 100, true},
        {"horizontal touching", 0, {{kFour, 0, kRed}}, {{"gap", kTouch, 0.2}}, 0, 100, true},
        {"horizontal stack about the base", 1, {{{30, 10}, 0, kRed}, {{-20, 5}, 0, kGreen}}, {}, -40, 60, true},
    };
    for (const Layout& c : cases) expectSameAsOracle(c);
}

namespace {

// Accepts full red and the darker part of its soft edges: a pixel half covered on white is about
// (255, 127, 127) and does not count. The fills used in the label tests fail as well; grey
// 0x888888 has a red of 136, below the limit of 150.
bool isRedText(uint32_t rgb) { return (rgb >> 16) > 150 && ((rgb >> 8) & 255) < 110 && (rgb & 255) < 110; }

// Both corners belong to the rectangle, so adjoining areas must start one pixel further on to
// avoid counting a label twice.
int countRed(const Picture& pic, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += isRedText(pic.rgb(x, y));
    return n;
}

// Shift 16 gives red, 8 green and 0 blue of a 0xRRGGBB colour.
int channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 255); }

}  // namespace

// Positive and negative values pile up separately from the base, so the stack has two totals: 15 +
// 20 = 35 upward and -10 downward.
TEST(BarLayerLabels, AggregateLabelsBeyondEachEndOfAStack) {
    // y -40..60 puts value v at pixel 80 - v: stack 15, -10, 20 ends at 35
    // (pixel 45) upward and at -10 (pixel 90) downward.
    const Layout c{"stack", 1, {{{15}, 0, kGreen}, {{-10}, 0, kBlue}, {{20}, 0, 0x888888}}, {}, -40, 60};
    auto chart = makeChart(c);
    auto* layer = dynamic_cast<Layer*>(chart->getLayer(0));
    layer->setAggregateLabelStyle("", 8, 0xff0000, 0);
    const Picture pic = render(chart.get());
    const int x = 120;  // the one slot's centre
    // The three areas share no row: 28..44 above the top at 45, 46..89 over the bar, 91..108 below
    // the bottom at 90. A label shifted onto the bar fails two checks at once.
    EXPECT_GT(countRed(pic, x - 20, 28, x + 20, 44), 5) << "the positive total above the top";
    EXPECT_GT(countRed(pic, x - 20, 91, x + 20, 108), 5) << "the negative total below the bottom";
    EXPECT_EQ(countRed(pic, x - 20, 46, x + 20, 89), 0) << "nothing over the bar";
}

TEST(BarLayerLabels, AggregateLabelsOfTheDeepestBarsStayDefined) {
    // A depth of INT_MAX moves a falling stack's total by the whole depth:
    // the sum saturates instead of overflowing.
    const Layout c{"stack", 1, {{{15}, 0, kGreen}, {{-30}, 0, kBlue}}, {}, -40, 60};
    auto chart = makeChart(c);
    auto* layer = dynamic_cast<Layer*>(chart->getLayer(0));
    layer->set3D(2147483647, 0);
    layer->setAggregateLabelStyle("", 8, 0xff0000, 0);
    const Picture pic = render(chart.get());
    // It is enough that rendering completes with a usable image; where the label ends up is not
    // checked.
    EXPECT_TRUE(pic.image.ok);
}

// The bar heights equal their values, 5 and 20 pixels, so a limit of 10 falls between them and 30
// lies above both.
TEST(BarLayerLabels, MinLabelSizeDecidesWhichSegmentsAreLabelled) {
    // Two slots of 100 pixels: a 5-pixel bar at x 70 and a 20-pixel one at x 170.
    struct Case {
        const char* name;
        int minLabelSize;
        bool shortLabelled, longLabelled;
    };
    const Case cases[] = {
        {"default: labels that fit", -1, false, true},
        {"10 pixels", 10, false, true},
        {"0: every segment", 0, true, true},
        {"30: none", 30, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BarLayer* layer = nullptr;
        auto chart = makeChart({"two bars", 0, {{{5, 20}, 0, kGreen}}}, &layer);
        layer->setDataLabelStyle("", 8, 0xff0000, 0);
        layer->setMinLabelSize(k.minLabelSize);
        const Picture pic = render(chart.get());
        // The area takes in the full plot height, since a label on a 5-pixel bar may stick out of
        // it. A few stray red pixels, up to three, do not count as a label.
        EXPECT_EQ(countRed(pic, 40, 20, 100, 121) > 3, k.shortLabelled);
        EXPECT_EQ(countRed(pic, 140, 20, 200, 121) > 3, k.longLabelled);
    }
}

TEST(BarLayerPaint, BarLightingBrightestAtTheBottomOfEverySegment) {
    // y -40..60: an upward bar over rows 40..80 and a downward one over
    // rows 80..110, no border so the gradient fills each segment.
    BarLayer* layer = nullptr;
    auto chart = makeChart({"lit", 0, {{{40, -30}, 0, 0x00c800}}, {}, -40, 60}, &layer);
    // The fill has only a green part, 200, so one channel shows the brightness: 1.0 gives 200 and
    // 0.5 gives 100.
    layer->setBorderColor(kNone, ulm::barLighting(1.0, 0.5));
    const Picture pic = render(chart.get());
    struct Case {
        const char* name;
        int x, topRow, bottomRow;
    };
    // The sampled rows lie one pixel inside each bar, at the slot centres 70 and 170. The downward
    // bar is there to show that the gradient follows the screen and not the direction from the
    // base.
    const Case cases[] = {{"upward", 70, 41, 79}, {"downward", 170, 81, 109}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The shorter bar climbs 100 levels over about 30 rows, some 3.3 per row, so the tolerance
        // of 14 forgives a shift of about four rows. The row-by-row check allows one level for
        // rounding.
        const int top = channel(pic.rgb(k.x, k.topRow), 8), bottom = channel(pic.rgb(k.x, k.bottomRow), 8);
        EXPECT_NEAR(bottom, 200, 14);
        EXPECT_NEAR(top, 100, 14);
        // Darker row by row from the bottom up.
        for (int y = k.bottomRow - 1; y >= k.topRow; --y)
            EXPECT_LE(channel(pic.rgb(k.x, y), 8), channel(pic.rgb(k.x, y + 1), 8) + 1) << "row " << y;
    }
}

TEST(BarLayerPaint, ManyLitSegmentsReleaseTheirBrushes) {
    // More lit segments than brush words: the last bars still have colour.
    std::vector<double> values(70000, 50);
    BarLayer* layer = nullptr;
    auto chart = makeChart({"many", 0, {{values, 0, 0x00c800}}}, &layer);
    layer->setBorderColor(kNone, ulm::barLighting(1.0, 0.5));
    const Picture pic = render(chart.get());
    for (int x : {25, 120, 218}) {
        SCOPED_TRACE(x);
        // Row 110 is in the lower, bright part of bars spanning 70..120. White would pass the
        // green check too, so the red check is what tells a missing bar from a lit one.
        EXPECT_GT(channel(pic.rgb(x, 110), 8), 150);
        EXPECT_LT(channel(pic.rgb(x, 110), 16), 40);
    }
}

TEST(BarLayerPaint, EdgeColoursOfPlainAndShapedLayers) {
    // The first bar's left edge in row 100: palette colour 1 (black) by
    // default, none when the border is transparent, the fill at 0.75
    // brightness once any shape is set.
    struct Case {
        const char* name;
        bool transparentBorder, shaped;
        uint32_t edge;
    };
    // The shaped edge is the fill 200, 100, 50 times 0.75, that is 150, 75 and 37.5, or 0x96, 0x4b
    // and 0x25.
    const Case cases[] = {
        {"default border", false, false, 0x000000},
        {"transparent border", true, false, 0xc86432},
        {"shaped layer", false, true, 0x964b25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BarLayer* layer = nullptr;
        auto chart = makeChart({"edges", 0, {{kFour, 0, 0xc86432}}}, &layer);
        if (k.transparentBorder) layer->setBorderColor(kNone, 0);
        if (k.shaped) layer->setBarShape(2, -1, -1);
        const Picture pic = render(chart.get());
        // Walks in from the left to the first pixel that is not background. On an empty row it
        // stops at 219 with white, which matches none of the expected edges.
        int x = 21;
        while (x < 219 && pic.rgb(x, 100) == 0xffffff) ++x;
        const uint32_t got = pic.rgb(x, 100);
        // Two levels of slack per channel cover rounding, such as 37.5 becoming 37 or 38.
        for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(got, shift), channel(k.edge, shift), 2) << std::hex << got;
        EXPECT_EQ(pic.rgb(x + 2, 100), 0xc86432u) << "the fill inside";
    }
}

TEST(BarLayerPaint, RaisedBarsWithoutBorderCoverTheBorderedSpan) {
    // Effect 0x1000 (no bevel) with no border: the face is drawn a pixel
    // wider with a transparent edge, so it covers exactly the pixels of the
    // same bar drawn with a border; the edge of a bar drawn plainly with a
    // transparent edge stays empty.
    auto span = [](const Picture& pic) {
        // Finds the outermost pixels of exactly the fill colour in row 100. Without any, both ends
        // stop at 219.
        int a = 21, b = 219;
        while (a < 219 && pic.rgb(a, 100) != 0xc86432) ++a;
        while (b > a && pic.rgb(b, 100) != 0xc86432) --b;
        return std::make_pair(a, b);
    };
    // The missing second value leaves one bar, so the scans from left and right meet the same one.
    const Layout layout{"one bar", 0, {{{50, kNoValue}, 0, 0xc86432}}};
    BarLayer* bordered = nullptr;
    BarLayer* raised = nullptr;
    auto borderedChart = makeChart(layout, &bordered);
    auto raisedChart = makeChart(layout, &raised);
    // The border takes the fill's colour so that its pixels count towards the span.
    bordered->setBorderColor(0xc86432, 0);
    raised->setBorderColor(kNone, 0x1000);
    const auto want = span(render(borderedChart.get()));
    EXPECT_EQ(span(render(raisedChart.get())), want);
    // Two empty rows would also give equal spans; this makes sure that a bar was found.
    EXPECT_LT(want.first, want.second);
}

TEST(BarLayerMends, ExtremeWidthsAndSumsStayInThePlot) {
    // Widths from extreme caller numbers are saturated: the bars cover the
    // whole plot row; sums that overflow to infinity reach the plot's top;
    // a percentage of infinite values has no position and draws nothing.
    struct Case {
        Layout layout;
        int row;
        bool covered;
    };
    // Bars of 50 and 60 start at rows 70 and 60, so row 100 runs through both. The overflowing
    // sums are looked at in row 22 instead, just under the plot's top, which a bar reaches only if
    // it fills the whole height.
    const std::vector<double> two = {50, 60};
    const Case cases[] = {
        {{"gap -1e300", 0, {{two, 0, kRed}}, {{"gap", -1e300, 0.2}}}, 100, true},
        {{"width INT_MAX", 0, {{two, 0, kRed}}, {{"width", 2147483647, -1}}}, 100, true},
        {{"overlap 2 of two groups", 0, {{two, 0, kRed}, {two, 1, kGreen}}, {{"overlap", 2, 0}}}, 100, true},
        {{"overlap 2, first on top", 0, {{two, 0, kRed}, {two, 1, kGreen}}, {{"overlap", 2, 1}}}, 100, true},
        {{"sums overflow", 1, {{{1e308, 1e308}, 0, kRed}, {{1e308, 1e308}, 0, kGreen}}, {{"gap", 0, 0}}}, 22, true},
        {{"infinite percentages", 4, {{{INFINITY, INFINITY}, 0, kRed}, {{1, 1}, 0, kGreen}}, {{"gap", 0, 0}}}, 100, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layout.name);
        auto chart = makeChart(k.layout);
        const Picture pic = render(chart.get());
        ASSERT_TRUE(pic.image.ok);
        int white = 0;
        // Counts background pixels over the 199 interior columns: 0 means no gap anywhere in the
        // row, 199 that nothing was painted in it.
        for (int x = 21; x < 220; ++x) white += pic.rgb(x, k.row) == 0xffffff;
        if (k.covered)
            EXPECT_EQ(white, 0);
        else
            EXPECT_EQ(white, 199);
    }
}

TEST(BarLayerSlots, DataSetOffsetsOfSubBars) {
    // Four slots of 50 pixels: bars (1 - 0.25) x 50 = 37 wide; three
    // sub-bars of 37 / (2 x 0.2 + 3) = 10 plus the spacing (37 - 30) / 2 = 3
    // sit 13 pixels apart.
    struct Case {
        const char* name;
        int groups;
        std::vector<int> offsets;
    };
    // Offsets are measured from the slot's centre, so a single sub-bar, like the middle one of
    // three, is at 0.
    const Case cases[] = {{"one group", 1, {0}}, {"three groups", 3, {-13, 0, 13}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Layout layout{"offsets", 0, {}};
        // One data set per group, so the index asked for below is the same whether counted in data
        // sets or in groups.
        for (int g = 0; g < k.groups; ++g) layout.dataSets.push_back({kFour, g, kRed});
        BarLayer* layer = nullptr;
        auto chart = makeChart(layout, &layer);
        // Nothing is rendered in this test, so the layout has to be done explicitly before the
        // offsets are asked for.
        chart->layoutAxes();
        for (int t = 0; t < k.groups; ++t) EXPECT_EQ(layer->getDataSetOffset(t), k.offsets[size_t(t)]) << t;
    }
}

// Three separate layers are needed because a layer keeps the profile of its first request: two
// show what each width gives on its own, and the third is asked for both in turn.
TEST(BarLayerState, CylinderProfileIsFixedByTheFirstRequest) {
    BarLayerImpl wide, narrow, layer;
    const IntArray first = wide.shadingProfile(40, 0);
    const IntArray other = narrow.shadingProfile(3, 0);
    ASSERT_GT(first.len, 0);
    const std::vector<int32_t> forWide(first.data, first.data + first.len);
    // If widths 40 and 3 gave the same profile, the final comparison would hold without proving
    // anything, so the test stops here.
    ASSERT_NE(forWide, std::vector<int32_t>(other.data, other.data + other.len)) << "the width matters";
    // The result is dropped on purpose; the call is there to be the first request, so that the one
    // for width 3 must answer with the profile for 40.
    layer.shadingProfile(40, 0);
    const IntArray later = layer.shadingProfile(3, 0);
    EXPECT_EQ(std::vector<int32_t>(later.data, later.data + later.len), forWide);
}

TEST(BarLayerState, ImageMapOrderFollowsTheTopSubBar) {
    struct Case {
        bool firstOnTop, swap, reversed;
    };
    // The order is reversed exactly when the two flags are equal: swapping the axes flips it once,
    // and putting the first sub-bar on top flips it again.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.firstOnTop << k.swap);
        BarLayer* layer = nullptr;
        auto chart = makeChart({"order", 0, {{kFour, 0, kRed}}, {{"overlap", 0.2, k.firstOnTop ? 1.0 : 0.0}}, 0, 100,
                                k.swap},
                               &layer);
        chart->layoutAxes();
        EXPECT_EQ(dynamic_cast<BarLayerImpl*>(layer)->reverseHotSpotOrder(), k.reversed);
    }
}

// addBarLayer3: data set i is data[i] at index i and NoValue elsewhere. Each
// holds only its own value, and the layer draws and answers as the same
// data sets given in full do, inside the chart's trim window too, whichever
// way the data sets combine.
TEST(BarLayer, OneDataSetPerValueHoldsOnlyItsValue) {
    struct Case {
        const char* name;
        bool trim;
        int trimStart, trimLength;
        bool hasBars;
    };
    const Case cases[] = {
        {"whole", false, 0, 0, true}, {"trimmed", true, 1, 3, true}, {"trimmed to nothing", true, 9, 2, false}};
    // The negative value makes a bar below the base, and the NaN gives a data set whose own entry
    // is not a number.
    const std::vector<double> data = {4, -2, 7, std::numeric_limits<double>::quiet_NaN(), 5};
    const int colors[] = {0x3366cc, 0xdc3912, 0xff9900, 0x109618, 0x990099};
    const char* const names[] = {"a", "b", "c", "d", "e"};
    const int n = int(data.size());
    // -1: as each factory makes it; then overlay, stack, depth, side by side, percentage.
    for (const int method : {-1, 0, 1, 2, 3, 4})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(method);
        // Builds the same chart twice, differing in how the data sets are handed over. Both are
        // plain pointers that the loop body must destroy itself.
        auto build = [&](bool each) {
            XYChart* chart = XYChart::create(300, 200, 0xffffff, -1, 0);
            chart->setPlotArea(40, 20, 240, 150, 0xffffff, -1, 0xc0c0c0, -1, -1);
            chart->addLegend(40, 175, false, "", 8);
            if (c.trim) chart->setTrimData(c.trimStart, c.trimLength);
            if (each) {
                BarLayer* layer = chart->addBarLayer3(arr(data), IntArray(colors, n), StringArray(names, n), 0);
                // With method -1 this call is left out, so the two factories' own ways of
                // combining are compared as well.
                if (method >= 0) layer->setDataCombineMethod(method);
                return chart;
            }
            BarLayer* layer = chart->addBarLayer2(0, 0);
            if (method >= 0) layer->setDataCombineMethod(method);
            for (int i = 0; i < n; ++i) {
                // For i = 2 this gives NoValue, NoValue, 7, NoValue, NoValue, the full form of
                // what the other layer stores as a single value.
                std::vector<double> one(data.size(), kNoValue);
                one[size_t(i)] = data[size_t(i)];
                layer->addDataSet(arr(one), colors[i], names[i]);
            }
            return chart;
        };
        XYChart* each = build(true);
        XYChart* full = build(false);
        // Both charts are painted before their image maps are read, because bar areas are not
        // known until then.
        const Picture a = render(each), b = render(full);
        ASSERT_EQ(a.image.width, b.image.width);
        ASSERT_TRUE(a.image.ok);
        // Compared as a plain truth value, so a failure does not print two whole pixel buffers.
        EXPECT_TRUE(a.image.rgba == b.image.rgba);
        const std::string mapA = each->getHTMLImageMap("x.html", "", "", 0, 0);
        // Checked apart from the equality below, since two maps that both wrongly lacked areas
        // would still be equal.
        EXPECT_EQ(mapA.find("<area") != std::string::npos, c.hasBars) << mapA;
        EXPECT_EQ(mapA, full->getHTMLImageMap("x.html", "", "", 0, 0));
        Layer* la = each->getLayer(0);
        Layer* lb = full->getLayer(0);
        ASSERT_EQ(la->getDataSetCount(), n);
        EXPECT_EQ(la->getDataSetCount(), lb->getDataSetCount());
        for (int k = 0; k < n; ++k) {
            const auto* held = static_cast<const DataSetImpl*>(la->getDataSet(k));
            // The stored values may number one or none, while the reported count must still equal
            // that of the data set given in full.
            EXPECT_LE(held->values().size(), 1u) << k;
            EXPECT_EQ(held->valueCount(), static_cast<const DataSetImpl*>(lb->getDataSet(k))->valueCount()) << k;
            // Runs one step past both ends, so that indexes outside the data are answered alike
            // too. A NaN does not equal itself in EXPECT_EQ, so the entry given as NaN has to come
            // back from both layers as the same ordinary number.
            for (int i = -1; i <= n; ++i) {
                EXPECT_EQ(la->getDataSet(k)->getValue(i), lb->getDataSet(k)->getValue(i)) << k << " " << i;
                EXPECT_EQ(la->getDataSet(k)->getPosition(i), lb->getDataSet(k)->getPosition(i)) << k << " " << i;
            }
        }
        each->destroy();
        full->destroy();
    }
}
