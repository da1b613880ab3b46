/*
 * Builds image maps as text, asks the handler which tag holds a point, and reads the key and value
 * pairs of that area. A hit makes its area the current one and a miss clears it, so a test has to
 * call getHotSpot before it reads pairs. The Handler struct owns one handler and lists its pairs
 * as text for comparison. Percent escapes and polygons are also compared with answers from Python
 * for random input, and the last tests go through the script and C interfaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chart/image_map_handler.h"
#include "core/text/area_text.h"
#include "core/io/ostream.h"
#include "plotwr.h"
#include "bridge/script_host.h"
#include "support/run_python.h"

namespace {

// Owns the handler and destroys it at the end of the scope. It is not meant to be copied, as both
// copies would destroy the same object.
struct Handler {
    explicit Handler(const std::string& map) : h(ImageMapHandler::create(map.c_str())) {}
    ~Handler() { h->destroy(); }
    ImageMapHandler* operator->() const { return h; }
    // Every key and value of the current area, "key=value" per line.
    std::string pairs() const {
        std::string all;
        // Indexes run from 0 without gaps, so the first null key ends the list. With no current
        // area that is index 0, and the text is empty.
        for (int i = 0; h->getKey(i); ++i) all += std::string(h->getKey(i)) + "=" + h->getValue(i) + "\n";
        return all;
    }
    ImageMapHandler* h;
};

const char* kSampleMap =
    "<map name=\"m\">\n"
    "<area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.php?x=1&amp;y=2&x=3\" title=\"T&#233;st\">\n"
    "</map>\n";

TEST(ImageMapHandler, ReadsTheSampleAreaPairs) {
    Handler h(kSampleMap);
    EXPECT_EQ(h->getKey(0), nullptr) << "no pairs before a hit";
    EXPECT_EQ(h->getValue("title"), nullptr);
    // Tags are numbered from 1 and tags that are not areas count too, so the area after the map
    // tag is 2.
    ASSERT_EQ(h->getHotSpot(5, 5), 2) << "the opening map tag is tag 1";
    // Values of a repeated name are joined by 0x1F, here 1 and 3 for x. Named references are not
    // decoded, so the & of &amp; cuts the query and the next name is "amp;y"; the numeric &#233;
    // does become UTF-8. The literal is split after \x1F because the 3 would otherwise be read as
    // part of the hex escape.
    EXPECT_EQ(h.pairs(), "path=a.php\nx=1\x1F" "3\namp;y=2\ncoords=0,0,10,10\ntitle=T\xC3\xA9st\n");
    EXPECT_STREQ(h->getKey(0), "path");
    EXPECT_STREQ(h->getValue("TITLE"), "T\xC3\xA9st");
    EXPECT_STREQ(h->getValue("Amp;Y"), "2");
    // The address is available as path and its parameters; href itself is not a key.
    EXPECT_EQ(h->getValue("href"), nullptr);
    EXPECT_EQ(h->getValue(nullptr), nullptr);
    // Index 5 is the first one past the five pairs. 0x40000000 times 4 is 2^32, so an offset
    // computed in 32 bits would wrap round to pair 0.
    for (int i : {-1, 5, 0x40000000, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h->getKey(i), nullptr);
        EXPECT_EQ(h->getValue(i), nullptr);
    }
    // The right edge at 10 belongs to the rectangle, and 11 is the first column outside.
    EXPECT_EQ(h->getHotSpot(11, 5), 0);
    EXPECT_EQ(h->getKey(0), nullptr) << "a miss clears the current area";
    EXPECT_EQ(h->getValue("path"), nullptr);
}

TEST(ImageMapHandler, HitTestsByCoordinateCount) {
    struct Case { const char* coords; int x, y; bool hit; };
    // Three numbers make a circle, four a rectangle, and five or more a polygon; fewer match
    // nothing. The blank case reads as 0, -160, -1590, -1590, a rectangle that holds (-5, -500)
    // but not (5, 5). The far circle cases need wide arithmetic: from INT_MIN to INT_MAX is 2^32 -
    // 1, which is -1 in 32 bits, and 2^62 + 2^62 no longer fits in a signed 64-bit sum.
    const Case cases[] = {
        {"10,10,5", 13, 14, true},  // 9 + 16 = 25
        {"10,10,5", 14, 14, false},
        {"10,10,5", 10, 5, true},
        {"10,10,0", 10, 10, true},
        {"0,0,10,10", 10, 10, true},
        {"0,0,10,10", 0, 11, false},
        {"0,0,10,10,", 5, 5, false},  // five numbers: a two-point polygon
        {"10", 10, 10, false},
        {"10,10", 10, 10, false},
        {"", 0, 0, false},
        // Blanks are read as digits: " 0" is -16 then -160, " 10" is -1590.
        {"0, 0, 10, 10", 5, 5, false},
        {"0, 0, 10, 10", -5, -500, true},
        {"0,0,10,0,0,10", 2, 2, true},
        {"0,0,10,0,0,10,7", 2, 2, true},  // a lone trailing number is ignored
        {"0,0,10,0,0,10", 6, 6, false},
        // Numbers wrap in 32 bits: 2147483648 is INT_MIN, 4294967297 is 1.
        {"2147483648,0,5", INT_MIN + 3, 4, true},
        {"2147483648,0,5", INT_MAX, 0, false},
        {"4294967297,4294967297,4294967297", 2, 1, true},
        {"0,0,2147483647", INT_MIN, INT_MIN, false},
        {"2147483648,2147483648,2147483647", INT_MAX, INT_MAX, false},
        {"2147483648,2147483648,2147483647,2147483647", 0, 0, true},
        {"2147483648,2147483648,2147483647,2147483648,0,2147483647", 0, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.coords) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        Handler h(std::string("<area coords=\"") + c.coords + "\">");
        // The map holds a single tag, so a hit is 1.
        EXPECT_EQ(h->getHotSpot(c.x, c.y), c.hit ? 1 : 0);
    }
}

TEST(ImageMapHandler, RectangleCornersInEitherOrder) {
    // The same square is given by three pairs of opposite corners, so the handler has to sort x
    // and y separately.
    Handler a("<area coords=\"0,0,10,10\">"), b("<area coords=\"10,10,0,0\">"), c("<area coords=\"10,0,0,10\">");
    // The grid reaches two pixels past each side, which covers the borders, where the point still
    // counts as inside, and the first pixels beyond them.
    for (int y = -2; y <= 12; ++y)
        for (int x = -2; x <= 12; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            bool inside = x >= 0 && x <= 10 && y >= 0 && y <= 10;
            EXPECT_EQ(a->getHotSpot(x, y), inside ? 1 : 0);
            EXPECT_EQ(b->getHotSpot(x, y), inside ? 1 : 0);
            EXPECT_EQ(c->getHotSpot(x, y), inside ? 1 : 0);
        }
}

// Two overlapping areas: the first holds (0..10)^2, the second (5..20)^2.
std::string overlappingMap(int fillerTags) {
    std::string map = "<map>";
    // The fillers are circles of radius 1 around (1000, 1000), far from the points tested, so they
    // change the tag count and nothing else.
    for (int i = 0; i < fillerTags; ++i) map += "<area coords=\"1000,1000,1\">";
    return map + "<area coords=\"0,0,10,10\"><area coords=\"5,5,20,20\"></map>";
}

TEST(ImageMapHandler, ManyAreasKeepAnsweringWithTheLastHit) {
    struct Case { const char* name; int filler; bool sticky; };
    // The map's own opening and closing tags and the two areas add 4 to the fillers: 196 gives 200
    // tags, 197 gives 201. Above 200 tags the last hit is tried first.
    const Case cases[] = {{"200 tags", 196, false}, {"201 tags", 197, true}, {"2000 tags", 1996, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handler h(overlappingMap(c.filler));
        // The opening map tag is 1 and the fillers take 2 to filler + 1, so the two areas follow
        // at filler + 2 and filler + 3.
        int first = c.filler + 2, second = c.filler + 3;
        // The order of these calls matters, as each may depend on the hit before it. (7, 7) lies
        // in both areas, (15, 15) just in the second and (2, 2) just in the first.
        EXPECT_EQ(h->getHotSpot(7, 7), first);
        EXPECT_EQ(h->getHotSpot(15, 15), second);
        EXPECT_EQ(h->getHotSpot(7, 7), c.sticky ? second : first);
        EXPECT_EQ(h->getHotSpot(2, 2), first) << "the last hit no longer holds the point";
        EXPECT_EQ(h->getHotSpot(50, 50), 0);
        EXPECT_EQ(h->getHotSpot(7, 7), first) << "a miss forgets the last hit";
    }
}

TEST(ImageMapHandler, QueryParametersMakePairs) {
    struct Case { const char* name; const char* area; const char* pairs; };
    // The pairs are the path, the parameters in the order of their first appearance, then coords
    // and title. A path parameter joins the existing path pair, while title and coords parameters
    // stay separate from the attributes of that name. Values are unescaped and names are not, so
    // %41 becomes A in a value but stays in a name.
    const Case cases[] = {
        {"path parameter joins the path", "href=\"p.php?PATH=x&a=1&path=y\"",
         "path=p.php\x1Fx\x1Fy\na=1\ncoords=0,0,9,9\ntitle=\n"},
        {"coords and title parameters come first", "href=\"q?title=T&coords=C\" title=\"real\"",
         "path=q\ntitle=T\ncoords=C\ncoords=0,0,9,9\ntitle=real\n"},
        {"names lower-cased, not unescaped", "href=\"q?N%41me=%41%42&NAME=c\"",
         "path=q\nn%41me=AB\nname=c\ncoords=0,0,9,9\ntitle=\n"},
        {"empty pieces skipped, bare names", "href=\"q?&&flag&v=&=w\"",
         "path=q\nflag=\nv=\n=w\ncoords=0,0,9,9\ntitle=\n"},
        {"no query", "href=\"plain.html\"", "path=plain.html\ncoords=0,0,9,9\ntitle=\n"},
        {"no href", "title=\"t\"", "path=\ncoords=0,0,9,9\ntitle=t\n"},
        {"plus stays", "href=\"q?a=b+c%2Bd\"", "path=q\na=b+c+d\ncoords=0,0,9,9\ntitle=\n"},
        {"references decode before the query is cut", "href=\"q&#63;a=1&#38;b=2\"",
         "path=q\na=1\nb=2\ncoords=0,0,9,9\ntitle=\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handler h(std::string("<area coords=\"0,0,9,9\" ") + c.area + ">");
        ASSERT_EQ(h->getHotSpot(1, 1), 1);
        EXPECT_EQ(h.pairs(), c.pairs);
    }
    // Two pairs now share each of these names, and lookup by name returns the first, so the
    // parameter hides the attribute.
    Handler h(std::string("<area coords=\"0,0,9,9\" href=\"q?title=T&coords=C\" title=\"real\">"));
    h->getHotSpot(1, 1);
    EXPECT_STREQ(h->getValue("Title"), "T");
    EXPECT_STREQ(h->getValue("COORDS"), "C");
}

TEST(ImageMapHandler, DecodedTextsAreValidUtf8) {
    struct Case { const char* title; const char* text; };
    // The numbers sit on the limits of UTF-8: 2047 is the last two-byte character, 65535 the last
    // three-byte one and 1114111 the last of all. Zero, surrogates (55296 to 57343) and anything
    // larger become U+FFFD. In &#x41; the x counts as 120 - 48 = 72, which gives 7200 + 41 = 7241.
    // A reference without its semicolon stays as text.
    const Case cases[] = {
        {"&#128512;", "\xF0\x9F\x98\x80"},
        {"&#233;&#65;", "\xC3\xA9" "A"},
        {"&#2047;&#2048;", "\xDF\xBF\xE0\xA0\x80"},
        {"&#65535;&#65536;", "\xEF\xBF\xBF\xF0\x90\x80\x80"},
        {"&#1114111;", "\xF4\x8F\xBF\xBF"},
        {"&#1114112;", "\xEF\xBF\xBD"},
        {"&#55296;", "\xEF\xBF\xBD"},
        {"&#57343;", "\xEF\xBF\xBD"},
        {"&#0;", "\xEF\xBF\xBD"},
        {"a&#;b", "a\xEF\xBF\xBD" "b"},
        {"&#2147483648;", "\xEF\xBF\xBD"},
        {"&#4294967361;", "A"},  // wraps to 65
        {"&amp;&lt;&#x41;", "&amp;&lt;\xE1\xB1\x89"},  // 'x' read as a digit: 7241
        {"5 &# 6", "5 &# 6"},
        {"&#65", "&#65"},
        {"&#65;&#66;&", "AB&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Handler h(std::string("<area coords=\"0,0,9,9\" title=\"") + c.title + "\">");
        h->getHotSpot(0, 0);
        EXPECT_EQ(std::string(h->getValue("title")), c.text);
    }
    // A decoded zero byte would end the C string early, so it is replaced by U+FFFD. %ff is taken
    // as Latin-1 and becomes two UTF-8 bytes, and the cut-off %2 stays as it is.
    Handler zero("<area coords=\"0,0,9,9\" href=\"q?a=%00b&c=%ff%2\">");
    zero->getHotSpot(0, 0);
    EXPECT_EQ(std::string(zero->getValue("a")), "\xEF\xBF\xBD" "b");
    EXPECT_EQ(std::string(zero->getValue("c")), "\xC3\xBF%2");
}

TEST(ImageMapHandler, ReadsAttributesAsHtmlDoes) {
    struct Case { const char* name; const char* tag; const char* path; const char* title; };
    const Case cases[] = {
        {"case ignored", "<AREA COORDS=\"0,0,9,9\" HREF=\"a\" Title=\"t\">", "a", "t"},
        {"single quotes", "<area coords='0,0,9,9' href='a \"b\"' title='t'>", "a \"b\"", "t"},
        {"unquoted values end at a blank", "<area coords=0,0,9,9 href=a.php?x=1 title=t u>", "a.php", "t"},
        {"blanks around the equals sign", "<area coords = \"0,0,9,9\"\n\thref =\n'a'>", "a", ""},
        {"a value left open runs to the end", "<area coords=\"0,0,9,9\" title=\"open href=x", "", "open href=x"},
        {"names inside other values are no attributes",
         "<area coords=\"0,0,9,9\" onclick=\"location.href='evil';\" title=\"see href=x\" href=\"good\">", "good",
         "see href=x"},
        {"longer names are other attributes", "<area coords=\"0,0,9,9\" data-href=\"x\" subtitle=\"s\" href=\"y\">",
         "y", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The closing > is added here for every case. For the title left open it is also where the
        // value ends, as the quote does not hide it.
        Handler h(c.tag + std::string(">"));
        ASSERT_EQ(h->getHotSpot(3, 3), 1);
        // The path stops at the question mark, so a.php?x=1 gives a.php.
        EXPECT_STREQ(h->getValue("path"), c.path);
        EXPECT_STREQ(h->getValue("title"), c.title);
    }
}

TEST(ImageMapHandler, EveryGreaterThanSignEndsATag) {
    // The first > ends tag 1, the comment is tag 2, the map tag 3 and the area 4. The last area
    // has no > and is not counted.
    Handler h("text > <!-- note --> <map>\n<area coords=\"0,0,9,9\"> trailing <area coords=\"0,0,5,5\"");
    EXPECT_EQ(h->getHotSpot(1, 1), 4) << "text after the last '>' is no tag";
    Handler empty("");
    EXPECT_EQ(empty->getHotSpot(0, 0), 0);
    // Handler takes a string and cannot pass null, so this one is created and destroyed by hand. A
    // null map acts like an empty one.
    ImageMapHandler* null = ImageMapHandler::create(nullptr);
    EXPECT_EQ(null->getHotSpot(0, 0), 0);
    EXPECT_EQ(null->getKey(0), nullptr);
    null->destroy();
}

TEST(ImageMapHandler, ReadsAreasAsTheAreaWriterWritesThem) {
    ulm::ostrstream out;
    out.write("<map name=\"chart\">\n", 19);
    // The coordinate helpers fill these buffers, which are sized by the writer's own limits for
    // one line and one sector.
    int32_t band[ulm::kLineAreaCoordsMax];
    int32_t sector[ulm::kSectorAreaCoordsMax];
    // The far corner comes first, so this also covers a rectangle in reverse order, spanning x 20
    // to 40 and y 30 to 60.
    const int32_t rect[] = {40, 60, 20, 30};
    ulm::writeCoordsAreaTag(out, IntArray(rect, 4), 0, 0, "bar.php?i=0", "title=\"bar\"");
    ulm::writeCoordsAreaTag(out, ulm::lineAreaCoords(band, 100, 100, 200, 150, 6), 0, 0, "line.php?i=1",
                            "title=\"line\"");
    // A quarter of a circle of radius 50, moved to (300, 100) by the offset. With angles from 0 to
    // a quarter turn it lies right of and above that centre.
    ulm::writeCoordsAreaTag(out, ulm::sectorAreaCoords(sector, 50, 50, 0, 0, 0, 1.5707963267948966), 300, 100,
                            "pie.php?i=2", "title=\"pie\"");
    out.write("</map>\n", 7);
    Handler h(std::string(out.data(), out.length()));
    struct Case { int x, y; int spot; const char* title; };
    // (150, 125) is the middle of the line, while (150, 140) is about 13 px away from it, well
    // outside a width of 6. (320, 80) is 28 px from the pie's centre and inside the sector; (290,
    // 80) is on its left side.
    const Case cases[] = {{30, 45, 2, "bar"}, {150, 125, 3, "line"}, {320, 80, 4, "pie"}, {290, 80, 0, nullptr},
                          {150, 140, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(h->getHotSpot(c.x, c.y), c.spot);
        // EXPECT_STREQ treats two nulls as equal, which the misses need.
        EXPECT_STREQ(h->getValue("title"), c.title);
    }
}

// Random byte strings with '%' escapes, valid or not, read against Python's
// unquote with Latin-1 (a decoded zero reads as U+FFFD here).
TEST(ImageMapHandler, PercentEscapesMatchPythonLatin1Unquote) {
    ASSERT_TRUE(testsupport::havePython());
    // The seed is fixed and the raw generator output is used, so each run tests the same values.
    std::mt19937 rng(31);
    // The percent sign is listed three times to make escapes frequent. Quotes, &, # and > are
    // absent because they would end the value or change how the map is read, and a line break
    // would split the input for Python.
    const std::string alphabet = "%%%0123456789abcdefABCDEFgxz+=~ \xC3\xA9";
    std::vector<std::string> values;
    for (int i = 0; i < 400; ++i) {
        std::string v;
        // Lengths run from 0 to 11, so empty values occur as well.
        for (int n = rng() % 12; n > 0; --n) {
            char c = alphabet[rng() % alphabet.size()];
            // Picking either byte of the two-byte character adds both, as half of one would not be
            // valid UTF-8 and Python could not decode the input.
            if (c == '\xC3' || c == '\xA9') v += "\xC3\xA9";  // whole characters only
            else v += c;
        }
        values.push_back(v);
    }
    std::string input;
    for (const std::string& v : values) input += v + "\n";
    bool ok = false;
    std::string expected = testsupport::runPython(
        "import sys, urllib.parse\n"
        "for line in open(sys.argv[1], 'rb').read().decode('utf-8').split('\\n')[:-1]:\n"
        "    s = urllib.parse.unquote(line, encoding='latin-1').replace('\\x00', '\\ufffd')\n"
        "    print(s.encode('utf-8').hex())\n",
        input, &ok);
    ASSERT_TRUE(ok) << expected;
    std::istringstream lines(expected);
    for (const std::string& v : values) {
        SCOPED_TRACE("value \"" + v + "\"");
        Handler h("<area coords=\"0,0,1,1\" href=\"q?v=" + v + "\">");
        ASSERT_EQ(h->getHotSpot(0, 0), 1);
        std::string line, got;
        // Python prints one line per value in the same order, so the two lists are read in step.
        // An empty value gives an empty line.
        ASSERT_TRUE(std::getline(lines, line));
        // The unsigned type matters: a negative char would be widened to ffffffc3 and cut to "ff"
        // by the three-byte buffer.
        for (unsigned char c : std::string(h->getValue("v"))) {
            char b[3];
            snprintf(b, sizeof b, "%02x", c);
            got += b;
        }
        EXPECT_EQ(got, line);
    }
}

// Random polygons, small ones full of edge and vertex hits and huge ones near
// the 32-bit limits, against an exact even-odd test in Python.
TEST(ImageMapHandler, PolygonsMatchAnExactEvenOddReference) {
    ASSERT_TRUE(testsupport::havePython());
    std::mt19937 rng(54);
    struct Query { std::string coords; int x, y; };
    std::vector<Query> queries;
    std::string input;
    for (int p = 0; p < 300; ++p) {
        // Every third polygon is huge. Small ones lie on a grid from -10 to 10, where points often
        // fall exactly on edges and corners.
        bool huge = p % 3 == 0;
        auto coord = [&]() -> int32_t {
            if (!huge) return static_cast<int32_t>(rng() % 21) - 10;
            int64_t v = rng() % 2 ? int64_t(INT_MAX) - rng() % 4 : int64_t(INT_MIN) + rng() % 4;
            // Adding -v turns about one value in seven into 0; the rest stay within 3 of a 32-bit
            // limit.
            return static_cast<int32_t>(v + (rng() % 7 == 0 ? -v : 0));  // some zeros in between
        };
        int n = 3 + rng() % 6;
        std::vector<int32_t> c;
        for (int i = 0; i < 2 * n; ++i) c.push_back(coord());
        std::string text;
        // The handler does not know a minus sign, so negative numbers are written as their
        // unsigned 32-bit value: -1 becomes 4294967295 and wraps back to -1 when read. Python
        // receives the signed values instead.
        for (int32_t v : c) text += (text.empty() ? "" : ",") + std::to_string(uint32_t(v));
        for (int k = 0; k < 40; ++k) {
            // Points of small polygons range from -12 to 12, two past the vertices, so some lie
            // clearly outside.
            Query q{text, huge ? coord() : static_cast<int>(rng() % 25) - 12,
                    huge ? coord() : static_cast<int>(rng() % 25) - 12};
            // Half the points of a huge polygon are put at x = 0, between the extremes, where the
            // slope of long edges decides the answer.
            if (huge && k % 2) q.x = 0;
            queries.push_back(q);
            std::string line;
            for (int32_t v : c) line += std::to_string(v) + " ";
            input += line + "| " + std::to_string(q.x) + " " + std::to_string(q.y) + "\n";
        }
    }
    bool ok = false;
    // The reference counts edges that cross the point's row to its right. An edge counts when
    // exactly one end is below the row in y, so a shared vertex is not counted twice. Fractions
    // keep the crossing exact, as these products can exceed 64 bits.
    std::string expected = testsupport::runPython(
        "import sys\n"
        "from fractions import Fraction\n"
        "out = []\n"
        "for line in open(sys.argv[1]).read().splitlines():\n"
        "    poly, pt = line.split('|')\n"
        "    v = list(map(int, poly.split()))\n"
        "    x, y = map(int, pt.split())\n"
        "    xs, ys = v[0::2], v[1::2]\n"
        "    inside = False\n"
        "    j = len(xs) - 1\n"
        "    for i in range(len(xs)):\n"
        "        if (ys[i] > y) != (ys[j] > y):\n"
        "            cross = xs[j] + Fraction((y - ys[j]) * (xs[i] - xs[j]), ys[i] - ys[j])\n"
        "            if x < cross: inside = not inside\n"
        "        j = i\n"
        "    out.append('1' if inside else '0')\n"
        "print(''.join(out))\n",
        input, &ok);
    ASSERT_TRUE(ok) << expected;
    // One digit per query, plus the line break that print adds.
    ASSERT_EQ(expected.size(), queries.size() + 1);
    size_t insideCount = std::count(expected.begin(), expected.end(), '1');
    // Between a tenth and nine tenths of the points must be inside; otherwise a handler that gave
    // the same answer each time could pass nearly all checks.
    ASSERT_GT(insideCount, queries.size() / 10) << "too few points inside to tell";
    ASSERT_LT(insideCount, queries.size() * 9 / 10) << "too few points outside to tell";
    for (size_t i = 0; i < queries.size(); ++i) {
        const Query& q = queries[i];
        // With at least three vertices there are six or more numbers, so none of these is taken
        // for a circle or a rectangle.
        Handler h("<area shape=\"poly\" coords=\"" + q.coords + "\">");
        EXPECT_EQ(h->getHotSpot(q.x, q.y), expected[i] == '1' ? 1 : 0)
            << "coords " << q.coords << " at " << q.x << "," << q.y;
    }
}

// Scripts read pairs by index: "getValue" is the index form, and a handle
// is refused once its handler is destroyed.
TEST(ImageMapHandlerScript, RowsReadPairsByIndex) {
    using script_test::HostResult;
    using script_test::HostValue;
    script_test::ScriptHost host;
    // Scripts hold the handler as a text handle, which is passed as the first argument of each
    // later call.
    std::string map = host.handle("ImageMapHandler.create", {HostValue::ofText(kSampleMap)});
    HostResult spot, key, value, none;
    ASSERT_TRUE(host.call("ImageMapHandler.getHotSpot", {HostValue::ofText(map), HostValue::ofNumber(5),
                                                          HostValue::ofNumber(5)}, &spot)) << host.error();
    EXPECT_EQ(spot.number, 2);
    ASSERT_TRUE(host.call("ImageMapHandler.getKey", {HostValue::ofText(map), HostValue::ofNumber(4)}, &key));
    EXPECT_EQ(key.text, "title");
    ASSERT_TRUE(host.call("ImageMapHandler.getValue", {HostValue::ofText(map), HostValue::ofNumber(0)}, &value));
    EXPECT_EQ(value.text, "a.php");
    // An index past the last pair is no error: the call succeeds and returns a null text.
    ASSERT_TRUE(host.call("ImageMapHandler.getValue", {HostValue::ofText(map), HostValue::ofNumber(9)}, &none));
    EXPECT_TRUE(none.textWasNull);
    ASSERT_TRUE(host.call("ImageMapHandler.destroy", {HostValue::ofText(map)}));
    // After destroy the call itself fails, unlike the bad index above, so a stale handle does not
    // look like a plain miss.
    EXPECT_FALSE(host.call("ImageMapHandler.getHotSpot", {HostValue::ofText(map), HostValue::ofNumber(5),
                                                           HostValue::ofNumber(5)}));
}

TEST(CImageMapHandler, ForwardsAndAcceptsNull) {
    CImageMapHandler_destroy(nullptr);
    ImageMapHandler* h = CImageMapHandler_create(kSampleMap);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(CImageMapHandler_getKey(h, 0), nullptr);
    EXPECT_EQ(CImageMapHandler_getHotSpot(h, 10, 0), 2);
    EXPECT_STREQ(CImageMapHandler_getKey(h, 4), "title");
    // The C names are split by argument: getValue2 takes an index and getValue a key, whose case
    // is ignored.
    EXPECT_STREQ(CImageMapHandler_getValue2(h, 0), "a.php");
    EXPECT_STREQ(CImageMapHandler_getValue(h, "Coords"), "0,0,10,10");
    CImageMapHandler_destroy(h);
    // A null map still yields a real handler, which has to be destroyed like any other.
    ImageMapHandler* empty = CImageMapHandler_create(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(CImageMapHandler_getHotSpot(empty, 0, 0), 0);
    CImageMapHandler_destroy(empty);
}

}  // namespace
