/*
 * Checks a legend's key order, key geometry, icons, column settings and HTML image maps on a chart
 * that holds nothing else. The tests add keys, have the chart lay them out, either directly or by
 * making the picture, and only then read key texts, box sizes or key rectangles, since these
 * depend on the layout. Expected geometry comes largely from texts measured on a separate canvas,
 * and colours are read from pixels of the rendered picture. Charts, canvases and texts are
 * released through their own destroy; no test destroys a legend itself.
 */
#include "chart/legend_box_impl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

#include "chart/chart_check.h"
#include "chart/multi_chart.h"
#include "graphics/draw_area.h"
#include "graphics/test_fonts.h"
#include "graphics/ttf_text.h"
#include "support/run_python.h"

namespace {

// Written as 0xRRGGBB with a zero top byte, so after a cast to uint32_t they compare directly with
// what Picture::rgb returns.
constexpr int kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00;

struct Rect {
    int x0, y0, x1, y1;
};
// The rectangle of a whole 'shape="rect" coords="x0,y0,x1,y1"' text, or all -1.
Rect coords(const char* coor) {
    // The -1 in used matters: %n is not counted in sscanf's result, so four numbers without the
    // closing quote also return 4 but leave used at -1. Comparing used with the length then
    // refuses text that goes on after the quote.
    Rect r{-1, -1, -1, -1};
    int used = -1;
    if (coor && std::sscanf(coor, "shape=\"rect\" coords=\"%d,%d,%d,%d\"%n", &r.x0, &r.y0, &r.x1, &r.y1, &used) == 4 &&
        used == int(std::strlen(coor)))
        return r;
    // A fresh rectangle instead of r, because a failed sscanf may already have filled some of its
    // fields.
    return {-1, -1, -1, -1};
}

// A text's size measured straight from a canvas, at the legend's 10 points.
struct Measured {
    int width, lineDistance;
};
// Gives the expected numbers without going through the legend. The wrap limit is far wider than
// the texts used here, so each is measured as one unwrapped line. The text is destroyed before the
// canvas that created it.
Measured measure(const char* text) {
    DrawArea* d = createDrawArea();
    TTFText* t = d->createText(text, test_fonts::kSans.c_str(), 0, 10, 10, 0, false, 0x3fffffff, 0x7fffffff);
    Measured m{t->getWidth(), t->getLineDistance()};
    t->destroy();
    d->destroy();
    return m;
}

// A multi-chart without held charts serves as the plain chart, so the legend is all there is to
// draw on the white background. The caller must destroy it.
BaseChart* newChart() { return MultiChart::create(400, 300, 0xffffff, -1, 0); }

// Opens the accessors that the public interface lacks, such as keyText and getCols. The cast gives
// null for another class, and callers dereference the result unchecked.
LegendBoxImpl* impl(LegendBox* l) { return dynamic_cast<LegendBoxImpl*>(l); }

// The keys are added in the order 3, 1, 2, so neither the order of adding nor its reverse can pass
// for the sorted one.
TEST(LegendBox, KeysSortByPosition) {
    struct Case {
        bool reverse;
        const char* expected;
    };
    for (const Case& c : {Case{false, "abc"}, Case{true, "cba"}}) {
        BaseChart* chart = newChart();
        LegendBox* legend = chart->addLegend(10, 10, true, test_fonts::kSans.c_str(), 10);
        legend->addKey2(3, "c", kRed, 0, nullptr);
        legend->addKey2(1, "a", kRed, 0, nullptr);
        legend->addKey2(2, "b", kRed, 0, nullptr);
        legend->setReverse(c.reverse);
        chart->layoutLegend();
        std::string order;
        // After the layout keyText counts in display order: index 0 is "a" normally and "c" when
        // reversed.
        for (int i = 0; i < 3; ++i) order += impl(legend)->keyText(i);
        EXPECT_EQ(order, c.expected);
        chart->destroy();
    }
    // The script form numbers its keys 1, 2 ...: a key at 1 goes between them.
    BaseChart* chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10, true, "", 10);
    legend->addKey("x", kRed, 0, nullptr);
    legend->addKey("y", kRed, 0, nullptr);
    // "x" holds position 1 too. The tie is settled by the order of adding, so "m" follows "x" and
    // still precedes "y" at 2.
    legend->addKey2(1, "m", kRed, 0, nullptr);
    chart->layoutLegend();
    EXPECT_STREQ(impl(legend)->keyText(0), "x");
    EXPECT_STREQ(impl(legend)->keyText(1), "m");
    EXPECT_STREQ(impl(legend)->keyText(2), "y");
    chart->destroy();
}

// Compares key rectangles with sums of measured sizes. Rectangles include their last pixel, hence
// each "- 1": a key 50 wide that starts at 20 ends at 69. Both keys start at 20 because the box
// stands at 10 and its margin adds 10.
TEST(LegendBox, AutomaticColumnGeometryFromMeasuredTexts) {
    REQUIRE_FONTS();
    const Measured a = measure("Alpha"), b = measure("Beta key");
    // 10 points: key 10 x 10, gap 5, spacing 20, line spacing 2, margins 10.
    const int wa = a.width + 15, wb = b.width + 15;
    // A key is at least 11 high, one more than its symbol; a larger line distance of the font
    // takes over.
    const int ha = std::max(11, a.lineDistance), hb = std::max(11, b.lineDistance);
    struct Case {
        int cols;
        Rect second;
    };
    // With a fixed column count both columns are as wide as the widest key, while flowing keys
    // follow the previous key's own width. For wa = 50 and wb = 70 the second key starts at 20 +
    // 70 + 20 = 110 in two columns, but at 20 + 50 + 30 = 100 when flowing.
    const int widest = std::max(wa, wb);
    const Case cases[] = {
        {1, {20, 20 + ha + 2, 20 + wb - 1, 20 + ha + 2 + hb - 1}},
        {2, {20 + widest + 20, 20, 20 + widest + 20 + wb - 1, 20 + hb - 1}},
        {0, {20 + wa + 30, 20, 20 + wa + 30 + wb - 1, 20 + hb - 1}},  // flowing, spacing 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        BaseChart* chart = newChart();
        LegendBox* legend = chart->addLegend2(10, 10, c.cols, test_fonts::kSans.c_str(), 10);
        legend->addKey("Alpha", kRed, 0, nullptr);
        legend->addKey("Beta key", kBlue, 0, nullptr);
        chart->layoutLegend();
        const Rect first = coords(legend->getImageCoor(0, 0, 0));
        EXPECT_EQ(first.x0, 20);
        EXPECT_EQ(first.y0, 20);
        EXPECT_EQ(first.x1, 20 + wa - 1);
        EXPECT_EQ(first.y1, 20 + ha - 1);
        const Rect second = coords(legend->getImageCoor(1, 0, 0));
        EXPECT_EQ(second.x0, c.second.x0);
        EXPECT_EQ(second.y0, c.second.y0);
        EXPECT_EQ(second.x1, c.second.x1);
        EXPECT_EQ(second.y1, c.second.y1);
        // The left edge is that of the box, so it stays at 10 while the keys begin one margin
        // further in.
        EXPECT_EQ(legend->getLeftX(), 10);
        // Indexes on either side of the two keys give null, not an empty text.
        EXPECT_EQ(legend->getImageCoor(-1, 0, 0), nullptr);
        EXPECT_EQ(legend->getImageCoor(2, 0, 0), nullptr);
        chart->destroy();
    }
}

// A line width or an icon doubles the 10-pixel symbol to 20, so the key is its text plus 20 plus
// the gap of 5.
TEST(LegendBox, LineAndIconKeysAreTwiceAsWide) {
    REQUIRE_FONTS();
    DrawArea* icon = createDrawArea();
    icon->setSize(8, 8, kBlue);
    BaseChart* chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10, true, test_fonts::kSans.c_str(), 10);
    legend->addKey("line", kRed, 2, nullptr);
    legend->addKey("icon", kGreen, 0, icon);
    icon->setSize(8, 8, kRed);  // the legend copied the icon as it was
    icon->destroy();
    chart->layoutLegend();
    const Rect first = coords(legend->getImageCoor(0, 0, 0));
    EXPECT_EQ(first.x1 - first.x0 + 1, measure("line").width + 20 + 5);
    chartcheck::Picture p = chartcheck::render(chart);
    ASSERT_TRUE(p.image.ok);
    const Rect second = coords(legend->getImageCoor(1, 0, 0));
    // The height of the first text line alone; half of it gives the row on which the symbol is
    // centred.
    const int lh = [] {
        DrawArea* d = createDrawArea();
        TTFText* t = d->createText("icon", test_fonts::kSans.c_str(), 0, 10, 10, 0, false, 1000, 1);
        const int h = t->getLineHeight();
        t->destroy();
        d->destroy();
        return h;
    }();
    // The icon sits in the middle of the 20-pixel symbol, on the first line.
    EXPECT_EQ(p.rgb(second.x0 + 10, second.y0 + lh / 2), uint32_t(kBlue));
    int redRows = 0;  // the line key's 2-pixel line across the symbol's middle
    // Looks through five rows around the middle, since rounding may shift the line by a pixel, and
    // asks only that one of them is red.
    for (int y = first.y0 + lh / 2 - 2; y <= first.y0 + lh / 2 + 2; ++y) redRows += p.rgb(first.x0 + 5, y) == uint32_t(kRed);
    EXPECT_GE(redRows, 1);
    EXPECT_EQ(uint32_t(chart->getColor(int(0xffff0007u))), uint32_t(kGreen));  // the last key's colour
    chart->destroy();
}

// Where the pixels of one colour lie inside a rectangle: x, y, width,
// height, or all 0 when none do.
struct Box {
    int x, y, w, h;
    bool operator==(const Box&) const = default;
};
// Lets gtest print a box in a failure message, for example "30,20 8x8".
std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << b.x << "," << b.y << " " << b.w << "x" << b.h;
}
// Finds the bounding box of the fully opaque pixels of exactly this colour; blended edge pixels do
// not count. The rectangle's last row and column are searched too. x1 stays -1 when nothing
// matches, which selects the all-zero box. Matches from x 30 to 37 give a width of 37 - 30 + 1 =
// 8.
Box boxOf(const chartcheck::Picture& p, uint32_t rgb, const Rect& in) {
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (int y = in.y0; y <= in.y1; ++y)
        for (int x = in.x0; x <= in.x1; ++x)
            if (p.alpha(x, y) == 255 && p.rgb(x, y) == rgb)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    return x1 < 0 ? Box{0, 0, 0, 0} : Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Icons drawn from a plain canvas reach the chart's SVG too, on their keys
// and on a line key's line, where the raster picture has them.
TEST(LegendBox, IconKeysAppearInTheVectorDocument) {
    REQUIRE_FONTS();
    DrawArea* icon = createDrawArea();
    icon->setSize(8, 8, kBlue);
    BaseChart* chart = newChart();
    chart->enableVectorOutput();
    LegendBox* legend = chart->addLegend(10, 10, true, test_fonts::kSans.c_str(), 10);
    legend->addKey("plain", kGreen, 0, nullptr);
    legend->addKey("icon", kGreen, 0, icon);
    legend->addKey("marked", kRed, 2, icon);
    icon->destroy();
    const MemBlock block = chart->makeChart2(5);
    // Built from pointer and length, with an empty text in place of a null pointer, which
    // std::string must not be given.
    const std::string svg(block.data ? block.data : "", size_t(block.len));
    const chartcheck::Picture raster = chartcheck::render(chart);
    ASSERT_TRUE(raster.image.ok);

    // Each placed picture: the use's box and the embedded PNG's own size.
    bool ok = false;
    // Prints one line for each use element whose symbol contains an image, in document order, and
    // skips the others. The last two numbers are the PNG's own width and height, read as
    // big-endian values from its IHDR chunk at bytes 16 to 23.
    const std::string placed = testsupport::runPython(
        "import sys, base64, struct, xml.etree.ElementTree as ET\n"
        "S = '{http://www.w3.org/2000/svg}'; H = '{http://www.w3.org/1999/xlink}href'\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "symbols = {s.get('id'): s for s in root.iter(S + 'symbol')}\n"
        "for u in root.iter(S + 'use'):\n"
        "    s = symbols.get(u.get(H, '')[1:])\n"
        "    image = None if s is None else s.find('.//' + S + 'image')\n"
        "    if image is None: continue\n"
        "    png = base64.b64decode(image.get(H).split(',', 1)[1])\n"
        "    assert png[:8] == b'\\x89PNG\\r\\n\\x1a\\n' and png[12:16] == b'IHDR'\n"
        "    print(u.get('x'), u.get('y'), u.get('width'), u.get('height'), *struct.unpack('>II', png[16:24]))\n",
        svg, &ok);
    ASSERT_TRUE(ok) << placed << svg.substr(0, 2000);

    const std::string svgPath = testsupport::testPath("legend.svg"), pngPath = testsupport::testPath("legend.png");
    imagecheck::writeFile(svgPath, svg);
    std::string out;
    ASSERT_TRUE(imagecheck::runCommand("rsvg-convert " + svgPath + " -o " + pngPath, out)) << out;
    const chartcheck::Picture rendered{imagecheck::readPngWithLibpng(imagecheck::readFile(pngPath))};
    ASSERT_TRUE(rendered.image.ok);

    std::istringstream lines(placed);
    // Key 0 has no icon. The printed lines are read one per key, so the pictures must stand in the
    // document in key order.
    for (int key : {1, 2}) {
        SCOPED_TRACE(key);
        const Rect area = coords(legend->getImageCoor(key, 0, 0));
        // This icon is the box found in the raster picture; it hides the canvas pointer of the
        // same name, which has already been destroyed.
        const Box icon = boxOf(raster, kBlue, area);
        // 8 x 8 = 64. An empty box would give 0 and stop here, before two missing icons could
        // compare as equal.
        ASSERT_EQ(icon.w * icon.h, 64) << icon;
        Box use{};
        int pngW = 0, pngH = 0;
        ASSERT_TRUE(lines >> use.x >> use.y >> use.w >> use.h >> pngW >> pngH) << placed;
        EXPECT_EQ(use, icon);
        // Checks both sides at once: 8 * 100 + 8 = 808.
        EXPECT_EQ(pngW * 100 + pngH, 808);
        EXPECT_EQ(boxOf(rendered, kBlue, area), icon);
    }
    std::string extra;
    // Any text left over would mean a third placed picture.
    EXPECT_FALSE(lines >> extra) << placed;
    // The line key's line runs through the icon's middle on both pictures.
    const Box marked = boxOf(raster, kBlue, coords(legend->getImageCoor(2, 0, 0)));
    // Two pixels left of the icon and four rows down, halfway through its 8 rows, only the key's
    // line can give red.
    for (const chartcheck::Picture* p : {&raster, &rendered})
        EXPECT_EQ(p->rgb(marked.x - 2, marked.y + 4), uint32_t(kRed));
    chart->destroy();
}

// getLegend hands out a legend without giving it a position, and repeated calls return the same
// one. It accepts keys, yet no pixel of the picture turns red and there is no image map.
// layoutLegend still returns the legend itself.
TEST(LegendBox, AnUnplacedLegendIsNeitherArrangedNorPainted) {
    BaseChart* chart = newChart();
    LegendBox* legend = chart->getLegend();
    EXPECT_EQ(chart->getLegend(), legend);
    legend->addKey("hidden", kRed, 0, nullptr);
    chartcheck::Picture p = chartcheck::render(chart);
    ASSERT_TRUE(p.image.ok);
    bool red = false;
    for (int y = 0; y < p.image.height; ++y)
        for (int x = 0; x < p.image.width; ++x) red = red || p.rgb(x, y) == uint32_t(kRed);
    EXPECT_FALSE(red);
    EXPECT_EQ(legend->getHTMLImageMap("a.htm", "", "", 0, 0), nullptr);
    EXPECT_EQ(chart->layoutLegend(), legend);
    chart->destroy();
}

TEST(LegendBox, ColumnSettings) {
    struct Case {
        int given, kept;
    };
    // 2000 and -5 are not accepted and become 1. -2, which stands for as many columns as fit, and
    // 0, which lets the keys flow, are kept as given.
    for (const Case& c : {Case{2000, 1}, Case{-2, -2}, Case{-5, 1}, Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.given);
        BaseChart* chart = newChart();
        LegendBox* legend = chart->addLegend2(0, 0, c.given, "", 10);
        EXPECT_EQ(impl(legend)->getCols(), c.kept);
        chart->destroy();
    }
    // As many columns as fit, also with nothing to divide by: no keys and
    // no spacing leave the box its margins; a spacing that takes more
    // than a key's width back leaves one column.
    struct Fit {
        const char* name;
        int spacing;
        bool keys;
        int width, height;    // of the box
        bool oneColumn;       // the second key below the first, else beside it
    };
    // Without keys the box is two margins of 10 each way, so 20 x 20, even when the spacing is
    // negative.
    const Fit fits[] = {
        {"no keys, no spacing", 0, false, 20, 20, false},
        {"no keys, negative spacing", -100, false, 20, 20, false},
        {"keys side by side", 0, true, 38, 35, false},
        {"negative spacing", -100, true, 29, 50, true},
    };
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.name);
        BaseChart* chart = newChart();
        LegendBox* legend = chart->addLegend2(0, 0, -2, "", 10);
        legend->setKeySpacing(f.spacing, 0);
        legend->setKeySize(0, 0, 0);
        if (f.keys) {
            legend->addKey("A", kRed, 0, nullptr);
            legend->addKey("B", kBlue, 0, nullptr);
        }
        // Making the chart runs the layout, so the box size and the key rectangles are read after
        // it.
        chart->makeChart3();
        EXPECT_EQ(legend->getWidth(), f.width);
        EXPECT_EQ(legend->getHeight(), f.height);
        if (f.keys) {
            const Rect a = coords(legend->getImageCoor(0, 0, 0)), b = coords(legend->getImageCoor(1, 0, 0));
            // coords gives -1 for a text it cannot read. Stopping here keeps two unread rectangles
            // from passing as equally placed.
            ASSERT_GE(a.x0, 0);
            ASSERT_GE(b.x0, 0);
            if (f.oneColumn) {
                EXPECT_EQ(b.x0, a.x0);
                EXPECT_GT(b.y0, a.y1);
            } else {
                EXPECT_EQ(b.y0, a.y0);
                EXPECT_GT(b.x0, a.x1);
            }
        }
        legend->addKey("late", kRed, 0, nullptr);  // after the layout: kept for the next one
        chart->destroy();
    }
}

// The map is read by an HTML parser and not compared as text, so attribute order and quoting may
// change freely. What must hold is one rectangular area per key, in key order, with the key's text
// as its title and as dataSetName, and with dataSet left empty.
TEST(LegendBox, ImageMapOfUserKeys) {
    BaseChart* chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10, true, "", 10);
    legend->addKey("A", kRed, 0, nullptr);
    legend->addKey("B", kBlue, 0, nullptr);
    chart->makeChart3();
    const char* map = legend->getHTMLImageMap("a.htm", "", "title='{label}'", 0, 0);
    // The script and the failure message both need a real text, so a null map ends the test here.
    ASSERT_NE(map, nullptr);
    bool ok = false;
    const std::string out = testsupport::runPython(
        "import sys\n"
        "from html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "    def handle_starttag(self, tag, attrs):\n"
        "        a = dict(attrs)\n"
        "        print(tag, a.get('shape'), a.get('title'), a.get('href'))\n"
        "P().feed(open(sys.argv[1]).read())\n",
        map, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(out,
              "area rect A a.htm?dataSet=&dataSetName=A\n"
              "area rect B a.htm?dataSet=&dataSetName=B\n")
        << map;
    chart->destroy();
}

TEST(LegendBox, NoneStandsForNothingInLegendMaps) {
    BaseChart* chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10, true, "", 10);
    legend->addKey("A", kRed, 0, nullptr);
    chart->makeChart3();
    const std::string map = legend->getHTMLImageMap("a.htm", "{none}", "title='{none}{label}'", 0, 0);
    EXPECT_EQ(map.find("{none}"), std::string::npos) << map;
    EXPECT_NE(map.find("href=\"a.htm\""), std::string::npos) << map;
    EXPECT_NE(map.find("title='A'"), std::string::npos) << map;
    chart->destroy();
}

}  // namespace
