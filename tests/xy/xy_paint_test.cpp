// What an XY chart paints, read back from its PNG: backgrounds and bands,
// the grid and which layers it covers, the frame; and its JSON model
// parsed by Python.
#include <gtest/gtest.h>

#include <string>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "tests/support/run_python.h"
#include "xy/plot_area.h"
#include "xy/test_layer.h"

namespace {

using chartcheck::render;
using xytest::addTestLayer;
using xytest::newChart;

// Used for an absent edge or grid line. The literal does not fit a signed int, so the cast is
// explicit.
constexpr int kNone = int(0xFF000000u);

// Each row probes the middle column. Row 110 is value 10, in the band 0 to 25, and row 85 is value
// 35, in the next. Reversing the axis puts value 10 on row 30, so the first colour must move to
// the top with it.
TEST(XYPaint, BandsFollowTheMajorTicks) {
    // Plot area 20..220 x 20..120, y axis 0..100 by 25: bands 25 px high.
    struct Case {
        const char* name;
        bool reversed;
        int y;
        uint32_t rgb;
    } cases[] = {
        {"lowest band in the first colour", false, 110, 0xff0000},
        {"second band", false, 85, 0x0000ff},
        {"third band", false, 60, 0xff0000},
        {"top band", false, 30, 0x0000ff},
        {"inverted: first colour at the top", true, 30, 0xff0000},
        {"inverted: lowest band", true, 110, 0x0000ff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart(240, 140);
        chart->setPlotArea(20, 20, 200, 100, 0xff0000, 0x0000ff, kNone, kNone, kNone);
        chart->yAxis()->setLinearScale(0, 100, 25, 0);
        chart->yAxis()->setReverse(c.reversed);
        const chartcheck::Picture pic = render(chart.get());
        EXPECT_EQ(pic.rgb(120, c.y), c.rgb);
        EXPECT_EQ(pic.rgb(5, c.y), 0xffffffu) << "nothing outside the plot area";
    }
}

TEST(XYPaint, GridLinesAndTheFrame) {
    struct Case {
        const char* name;
        // setPlotArea takes the edge before the two grid colours, unlike this table. In the last
        // row -1 makes the vertical lines follow the horizontal colour, and with no frame the grid
        // line of x = 100 shows at the right edge.
        int hGrid, vGrid, edge;
        uint32_t atHLine, atVLine, atEdge;
    } cases[] = {
        {"grey grid, black frame", 0x808080, 0x808080, 0x000000, 0x808080, 0x808080, 0x000000},
        {"no grid", kNone, kNone, 0x000000, 0xffffff, 0xffffff, 0x000000},
        {"vertical lines take the horizontal colour", 0x00ff00, -1, kNone, 0x00ff00, 0x00ff00, 0x00ff00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart(240, 140);
        chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, c.edge, c.hGrid, c.vGrid);
        chart->yAxis()->setLinearScale(0, 100, 50, 0);
        chart->xAxis()->setLinearScale(0, 100, 50, 0);
        const chartcheck::Picture pic = render(chart.get());
        EXPECT_EQ(pic.rgb(60, 70), c.atHLine) << "y = 50 lies at 120 - 50";
        EXPECT_EQ(pic.rgb(120, 90), c.atVLine) << "x = 50 lies at 20 + 100";
        EXPECT_EQ(pic.rgb(220, 90), c.atEdge) << "the right edge, where no axis stands";
        // This point is on no grid line, so the background must show through whatever the colours
        // are.
        EXPECT_EQ(pic.rgb(60, 90), 0xffffffu);
    }
}

TEST(XYPaint, LayersBehindTheGrid) {
    // Three layers fill three columns across the grid line at y = 70;
    // moveGridBefore of the second puts it and the third under the grid.
    auto chart = newChart(240, 140);
    chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, kNone, 0x000000, kNone);
    chart->yAxis()->setLinearScale(0, 100, 50, 0);
    xytest::TestLayer* layers[3];
    for (int i = 0; i < 3; ++i) {
        layers[i] = addTestLayer(chart.get());
        layers[i]->fillColor = 0x00ff00;
        const int x = 30 + 60 * i;
        // Left, top, right and bottom of the rectangle. The second layer gets columns 90 to 130
        // and rows 40 to 100, so the grid line at 70 crosses it and the probe column 110 is its
        // middle.
        layers[i]->fill[0] = x, layers[i]->fill[1] = 40, layers[i]->fill[2] = x + 40, layers[i]->fill[3] = 100;
    }
    chart->getPlotArea()->moveGridBefore(layers[1]);
    const chartcheck::Picture pic = render(chart.get());
    EXPECT_EQ(pic.rgb(50, 70), 0x00ff00u) << "first layer over the grid";
    EXPECT_EQ(pic.rgb(110, 70), 0x000000u) << "second layer under it";
    EXPECT_EQ(pic.rgb(170, 70), 0x000000u) << "third layer under it";
    // Off the grid line the second layer's own colour shows, so the black at row 70 is the grid
    // and not a layer that failed to paint.
    EXPECT_EQ(pic.rgb(110, 60), 0x00ff00u);
    // Splitting the layers around the grid must not paint one twice or skip it.
    for (auto* l : layers) EXPECT_EQ(l->paintCalls, 1);
}

TEST(XYPaint, AxesAtTheOriginHaveNoFrameByDefault) {
    auto chart = newChart(240, 140);
    // The edge colour is -1 here, not kNone, so the white pixels on the left and top edges come
    // from the default choice and not from a frame switched off by the caller.
    chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, -1, kNone, kNone);
    chart->setAxisAtOrigin(3, 0);
    const chartcheck::Picture pic = render(chart.get());
    EXPECT_EQ(pic.rgb(20, 60), 0xffffffu);
    EXPECT_EQ(pic.rgb(120, 20), 0xffffffu);
}

// Layers added later lie further down, so B, the second one added, is the bottom layer and its id
// 1 comes first in the list.
TEST(XYPaint, JsonModelListsTheBottomLayerFirst) {
    auto chart = newChart();
    chart->setPlotArea(10, 20, 100, 50, 0xffffff, -1, -1, -1, -1);
    addTestLayer(chart.get());  // A, id 0
    addTestLayer(chart.get());  // B, id 1
    const char* model = chart->getJsChartModel(nullptr);
    ASSERT_NE(model, nullptr);
    bool ok = false;
    const std::string out = testsupport::runPython(
        "import json, sys\n"
        "m = json.load(open(sys.argv[1]))\n"
        "print([l['id'] for l in m['layers']], m['plotarea'], type(m['axes']).__name__)\n",
        model, &ok);
    ASSERT_TRUE(ok) << model;
    EXPECT_EQ(out, "[1, 0] {'x': 10, 'y': 20, 'w': 100, 'h': 50} list\n") << model;
}

}  // namespace
