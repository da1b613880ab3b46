// What the box paints, read back from the PNG with PIL: which walls, wall
// grids and axes a visibility setting leaves, the rims, and where the
// content goes among the box's layers.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "chart/text_box.h"
#include "graphics/draw_area.h"
#include "tests/support/run_python.h"
#include "tests/threed/recording_three_d_chart.h"

using threedtest::RecordingThreeDChart;

namespace {

constexpr int kFloor = 0xff0000, kYzWall = 0x00ff00, kZxWall = 0x0000ff;
constexpr int kXGrid = 0xff00ff, kYGrid = 0xffff00, kZGrid = 0x00ffff;
constexpr int kXLabel = 0x800000, kYLabel = 0x008000, kZLabel = 0x000080;

// How many pixels of the PNG have each of the colours (0xRRGGBB, opaque).
std::map<int, int> countColors(const std::string& png, const std::vector<int>& colors) {
    std::ostringstream list;
    for (int c : colors) list << c << ' ';
    const std::string script =
        "import sys, io\n"
        "from PIL import Image\n"
        "im = Image.open(sys.argv[1]).convert('RGBA')\n"
        "counts = {}\n"
        "for r, g, b, a in im.getdata():\n"
        "    if a == 255:\n"
        "        k = (r << 16) | (g << 8) | b\n"
        "        counts[k] = counts.get(k, 0) + 1\n"
        "print(' '.join(str(counts.get(c, 0)) for c in [" +
        [&] {
            std::string s;
            for (int c : colors) s += std::to_string(c) + ",";
            return s;
        }() +
        "]))\n";
    bool ok = false;
    std::istringstream out(testsupport::runPython(script, png, &ok));
    EXPECT_TRUE(ok) << "PIL could not read the chart";
    std::map<int, int> counts;
    for (int c : colors) out >> counts[c];
    return counts;
}

// A box with a pure colour for every wall, grid and axis label, drawn
// without antialiasing so that each keeps its exact colour.
void setUpColoredBox(RecordingThreeDChart& chart) {
    chart.setAntiAlias(false, 0);
    chart.setPlotRegion(200, 210, 200, 200, 150);
    chart.setWallColor(kFloor, kYzWall, kZxWall, 0x000000);
    chart.setWallGrid(kXGrid, kYGrid, kZGrid, kXGrid, kYGrid, kZGrid);
    const int labels[3] = {kXLabel, kYLabel, kZLabel};
    Axis* axes[3] = {chart.xAxis(), chart.yAxis(), chart.zAxis()};
    for (int i = 0; i < 3; ++i) axes[i]->setLabelStyle("bold", 14, labels[i], 0);
    // As a chart type's content layout does: the data ranges.
    chart.onLayout = [](RecordingThreeDChart& c) {
        for (Axis* a : {c.xAxis(), c.yAxis(), c.zAxis()}) {
            a->setLinearScale(0, 100, 25, 0);
            a->setDataRange(0, 100);
        }
        c.scaleColorAxis(0, 100);
    };
}

std::string renderPng(RecordingThreeDChart& chart) {
    const char* data = nullptr;
    int size = 0;
    EXPECT_TRUE(chart.makeChart2(0, &data, &size));
    return std::string(data ? data : "", size_t(size > 0 ? size : 0));
}

}  // namespace

TEST(ThreeDBoxPaint, HiddenWallsTakeTheirGridsAndAxes) {
    struct Case {
        const char* name;
        bool xy, yz, zx;
        // Expected presence of each colour below.
        bool floor, yzWall, zxWall, xGrid, yGrid, zGrid, xLabel, yLabel, zLabel;
    };
    const Case cases[] = {
        {"all walls", true, true, true, true, true, true, true, true, true, true, true, true},
        // The x grid stays on the zx wall, the y grid on the yz wall.
        {"no floor", false, true, true, false, true, true, true, true, true, false, false, true},
        // The z axis stands on the yz wall in this view.
        {"no yz wall", true, false, true, true, false, true, true, true, true, true, true, false},
        {"floor only", true, false, false, true, false, false, true, true, false, true, true, false},
        {"no walls", false, false, false, false, false, false, false, false, false, false, false, false},
    };
    const std::vector<int> colors = {kFloor, kYzWall, kZxWall, kXGrid, kYGrid, kZGrid, kXLabel, kYLabel, kZLabel};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingThreeDChart chart(420, 420);
        setUpColoredBox(chart);
        chart.setWallVisibility(c.xy, c.yz, c.zx);
        std::map<int, int> n = countColors(renderPng(chart), colors);
        ASSERT_FALSE(chart.boxFrame().zAxisOnZxWall);
        const bool want[] = {c.floor, c.yzWall, c.zxWall, c.xGrid, c.yGrid, c.zGrid, c.xLabel, c.yLabel, c.zLabel};
        for (size_t i = 0; i < colors.size(); ++i) {
            std::ostringstream hex;
            hex << std::hex << colors[i];
            if (want[i])
                EXPECT_GT(n[colors[i]], 20) << "colour " << hex.str();
            else
                EXPECT_EQ(n[colors[i]], 0) << "colour " << hex.str();
        }
    }
}

// The rims of the wall slabs in their brightness; none for thin walls.
TEST(ThreeDBoxPaint, WallRimsFollowTheThickness) {
    RecordingThreeDChart thick(420, 420), thin(420, 420);
    setUpColoredBox(thick);
    setUpColoredBox(thin);
    thick.setWallThickness(12, -1, -1);
    thin.setWallThickness(0, -1, -1);
    DrawArea* canvas = thick.getDrawArea();
    // The top rims (brightness 0.75) in the default view; the floor's end
    // rims (0.55 along x, 0.45 along the depth).
    const std::vector<int> rims = {canvas->adjustBrightness(kZxWall, 0.75) & 0xffffff,
                                   canvas->adjustBrightness(kYzWall, 0.75) & 0xffffff,
                                   canvas->adjustBrightness(kFloor, 0.55) & 0xffffff,
                                   canvas->adjustBrightness(kFloor, 0.45) & 0xffffff};
    std::map<int, int> withRims = countColors(renderPng(thick), rims);
    std::map<int, int> without = countColors(renderPng(thin), rims);
    for (int c : rims) {
        EXPECT_GT(withRims[c], 100) << std::hex << c;
        EXPECT_EQ(without[c], 0) << std::hex << c;
    }
}

// The content is drawn over the walls and grids, the colour axis over the
// content.
TEST(ThreeDBoxPaint, ContentGoesBetweenTheBoxAndTheColorAxis) {
    RecordingThreeDChart chart(420, 420);
    setUpColoredBox(chart);
    chart.setColorAxis(380, 60, 7, 200, 6);
    constexpr int kContent = 0x123456;
    chart.onPaint = [](RecordingThreeDChart& c) {
        c.getDrawArea()->rect(0, 0, 419, 419, kContent, kContent, 0);
    };
    const std::string png = renderPng(chart);
    std::map<int, int> n = countColors(png, {kContent, kFloor, kXGrid});
    EXPECT_EQ(n[kFloor], 0);
    EXPECT_EQ(n[kXGrid], 0);
    // The bar of 200 pixels covers part of the content again.
    bool ok = false;
    const std::string bar = testsupport::runPython(
        "import sys\n"
        "from PIL import Image\n"
        "im = Image.open(sys.argv[1]).convert('RGB')\n"
        "print(sum(1 for y in range(60, 260) if im.getpixel((386, y)) != (0x12, 0x34, 0x56)))\n",
        png, &ok);
    EXPECT_TRUE(ok);
    EXPECT_GT(std::stoi(bar.empty() ? "0" : bar), 150);
    EXPECT_GT(n[kContent], 100000);
}
