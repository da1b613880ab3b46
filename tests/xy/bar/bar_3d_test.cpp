// Bars with depth and shaped bars read back from their PNG: face colours as
// brightness ratios of the fill, found by Python, where they lie, cylinder
// shading, shapes chosen per group and slot, and extreme depths and shapes.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "tests/support/run_python.h"
#include "xy/bar_layer.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using xytest::arr;

constexpr int kNone = int(0xff000000u);
constexpr int kFill = 0x4080c0;  // every channel far from 0 and from 255

struct Series {
    std::vector<double> values;
    int group = 0;
    int color = kFill;
};

struct Shape {
    int code, group, item;
};

struct BarChart {
    std::vector<Series> series;
    int method = 0;
    int depth = 10;
    bool swap = false;
    int borderColor = -2, borderEffect = 0;  // -2: left as the layer has it
    std::vector<Shape> shapes = {};
    std::vector<int32_t> polygon = {};  // stored for every bar when not empty
};

// 240 x 200 with a white plot area and nothing else drawn but the bars.
xytest::ChartPtr makeChart(const BarChart& c) {
    auto chart = xytest::newChart(240, 200);
    chart->setPlotArea(30, 40, 160, 130, 0xffffff, -1, kNone, kNone, kNone);
    chart->yAxis()->setLinearScale(0, 100, 25, 0);
    chart->yAxis()->setColors(kNone, kNone, kNone, kNone);
    chart->xAxis()->setColors(kNone, kNone, kNone, kNone);
    if (c.swap) chart->swapXY(true);
    BarLayer* layer = chart->addBarLayer2(c.method, c.depth);
    int groups = 0;
    for (const Series& s : c.series) {
        for (; groups <= s.group; ++groups) layer->addDataGroup("");
        layer->addDataSet(arr(s.values), s.color, "");
    }
    if (c.borderColor != -2) layer->setBorderColor(c.borderColor, c.borderEffect);
    for (const Shape& s : c.shapes) layer->setBarShape(s.code, s.group, s.item);
    if (!c.polygon.empty()) layer->setBarShape2(IntArray(c.polygon.data(), int32_t(c.polygon.size())), -1, -1);
    return chart;
}

std::string png(XYChart* chart) {
    MemBlock block = chart->makeChart2(0);
    return std::string(block.data ? block.data : "", size_t(block.len));
}

// Pixels grouped by their brightness against the fill, to 0.05: darker
// shades as c / fill, lighter ones as (255 - fill) / (255 - c), both per
// channel and agreeing across channels. Colours that are no shade of the
// fill (black edges, background) are left out.
const char* const kShadeScript = R"PY(
import sys
from PIL import Image
img = Image.open(sys.argv[1]).convert('RGB')
fill = ((FILL >> 16) & 255, (FILL >> 8) & 255, FILL & 255)
def shade(c):
    bs = []
    for cc, ff in zip(c, fill):
        if cc <= ff:
            bs.append(cc / ff)
        else:
            bs.append((255 - ff) / (255 - cc) if cc < 255 else 99.0)
    if max(bs) - min(bs) > 0.04 or max(bs) < 0.1:
        return None
    return round(sum(bs) / len(bs) * 20) / 20
groups = {}
w, h = img.size
px = img.load()
for y in range(h):
    for x in range(w):
        c = px[x, y]
        if c == (255, 255, 255):
            continue
        b = shade(c)
        if b is None:
            continue
        g = groups.setdefault(b, [0, x, y, x, y])
        g[0] += 1
        g[1] = min(g[1], x); g[2] = min(g[2], y); g[3] = max(g[3], x); g[4] = max(g[4], y)
for b, g in sorted(groups.items()):
    if g[0] >= 8:
        print('%.2f %d %d %d %d %d' % (b, g[0], g[1], g[2], g[3], g[4]))
)PY";

struct Face {
    double brightness = 0;
    int count = 0, minX = 0, minY = 0, maxX = 0, maxY = 0;
};

std::vector<Face> shades(const std::string& picture, int fill = kFill) {
    bool ok = false;
    const std::string script = "FILL = " + std::to_string(fill) + "\n" + kShadeScript;
    const std::string out = testsupport::runPython(script, picture, &ok);
    EXPECT_TRUE(ok) << out;
    std::vector<Face> faces;
    std::istringstream in(out);
    Face f;
    while (in >> f.brightness >> f.count >> f.minX >> f.minY >> f.maxX >> f.maxY) faces.push_back(f);
    return faces;
}

const Face* find(const std::vector<Face>& faces, double brightness) {
    for (const Face& f : faces)
        if (std::abs(f.brightness - brightness) < 0.01) return &f;
    return nullptr;
}

std::string describe(const std::vector<Face>& faces) {
    std::ostringstream o;
    for (const Face& f : faces)
        o << f.brightness << ": " << f.count << " px in " << f.minX << "," << f.minY << " - " << f.maxX << ","
          << f.maxY << "\n";
    return o.str();
}

TEST(Bar3D, DefaultRectangleFaces) {
    const auto chart = makeChart({.series = {{{60}}}, .depth = 10});
    const std::vector<Face> faces = shades(png(chart.get()));
    SCOPED_TRACE(describe(faces));
    ASSERT_EQ(faces.size(), 3u);
    const Face* front = find(faces, 1.0);
    const Face* right = find(faces, 0.5);
    const Face* top = find(faces, 0.85);
    ASSERT_TRUE(front && right && top);
    // The side face leans up and right from the front's right edge, ten
    // pixels deep; the top face lies above the front, as wide plus the depth.
    EXPECT_NEAR(right->minX, front->maxX + 1, 1);
    EXPECT_NEAR(right->maxX - right->minX, 9, 1);
    EXPECT_NEAR(right->minY, front->minY - 9, 1);
    EXPECT_NEAR(top->maxY, front->minY - 1, 1);
    EXPECT_NEAR(top->minY, front->minY - 10, 1);
    EXPECT_NEAR(top->minX, front->minX + 1, 1);
    EXPECT_NEAR(top->maxX, front->maxX + 9, 1);
    // A bar of 60 on a 130-pixel axis of 100 is 78 pixels high.
    EXPECT_NEAR(front->maxY - front->minY, 78, 2);
    EXPECT_GT(front->count, 50 * right->count / 10);
}

TEST(Bar3D, RaisedEffectLightsTheTopFace) {
    struct Case {
        const char* name;
        int effect;
        double top;
    };
    const Case cases[] = {{"raised", 0x80000, 1.6}, {"sunken bit too", 0xC0000, 0.85}, {"negative raised", -0x80000, 1.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chart = makeChart({.series = {{{60}}}, .depth = 10, .borderColor = 0x000000, .borderEffect = c.effect});
        const std::vector<Face> faces = shades(png(chart.get()));
        SCOPED_TRACE(describe(faces));
        const Face* top = find(faces, c.top);
        const Face* right = find(faces, 0.5);
        ASSERT_TRUE(top && right);
        EXPECT_GT(top->count, 100);
        EXPECT_LT(top->maxY, right->maxY);
        EXPECT_EQ(find(faces, 0.85) != nullptr, c.top == 0.85);
    }
}

TEST(Bar3D, HorizontalBarFaces) {
    const auto chart = makeChart({.series = {{{60}}}, .depth = 10, .swap = true});
    const std::vector<Face> faces = shades(png(chart.get()));
    SCOPED_TRACE(describe(faces));
    ASSERT_EQ(faces.size(), 3u);
    const Face* front = find(faces, 1.0);
    const Face* upper = find(faces, 0.85);
    const Face* end = find(faces, 0.75);
    ASSERT_TRUE(front && upper && end);
    // The upper face sits on the front; the end face is at the right end.
    EXPECT_NEAR(upper->maxY, front->minY - 1, 1);
    EXPECT_NEAR(upper->maxY - upper->minY, 9, 1);
    EXPECT_NEAR(end->minX, front->maxX + 1, 1);
    EXPECT_NEAR(end->maxX - end->minX, 9, 1);
    EXPECT_NEAR(front->maxX - front->minX, 96, 2);  // 60 of 100 on 160 pixels
}

TEST(Bar3D, SegmentUnderTransparentSegmentShowsItsTop) {
    struct Case {
        const char* name;
        int upperColor;
        bool topShows;
    };
    const Case cases[] = {{"transparent above", kNone, true}, {"opaque above", 0x30a030, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chart = makeChart({.series = {{{30}}, {{40}, 0, c.upperColor}}, .method = 1, .depth = 10});
        const std::vector<Face> faces = shades(png(chart.get()));
        SCOPED_TRACE(describe(faces));
        const Face* front = find(faces, 1.0);
        ASSERT_TRUE(front);
        // The lower segment's front is 39 pixels high (30 of 100 on 130).
        EXPECT_NEAR(front->maxY - front->minY, 39, 2);
        const Face* top = find(faces, 0.85);
        EXPECT_EQ(top != nullptr, c.topShows);
        if (top) {
            EXPECT_NEAR(top->maxY, front->minY - 1, 1);
            EXPECT_GT(top->count, 100);
        }
    }
}

// Per bar, found as a run of non-white pixels along one row: how many
// colours its inside has and its first pixel's brightness against the fill.
const char* const kRunScript = R"PY(
import sys
from PIL import Image
img = Image.open(sys.argv[1]).convert('RGB')
fill = ((FILL >> 16) & 255, (FILL >> 8) & 255, FILL & 255)
px = img.load()
w, h = img.size
y = ROW
x = 0
while x < w:
    if px[x, y] == (255, 255, 255):
        x += 1
        continue
    start = x
    while x < w and px[x, y] != (255, 255, 255):
        x += 1
    inside = set(px[i, y] for i in range(start + 1, x - 1))
    edge = px[start, y]
    print(len(inside), '%.2f' % (sum(edge) / sum(fill)), x - start)
)PY";

TEST(Bar3D, ShapesByGroupAndSlot) {
    // Two groups side by side over six slots, drawn flat.
    BarChart c{.series = {{{50, 50, 50, 50, 50, 50}, 0}, {{50, 50, 50, 50, 50, 50}, 1}}, .depth = 0};
    c.shapes = {{7, -1, -1}, {1, 0, -1}, {7, -1, 4}};
    const auto chart = makeChart(c);
    bool ok = false;
    const std::string script = "FILL = " + std::to_string(kFill) + "\nROW = 150\n" + kRunScript;
    const std::string out = testsupport::runPython(script, png(chart.get()), &ok);
    ASSERT_TRUE(ok) << out;
    std::istringstream in(out);
    std::vector<int> colours;
    std::vector<double> edges;
    int n = 0, width = 0;
    double edge = 0;
    while (in >> n >> edge >> width) {
        colours.push_back(n);
        edges.push_back(edge);
    }
    ASSERT_EQ(colours.size(), 12u) << out;
    for (int slot = 0; slot < 6; ++slot)
        for (int group = 0; group < 2; ++group) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " group " << group);
            const size_t i = size_t(2 * slot + group);
            const bool flat = group == 0 && slot != 4;
            if (flat) {
                // One fill inside, edges in the fill at 0.75.
                EXPECT_EQ(colours[i], 1);
                EXPECT_NEAR(edges[i], 0.75, 0.02);
            } else {
                // A cylinder is shaded across.
                EXPECT_GE(colours[i], 4);
            }
        }
}

TEST(Bar3D, CylinderHasShadedBodyAndTopEllipse) {
    struct Case {
        const char* name;
        bool swap;
        double end;
    };
    const Case cases[] = {{"vertical", false, 0.85}, {"horizontal", true, 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chart = makeChart({.series = {{{60}}}, .depth = 16, .swap = c.swap, .shapes = {{7, -1, -1}}});
        const std::vector<Face> faces = shades(png(chart.get()));
        SCOPED_TRACE(describe(faces));
        const Face* end = find(faces, c.end);
        ASSERT_TRUE(end);
        EXPECT_GT(end->count, 150);
        // The body is shaded: many brightness levels, none covering it alone.
        EXPECT_GE(faces.size(), 6u);
    }
}

TEST(Bar3D, ExtremeDepthsAndShapesDrawSafely) {
    struct Case {
        const char* name;
        int depth;
        bool swap;
        std::vector<Shape> shapes;
        std::vector<int32_t> polygon;
    };
    const Case cases[] = {
        {"cylinder, huge depth", 1000000, false, {{7, -1, -1}}, {}},
        {"horizontal cylinder, huge depth", 1000000, true, {{7, -1, -1}}, {}},
        {"prism, huge depth", 1000000, false, {}, {}},
        {"huge polygon", 10, false, {}, {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0, INT_MAX}},
        {"huge polygon, horizontal", 10, true, {}, {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0, INT_MAX}},
        {"huge polygon, negative depth", -1000000, false, {}, {INT_MAX, 0, INT_MIN, 5, 7, INT_MAX}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chart = makeChart({.series = {{{60, 30}}, {{20, 10}}},
                                      .method = 1,
                                      .depth = c.depth,
                                      .swap = c.swap,
                                      .shapes = c.shapes,
                                      .polygon = c.polygon});
        // Under the sanitizers any overflow or stray write aborts here.
        EXPECT_FALSE(png(chart.get()).empty());
    }
}

}  // namespace
