// Legend keys of bar layers measured on the decoded PNG with PIL: which
// key a layer gets (the legend's box, a shaded box for round bars in 2D, the
// cross-section of 3D bars), its size from setIconSize or from the legend,
// and the same key as a legend icon in a text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/legend_box.h"
#include "chart/text_box.h"
#include "graphics/image_check.h"
#include "graphics/test_fonts.h"
#include "support/test_folder.h"
#include "tests/support/run_python.h"
#include "xy/bar_layer.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using xytest::arr;

constexpr int kNone = int(0xff000000u);
constexpr int kKeyWidth = 30, kKeyHeight = 20;

// For each window: the bounding box of the pixels at least half covered
// (antialiased rims of slanted edges left out), the
// number of distinct colours along the middle row and down the middle
// column inside the box's border, whether all four corners of the box are
// white, and how many pixels the box's bottom and top rows cover.
constexpr const char* kMeasure = R"(
import json, sys
from PIL import Image
cfg = json.load(open(sys.argv[1]))
img = Image.open(cfg['png']).convert('RGB')
px = img.load()
def ink(x, y):
    return min(px[x, y]) < 160
for x0, y0, x1, y1 in cfg['windows']:
    pts = [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1) if ink(x, y)]
    if not pts:
        print('none')
        continue
    bx0, by0 = min(p[0] for p in pts), min(p[1] for p in pts)
    bx1, by1 = max(p[0] for p in pts), max(p[1] for p in pts)
    my, mx = (by0 + by1) // 2, (bx0 + bx1) // 2
    row = {px[x, my] for x in range(bx0 + 1, bx1)}
    col = {px[mx, y] for y in range(by0 + 1, by1)}
    corners = all(not ink(x, y) for x in (bx0, bx1) for y in (by0, by1))
    bottom = sum(1 for x in range(bx0, bx1 + 1) if ink(x, by1))
    top = sum(1 for x in range(bx0, bx1 + 1) if ink(x, by0))
    print(bx1 - bx0 + 1, by1 - by0 + 1, len(row), len(col), int(corners), bottom, top)
)";

struct Measure {
    int width = 0, height = 0, rowColours = 0, columnColours = 0;
    bool whiteCorners = false;
    int bottom = 0, top = 0;
};

std::vector<Measure> measure(XYChart* chart, const std::vector<std::vector<int>>& windows) {
    const MemBlock png = chart->makeChart2(0);
    const std::string path = testsupport::testPath("bar_keys.png");
    imagecheck::writeFile(path, std::string(png.data ? png.data : "", size_t(png.len)));
    std::ostringstream input;
    input << "{\"png\": \"" << path << "\", \"windows\": [";
    for (size_t i = 0; i < windows.size(); ++i) {
        const std::vector<int>& w = windows[i];
        input << (i ? ", " : "") << "[" << w[0] << ", " << w[1] << ", " << w[2] << ", " << w[3] << "]";
    }
    input << "]}";
    bool ok = false;
    std::istringstream out(testsupport::runPython(kMeasure, input.str(), &ok));
    EXPECT_TRUE(ok) << input.str();
    std::vector<Measure> result;
    for (std::string line; std::getline(out, line);) {
        Measure m;
        int corners = 0;
        std::istringstream(line) >> m.width >> m.height >> m.rowColours >> m.columnColours >> corners >> m.bottom >>
            m.top;
        m.whiteCorners = corners != 0;
        result.push_back(m);
    }
    return result;
}

enum class Depth { Flat, ThreeD };

struct KeyCase {
    const char* name;
    Depth depth;
    std::vector<int> shape;  // {} none; {7} the cylinder code; else a polygon
    int iconHeight, iconWidth;  // -2: setIconSize not called
    bool swap;
    // Expected key: its size, and whether its colour changes across
    // (columns) or down (rows) its middle.
    int width, height;
    bool litAcross, litDown;
};

const std::vector<int> kTriangle = {-500, 0, 500, 0, 0, 1000};

xytest::ChartPtr keyChart(const KeyCase& c, BarLayer** out = nullptr) {
    auto chart = xytest::newChart(320, 240);
    chart->setPlotArea(20, 20, 150, 150, 0xffffff, -1, kNone, kNone, kNone);
    if (c.swap) chart->swapXY(true);
    LegendBox* legend = chart->addLegend(200, 10, true, test_fonts::kSans.c_str(), 10);
    legend->setKeySize(kKeyWidth, kKeyHeight, 6);
    BarLayer* layer = chart->addBarLayer2(0, 0);
    layer->addDataSet(arr({3, 5, 4}), 0x3366cc, "bars");
    if (c.depth == Depth::ThreeD) layer->set3D(8, 0);
    if (c.shape.size() == 1) layer->setBarShape(c.shape[0], -1, -1);
    if (c.shape.size() > 1) layer->setBarShape2(IntArray(c.shape.data(), int(c.shape.size())), -1, -1);
    if (c.iconHeight != -2) layer->setIconSize(c.iconHeight, c.iconWidth);
    if (out) *out = layer;
    return chart;
}

// The key column of the legend's first entry.
std::vector<int> keyWindow(XYChart* chart) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const char* coor = chart->getLegend()->getImageCoor(0, 0, 0);
    EXPECT_NE(coor, nullptr);
    if (coor) std::sscanf(coor, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &x0, &y0, &x1, &y1);
    return {x0, y0, x0 + kKeyWidth - 1, y1};
}

}  // namespace

TEST(BarLegend, KeyShapeAndSize) {
    REQUIRE_FONTS();
    const KeyCase cases[] = {
        // Flat plain bars keep the legend's box, whatever the icon size.
        {"flat box", Depth::Flat, {}, -2, -2, false, kKeyWidth, kKeyHeight, false, false},
        {"flat box ignores icon size", Depth::Flat, {}, 10, 12, false, kKeyWidth, kKeyHeight, false, false},
        // Round bars in 2D: a box lit across the bar.
        {"flat cylinder", Depth::Flat, {7}, 10, 24, false, 24, 10, true, false},
        {"flat cylinder, horizontal bars", Depth::Flat, {7}, 16, 12, true, 12, 16, false, true},
        {"flat cylinder, legend size", Depth::Flat, {7}, -2, -2, false, kKeyWidth, kKeyHeight, true, false},
        // 3D: the cross-section.
        {"3D rectangle", Depth::ThreeD, {}, 12, 24, false, 24, 12, false, false},
        {"3D rectangle, legend size", Depth::ThreeD, {}, -2, -2, false, kKeyWidth, kKeyHeight, false, false},
        {"3D, height only", Depth::ThreeD, {}, 8, -1, false, 8, 8, false, false},
        {"3D, width only", Depth::ThreeD, {}, -1, 14, false, 14, 14, false, false},
        {"3D, zero height: the box", Depth::ThreeD, {}, 0, 20, false, kKeyWidth, kKeyHeight, false, false},
        {"3D, zero width: the box", Depth::ThreeD, {}, 12, 0, false, kKeyWidth, kKeyHeight, false, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = keyChart(c);
        chart->makeChart2(0);
        const std::vector<Measure> m = measure(chart.get(), {keyWindow(chart.get())});
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].width, c.width);
        EXPECT_EQ(m[0].height, c.height);
        EXPECT_EQ(m[0].rowColours > 2, c.litAcross) << m[0].rowColours;
        EXPECT_EQ(m[0].columnColours > 2, c.litDown) << m[0].columnColours;
    }
}

// Drawn shapes: an ellipse for round 3D bars, a triangle with its base at
// the front (bottom) of the key.
TEST(BarLegend, CrossSectionOutline) {
    REQUIRE_FONTS();
    struct Case {
        KeyCase key;
        bool whiteCorners;
        int maxBottom, maxTop;  // pixels covered in the box's bottom and top rows
    };
    const Case cases[] = {
        {{"3D cylinder: an ellipse", Depth::ThreeD, {7}, 17, 17, false, 17, 17, false, false}, true, 9, 9},
        {{"3D rectangle fills its box", Depth::ThreeD, {}, 12, 24, false, 24, 12, false, false}, false, 24, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.name);
        auto chart = keyChart(c.key);
        chart->makeChart2(0);
        const std::vector<Measure> m = measure(chart.get(), {keyWindow(chart.get())});
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].width, c.key.width);
        EXPECT_EQ(m[0].height, c.key.height);
        EXPECT_EQ(m[0].whiteCorners, c.whiteCorners);
        EXPECT_LE(m[0].bottom, c.maxBottom);
        EXPECT_LE(m[0].top, c.maxTop);
        EXPECT_GE(m[0].bottom, 3);
    }
    // Triangles: wide at the bottom, a point at the top. A shaped key sized
    // by the legend is square, one more than the legend's smaller side.
    const KeyCase triangles[] = {
        {"3D triangle, legend size", Depth::ThreeD, kTriangle, -2, -2, false, 21, 21, false, false},
        {"3D triangle, icon size", Depth::ThreeD, kTriangle, 12, 24, false, 24, 12, false, false},
    };
    for (const KeyCase& c : triangles) {
        SCOPED_TRACE(c.name);
        auto chart = keyChart(c);
        chart->makeChart2(0);
        const std::vector<Measure> m = measure(chart.get(), {keyWindow(chart.get())});
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].width, c.width);
        EXPECT_EQ(m[0].height, c.height);
        EXPECT_GE(m[0].bottom, c.width - 2);
        EXPECT_LE(m[0].top, 3);
    }
}

// The legend icon of a data set in a text is the layer's key.
TEST(BarLegend, IconInTextIsTheKey) {
    REQUIRE_FONTS();
    const KeyCase c = {"3D rectangle", Depth::ThreeD, {}, 12, 24, false, 24, 12, false, false};
    BarLayer* layer = nullptr;
    auto chart = keyChart(c, &layer);
    const char* icon = layer->getLegendIcon(0);
    ASSERT_NE(icon, nullptr);
    chart->addText(220, 190, icon, test_fonts::kSans.c_str(), 10, 0x000000, 7, 0, false);
    chart->makeChart2(0);
    const std::vector<Measure> m = measure(chart.get(), {{200, 175, 319, 239}});
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].width, 24);
    EXPECT_EQ(m[0].height, 12);
}

// Sizes from caller numbers far out of range draw without harm: the
// picture keeps the chart's size, and both sides negative leave the
// legend's square key.
TEST(BarLegend, HugeIconSizes) {
    REQUIRE_FONTS();
    struct Case {
        int height, width;
        int keySide;  // 0: not measured (the key is cut at the picture's edges)
    };
    const Case cases[] = {{1 << 30, 1 << 30, 0}, {INT32_MAX, -1, 0}, {-1, INT32_MAX, 0}, {INT32_MIN, INT32_MIN, 21}};
    for (const Case& h : cases) {
        SCOPED_TRACE(testing::Message() << h.height << " x " << h.width);
        const KeyCase c = {"huge", Depth::ThreeD, kTriangle, h.height, h.width, false, 0, 0, false, false};
        auto chart = keyChart(c);
        const MemBlock png = chart->makeChart2(0);
        const imagecheck::RgbaImage pic =
            imagecheck::readPngWithLibpng(std::string(png.data ? png.data : "", size_t(png.len)));
        ASSERT_TRUE(pic.ok);
        EXPECT_EQ(pic.width, 320);
        EXPECT_EQ(pic.height, 240);
        if (h.keySide > 0) {
            const std::vector<Measure> m = measure(chart.get(), {keyWindow(chart.get())});
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].width, h.keySide);
            EXPECT_EQ(m[0].height, h.keySide);
        }
    }
}
