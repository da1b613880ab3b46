// A layer's image map read back by Python's html.parser: which areas, in
// which order, with which shapes, links and attributes; and the image
// coordinates of single points.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "tests/support/run_python.h"
#include "xy/test_layer.h"

namespace {

using xytest::addTestLayer;
using xytest::arr;
using xytest::newChart;

// One line per area: shape, coords, href (or "-"), title (or "-"), with the
// attribute values as a browser reads them.
const char* const kAreaLister = R"(
import sys
from html.parser import HTMLParser
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        if tag != 'area':
            print('unexpected tag', tag)
            return
        a = dict(attrs)
        print(a.get('shape'), a.get('coords'), a.get('href', '-'), a.get('title', '-'), sep='|')
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
)";

// Runs the lister script over the map and returns its output one line per entry. A null map is
// passed on as empty text and so yields no lines. Tags other than area also produce a line, which
// makes the caller's comparison fail.
std::vector<std::string> listAreas(const char* map) {
    bool ok = false;
    const std::string out = testsupport::runPython(kAreaLister, map ? map : "", &ok);
    EXPECT_TRUE(ok) << map;
    std::vector<std::string> lines;
    size_t start = 0;
    // Only text that ends in a newline is collected; print ends each line with one, so no area is
    // lost.
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    return lines;
}

// Data set d's point i is the rectangle x 100 + 20i + 5d (4 wide), y 50 + 30d (10 high).
std::string rectOf(int d, int i) {
    // For data set 1, point 2 this gives x = 100 + 40 + 5 = 145 and y = 80, hence "145,80,149,90".
    const int x = 100 + 20 * i + 5 * d, y = 50 + 30 * d;
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 4) + "," +
           std::to_string(y + 10);
}

// Fills a layer with two data sets of three points, each point having its own hot spot, keyed by
// data set and point index. The rectangles must follow the same formula as rectOf, because tests
// compare the map with its strings. No two of them overlap, so none is dropped as a duplicate.
xytest::TestLayer* twoByThree(XYChart* chart) {
    auto* layer = addTestLayer(chart);
    layer->addDataSet(arr({1, 2, 3}), 0xff0000, "A");
    layer->addDataSet(arr({4, 5, 6}), 0x00ff00, "B");
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < 3; ++i) {
            const int x = 100 + 20 * i + 5 * d, y = 50 + 30 * d;
            layer->hotSpots[{d, i}] = {x, y, x + 4, y + 10};
        }
    return layer;
}

// The x position is the outer loop and the data set the inner one, so both sets of one position
// stay together. The order matters because a browser picks the first listed area where areas
// overlap. Inverting the axis flips the x order but not the order of the data sets.
TEST(LayerImageMap, AreasRunFromTheLastXPositionFirst) {
    struct Case {
        const char* name;
        bool reversedAxis;
        std::vector<int> xOrder;
    } cases[] = {
        {"last x first", false, {2, 1, 0}},
        {"first x first on an inverted axis", true, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        auto* layer = twoByThree(chart.get());
        chart->xAxis()->setReverse(c.reversedAxis);
        chart->layout();
        // Confirms that the axis really runs the other way after layout; otherwise the reversed
        // case would test nothing.
        ASSERT_EQ(chart->xAxis()->isInverted(), c.reversedAxis);
        std::vector<std::string> expected;
        for (int i : c.xOrder)
            for (int d = 0; d < 2; ++d) expected.push_back("rect|" + rectOf(d, i) + "|a.htm|-");
        // The query "{none}" leaves the bare link, and with no extra attributes the lister prints
        // "-" for the title.
        EXPECT_EQ(listAreas(layer->getHTMLImageMap("a.htm", "{none}", nullptr, 0, 0)), expected);
    }
}

TEST(LayerImageMap, OneAreaPerXPositionWithoutPerDataSetSpots) {
    auto chart = newChart();
    auto* layer = twoByThree(chart.get());
    // From here the layer offers one spot for a whole x position, looked up under data set -1. The
    // six spots from twoByThree are still stored but must not appear.
    layer->perDataSetHotSpots = false;
    layer->hotSpots[{-1, 0}] = {0, 0, 10, 100};
    layer->hotSpots[{-1, 2}] = {20, 0, 30, 100};  // position 1 has no spot
    // The offset is added to both corners: 20,0,30,100 moved by (5, 7) becomes 25,7,35,107. The
    // later position comes first, and the position without a spot leaves no empty area behind.
    EXPECT_EQ(listAreas(layer->getHTMLImageMap("a.htm", "{none}", "title='all'", 5, 7)),
              (std::vector<std::string>{"rect|25,7,35,107|a.htm|all", "rect|5,7,15,107|a.htm|all"}));
}

// The stored settings against the arguments; the query's parameter names
// do not depend on how the fields are filled.
TEST(LayerImageMap, StoredAndGivenTemplates) {
    // The parameter names expected from the built-in query; percent joins them only under combine
    // method 4.
    const std::string defaults = "x,xLabel,dataSet,dataSetName,value";
    // A stored template is applied around the argument of the call, with {default} standing for
    // that argument. Stored "{default}&k=v" and given "q=1" make "q=1&k=v", so the keys are q and
    // k; with a null argument {default} falls back to the built-in query. A link that already has
    // a question mark is continued, giving p and k, and {none} inside attributes vanishes, so
    // a{none}b reads ab.
    struct Case {
        const char* name;
        const char* storedUrl;
        const char* storedQuery;
        const char* storedExtra;
        const char* url;
        const char* query;
        const char* extra;
        int method;
        std::string expected;  // "path|query keys|title" of the first area, or "null"
    } cases[] = {
        {"stored disable wins", "{disable}", nullptr, nullptr, "a.htm", nullptr, nullptr, 0, "null"},
        {"default query", nullptr, nullptr, nullptr, "a.htm", nullptr, nullptr, 0, "a.htm|" + defaults + "|-"},
        {"percent with method 4", nullptr, nullptr, nullptr, "a.htm", "", nullptr, 4,
         "a.htm|" + defaults + ",percent|-"},
        {"stored query extends the default", nullptr, "{default}&k=v", nullptr, "a.htm", "q=1", nullptr, 0,
         "a.htm|q,k|-"},
        {"stored query extends the built-in default", nullptr, "{default}&k=v", nullptr, "a.htm", nullptr,
         nullptr, 0, "a.htm|" + defaults + ",k|-"},
        {"query none: bare links", nullptr, nullptr, nullptr, "a.htm", "{none}", nullptr, 0, "a.htm||-"},
        {"stored url around the given one", "{default}#top", nullptr, nullptr, "a.htm", "{none}", nullptr, 0,
         "a.htm#top||-"},
        {"url with its own query", nullptr, nullptr, nullptr, "a.htm?p=1", "k=v", nullptr, 0, "a.htm|p,k|-"},
        {"no url: no link", nullptr, nullptr, nullptr, "", nullptr, "title='t'", 0, "-||t"},
        {"stored extra around the given one", nullptr, nullptr, "title='<{default}>'", "", nullptr, "x", 0,
         "-||<x>"},
        {"none removed from attributes", nullptr, nullptr, nullptr, "", nullptr, "title='a{none}b'", 0,
         "-||ab"},
    };
    // Reports only the first area, as the templates apply alike to the rest. It prints the query's
    // keys without values, and keeps blank values so that a parameter with an empty field still
    // counts.
    const char* const script = R"(
import sys
from html.parser import HTMLParser
from urllib.parse import urlsplit, parse_qsl
class First(HTMLParser):
    done = False
    def handle_starttag(self, tag, attrs):
        if self.done: return
        self.done = True
        a = dict(attrs)
        href = a.get('href')
        if href is None:
            link = '-|'
        else:
            u = urlsplit(href)
            path = u.path + ('#' + u.fragment if u.fragment else '')
            link = path + '|' + ','.join(k for k, v in parse_qsl(u.query, keep_blank_values=True))
        print(link, a.get('title', '-'), sep='|')
text = open(sys.argv[1], encoding='utf-8').read()
First().feed(text)
)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        auto* layer = twoByThree(chart.get());
        layer->setDataCombineMethod(c.method);
        // Null leaves a stored setting unset, so the argument of the call below is used alone.
        layer->setHTMLImageMap(c.storedUrl, c.storedQuery, c.storedExtra);
        const char* map = layer->getHTMLImageMap(c.url, c.query, c.extra, 0, 0);
        // A disabled map is a null pointer, which differs from the empty string returned when a
        // layer merely has no spots.
        if (c.expected == "null") {
            EXPECT_EQ(map, nullptr);
            continue;
        }
        ASSERT_NE(map, nullptr);
        bool ok = false;
        EXPECT_EQ(testsupport::runPython(script, map, &ok), c.expected + "\n") << map;
        EXPECT_TRUE(ok);
    }
}

// Fields filled per area, escaped for the link and for the attributes, and
// read back as a browser decodes them.
TEST(LayerImageMap, LinksAndAttributesCarryEachPointsFields) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    // The name holds characters that are special in both places: an unescaped quote would end the
    // attribute, and an unescaped ampersand would start a new query parameter called c.
    layer->addDataSet(arr({1.5, 2.5}), -1, "a\"b &c='d'");
    // The missing value must come out as an empty field, "value=" in the link and nothing after
    // the colon in the title.
    layer->addDataSet(arr({3, NoValue}), -1, "B");
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < 2; ++i) layer->hotSpots[{d, i}] = {10 * i, 10 * d, 10 * i + 5, 10 * d + 5};
    // A null query selects the built-in one, which carries the name and value fields the script
    // looks up.
    const char* map = layer->getHTMLImageMap("p.htm", nullptr, "title='{dataSetName}: {value}'", 0, 0);
    bool ok = false;
    const std::string out = testsupport::runPython(R"(
import sys
from html.parser import HTMLParser
from urllib.parse import urlsplit, parse_qs
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        u = urlsplit(a['href'])
        q = parse_qs(u.query, keep_blank_values=True)
        print(u.path, q['dataSet'][0], q['x'][0], q['value'][0], q['dataSetName'][0], a['title'], sep='|')
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
)", map, &ok);
    EXPECT_TRUE(ok) << out;
    // Position 1 is listed before position 0, and data set 0 before 1 within each. The link and
    // the title must both decode to the same original name.
    EXPECT_EQ(out,
              "p.htm|0|1|2.5|a\"b &c='d'|a\"b &c='d': 2.5\n"
              "p.htm|1|1||B|B: \n"
              "p.htm|0|0|1.5|a\"b &c='d'|a\"b &c='d': 1.5\n"
              "p.htm|1|0|3|B|B: 3\n")
        << map;
}

TEST(LayerImageMap, HostileDataStaysText) {
    // Names from the data in the link, in an event handler and in a title,
    // read back as a browser reads the map (strict UTF-8, references decoded).
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    layer->addDataSet(arr({1}), -1, "javascript:alert(1)");
    layer->addDataSet(arr({2}), -1, "&#39;);alert(1)//");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xBC escape. None of the three high bytes forms valid UTF-8, so each one is replaced by
    // U+FFFD, while the b between them survives.
    layer->addDataSet(arr({3}), -1, "\xC0\xBC" "b\xE9");
    for (int d = 0; d < 3; ++d) layer->hotSpots[{d, 0}] = {0, 10 * d, 5, 10 * d + 5};
    const char* map =
        layer->getHTMLImageMap("{dataSetName}", "{none}", "onclick='show(\"{dataSetName}\")'", 0, 0);
    ASSERT_NE(map, nullptr);
    bool ok = false;
    // Decoding is strict, so a stray byte in the map raises an error and clears ok. The values are
    // printed with repr to show exactly where each string begins and ends.
    const std::string out = testsupport::runPython(R"(
import sys
from html.parser import HTMLParser
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        print(repr(a.get('href')), repr(a.get('onclick')))
Areas().feed(open(sys.argv[1], 'rb').read().decode('utf-8'))
)", map, &ok);
    EXPECT_TRUE(ok) << out;
    EXPECT_EQ(out,
              "'./javascript:alert(1)' 'show(\"javascript:alert(1)\")'\n"
              "'%26%2339;);alert(1)//' 'show(\"&#39;);alert(1)//\")'\n"
              "'\ufffd\ufffdb\ufffd' 'show(\"\ufffd\ufffdb\ufffd\")'\n")
        << map;
}

// A polygon no more than 2 pixels wide or high becomes its bounding rectangle, while 3 pixels keep
// it a polygon. Clipping at 0 comes before both the thinness test and the offset: x from -5 to 1
// is cut to 0 to 1, which is thin, and moving it by (1, 2) gives 1,12,2,42. A shape reduced to the
// origin alone counts as no spot.
TEST(LayerImageMap, HotSpotShapes) {
    struct Case {
        const char* name;
        std::vector<int32_t> spot;
        const char* coor;  // getImageCoor with offset (1, 2); null for none
    } cases[] = {
        {"rectangle corners ordered", {30, 40, 10, 20}, R"(shape="rect" coords="11,22,31,42")"},
        {"polygon kept", {10, 10, 50, 10, 50, 40}, R"(shape="poly" coords="11,12,51,12,51,42")"},
        {"polygon 2 px wide to a rectangle", {10, 10, 12, 10, 12, 50, 10, 50}, R"(shape="rect" coords="11,12,13,52")"},
        {"polygon 2 px high to a rectangle", {10, 10, 50, 10, 50, 12, 10, 12}, R"(shape="rect" coords="11,12,51,14")"},
        {"polygon 3 px high kept", {10, 10, 50, 10, 50, 13}, R"(shape="poly" coords="11,12,51,12,51,15")"},
        {"thin after clipping at 0", {-5, 10, 1, 10, 1, 40, -5, 40}, R"(shape="rect" coords="1,12,2,42")"},
        {"polygon ending at the origin", {-10, -10, 0, -10, 0, 0}, nullptr},
        {"only zeros", {0, 0, 0, 0, 0, 0}, nullptr},
        {"no spot", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        auto* layer = addTestLayer(chart.get());
        layer->addDataSet(arr({1}), -1, "A");
        layer->hotSpots[{0, 0}] = c.spot;
        const char* coor = layer->getImageCoor(0, 0, 1, 2);
        if (c.coor == nullptr) {
            EXPECT_EQ(coor, nullptr);
            // Without a spot the map is still a valid, empty string; only the coordinates of the
            // single point are null.
            EXPECT_EQ(std::string(layer->getHTMLImageMap("a.htm", "{none}", nullptr, 0, 0)), "");
        } else {
            ASSERT_NE(coor, nullptr);
            EXPECT_EQ(std::string(coor), c.coor);
            // With the same offset, the map must hold exactly the text that getImageCoor returned,
            // followed by the link and a newline.
            EXPECT_EQ(std::string(layer->getHTMLImageMap("a.htm", "{none}", nullptr, 1, 2)),
                      std::string("<area ") + c.coor + " href=\"a.htm\">\n");
        }
    }
}

TEST(LayerImageMap, ImageCoorOutsideThePoints) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    layer->addDataSet(arr({1, 2, 3}), -1, "A");
    layer->addDataSet(arr({1}), -1, "B");  // shorter than the layer
    // Spots are stored even for indexes that do not exist, so a null result can only come from the
    // layer's own range checks.
    for (int d = -1; d < 3; ++d)
        for (int i = -1; i < 4; ++i) layer->hotSpots[{d, i}] = {1, 1, 5, 5};
    // This extreme index gets a spot too, because otherwise a null answer for it would prove
    // nothing.
    layer->hotSpots[{-1, int(0x80000001)}] = {1, 1, 5, 5};
    // A point must exist in its own data set: B has one value, so (1, 1) is refused although the
    // layer has three positions. Data set -1 stands for the whole x position and is checked
    // against the layer's count, so index 2 passes and 3 does not.
    struct Case {
        int dataSet, i;
        bool hasSpot;
    } cases[] = {
        {0, 0, true},  {0, 2, true},  {0, 3, false},  {0, -1, false}, {1, 0, true},
        {1, 1, false}, {2, 0, false}, {-1, 2, true},  {-1, 3, false}, {-1, int(0x80000001), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dataSet) + "," + std::to_string(c.i));
        EXPECT_EQ(layer->getImageCoor(c.dataSet, c.i, 0, 0) != nullptr, c.hasSpot);
        if (c.dataSet == -1) {
            // The shorter call must agree with asking for data set -1.
            EXPECT_EQ(layer->getImageCoor2(c.i, 0, 0) != nullptr, c.hasSpot);
        }
    }
}

// A rectangle is dropped when it lies within the previous one written for the same data set, equal
// borders included. Corners are ordered before comparing, so 25,25,15,15 counts as 15 to 25 and
// falls inside 10 to 30. The test is one-way: a larger rectangle after a smaller one is kept,
// since it covers new ground.
TEST(LayerImageMap, RectangleInsideTheLastOneOfItsDataSetIsSkipped) {
    struct Case {
        const char* name;
        std::vector<int32_t> later, earlier;  // x position 1 is written before 0
        int areas;
    } cases[] = {
        {"equal rectangles", {10, 10, 20, 10}, {10, 10, 20, 10}, 1},
        {"inside, corners swapped", {10, 10, 30, 30}, {25, 25, 15, 15}, 1},
        {"sharing a border only", {10, 10, 20, 20}, {20, 10, 30, 20}, 2},
        {"containing the last one", {12, 12, 18, 18}, {10, 10, 20, 20}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        auto* layer = addTestLayer(chart.get());
        layer->addDataSet(arr({1, 1}), -1, "A");
        layer->addDataSet(arr({1, 1}), -1, "B");
        layer->hotSpots[{0, 1}] = c.later;
        layer->hotSpots[{0, 0}] = c.earlier;
        // The other data set's equal spot is its own area.
        layer->hotSpots[{1, 1}] = c.later;
        // The extra area belongs to data set B, whose spot equals one of A's but is compared only
        // with B's own; equal rectangles in A therefore give 1 + 1 = 2 areas.
        EXPECT_EQ(listAreas(layer->getHTMLImageMap("a.htm", "{none}", nullptr, 0, 0)).size(),
                  size_t(c.areas + 1));
    }
}

// The answer is true only if the first rectangle lies within the second, so swapping the arguments
// can change it. From 4,4,2,2 the range 2 to 4 fits in 0 to 5, while 2 to 7 sticks out. Six
// numbers describe a polygon, which gives false even where the boxes match.
TEST(LayerImageMap, LabelsOverlapMeansInside) {
    struct Case {
        const char* name;
        std::vector<int32_t> a, b;
        bool inside;
    } cases[] = {
        {"equal", {0, 0, 5, 5}, {0, 0, 5, 5}, true},
        {"inside, any corner order", {4, 4, 2, 2}, {5, 0, 0, 5}, true},
        {"overlapping only", {2, 2, 7, 7}, {0, 0, 5, 5}, false},
        {"containing", {0, 0, 5, 5}, {1, 1, 4, 4}, false},
        {"not a rectangle", {0, 0, 5, 5, 0, 5}, {0, 0, 5, 5}, false},
    };
    // The comparison depends only on its two arguments, so a layer without a chart or data is
    // enough.
    xytest::TestLayer layer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layer.labelsOverlap(ulm::makeIntArray(c.a), ulm::makeIntArray(c.b)), c.inside);
    }
}

}  // namespace
