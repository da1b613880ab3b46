/*
 * Draws small charts and compares their sizes, image-map text and pixel colours with values worked
 * out beforehand. Charts come from newMulti and are released through ChartDeleter; render turns
 * one into a PNG and decodes it again, so those pixel checks go through the real output path.
 * BlockChart counts its layouts and paints, which lets a test tell a fresh paint from a reused
 * canvas. The other output formats are judged by a Python script and by command-line tools, which
 * have to be installed for that test to pass.
 */
#include "chart/base_chart_impl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "chart/chart_check.h"
#include "chart/draw_box_in_chart.h"
#include "chart/line.h"
#include "chart/multi_chart.h"
#include "support/run_python.h"

namespace {

using chartcheck::BlockChart;
using chartcheck::render;

// Colours are 0xRRGGBB with a zero top byte, the same form Picture::rgb returns, so the two
// compare directly after a cast to uint32_t.
constexpr int kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

// Charts are released through destroy() rather than delete, so a plain unique_ptr would release
// them the wrong way.
struct ChartDeleter {
    void operator()(BaseChart* c) const { c->destroy(); }
};
using ChartPtr = std::unique_ptr<BaseChart, ChartDeleter>;

ChartPtr newMulti(int w, int h, int bg = kWhite) {
    return ChartPtr(MultiChart::create(w, h, bg, -1, 0));
}

TEST(BaseChart, NewChartDefaultsAndPalette) {
    ChartPtr chart = newMulti(480, 360);
    EXPECT_EQ(chart->getWidth(), 480);
    EXPECT_EQ(chart->getHeight(), 360);
    // Each call hands out the next palette reference, starting at entry 8. The result is a
    // reference such as 0xffff0008, not a colour; getColor turns it into one.
    EXPECT_EQ(uint32_t(chart->autoColor()), 0xffff0008u);
    EXPECT_EQ(uint32_t(chart->autoColor()), 0xffff0009u);
    EXPECT_EQ(chart->getColor(int(0xffff0008u)), 0xff3333);
    EXPECT_EQ(chart->getColor(int(0xffff0000u)), 0xffffff);
    EXPECT_EQ(chart->getColor(int(0xffff0027u)), 0x999999);  // the last of the 40

    // Lists ended by -1: only what lies before the -1 within the length.
    const int list[] = {0x111111, 0x222222, -1, 0x333333};
    // Storing starts at entry 8. The -1 at position 2 ends the list, so entries 8 and 9 change,
    // 0x333333 is not stored, and entry 10 (0xffff000a) keeps its default.
    chart->setColors2(8, list, 4);
    EXPECT_EQ(chart->getColor(int(0xffff0008u)), 0x111111);
    EXPECT_EQ(chart->getColor(int(0xffff0009u)), 0x222222);
    EXPECT_EQ(chart->getColor(int(0xffff000au)), 0x6666ff);
    chart->setColors(list, 2);  // no -1 within the length: nothing stored
    EXPECT_EQ(chart->getColor(int(0xffff0000u)), 0xffffff);
    chart->setColor(int(0xffff0003u), 0x123456);
    EXPECT_EQ(chart->getColor(int(0xffff0003u)), 0x123456);
}

TEST(BaseChart, MetricsBeforeAndAfterRendering) {
    ChartPtr chart = newMulti(480, 360);
    // Until the chart is rendered the picture size reads as 1 by 1, while the view port already
    // has its full extent, given as the last pixel: 480 - 1 = 479.
    EXPECT_EQ(std::string(chart->getChartMetrics()), "w=1&h=1&vl=0&vt=0&vw=479&vh=359");
    EXPECT_TRUE(chart->makeChart(""));  // renders, writes nothing
    EXPECT_EQ(std::string(chart->getChartMetrics()), "w=480&h=360&vl=0&vt=0&vw=479&vh=359");
    // A radius of -1 follows the first one, so all four metrics read 10 although just one radius
    // is given.
    chart->setRoundedFrame(kWhite, 10, -1, -1, -1);
    for (int code : {0x101, 0x103, 0x107, 0x109}) EXPECT_EQ(chart->getLayoutMetric(code), 10);
}

// The corner cut must match a circle of the expected radius: points well
// inside or outside it (by more than the antialiased edge) are checked.
void expectCorner(const chartcheck::Picture& p, int cx, int cy, int r, int sx, int sy) {
    // Walks from the corner of the corner square towards the centre in steps of 3 px on both axes.
    // For r = 75 the point at d = 0 lies 75 * 1.414 = 106 px from the centre and is outside; at d
    // = 24 the distance is 51 * 1.414 = 72.1, which is inside.
    for (int d = 0; d <= r; d += 3) {
        const int x = cx - sx * (r - d), y = cy - sy * (r - d);  // along the diagonal
        const double dist = std::hypot(x - cx, y - cy);
        // Points on the blended edge have no exact colour. For r = 75 this drops d = 21, whose
        // distance of 76.4 is within 2.5 of the radius.
        if (std::fabs(dist - r) < 2.5) continue;
        SCOPED_TRACE(testing::Message() << "corner point " << x << "," << y << " radius " << r);
        EXPECT_EQ(p.rgb(x, y), dist > r ? uint32_t(kRed) : uint32_t(kBlue));
    }
}

TEST(BaseChart, FrameRadiiAreLimitedByTheirEdges) {
    // The expected radii follow from the 150 px top edge. Radii of 100 and 100 ask for 200 px, so
    // each is cut to 75; a radius of 300 beside a square corner may use all 150.
    struct Case {
        const char* name;
        int w, h, r1, r2;
        int expectTl, expectTr;
    };
    const Case cases[] = {
        {"both top corners: half the top edge each", 150, 400, 100, 100, 75, 75},
        {"square neighbour: the whole top edge", 150, 400, 300, 0, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newMulti(c.w, c.h, kBlue);
        chart->setRoundedFrame(kRed, c.r1, c.r2, 0, 0);
        chartcheck::Picture p = render(chart.get());
        ASSERT_TRUE(p.image.ok);
        expectCorner(p, c.expectTl, c.expectTl, c.expectTl, 1, 1);
        // The right-hand centre is mirrored from the last column, w - 1, and sx = -1 makes the
        // walk start at the top right pixel. A radius of 0 has no arc to follow.
        if (c.expectTr > 0) expectCorner(p, c.w - 1 - c.expectTr, c.expectTr, c.expectTr, -1, 1);
        EXPECT_EQ(p.rgb(c.w - 1, c.h - 1), uint32_t(kBlue));  // bottom corners stay square
    }
}

TEST(BaseChart, DropShadowShiftsTheMapAndGrowsTheCanvas) {
    // The canvas grows by blur - offset on the near sides and blur + offset
    // on the far ones (neither below 0); the map moves by the near growth.
    struct Case {
        int dx, dy, blur;
        int mapShift;
        int grownW, grownH;
    };
    // For offset 4 and blur 10 the near sides grow by 10 - 4 = 6 and the far ones by 10 + 4 = 14,
    // so 200 becomes 220. For offset 12 the near growth would be -2 and counts as 0, which leaves
    // 200 + 22 = 222.
    const Case cases[] = {{4, 4, 10, 6, 220, 120}, {12, 12, 10, 0, 222, 122}, {5, 5, 10, 5, 220, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shadow " << c.dx << "," << c.dy << "," << c.blur);
        ChartPtr multi = newMulti(200, 100);
        BlockChart block(50, 50, kBlue, 1, 2, 11, 12);
        dynamic_cast<MultiChart*>(multi.get())->addChart(10, 20, &block);
        multi->setDropShadow(0x808080, c.dx, c.dy, c.blur);
        chartcheck::Picture p = render(multi.get());
        ASSERT_TRUE(p.image.ok);
        // The block's own corner is (1, 2) and the chart is added at (10, 20), which gives (11,
        // 22) before the shadow moves the map. The block spans 10 px each way, hence the + 10 for
        // the far corner.
        const int x0 = 11 + c.mapShift, y0 = 22 + c.mapShift;
        const std::string expected = "<area shape=\"rect\" coords=\"" + std::to_string(x0) + "," +
                                     std::to_string(y0) + "," + std::to_string(x0 + 10) + "," +
                                     std::to_string(y0 + 10) + "\">\n";
        EXPECT_EQ(std::string(multi->getHTMLImageMap("", "", "", 0, 0)), expected);
        EXPECT_EQ(p.image.width, c.grownW);
        EXPECT_EQ(p.image.height, c.grownH);
    }
}

TEST(BaseChart, DropShadowStaysWithinItsBound) {
    // Offsets and blur of 10,000 would ask for a picture of hundreds of
    // megabytes; they are kept to the bound instead.
    const int bound = BaseChartImpl::kMaxShadowExtent;
    struct Case { int dx, dy, blur; };
    // The second case throws the shadow to the upper left, so the near sides are the ones that
    // grow. In the third, blur plus offset does not fit in an int, so the values have to be
    // bounded before they are added.
    const Case cases[] = {{10000, 10000, 10000}, {-10000, -10000, 10000}, {2147483647, 5, 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shadow " << c.dx << "," << c.dy << "," << c.blur);
        ChartPtr multi = newMulti(200, 100);
        multi->setDropShadow(0x808080, c.dx, c.dy, c.blur);
        chartcheck::Picture p = render(multi.get());
        ASSERT_TRUE(p.image.ok);
        // The lower limit proves that the shadow is cut down, not dropped; the upper one allows
        // the full bound on both sides.
        EXPECT_GT(p.image.width, 200);
        EXPECT_LE(p.image.width, 200 + 2 * bound);
        EXPECT_LE(p.image.height, 100 + 2 * bound);
    }
}

TEST(BaseChart, DecorationsPaintInBandsAroundTheContent) {
    ChartPtr multi = newMulti(100, 100);
    BlockChart block(100, 100, kBlue, 0, 0, 99, 99);
    // The background fills the whole block chart, so a line painted before the content is hidden
    // completely and one painted after it shows.
    block.setBackground(kBlue, -1, 0);
    dynamic_cast<MultiChart*>(multi.get())->addChart(0, 0, &block);
    // A z order of 5000 falls after the chart content and 100 before it. The lines are three rows
    // thick, so the sampled row is the middle one and is not blended with its neighbours.
    multi->addLine(0, 20, 99, 20, kRed, 3)->setZOrder(5000);
    multi->addLine(0, 40, 99, 40, kGreen, 3)->setZOrder(100);
    multi->addLine(0, 60, 99, 60, kRed, 3)->setZOrder(5000);  // equal z: in the order added
    multi->addLine(0, 60, 99, 60, kGreen, 3)->setZOrder(5000);
    chartcheck::Picture first = render(multi.get());
    ASSERT_TRUE(first.image.ok);
    EXPECT_EQ(first.rgb(50, 20), uint32_t(kRed));    // over the content
    EXPECT_EQ(first.rgb(50, 40), uint32_t(kBlue));   // under it
    EXPECT_EQ(first.rgb(50, 60), uint32_t(kGreen));  // the later of two equals

    // A second render paints only what was added since, on the old picture.
    multi->getDrawArea()->pixel(5, 80, kRed);
    // With z order 0 this line would lie under the content in a first render. Here it shows,
    // because the content was painted earlier and is not repeated.
    multi->addLine(0, 90, 99, 90, kGreen, 1)->setZOrder(0);
    chartcheck::Picture second = render(multi.get());
    EXPECT_EQ(second.rgb(5, 80), uint32_t(kRed));
    EXPECT_EQ(second.rgb(50, 90), uint32_t(kGreen));
    // Both counters still read 1 after two renders: the second one neither lays out nor paints the
    // added chart again.
    EXPECT_EQ(block.paintCalls, 1);
    EXPECT_EQ(block.layoutCalls, 1);
}

// Decodes a picture file and prints "FORMAT width height", then "r g b" of
// each point given after the file name. WBMP has no PIL reader: its few
// fields are read here from the format (set bits are white).
constexpr const char* kDecodeScript = R"(import sys
data = open(sys.argv[1], 'rb').read()
points = [tuple(map(int, p.split(','))) for p in sys.argv[2:]]
if data[:1] == b'\x00':
    pos = 2
    def number():
        global pos
        value = 0
        while True:
            b = data[pos]; pos += 1
            value = value * 128 + (b & 127)
            if not b & 128: return value
    w = number(); h = number()
    stride = (w + 7) // 8
    assert len(data) == pos + stride * h, 'size of the bit rows'
    print('WBMP', w, h)
    for x, y in points:
        v = 255 if data[pos + y * stride + x // 8] & (128 >> (x % 8)) else 0
        print(v, v, v)
else:
    from PIL import Image
    im = Image.open(sys.argv[1])
    im.load()
    print(im.format, im.size[0], im.size[1])
    rgb = im.convert('RGB')
    for p in points: print(*rgb.getpixel(p))
)";

TEST(BaseChart, OutputFormatsCheckedByOtherTools) {
    imagecheck::TempDir dir("chart_formats");
    imagecheck::writeFile(dir / "decode.py", kDecodeScript);
    // A black band over rows 6..10 and a red one over rows 20..24 on white.
    auto drawBands = [](BaseChart* chart) {
        // The ends at x = 4 and x = 59 leave a white margin on both sides, which the sample point
        // (1, 8) relies on.
        chart->addLine(4, 8, 59, 8, 0x000000, 5);
        chart->addLine(4, 22, 59, 22, kRed, 5);
    };
    struct Case {
        int code;
        const char* format;  // as the decoder names it
        int tolerance;       // per channel
        uint32_t redBand;    // two-level pictures make dark red black
    };
    // JPEG is lossy, so its channels may be off by 24; the others must match exactly. WBMP holds
    // one bit per pixel, and the red band falls on the black side.
    const Case decoded[] = {
        {1, "GIF", 0, kRed}, {2, "JPEG", 24, kRed}, {4, "BMP", 0, kRed}, {3, "WBMP", 0, 0x000000}};
    for (const Case& c : decoded) {
        SCOPED_TRACE(c.format);
        ChartPtr chart = newMulti(64, 32);
        drawBands(chart.get());
        MemBlock block = chart->makeChart2(c.code);
        ASSERT_GT(block.len, 0);
        // The file is named after the format and has no extension, so the decoder has to recognise
        // it by its content.
        const std::string path = dir / c.format;
        imagecheck::writeFile(path, std::string(block.data, size_t(block.len)));
        std::string out;
        // The five points are the black band, the white above it, the white between the bands, the
        // red band, and the margin left of the black one. They are in the order of the expected
        // array below. Error output is merged in, so a failing script shows its traceback in the
        // message.
        ASSERT_TRUE(imagecheck::runCommand("/usr/bin/python3 " + (dir / "decode.py") + " " + path +
                                               " 32,8 32,2 32,15 32,22 1,8 2>&1",
                                           out))
            << out;
        std::istringstream lines(out);
        std::string format;
        int w = 0, h = 0;
        lines >> format >> w >> h;
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(w, 64);
        EXPECT_EQ(h, 32);
        const uint32_t expected[] = {0x000000, kWhite, kWhite, c.redBand, kWhite};
        for (uint32_t want : expected) {
            // The -1 values make a missing or unreadable output line fail the comparison instead
            // of passing as black.
            int r = -1, g = -1, b = -1;
            lines >> r >> g >> b;
            EXPECT_NEAR(r, int(want >> 16), c.tolerance) << out;
            EXPECT_NEAR(g, int((want >> 8) & 0xff), c.tolerance) << out;
            EXPECT_NEAR(b, int(want & 0xff), c.tolerance) << out;
        }
    }

    const struct {
        int code;
        const char* check;  // shell command on the file; must succeed
    } checked[] = {{0, "pngcheck -q"}, {7, "pngcheck -q"}, {5, "xmllint --noout"}, {6, "gzip -t"}};
    for (const auto& c : checked) {
        SCOPED_TRACE(testing::Message() << "format " << c.code);
        ChartPtr chart = newMulti(64, 32);
        drawBands(chart.get());
        MemBlock block = chart->makeChart2(c.code);
        ASSERT_GT(block.len, 0);
        const std::string path = dir / ("out" + std::to_string(c.code));
        imagecheck::writeFile(path, std::string(block.data, size_t(block.len)));
        std::string out;
        EXPECT_TRUE(imagecheck::runCommand(std::string(c.check) + " " + path + " 2>&1", out)) << out;
    }
    // The compressed SVG unpacks to an SVG document.
    std::string out;
    // This reads the file that the loop above wrote for code 6. A pipeline reports the status of
    // its last command, so the result here is that of xmllint; gzip itself was tested in the loop.
    EXPECT_TRUE(imagecheck::runCommand("gzip -dc " + (dir / "out6") + " | xmllint --noout - 2>&1", out)) << out;

    // A file by its extension; an unwritable one fails.
    ChartPtr chart = newMulti(64, 32);
    // The upper-case extension must select PNG just as the lower-case one would. The "missing"
    // directory is not created, so the last call has nowhere to write.
    EXPECT_TRUE(chart->makeChart((dir / "chart.PNG").c_str()));
    EXPECT_TRUE(imagecheck::runCommand("pngcheck -q " + (dir / "chart.PNG"), out)) << out;
    EXPECT_FALSE(chart->makeChart((dir / "missing/chart.png").c_str()));
}

TEST(BaseChart, BoxesTakeTheFrameRadiusOnlyWhereTheyCoverAnEdge) {
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        int tl, tr, br, bl;  // expected radii
    };
    // On a 200 x 100 canvas with frame radius 20.
    const Case cases[] = {
        {"top title", 0, 0, 199, 30, 20, 20, 0, 0},
        {"left strip", 0, 0, 30, 99, 20, 0, 0, 20},
        {"whole canvas", 0, 0, 199, 99, 20, 20, 20, 20},
        {"inner box", 5, 5, 150, 60, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newMulti(200, 100, kRed);
        chart->setRoundedFrame(kWhite, 20, -1, -1, -1);
        DrawArea* d = chart->getDrawArea();
        // The four -1 radii ask for the frame's radii where they apply. The box is painted
        // straight on the canvas without a render, so the red background stays visible wherever a
        // corner is cut.
        drawBoxInChart(d, chart.get(), c.x0, c.y0, c.x1, c.y1, -1, -1, -1, -1, kBlue, kBlue, 0);
        const int radii[4] = {c.tl, c.tr, c.br, c.bl};
        const int cornerX[4] = {c.x0, c.x1, c.x1, c.x0}, cornerY[4] = {c.y0, c.y0, c.y1, c.y1};
        const int sx[4] = {1, -1, -1, 1}, sy[4] = {1, 1, -1, -1};
        for (int k = 0; k < 4; ++k) {
            // A point 2 px in from the corner: outside any radius of 20.
            const int x = cornerX[k] + 2 * sx[k], y = cornerY[k] + 2 * sy[k];
            // For a box corner at (0, 0) the sample is (2, 2). The arc centre is (20, 20), and the
            // distance of 25.5 exceeds 20, so a rounded corner leaves it red and a square one
            // paints it blue. The mask drops the top byte.
            EXPECT_EQ(uint32_t(d->getPixel(x, y)) & 0xffffff, radii[k] ? uint32_t(kRed) : uint32_t(kBlue))
                << "corner " << k;
        }
    }
    // Set radii are kept; without a chart nothing is adopted.
    ChartPtr chart = newMulti(200, 100, kRed);
    chart->setRoundedFrame(kWhite, 20, -1, -1, -1);
    DrawArea* d = chart->getDrawArea();
    // This is the "top title" box again, but with no chart to take radii from -1 means square, and
    // the same point is blue.
    drawBoxInChart(d, nullptr, 0, 0, 199, 30, -1, -1, -1, -1, kBlue, kBlue, 0);
    EXPECT_EQ(uint32_t(d->getPixel(2, 2)) & 0xffffff, uint32_t(kBlue));
}

TEST(BaseChart, LinesPaintTheirWidthAndColour) {
    ChartPtr chart = newMulti(120, 40);
    chart->addLine(10, 10, 100, 10, kRed, 3);
    chartcheck::Picture p = render(chart.get());
    ASSERT_TRUE(p.image.ok);
    int redRows = 0;
    // Counts the red rows in one column: width 3 centred on row 10 must give exactly three, with
    // no blended row taken for red.
    for (int y = 0; y < 40; ++y) redRows += p.rgb(50, y) == uint32_t(kRed);
    EXPECT_EQ(redRows, 3);
    EXPECT_EQ(p.rgb(50, 10), uint32_t(kRed));
    EXPECT_EQ(p.rgb(5, 10), uint32_t(kWhite));
}

TEST(BaseChart, FormatValueByFormatKind) {
    ChartPtr chart = newMulti(10, 10);
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    // A known field is replaced and an unknown one such as {other} stays as written. The digits
    // after | round, so 2.5 with 0 digits gives 3. A leading = computes first: 1.25 * 2 = 2.5. A
    // format without braces applies to the value itself.
    const Case cases[] = {
        {"{value|2}", 3.14159, "3.14"},
        {"x={value|0} y={other}", 2.5, "x=3 y={other}"},
        {"{={value}*2|1}", 1.25, "2.5"},
        {"2", 3.14159, "3.14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The result is wrapped in a string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(std::string(chart->formatValue(c.value, c.format)), c.expected);
    }
    chart->setNumberFormat(',', '.', '-');
    EXPECT_EQ(std::string(chart->formatValue(1234567, "0")), "1,234,567");
}

// The listener receives nothing but the object, so the addresses it sees are collected at
// namespace level. They serve as keys and are not followed, since the objects are gone by the time
// they are looked up.
std::set<const ulm::LiveObject*> dead;
void noteDeath(const ulm::LiveObject* o) { dead.insert(o); }

TEST(BaseChart, ChildrenAnnounceTheirDeathWithTheChart) {
    ulm::DeathListener before = ulm::LiveObject::setDeathListener(noteDeath);
    dead.clear();
    // A raw pointer is used because the test destroys the chart itself; a ChartPtr would destroy
    // it a second time.
    BaseChart* chart = MultiChart::create(50, 50, kWhite, -1, 0);
    Line* line = chart->addLine(0, 0, 10, 10, kRed, 1);
    DrawArea* canvas = chart->getDrawArea();
    chart->destroy();
    // The previous listener is put back before the checks, so later tests do not add to this set.
    ulm::LiveObject::setDeathListener(before);
    EXPECT_TRUE(dead.count(chart));
    EXPECT_TRUE(dead.count(line));
    EXPECT_TRUE(dead.count(canvas));
}

}  // namespace
