// The pie's image map read back with Python's HTML parser: which areas it
// has, their links and attributes, and that each sector's area holds the
// middle of its sector.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <sstream>
#include <string>

#include "pie_test_support.h"
#include "support/run_python.h"

namespace {

using pietest::Pie;

// Prints one line per area: its shape, its href, its title, and for a
// polygon whether the point given in the first line lies inside it.
const char* kAreas = R"PY(
import sys
from html.parser import HTMLParser
lines = open(sys.argv[1], encoding='utf-8').read().split('\n', 1)
points = [tuple(map(float, p.split(','))) for p in lines[0].split()]
def inside(poly, x, y):
    n, hit = len(poly), False
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        if tag != 'area':
            return
        a = dict(attrs)
        c = [int(v) for v in a['coords'].split(',')]
        holds = ''
        if a['shape'] == 'poly':
            poly = list(zip(c[0::2], c[1::2]))
            holds = ' holds:' + ''.join('%d' % k for k, p in enumerate(points) if inside(poly, *p))
        print(a['shape'] + holds, a.get('href', '-'), a.get('title', '-'), sep='|')
Areas().feed(lines[1])
)PY";

std::string readAreas(const char* map, const std::string& points) {
    bool ok = false;
    const std::string out = testsupport::runPython(kAreas, points + "\n" + map, &ok);
    EXPECT_TRUE(ok);
    return out;
}

TEST(PieImageMap, AreasPerSectorAndShownLabel) {
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    Pie pie;
    pie.setData({1, NoValue, 1, 2}, {"Tea & 'cake'", "Juice", "Milk", "Beer"});
    pie->setPieSize(240, 180, 80);
    pie->set3D(20, 45, false);
    pie->setExplode(3, 15);
    pie->sector(2)->setLabelFormat(" ");
    pie->layout();
    // The middle of sectors 0, 2 and 3 at half the radius, worked out from
    // the shares (start 0, clockwise; the missing sector 1 is a sliver and
    // has no area). The explode moves sector 3 out along its middle at 9
    // o'clock: 15 pixels left.
    const double pi = 3.14159265358979;
    const int ry = int(80 * std::cos(pi / 4));
    auto middle = [&](double a, int dx) {
        std::ostringstream p;
        p << 240 + 40 * std::sin(a) + dx << "," << 180 - ry / 2.0 * std::cos(a);
        return p.str();
    };
    const std::string points = middle(pi / 4, 0) + " " + middle(3 * pi / 4, 0) + " " + middle(3 * pi / 2, -15);
    const char* map = pie->getHTMLImageMap("show.php", "", "title='{label} {percent|0}%'", 0, 0);
    ASSERT_NE(map, nullptr);
    std::istringstream areas(readAreas(map, points));
    const char* expected[] = {
        "poly holds:0|show.php?sector=0&label=Tea%20%26%20'cake'&value=1&percent=25.00|Tea & 'cake' 25%",
        "rect|show.php?sector=0&label=Tea%20%26%20'cake'&value=1&percent=25.00|Tea & 'cake' 25%",
        "poly holds:1|show.php?sector=2&label=Milk&value=1&percent=25.00|Milk 25%",
        "poly holds:2|show.php?sector=3&label=Beer&value=2&percent=50.00|Beer 50%",
        "rect|show.php?sector=3&label=Beer&value=2&percent=50.00|Beer 50%",
    };
    std::string line;
    size_t n = 0;
    for (; std::getline(areas, line); ++n) {
        ASSERT_LT(n, std::size(expected)) << line;
        EXPECT_EQ(line, expected[n]);
    }
    EXPECT_EQ(n, std::size(expected));
}

TEST(PieImageMap, QueriesAndDisabledMaps) {
    struct Case {
        const char* url;
        const char* query;
        const char* firstHref;  // null: no map at all
    };
    const Case cases[] = {
        {"{disable}", "", nullptr},
        {"", "", "-"},
        {"a.php?x=1", "s={sector}", "a.php?x=1&s=0"},
        {"a.php", "{default}&k=v", "a.php?sector=0&label=Tea&value=1&percent=50.00&k=v"},
        {"a.php?{queryParam}#top", "n={label}&v={value}", "a.php?n=Tea&v=1#top"},
    };
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Pie pie;
        pie.setData({1, 1}, {"Tea", "Milk"});
        pie->setLabelFormat(" ");
        pie->layout();
        const char* map = pie->getHTMLImageMap(c.url, c.query, "", 0, 0);
        if (!c.firstHref) {
            EXPECT_EQ(map, nullptr);
            continue;
        }
        ASSERT_NE(map, nullptr);
        std::istringstream areas(readAreas(map, "0,0"));
        std::string line;
        ASSERT_TRUE(std::getline(areas, line));
        EXPECT_EQ(line.substr(line.find('|') + 1), std::string(c.firstHref) + "|-");
        int count = 1;
        while (std::getline(areas, line)) ++count;
        EXPECT_EQ(count, 2) << "hidden labels have no areas";
    }
    Pie empty;
    empty->layout();
    EXPECT_EQ(empty->getHTMLImageMap("a.php", "", "", 0, 0), nullptr) << "no sectors, no map";
}

}  // namespace
