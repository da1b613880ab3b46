// Area layers on small charts read back from their PNG and their image map:
// the fill under each outline and the band colours of stacks against a
// Python model of the areas, gaps filled and left open, clamped base lines,
// inverted and swapped axes, 3D faces, labels and the hot-spot polygons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "tests/support/run_python.h"
#include "xy/area/area_layer_impl.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;
using xytest::smallChart;

constexpr int kNone = int(0xFF000000u);
constexpr double kNoValue = 1.7e308;
const uint32_t kColors[] = {0xd02020, 0x2040d0, 0x20a040};

// The expected colour of every pixel of the plot area that lies clear of
// all edges (2 px from any outline, band border and point column), from a
// plain model of the areas: stacks are plain running sums drawn first to
// last, percentages share zero columns evenly, overlaid areas run down to
// the clamped base with the first data set in front. Prints "x y rrggbb".
const char* const kAreaModel = R"(
import json, math, sys
c = json.load(open(sys.argv[1]))
sets = [[None if v is None else v for v in s] for s in c['sets']]
n, count = len(sets), max(len(s) for s in sets)
val = lambda d, i: sets[d][i] if i < len(sets[d]) else None
xpix = lambda i: c['x0'] + c['dx'] * i
ypix = lambda v: c['y0'] + c['dy'] * v
lo, hi = min(c['wLo'], c['wHi']), max(c['wLo'], c['wHi'])
base = c['base']
bpix = c['wLo'] if base is None or math.isnan(base) else ypix(base)
if base is not None and not math.isnan(base): bpix = min(max(bpix, lo), hi)
bpix = math.trunc(bpix)
outlines = []   # per data set: list of (x, y, gapAfter) or None for a break
if c['mode'] == 'overlay':
    for d in range(n):
        pts = []
        for i in range(count):
            v = val(d, i)
            if v is None:
                if pts: pts[-1][2] = True
                continue
            pts.append([xpix(i), math.floor(ypix(v) + 0.5), False])
        outlines.append((pts, None))
else:
    anyv = [any(val(d, i) is not None for d in range(n)) for i in range(count)]
    tot = [sum(abs(val(d, i)) for d in range(n) if val(d, i) is not None) for i in range(count)]
    zeros = [sum(1 for d in range(n) if val(d, i) == 0) for i in range(count)]
    run = [None] * count
    prev = None
    for d in range(n):
        pts = []
        for i in range(count):
            v = val(d, i)
            if not anyv[i]:
                if pts: pts[-1][2] = True
                continue
            if c['mode'] == 'percent' and v is not None: v = abs(v)
            if run[i] is None: run[i] = v
            elif v is not None: run[i] += v
            y = run[i]
            if c['mode'] == 'percent' and y is not None:
                if tot[i] > 0: y = y * 100 / tot[i]
                else: y = sum(1 for e in range(d + 1) if val(e, i) == 0) * 100 / zeros[i]
            pts.append([xpix(i), bpix if y is None else math.floor(ypix(y) + 0.5), False])
        outlines.append((pts, prev))
        prev = pts

def at(pts, u):
    # The outline's segment over u: (y, index of its first point, the
    # factor turning a vertical distance into one across the segment).
    for k in range(len(pts) - 1):
        a, b = pts[k], pts[k + 1]
        if min(a[0], b[0]) < u < max(a[0], b[0]):
            slope = (b[1] - a[1]) / (b[0] - a[0])
            return a[1] + slope * (u - a[0]), k, 1 / math.hypot(1, slope)
    return None, None, 1

def colour(u, w):
    order = range(n) if c['mode'] == 'overlay' else range(n - 1, -1, -1)
    for d in order:
        pts, below = outlines[d]
        if any(abs(u - p[0]) < 2 for p in pts): return None
        top, k, across = at(pts, u)
        if top is None: continue
        bottom, acrossBottom = (bpix, 1) if below is None else (at(below, u)[0], at(below, u)[2])
        gap = pts[k][2]
        if gap and c['gap'] == -1: continue
        if abs(w - top) * across < 2 or abs(w - bottom) * acrossBottom < 2: return None
        if min(top, bottom) < w < max(top, bottom):
            return c['gap'] if gap and c['gap'] is not None else c['colors'][d]
    return c['bg']

for x in range(c['left'] + 3, c['right'] - 3):
    for y in range(c['top'] + 3, c['bottom'] - 3):
        u, w = (y + 0.5, x + 0.5) if c['swap'] else (x + 0.5, y + 0.5)
        col = colour(u, w)
        if col is not None: print(x, y, '%06x' % col)
)";

std::string jsonNumber(double v) {
    if (v == kNoValue) return "null";
    if (std::isnan(v)) return "NaN";
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

struct ModelCase {
    const char* name;
    const char* mode;  // "stack", "percent" or "overlay"
    std::vector<std::vector<double>> sets;
    double baseLine = 0;
    int gap = -2;  // -2: the default, -1: open, else a colour
    bool inverted = false, swapped = false;
};

// Renders the case on the small chart and compares it with the model.
void checkAgainstModel(const ModelCase& c) {
    auto chart = smallChart();
    if (c.inverted) chart->xAxis()->setReverse(true);
    if (c.swapped) chart->swapXY(true);
    const int method = std::string(c.mode) == "stack" ? 1 : std::string(c.mode) == "percent" ? 4 : 0;
    AreaLayer* layer = chart->addAreaLayer2(method, 0);
    for (size_t d = 0; d < c.sets.size(); ++d) layer->addDataSet(arr(c.sets[d]), int(kColors[d]), "s");
    layer->setBaseLine(c.baseLine);
    if (c.gap != -2) layer->setGapColor(c.gap == -1 ? kNone : c.gap);
    const Picture pic = render(chart.get());
    ASSERT_TRUE(pic.image.ok);

    // The small chart's geometry in the axis frame: x along the x axis.
    std::ostringstream in;
    const bool sw = c.swapped;
    double x0 = sw ? 120 : 20, dx = sw ? -10 : 20;
    if (c.inverted) {
        x0 = sw ? 20 : 220;
        dx = -dx;
    }
    in << "{\"mode\":\"" << c.mode << "\",\"swap\":" << (sw ? "true" : "false") << ",\"x0\":" << x0
       << ",\"dx\":" << dx << ",\"y0\":" << (sw ? 20 : 120) << ",\"dy\":" << (sw ? 2 : -1)
       << ",\"wLo\":" << (sw ? 20 : 20) << ",\"wHi\":" << (sw ? 220 : 120)
       << ",\"left\":20,\"right\":220,\"top\":20,\"bottom\":120,\"bg\":16777215"
       << ",\"base\":" << jsonNumber(c.baseLine) << ",\"gap\":" << (c.gap == -2 ? "null" : std::to_string(c.gap))
       << ",\"colors\":[" << kColors[0] << "," << kColors[1] << "," << kColors[2] << "],\"sets\":[";
    for (size_t d = 0; d < c.sets.size(); ++d) {
        in << (d ? ",[" : "[");
        for (size_t i = 0; i < c.sets[d].size(); ++i) in << (i ? "," : "") << jsonNumber(c.sets[d][i]);
        in << "]";
    }
    in << "]}";
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    std::istringstream expected(testsupport::runPython(kAreaModel, in.str(), &ok));
    ASSERT_TRUE(ok) << in.str();
    int checked = 0, wrong = 0;
    std::string firstWrong;
    int x = 0, y = 0;
    std::string hex;
    while (expected >> x >> y >> hex) {
        ++checked;
        const uint32_t want = uint32_t(std::stoul(hex, nullptr, 16));
        if (pic.rgb(x, y) == want) continue;
        if (++wrong <= 5) {
            char text[96];
            std::snprintf(text, sizeof text, " (%d,%d) %06x want %06x", x, y, pic.rgb(x, y), want);
            firstWrong += text;
        }
    }
    EXPECT_GT(checked, 5000) << "the model leaves most of the plot to check";
    EXPECT_EQ(wrong, 0) << firstWrong << "\n" << in.str();
}

}  // namespace

TEST(AreaLayerPixels, FillsMatchTheModel) {
    const double N = kNoValue;
    const ModelCase cases[] = {
        {"overlay, one data set", "overlay", {{30, 60, 45, 80, 20, 50}}},
        {"overlay: the first data set in front", "overlay", {{30, 60, 40, 50, 20}, {50, 20, 70, 40, 60}}},
        {"missing value bridged in the data colour", "overlay", {{30, 60, N, 50, 40, 70}}},
        {"missing value bridged in the gap colour", "overlay", {{30, 60, N, 50, 40, 70}}, 0, 0x00ff00},
        {"missing value left open: two areas", "overlay", {{30, 60, N, 50, 40, 70}}, 0, -1},
        {"base line above the axis: the top edge", "overlay", {{30, 60, 40, 50}}, 150},
        {"base line below the axis: the bottom edge", "overlay", {{30, 60, 40, 50}}, -50},
        {"NaN base line: an edge, like any value off the axis", "overlay", {{30, 60, 40, 50}},
         std::numeric_limits<double>::quiet_NaN()},
        {"base line inside: areas on both sides", "overlay", {{30, 60, 40, 50, 20}}, 45},
        {"stacked bands", "stack", {{30, 50, 20, 40, 35}, {20, 10, 40, 30, 25}, {10, 25, 15, 20, 30}}},
        {"stacked 40 then -40 returns to the base", "stack", {{40, 40, 40, 40}, {20, -40, 20, 20}}},
        {"stacked with a data set missing a value", "stack", {{30, 40, 30, 40}, {20, N, 20, 30}}},
        {"stacked column without values, bridged", "stack", {{30, 40, N, 40, 30}, {20, 20, N, 30, 20}}},
        {"stacked column without values, open", "stack", {{30, 40, N, 40, 30}, {20, 20, N, 30, 20}}, 0, -1},
        {"percentages with a column of zeros", "percent", {{10, 0, 30, 20}, {30, 0, 10, 20}, {10, 0, 10, 60}}},
        {"inverted x axis", "stack", {{30, 50, 20, 40}, {20, 10, 40, 30}}, 0, -2, true},
        {"inverted x axis with an open gap", "overlay", {{30, 60, N, 50, 40}}, 0, -1, true},
        {"swapped axes", "stack", {{30, 50, 20, 40, 35}, {20, 10, 40, 30, 25}}, 0, -2, false, true},
        {"swapped axes with an open gap", "overlay", {{30, 60, N, 50, 40, 70}}, 0, -1, false, true},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        checkAgainstModel(c);
    }
}

namespace {

// One data set of 50 at five points and a 10 px depth, or 30 under a base
// of 50 (x 20 .. 100, value 50 at y 70, 30 at y 90).
Picture threeD(double value, double baseLine, int depth) {
    auto chart = smallChart();
    AreaLayer* layer = chart->addAreaLayer(arr({value, value, value, value, value}), 0xd02020, "a", depth);
    layer->setBaseLine(baseLine);
    layer->setBorderColor(0x000000, 0);
    return render(chart.get());
}

}  // namespace

TEST(AreaLayerPixels, ThreeDFaces) {
    struct Spot {
        const char* name;
        double value, baseLine;
        int depth, x, y;
        uint32_t rgb;
    };
    const Spot spots[] = {
        {"front face", 50, 0, 10, 60, 100, 0xd02020},
        {"top face above the outline", 50, 0, 10, 60, 65, 0xd02020},
        {"no top face without depth", 50, 0, 0, 60, 65, 0xffffff},
        {"nothing above the top face", 50, 0, 10, 60, 57, 0xffffff},
        {"end face right of the last point", 50, 0, 10, 105, 100, 0xd02020},
        {"nothing right of the end face", 50, 0, 10, 113, 100, 0xffffff},
        {"no end face without depth", 50, 0, 0, 105, 100, 0xffffff},
        {"floor above the base where the area hangs below it", 30, 50, 10, 60, 65, 0xd02020},
        {"no floor without depth", 30, 50, 0, 60, 65, 0xffffff},
        {"nothing above the floor", 30, 50, 10, 60, 57, 0xffffff},
        {"the back edge of the top face", 50, 0, 10, 60, 60, 0x000000},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        const Picture pic = threeD(s.value, s.baseLine, s.depth);
        EXPECT_EQ(pic.rgb(s.x, s.y), s.rgb) << s.x << "," << s.y;
    }
}

TEST(AreaLayerPixels, OverlaidDataSetsShareTheDepth) {
    // Two data sets at 50 with a 20 px depth: the second lies 10 px right
    // and up, behind the first; each has a 10 px top face.
    auto chart = smallChart();
    AreaLayer* layer = chart->addAreaLayer2(0, 20);
    layer->addDataSet(arr({50, 50, 50, 50, 50}), 0xd02020, "front");
    layer->addDataSet(arr({50, 50, 50, 50, 50}), 0x2040d0, "back");
    layer->setBorderColor(kNone, 0);
    const Picture pic = render(chart.get());
    struct Spot {
        int x, y;
        uint32_t rgb;
    } spots[] = {{60, 100, 0xd02020}, {60, 66, 0xd02020}, {60, 55, 0x2040d0}, {60, 48, 0xffffff},
                 {115, 80, 0x2040d0}, {123, 80, 0xffffff}};
    for (const Spot& s : spots) EXPECT_EQ(pic.rgb(s.x, s.y), s.rgb) << s.x << "," << s.y;
}

TEST(AreaLayerPixels, StackedTopFacesOnlyOnTheStack) {
    // Two bands of 20 with a 10 px depth: the top face over the stack is the
    // upper band's colour, the lower band's top face is hidden behind it.
    auto chart = smallChart();
    AreaLayer* layer = chart->addAreaLayer2(1, 10);
    layer->addDataSet(arr({20, 20, 20, 20, 20}), 0xd02020, "low");
    layer->addDataSet(arr({20, 20, 20, 20, 20}), 0x2040d0, "high");
    layer->setBorderColor(kNone, 0);
    const Picture pic = render(chart.get());
    EXPECT_EQ(pic.rgb(60, 110), 0xd02020u);
    EXPECT_EQ(pic.rgb(60, 90), 0x2040d0u);
    EXPECT_EQ(pic.rgb(60, 76), 0x2040d0u) << "top face above the stack";
    EXPECT_EQ(pic.rgb(60, 67), 0xffffffu);
}

TEST(AreaLayerPixels, OpenGapEndsHaveVerticalEdges) {
    // 50 at x 20 .. 60, missing at 80, 50 at 100 .. 120: with the gap open
    // the inner ends at x 60 and 100 are edged from the outline to the base.
    auto chart = smallChart();
    AreaLayer* layer = chart->addAreaLayer(arr({50, 50, 50, kNoValue, 50, 50}), 0xd02020, "a", 0);
    layer->setBorderColor(0x000000, 0);
    layer->setGapColor(kNone);
    const Picture pic = render(chart.get());
    for (int y : {80, 95, 110}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(pic.rgb(60, y), 0x000000u);
        EXPECT_EQ(pic.rgb(100, y), 0x000000u);
        EXPECT_EQ(pic.rgb(80, y), 0xffffffu);
        EXPECT_EQ(pic.rgb(50, y), 0xd02020u);
    }
}

namespace {

// The polygons of an image map as "coords" texts, read by Python's parser.
std::vector<std::string> mapCoords(const char* map) {
    static const char* const kLister = R"(
import sys
from html.parser import HTMLParser
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        print(tag, a.get('shape'), a.get('coords'))
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
)";
    bool ok = false;
    std::istringstream out(testsupport::runPython(kLister, map ? map : "", &ok));
    EXPECT_TRUE(ok);
    std::vector<std::string> coords;
    std::string tag, shape, text;
    while (out >> tag >> shape >> text) {
        EXPECT_EQ(tag, "area");
        EXPECT_EQ(shape, "poly");
        coords.push_back(text);
    }
    return coords;
}

std::string orEmpty(const char* text) { return text ? text : ""; }

}  // namespace

TEST(AreaLayerMends, BaseLineAtTheEndOfTheIntRange) {
    // A plot area reaching past the int range puts the base line's pixel
    // there too; it saturates instead of overflowing the conversion.
    auto chart = smallChart();
    chart->setPlotArea(20, 2147483000, 200, 2147483000, 0xffffff, -1, kNone, kNone, kNone);
    const std::vector<double> values = {10, 50, 30};
    chart->addAreaLayer(arr(values), 0xff0000, "a", 0);
    const Picture pic = render(chart.get());
    EXPECT_TRUE(pic.image.ok);
}

TEST(AreaLayerHotSpots, HalfWayToTheNeighbours) {
    // Stacked 10, 30, 20 and 20, 20, 40 at x 20, 40, 60: tops at y 110, 90,
    // 100 and 90, 70, 60 over a base at 120.
    struct Case {
        const char* name;
        bool inverted;
        int dataSet, i;
        const char* coords;
    };
    const Case cases[] = {
        {"first point: its own column and the right half", false, 0, 0, "20,110,20,120,30,120,30,100"},
        {"inner point of the lower band", false, 0, 1, "30,100,30,120,40,120,50,120,50,95,40,90"},
        {"inner point of the upper band", false, 1, 1, "30,80,30,100,40,90,50,95,50,65,40,70"},
        {"last point: the left half and its column", false, 1, 2, "50,65,50,95,60,100,60,60"},
        {"the whole stack at x position 1", false, -1, 1, "30,80,30,120,40,120,50,120,50,65,40,70"},
        // Reversed, index 0 is at x 220 and the walk starts at index 2 (x 180).
        {"inverted: inner point", true, 1, 1, "190,65,190,95,200,90,210,100,210,80,200,70"},
        {"inverted: first point walked", true, 0, 2, "180,100,180,120,190,120,190,95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        if (c.inverted) chart->xAxis()->setReverse(true);
        AreaLayer* layer = chart->addAreaLayer2(1, 0);
        layer->addDataSet(arr({10, 30, 20}), 0xd02020, "a");
        layer->addDataSet(arr({20, 20, 40}), 0x2040d0, "b");
        EXPECT_EQ(orEmpty(layer->getImageCoor(0, 1, 0, 0)), "") << "nothing before the render";
        render(chart.get());
        const std::string text =
            orEmpty(c.dataSet < 0 ? layer->getImageCoor2(c.i, 0, 0) : layer->getImageCoor(c.dataSet, c.i, 0, 0));
        EXPECT_EQ(mapCoords(("<area " + std::string(text) + ">").c_str()), std::vector<std::string>{c.coords})
            << text;
    }
}

TEST(AreaLayerHotSpots, ImageMapHasOnePolygonPerPoint) {
    auto chart = smallChart();
    AreaLayer* layer = chart->addAreaLayer2(1, 0);
    layer->addDataSet(arr({10, 30, 20}), 0xd02020, "a");
    layer->addDataSet(arr({20, 20, 40}), 0x2040d0, "b");
    render(chart.get());
    const std::vector<std::string> areas = mapCoords(layer->getHTMLImageMap("a.htm", "", nullptr, 0, 0));
    ASSERT_EQ(areas.size(), 6u);
    EXPECT_NE(std::find(areas.begin(), areas.end(), "30,80,30,100,40,90,50,95,50,65,40,70"), areas.end());
    auto* impl = dynamic_cast<AreaLayerImpl*>(layer);
    ASSERT_NE(impl, nullptr);
    for (auto [d, i] : {std::pair{0, 3}, {2, 0}, {0, -1}, {-1, 7}}) {
        SCOPED_TRACE(testing::Message() << d << "," << i);
        EXPECT_TRUE(impl->getHotSpot(d, i).empty()) << "past the records";
    }
}

namespace {

int countColour(const Picture& pic, int x0, int y0, int x1, int y1, uint32_t rgb) {
    int n = 0;
    for (int y = std::max(y0, 0); y <= y1 && y < pic.image.height; ++y)
        for (int x = std::max(x0, 0); x <= x1 && x < pic.image.width; ++x)
            if (pic.rgb(x, y) == rgb) ++n;
    return n;
}

}  // namespace

TEST(AreaLayerLabels, StackedLabelsAndTheMinimumBand) {
    // The upper band is 30, 8, 14 and 30 px thick at x 60, 100, 140, 180;
    // its labels are green and taller than 14 px.
    struct Case {
        const char* name;
        int minLabelSize;
        bool drawn[4];
    };
    const Case cases[] = {
        {"default: only bands the label fits in", -1, {true, false, false, true}},
        {"12: bands of 12 px and more, overflowing", 12, {true, false, true, true}},
        {"40: no band is thick enough", 40, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        chart->xAxis()->setLinearScale(0, 5, 1, 0);
        AreaLayer* layer = chart->addAreaLayer2(1, 0);
        layer->addDataSet(arr({40, 40, 40, 40, 40, 40}), 0xd02020, "low");
        DataSet* high = layer->addDataSet(arr({30, 30, 8, 14, 30, 30}), 0x2040d0, "high");
        layer->setDataLabelFormat("{value}");
        layer->setDataLabelStyle("", 8, kNone, 0);
        high->setDataLabelStyle("", 16, 0x00c000, 0);
        layer->setMinLabelSize(c.minLabelSize);
        const Picture pic = render(chart.get());
        for (int k = 0; k < 4; ++k) {
            const int x = 60 + 40 * k;
            SCOPED_TRACE(x);
            const int y = 120 - 40 - int(std::vector<double>{30, 8, 14, 30}[size_t(k)]);
            // Hanging from the outline into the band.
            EXPECT_EQ(countColour(pic, x - 19, y, x + 19, y + 30, 0x00c000) > 0, c.drawn[k]);
            EXPECT_EQ(countColour(pic, x - 19, y - 20, x + 19, y - 2, 0x00c000), 0) << "nothing above the outline";
        }
    }
}

TEST(AreaLayerLabels, AggregateLabelsAboveTheStack) {
    // One red total above each x position; the first, at the plot's left
    // edge, turns right so it stays inside.
    auto chart = smallChart();
    chart->xAxis()->setLinearScale(0, 5, 1, 0);
    AreaLayer* layer = chart->addAreaLayer2(1, 0);
    layer->addDataSet(arr({20, 20, 20}), 0xd02020, "a");
    layer->addDataSet(arr({20, 30, 10}), 0x2040d0, "b");
    layer->setAggregateLabelStyle("", 8, 0xff0000, 0);
    layer->setAggregateLabelFormat("{value}");
    const Picture pic = render(chart.get());
    const int tops[] = {80, 70, 90};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int x = 20 + 40 * i, y = tops[i];
        EXPECT_GT(countColour(pic, x - 19, y - 16, x + 19, y - 1, 0xff0000), 0) << "above the stack";
        EXPECT_EQ(countColour(pic, x - 19, y + 1, x + 19, 119, 0xff0000), 0) << "nothing inside it";
    }
    EXPECT_EQ(countColour(pic, 0, 0, 19, 139, 0xff0000), 0) << "the edge label lies right of the edge";
}

TEST(AreaLayerLabels, OverlaidLabelsSitOnTheTopFace) {
    // With a 10 px depth the label above a point moves 10 right and 10 up.
    for (int depth : {0, 10}) {
        SCOPED_TRACE(depth);
        auto chart = smallChart();
        chart->xAxis()->setLinearScale(0, 5, 1, 0);
        AreaLayer* layer = chart->addAreaLayer(arr({50, 50, 50}), 0xd02020, "a", depth);
        layer->setDataLabelStyle("", 8, 0x00c000, 0);
        layer->setDataLabelFormat("{value}");
        const Picture pic = render(chart.get());
        // The label of x position 1 (x 60, y 70), centred above its anchor.
        const int x = 60 + depth, y = 70 - depth;
        EXPECT_GT(countColour(pic, x - 12, y - 14, x + 12, y - 1, 0x00c000), 0);
        EXPECT_EQ(countColour(pic, x - 12, y + 1, x + 12, y + 14, 0x00c000), 0);
    }
}
