// What an XY chart paints, read back from its PNG: backgrounds and bands,
// background images, the grid and which layers it covers, the frame; its
// image map joined from the layers; and its JSON model parsed by Python.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "graphics/image_check.h"
#include "tests/support/run_python.h"
#include "xy/plot_area.h"
#include "xy/test_layer.h"

namespace {

using chartcheck::render;
using xytest::addTestLayer;
using xytest::newChart;

// Full transparency, which hides the element it is given to. It differs from -1, which asks for a
// default colour.
constexpr int kNone = int(0xFF000000u);

// Bands are counted from the low end of the scale, not from the bottom of the picture. Row 110 is
// y = 10, in the band 0..25 with the first colour, and row 85 is y = 35, in the second. Inverted,
// row 30 is y = 10 and takes the first colour instead.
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
        // Grid and frame are hidden so that the sampled pixels show band colours alone.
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
        // A vertical colour of -1 means the same as the horizontal one. In that third case the
        // frame is hidden, so the pixel on the right edge shows the vertical grid line of x = 100
        // lying there.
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
        // Each probe sits on one line only: column 60 is clear of the vertical line at 120, and
        // row 90 is clear of the horizontal line at 70.
        EXPECT_EQ(pic.rgb(60, 70), c.atHLine) << "y = 50 lies at 120 - 50";
        EXPECT_EQ(pic.rgb(120, 90), c.atVLine) << "x = 50 lies at 20 + 100";
        EXPECT_EQ(pic.rgb(220, 90), c.atEdge) << "the right edge, where no axis stands";
        // This point is on no line at all, so it shows that the plot area's own colour is left
        // between them.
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
        // The fill is left, top, right, bottom. The columns are 30..70, 90..130 and 150..190, all
        // over rows 40..100, and the probes below hit their middles at 50, 110 and 170.
        layers[i]->fill[0] = x, layers[i]->fill[1] = 40, layers[i]->fill[2] = x + 40, layers[i]->fill[3] = 100;
    }
    chart->getPlotArea()->moveGridBefore(layers[1]);
    const chartcheck::Picture pic = render(chart.get());
    EXPECT_EQ(pic.rgb(50, 70), 0x00ff00u) << "first layer over the grid";
    EXPECT_EQ(pic.rgb(110, 70), 0x000000u) << "second layer under it";
    EXPECT_EQ(pic.rgb(170, 70), 0x000000u) << "third layer under it";
    // Ten rows above the grid line the second layer's fill is still there, so the grid covers it
    // only along the line.
    EXPECT_EQ(pic.rgb(110, 60), 0x00ff00u);
    // The layers are painted in two groups, before and after the grid. No layer may be painted in
    // both or be left out.
    for (auto* l : layers) EXPECT_EQ(l->paintCalls, 1);
}

// The edge colour is -1, the default. With both axes sent to the origin that default is no frame,
// so a pixel on the left edge and one on the top edge stay white.
TEST(XYPaint, AxesAtTheOriginHaveNoFrameByDefault) {
    auto chart = newChart(240, 140);
    chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, -1, kNone, kNone);
    chart->setAxisAtOrigin(3, 0);
    const chartcheck::Picture pic = render(chart.get());
    EXPECT_EQ(pic.rgb(20, 60), 0xffffffu);
    EXPECT_EQ(pic.rgb(120, 20), 0xffffffu);
}

// A 30 x 20 image of four 15 x 10 quadrants, written by libpng.
constexpr int kImageW = 30, kImageH = 20;
// The comparisons serve as indexes: the row is 1 from y = 10 on, the column 1 from x = 15 on. For
// example, (20, 5) is green. The same function writes the image and gives the expected colours, so
// the two cannot disagree.
uint32_t quadrantColor(int x, int y) {
    static const uint32_t colors[2][2] = {{0xff0000, 0x00ff00}, {0x0000ff, 0xffff00}};
    return colors[y >= kImageH / 2][x >= kImageW / 2];
}

std::string writeQuadrantImage() {
    imagecheck::RawPng png;
    png.width = kImageW;
    png.height = kImageH;
    for (int y = 0; y < kImageH; ++y) {
        // Each row is 30 * 3 = 90 bytes, red, green and blue for each pixel in turn.
        std::string row;
        for (int x = 0; x < kImageW; ++x)
            for (int shift : {16, 8, 0}) row += char(quadrantColor(x, y) >> shift & 0xff);
        png.rows.push_back(row);
    }
    const std::string path = imagecheck::tempPath("quadrants.png");
    imagecheck::writeFile(path, imagecheck::writeRawPng(png));
    return path;
}

// The % operator keeps the sign of a, so m is added before a second %. For a = -1 and m = 30 that
// is (-1 + 30) % 30 = 29. m must be positive.
int floorMod(int a, int m) { return ((a % m) + m) % m; }

TEST(XYPaint, BackgroundImageTiledOrAligned) {
    const std::string image = writeQuadrantImage();
    struct Case {
        const char* name;
        // Alignments 1 to 9 place one copy and other numbers tile, here 0 and 10. The plot area's
        // last pixel belongs to it: at the bottom right the copy starts at 220 - 29 = 191, so its
        // 30th column falls on 220.
        int left, top, width, height, alignment;
        // Where the image's top-left pixel lies for an aligned copy.
        int copyX, copyY;
    } cases[] = {
        {"tiled from the top-left corner", 20, 20, 200, 100, 0, 0, 0},
        {"tiled, the plot area hanging off the canvas", -95, -33, 400, 300, 10, 0, 0},
        {"one copy at the top-left corner", 20, 20, 200, 100, 7, 20, 20},
        {"one copy at the bottom-right corner", 20, 20, 200, 100, 3, 220 - 29, 120 - 19},
        {"one copy in the middle", 20, 20, 200, 100, 5, 120 - 15, 70 - 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart(240, 140);
        PlotArea* p = chart->setPlotArea(c.left, c.top, c.width, c.height, 0xffffff, -1, kNone, kNone, kNone);
        p->setBackground2(image.c_str(), c.alignment);
        const chartcheck::Picture pic = render(chart.get());
        // A picture of the wrong size would make the pixel checks below meaningless.
        ASSERT_EQ(pic.image.width, 240);
        const bool tiled = c.alignment < 1 || c.alignment > 9;
        // Every third pixel a plot area away from its edges, where axes may stand.
        const int x0 = std::max(c.left + 3, 0), x1 = std::min(c.left + c.width - 3, 239);
        // The range is cut to the 240 x 140 canvas, because the plot area at (-95, -33) reaches
        // past it on every side.
        const int y0 = std::max(c.top + 3, 0), y1 = std::min(c.top + c.height - 3, 139);
        int checked = 0;
        for (int y = y0; y <= y1; y += 3) {
            for (int x = x0; x <= x1; x += 3) {
                uint32_t want = 0xffffff;
                if (tiled) {
                    // Tiles are counted from the plot area's corner even when it is off the
                    // canvas. With the corner at (-95, -33), canvas pixel (0, 0) is image pixel
                    // (95 % 30, 33 % 20) = (5, 13), which is blue.
                    want = quadrantColor(floorMod(x - c.left, kImageW), floorMod(y - c.top, kImageH));
                } else if (x >= c.copyX && x < c.copyX + kImageW && y >= c.copyY && y < c.copyY + kImageH) {
                    want = quadrantColor(x - c.copyX, y - c.copyY);
                }
                ASSERT_EQ(pic.rgb(x, y), want) << "at " << x << ", " << y;
                ++checked;
            }
        }
        // This guards against loops that run over almost nothing and pass. The smaller plot area
        // gives 65 * 32 = 2080 samples.
        EXPECT_GT(checked, 1000);
        // The plot area hanging off the canvas has no pixel to its left that could be read.
        if (c.left > 0) {
            EXPECT_EQ(pic.rgb(c.left - 5, y0), 0xffffffu) << "nothing left of the plot area";
        }
    }
}

TEST(XYPaint, BackgroundImageThatDoesNotLoadDrawsNothing) {
    const std::string missing = imagecheck::tempPath("missing.png");
    const std::string garbage = imagecheck::tempPath("garbage.png");
    // The file starts with the correct PNG signature and goes wrong only after it, so looking at
    // the first eight bytes is not enough to reject it. The other file is never written.
    imagecheck::writeFile(garbage, "\x89PNG\r\n\x1a\nnot really");
    for (const std::string& file : {missing, garbage}) {
        SCOPED_TRACE(file);
        auto chart = newChart(240, 140);
        chart->setPlotArea(20, 20, 200, 100, 0x808080, -1, kNone, kNone, kNone)->setBackground2(file.c_str(), 0);
        const chartcheck::Picture pic = render(chart.get());
        // The grey fill must survive the failed load. It is not white, so a plot area left
        // unpainted would be noticed.
        EXPECT_EQ(pic.rgb(60, 60), 0x808080u);
    }
}

TEST(XYPaint, ImageMapJoinsTheLayersInPaintOrder) {
    struct Case {
        const char* name;
        int layers;
        int shadowBlur;
        const char* map;
    } cases[] = {
        {"no layer: empty", 0, 0, ""},
        {"one layer", 1, 0, "<area title=\"A\" href=\"u.php\" coords=\"3,4\">\n"},
        {"two layers, first added first",
         2, 0, "<area title=\"A\" href=\"u.php\" coords=\"3,4\">\n<area title=\"B\" href=\"u.php\" coords=\"3,4\">\n"},
        // A shadow blurred by 10 and cast by (2, 3) adds margins of 8 and 7.
        {"three layers and a drop shadow's margins", 3, 10,
         "<area title=\"A\" href=\"u.php\" coords=\"11,11\">\n<area title=\"B\" href=\"u.php\" "
         "coords=\"11,11\">\n<area title=\"C\" href=\"u.php\" coords=\"11,11\">\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart(240, 140);
        chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        // The margins are the blur less the offset, 10 - 2 = 8 on the left and 10 - 3 = 7 at the
        // top. They are added to the map offsets passed below, 3 + 8 and 4 + 7, which gives 11,11.
        if (c.shadowBlur) chart->setDropShadow(0x808080, 2, 3, c.shadowBlur);
        std::vector<xytest::TestLayer*> layers;
        for (int i = 0; i < c.layers; ++i) {
            layers.push_back(addTestLayer(chart.get()));
            layers.back()->mapName = std::string(1, char('A' + i));
        }
        ASSERT_NE(chart->makeChart3(), nullptr);
        const char* map = chart->getHTMLImageMap("u.php", "", "", 3, 4);
        ASSERT_NE(map, nullptr);
        EXPECT_STREQ(map, c.map);
        // A single layer's text is handed on as it is, not copied.
        if (c.layers == 1) {
            // This compares addresses, not text: the chart returns the layer's own buffer, so the
            // pointer is good only as long as the layer keeps that text unchanged.
            EXPECT_EQ(map, layers[0]->mapText.c_str());
        }
    }
}

// The layer added last lies at the bottom, so B with id 1 comes before A with id 0.
TEST(XYPaint, JsonModelListsTheBottomLayerFirst) {
    auto chart = newChart();
    chart->setPlotArea(10, 20, 100, 50, 0xffffff, -1, -1, -1, -1);
    addTestLayer(chart.get());  // A, id 0
    addTestLayer(chart.get());  // B, id 1
    const char* model = chart->getJsChartModel(nullptr);
    ASSERT_NE(model, nullptr);
    bool ok = false;
    // Parsing with a real JSON reader proves the model is well formed. Python prints a dict in the
    // order its keys were read, so the expected line also fixes the order x, y, w, h.
    const std::string out = testsupport::runPython(
        "import json, sys\n"
        "m = json.load(open(sys.argv[1]))\n"
        "print([l['id'] for l in m['layers']], m['plotarea'], type(m['axes']).__name__)\n",
        model, &ok);
    ASSERT_TRUE(ok) << model;
    EXPECT_EQ(out, "[1, 0] {'x': 10, 'y': 20, 'w': 100, 'h': 50} list\n") << model;
}

}  // namespace

TEST(XYPaint, AxisTitleOfColourMinusOneTakesThePaletteTextColour) {
    // The palette's text colour made red, so the title can be told apart
    // from black axis lines and labels.
    struct Case {
        int color;
        bool red;
    };
    // The second case is the control: a title with its own blue must not pick up the red palette
    // entry.
    for (const Case c : {Case{-1, true}, Case{0x0000ff, false}}) {
        SCOPED_TRACE(c.color);
        auto chart = newChart(300, 200);
        chart->setColor(2, 0xff0000);
        chart->setPlotArea(40, 20, 240, 120, 0xffffff, -1, -1, -1, -1);
        chart->xAxis()->setLinearScale(0, 10, 5, 0);
        // The labels get an explicit black, because text in the palette colour would add red
        // pixels that are not the title's.
        chart->xAxis()->setLabelStyle("", 8, 0x000000, 0);
        chart->yAxis()->setLabelStyle("", 8, 0x000000, 0);
        chart->xAxis()->setTitle("WWWWWW", "", 12, c.color);
        const chartcheck::Picture pic = render(chart.get());
        ASSERT_TRUE(pic.image.ok);
        int red = 0;
        // The plot area ends at row 20 + 120 = 140, so these rows lie below the axis line, where
        // the title stands.
        for (int y = 150; y < 200; ++y)
            for (int x = 0; x < 300; ++x) red += pic.rgb(x, y) == 0xff0000u;
        // Only pure red counts. Smoothed glyph edges blend with the white background, so the test
        // asks for more than 20 pixels, not an exact number.
        EXPECT_EQ(red > 20, c.red) << red << " red pixels under the axis";
    }
}
