// The 3D scatter chart: projected points and their depth order against a
// numpy model of the view, the image map read with html.parser, colours
// read back from the PNG with PIL, legend keys, and hostile input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "tests/support/run_python.h"
#include "threed/scatter/three_d_scatter_chart_impl.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A chart whose axes have fixed scales: x 0..10, y 0..20, z -5..5 over a box
// of 300 x 240 (depth) x 200 centred at (300, 250).
struct ScatterFixture {
    ThreeDScatterChartImpl* chart;

    ScatterFixture(double elevation = 30, double rotation = 45, double twist = 0, double perspective = 12) {
        chart = new ThreeDScatterChartImpl(600, 500);
        chart->setSize(600, 500);
        chart->setBackground(0xffffff, -1, 0);
        chart->setPlotRegion(300, 250, 300, 240, 200);
        chart->setViewAngle(elevation, rotation, twist);
        chart->setPerspective(perspective);
        chart->xAxis()->setLinearScale(0, 10, 2, 0);
        chart->yAxis()->setLinearScale(0, 20, 5, 0);
        chart->zAxis()->setLinearScale(-5, 5, 1, 0);
    }
    ~ScatterFixture() { chart->destroy(); }

    std::string png() {
        const char* data = nullptr;
        int size = 0;
        EXPECT_TRUE(chart->makeChart2(0, &data, &size));
        return std::string(data ? data : "", size_t(size > 0 ? size : 0));
    }
};

struct Areas {
    bool ok = false;
    std::vector<std::vector<int>> coords;
    std::vector<std::string> hrefs, titles;
};

// The areas of an image map as html.parser reads them.
Areas parseAreas(const std::string& map) {
    static const char* kScript = R"PY(
import sys
from html.parser import HTMLParser
class P(HTMLParser):
    def handle_starttag(self, tag, attrs):
        if tag != 'area':
            return
        a = dict(attrs)
        print(a.get('coords', '').replace(',', ' '))
        print(a.get('href', ''))
        print(a.get('title', ''))
P().feed(open(sys.argv[1], encoding='utf-8').read())
)PY";
    Areas out;
    std::istringstream lines(testsupport::runPython(kScript, map, &out.ok));
    std::string coords, href, title;
    while (std::getline(lines, coords) && std::getline(lines, href) && std::getline(lines, title)) {
        std::istringstream c(coords);
        std::vector<int> v;
        for (int n; c >> n;) v.push_back(n);
        out.coords.push_back(v);
        out.hrefs.push_back(href);
        out.titles.push_back(title);
    }
    return out;
}

// RGB of pixels of a PNG, read with PIL.
std::vector<int> pixelsAt(const std::string& png, const std::vector<std::pair<int, int>>& at) {
    std::ostringstream script;
    script << "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n"
              "for x, y in [";
    for (const auto& p : at) script << "(" << p.first << "," << p.second << "),";
    script << "]:\n    r, g, b = im.getpixel((x, y))\n    print((r << 16) | (g << 8) | b)\n";
    bool ok = false;
    std::istringstream out(testsupport::runPython(script.str(), png, &ok));
    EXPECT_TRUE(ok) << "PIL could not read the chart";
    std::vector<int> colors;
    for (int c; out >> c;) colors.push_back(c);
    return colors;
}

// How many pixels of the PNG inside the rectangle have the colour.
int countColor(const std::string& png, int color, int left, int top, int right, int bottom) {
    std::ostringstream script;
    script << "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n"
           << "c = (" << ((color >> 16) & 255) << "," << ((color >> 8) & 255) << "," << (color & 255) << ")\n"
           << "print(sum(1 for x in range(" << left << "," << right << ") for y in range(" << top << "," << bottom
           << ") if im.getpixel((x, y)) == c))\n";
    bool ok = false;
    const std::string out = testsupport::runPython(script.str(), png, &ok);
    EXPECT_TRUE(ok);
    return out.empty() ? -1 : std::stoi(out);
}

// The largest difference of a channel between two PNGs of one size, both
// read with PIL; -1 when they cannot be read or differ in size.
int largestDifference(const std::string& a, const std::string& b) {
    static const char* kScript = R"PY(
import io, sys
from PIL import Image, ImageChops
data = open(sys.argv[1], 'rb').read()
head, rest = data.split(b'\n', 1)
n = int(head)
x = Image.open(io.BytesIO(rest[:n])).convert('RGBA')
y = Image.open(io.BytesIO(rest[n:])).convert('RGBA')
if x.size != y.size:
    print(-1)
else:
    d = ImageChops.difference(x, y)
    print(max(max(p) for p in d.getdata()))
)PY";
    bool ok = false;
    const std::string out = testsupport::runPython(kScript, std::to_string(a.size()) + "\n" + a + b, &ok);
    EXPECT_TRUE(ok) << "PIL could not compare the charts";
    return ok && !out.empty() ? std::stoi(out) : -1;
}

std::pair<int, int> screenOf(ThreeDScatterChartImpl* chart, const ulm::Point3D& projected) {
    return {int(std::floor(chart->scene()->screenX(projected.x) + 0.5)),
            int(std::floor(chart->scene()->screenY(projected.y) + 0.5))};
}

}  // namespace

// Every drawn point, in drawing order, and every image-map area, nearest
// first, against a model of the view and the axes written with numpy.
TEST(ThreeDScatterChart, PointsAndAreasMatchTheViewModel) {
    struct View {
        double elevation, rotation, twist, perspective;
    };
    const View views[] = {{30, 45, 0, 12}, {60, 160, 15, 30}, {-20, 290, 0, 0}, {10, 20, -30, 5}};
    // Two groups; the second repeats a position of the first to show the
    // tie order, and holds points outside the scales and missing values.
    const std::vector<double> x1 = {1, 5, 9, 3, 7, 10.0005}, y1 = {2, 18, 10, 6, 14, 0}, z1 = {-4, 4, 0, 2, -2, 0};
    const std::vector<double> x2 = {1, 6, 11, kNaN, 2}, y2 = {2, 5, 5, 5, 20.003}, z2 = {-4, -3, 0, 0, 1};
    std::ostringstream job;
    auto line = [&job](const std::vector<double>& v) {
        for (double d : v) job << (std::isnan(d) ? std::string("nan") : std::to_string(d)) << ' ';
        job << '\n';
    };
    line(x1), line(y1), line(z1), line(x2), line(y2), line(z2);
    for (const View& v : views)
        job << v.elevation << ' ' << v.rotation << ' ' << v.twist << ' ' << v.perspective << '\n';
    static const char* kModel = R"PY(
import sys, math
import numpy as np
PI = 3.14159265358979
rows = [l.split() for l in open(sys.argv[1])]
data = [[float(v) for v in r] for r in rows[:6]]
groups = [(data[0], data[1], data[2]), (data[3], data[4], data[5])]
W, D, H, CX, CY = 300.0, 240.0, 200.0, 300.0, 250.0
scales = {'x': (0, 10), 'y': (0, 20), 'z': (-5, 5)}
def inside(v, lo, hi):
    m = (hi - lo) * 1e-4
    return not math.isnan(v) and lo - m <= v <= hi + m
for r in rows[6:]:
    el, rot, tw, persp = [float(v) for v in r]
    e, ro, t = el * -PI / 180, rot * PI / 180, tw * -PI / 180
    T = np.array([[math.cos(t), math.sin(t), 0], [-math.sin(t), math.cos(t), 0], [0, 0, 1]])
    E = np.array([[1, 0, 0], [0, math.cos(e), math.sin(e)], [0, -math.sin(e), math.cos(e)]])
    R = np.array([[math.cos(ro), 0, -math.sin(ro)], [0, 1, 0], [math.sin(ro), 0, math.cos(ro)]])
    M = T @ E @ R
    d = 0.0
    if persp != 0:
        k = persp / 100 + 1
        d = 0.5 * math.sqrt(W * W + D * D) * k / (k - 1)
    def project(box):
        p = M @ (np.array(box) - np.array([W / 2, H / 2, D / 2]))
        if d != 0:
            s = d / (d - p[2])
            p[0] *= s
            p[1] *= s
        return p
    recs = []
    for g, (xs, ys, zs) in enumerate(groups):
        for i in range(len(xs)):
            x, y, z = xs[i], ys[i], zs[i]
            if not (inside(x, *scales['x']) and inside(y, *scales['y']) and inside(z, *scales['z'])):
                continue
            X = (x - 0) / 10 * W
            Hh = (z + 5) / 10 * H
            Dd = D - (y - 0) / 20 * D
            p = project([X, Hh, Dd])
            recs.append((p[2], i, g, p))
    recs.sort(key=lambda r: (r[0], r[1], r[2]))
    print(len(recs))
    for depth, i, g, p in recs:
        sx = math.floor(p[0] + CX + 0.5)
        sy = math.floor(CY - p[1] + 0.5)
        print(g, i, repr(float(p[0])), repr(float(p[1])), repr(float(p[2])), sx - 4, sy - 4, sx + 5, sy + 5)
)PY";
    bool ok = false;
    std::istringstream model(testsupport::runPython(kModel, job.str(), &ok));
    ASSERT_TRUE(ok) << "the model script failed";
    for (const View& v : views) {
        SCOPED_TRACE("view " + std::to_string(v.elevation) + " " + std::to_string(v.rotation));
        ScatterFixture f(v.elevation, v.rotation, v.twist, v.perspective);
        // Square symbols of 9 pixels: their areas are 9 x 9 around the point.
        f.chart->addScatterGroup(DoubleArray(x1.data(), 6), DoubleArray(y1.data(), 6), DoubleArray(z1.data(), 6),
                                 "first", 1, 9, -1, -1);
        f.chart->addScatterGroup(DoubleArray(x2.data(), 5), DoubleArray(y2.data(), 5), DoubleArray(z2.data(), 5),
                                 "second", 1, 9, -1, -1);
        f.png();
        size_t n = 0;
        model >> n;
        const auto& records = f.chart->pointRecords();
        ASSERT_EQ(records.size(), n);
        std::vector<std::vector<int>> rects(n);
        for (size_t j = 0; j < n; ++j) {
            int group = -1, index = -1;
            double px, py, pz;
            model >> group >> index >> px >> py >> pz;
            rects[j].resize(4);
            for (int& c : rects[j]) model >> c;
            ASSERT_TRUE(model) << "model output ended early";
            EXPECT_EQ(records[j].groupIndex, group) << j;
            EXPECT_EQ(records[j].pointIndex, index) << j;
            EXPECT_NEAR(records[j].position.x, px, 1e-6) << j;
            EXPECT_NEAR(records[j].position.y, py, 1e-6) << j;
            EXPECT_NEAR(records[j].position.z, pz, 1e-6) << j;
        }
        const char* map = f.chart->getHTMLImageMap("p.html", "", "title='{dataSetName} {dataItem}'", 0, 0);
        ASSERT_NE(map, nullptr);
        const Areas areas = parseAreas(map);
        ASSERT_TRUE(areas.ok);
        ASSERT_EQ(areas.coords.size(), n);
        for (size_t j = 0; j < n; ++j) {
            // Nearest first: the reverse of the drawing order.
            const auto& r = records[n - 1 - j];
            EXPECT_EQ(areas.coords[j], rects[n - 1 - j]) << j;
            EXPECT_EQ(areas.titles[j], (r.groupIndex ? "second " : "first ") + std::to_string(r.pointIndex));
        }
    }
}

TEST(ThreeDScatterChart, ImageMapLinks) {
    struct Case {
        const char* name;
        const char* url;
        const char* query;
        const char* extra;
        bool none;  // no map at all
        const char* href;
        const char* title;
    };
    const Case cases[] = {
        {"default query", "a.php", nullptr, nullptr, false, "a.php?x=2&y=4&z=1.5&dataSet=0&dataSetName=P%26Q", ""},
        {"default extended", "a.php", "{default}&k=1", nullptr, false,
         "a.php?x=2&y=4&z=1.5&dataSet=0&dataSetName=P%26Q&k=1", ""},
        {"own fields", "a.php?s=1", "d={dataSetNo}&i={dataItem}&xl={xLabel}", "title='{name} <{z|2}>'", false,
         "a.php?s=1&d=0&i=0&xl=2", "P&Q <1.50>"},
        {"{none} removed", "x.php{none}", "q={x}{none}", "title='{none}t'", false, "x.php?q=2", "t"},
        {"disabled", "{disable}", nullptr, nullptr, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScatterFixture f;
        const double x[] = {2}, y[] = {4}, z[] = {1.5};
        f.chart->addScatterGroup(DoubleArray(x, 1), DoubleArray(y, 1), DoubleArray(z, 1), "P&Q", 1, 9, -1, -1);
        f.png();
        const char* map = f.chart->getHTMLImageMap(c.url, c.query, c.extra, 0, 0);
        if (c.none) {
            EXPECT_EQ(map, nullptr);
            continue;
        }
        ASSERT_NE(map, nullptr);
        const Areas areas = parseAreas(map);
        ASSERT_EQ(areas.hrefs.size(), 1u);
        EXPECT_EQ(areas.hrefs[0], c.href);
        EXPECT_EQ(areas.titles[0], c.title);
    }
    // No points, no areas.
    ScatterFixture empty;
    empty.png();
    ASSERT_NE(empty.chart->getHTMLImageMap("a.php", "", "", 0, 0), nullptr);
    EXPECT_STREQ(empty.chart->getHTMLImageMap("a.php", "", "", 0, 0), "");
}

// Data colours by group, colours by z through the colour axis, and the
// legend icon of a group coloured by z.
TEST(ThreeDScatterChart, PointColors) {
    ScatterFixture f;
    f.chart->setAntiAlias(false, 0);
    f.chart->setWallVisibility(false, false, false);
    f.chart->addLegend(20, 20, true, "", 10);
    const double xa[] = {1}, ya[] = {2}, za[] = {-4};
    const double xb[] = {5}, yb[] = {10}, zb[] = {0};
    const double xc[] = {9, 8, 2}, yc[] = {18, 3, 15}, zc[] = {4, -2, 3};
    f.chart->addScatterGroup(DoubleArray(xa, 1), DoubleArray(ya, 1), DoubleArray(za, 1), "", 1, 15, 0x102030, -1);
    f.chart->addScatterGroup(DoubleArray(xb, 1), DoubleArray(yb, 1), DoubleArray(zb, 1), "", 1, 15, -1, -1);
    // The third group's data colour: palette entry 8 + 2.
    ThreeDScatterGroup* third =
        f.chart->addScatterGroup(DoubleArray(xc, 1), DoubleArray(yc, 1), DoubleArray(zc, 1), "", 1, 15, -1, -1);
    EXPECT_EQ(static_cast<ThreeDScatterGroupImpl*>(third)->symbolFillColor, 0xffff000au);
    ThreeDScatterGroup* byZ = f.chart->addScatterGroup(DoubleArray(xc + 1, 2), DoubleArray(yc + 1, 2),
                                                       DoubleArray(zc + 1, 2), "by z", 1, 15, int(0xffff0007u),
                                                       int(0xffff0007u));
    (void)byZ;
    const std::string png = f.png();
    std::map<int, int> want;  // group*10 + point -> colour
    ColorAxis* scale = f.chart->colorAxis();
    want[0] = 0x102030;
    want[10] = f.chart->getColor(int(0xffff0009u)) & 0xffffff;
    want[20] = f.chart->getColor(int(0xffff000au)) & 0xffffff;
    want[30] = scale->getColor(-2) & 0xffffff;
    want[31] = scale->getColor(3) & 0xffffff;
    EXPECT_NE(want[30], want[31]);
    std::vector<std::pair<int, int>> at;
    std::vector<int> keys;
    for (const auto& r : f.chart->pointRecords()) {
        at.push_back(screenOf(f.chart, r.position));
        keys.push_back(r.groupIndex * 10 + r.pointIndex);
    }
    ASSERT_EQ(at.size(), 5u);
    const std::vector<int> got = pixelsAt(png, at);
    ASSERT_EQ(got.size(), at.size());
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(got[i], want[keys[i]]) << "point " << keys[i];
    // The key of the group coloured by z shows the middle of the scale.
    const int middle = scale->getColor((scale->getMinValue() + scale->getMaxValue()) / 2) & 0xffffff;
    EXPECT_GT(countColor(png, middle, 20, 20, 80, 50), 50);
}

TEST(ThreeDScatterChart, LegendKeys) {
    struct Case {
        const char* name;
        const char* groupName;
        int iconWidth, iconHeight;
        bool key;
    };
    const Case cases[] = {
        {"named group", "alpha", -1, -1, true},   {"no name", "", -1, -1, false},
        {"zero icon width", "alpha", 0, 5, false}, {"zero icon height", "alpha", 12, 0, false},
        {"sized icon", "alpha", 20, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScatterFixture f;
        LegendBox* legend = f.chart->addLegend(10, 10, true, "", 10);
        const double x[] = {5}, y[] = {5}, z[] = {0};
        ThreeDScatterGroup* g =
            f.chart->addScatterGroup(DoubleArray(x, 1), DoubleArray(y, 1), DoubleArray(z, 1), "first", 1, 9, -1, -1);
        g->setLegendIcon(20, -1, -1);
        ThreeDScatterGroup* h = f.chart->addScatterGroup(DoubleArray(x, 1), DoubleArray(y, 1), DoubleArray(z, 1),
                                                         c.groupName, 1, 9, -1, -1);
        h->setLegendIcon(c.iconWidth, c.iconHeight, -1);
        f.png();
        const char* map = legend->getHTMLImageMap("k.html", "", "", 0, 0);
        ASSERT_NE(map, nullptr);
        const Areas areas = parseAreas(map);
        ASSERT_TRUE(areas.ok);
        std::vector<std::string> want = {"k.html?dataSet=0&dataSetName=first"};
        if (c.key) want.push_back(std::string("k.html?dataSet=1&dataSetName=") + c.groupName);
        EXPECT_EQ(areas.hrefs, want);
    }
}

// Drop lines run from each point down to the floor in the group's colour.
TEST(ThreeDScatterChart, DropLinesReachTheFloor) {
    ScatterFixture f(30, 45, 0, 0);
    f.chart->setAntiAlias(false, 0);
    f.chart->setWallColor(0xffffff, -1, -1, 0xffffff);
    f.chart->setWallGrid(0xffffff, -1, -1, -1, -1, -1);
    const double x[] = {5}, y[] = {10}, z[] = {4};
    ThreeDScatterGroup* g =
        f.chart->addScatterGroup(DoubleArray(x, 1), DoubleArray(y, 1), DoubleArray(z, 1), "", 1, 5, 0x0000ff, -1);
    g->setDropLine(0xff0000, 3);
    const std::string png = f.png();
    ASSERT_EQ(f.chart->pointRecords().size(), 1u);
    const auto& r = f.chart->pointRecords()[0];
    const auto top = screenOf(f.chart, r.position), foot = screenOf(f.chart, r.floorPosition);
    // The floor lies at height 0 in this view: z of -5 on the z axis. With
    // no perspective the foot is straight below the point, 9/10 of the box
    // height lower.
    EXPECT_EQ(foot.first, top.first);
    const double drop = 200 * 0.9 * std::cos(30 * 3.14159265358979 / 180);
    EXPECT_NEAR(foot.second - top.second, drop, 1.0);
    std::vector<std::pair<int, int>> along;
    for (int k = 1; k < 10; ++k) along.push_back({top.first, top.second + (foot.second - top.second) * k / 10});
    for (int c : pixelsAt(png, along)) EXPECT_EQ(c, 0xff0000);
    // Without drop lines nothing red is drawn.
    ScatterFixture plain(30, 45, 0, 0);
    plain.chart->addScatterGroup(DoubleArray(x, 1), DoubleArray(y, 1), DoubleArray(z, 1), "", 1, 5, 0x0000ff, -1);
    EXPECT_EQ(countColor(plain.png(), 0xff0000, 0, 0, 600, 500), 0);
}

// A caller's canvas as the symbol is copied: destroying it before the
// chart is drawn keeps the symbol.
TEST(ThreeDScatterChart, CanvasSymbolOutlivesItsCanvas) {
    ScatterFixture f;
    f.chart->setAntiAlias(false, 0);
    DrawArea* picture = createDrawArea();
    picture->setSize(11, 11, 0x00c000);
    const double x[] = {5}, y[] = {10}, z[] = {0};
    ThreeDScatterGroup* g =
        f.chart->addScatterGroup(DoubleArray(x, 1), DoubleArray(y, 1), DoubleArray(z, 1), "", 1, 9, -1, -1);
    g->setDataSymbol3(picture);
    picture->destroy();
    const std::string png = f.png();
    ASSERT_EQ(f.chart->pointRecords().size(), 1u);
    EXPECT_EQ(pixelsAt(png, {screenOf(f.chart, f.chart->pointRecords()[0].position)}),
              std::vector<int>{0x00c000});
    const Areas areas = parseAreas(f.chart->getHTMLImageMap("a", "", "", 0, 0));
    ASSERT_EQ(areas.coords.size(), 1u);
    EXPECT_EQ(areas.coords[0][2] - areas.coords[0][0], 11);
}

// Hostile sizes and values draw within the canvas and finish.
TEST(ThreeDScatterChart, HostileInputDrawsWithinTheCanvas) {
    struct Case {
        const char* name;
        int symbolSize;
        double x, y, z;
        int regionSize;
    };
    const Case cases[] = {
        {"symbol far above the canvas", 2000000000, 5, 10, 0, 240},
        {"symbol of the canvas's size", 700, 5, 10, 0, 240},
        {"negative symbol size", -50, 5, 10, 0, 240},
        {"NaN and infinite values", 9, kNaN, std::numeric_limits<double>::infinity(), 0, 240},
        {"region of a billion pixels", 9, 5, 10, 0, 1000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScatterFixture f;
        f.chart->setPlotRegion(300, 250, c.regionSize, c.regionSize, c.regionSize);
        f.chart->addLegend(10, 10, true, "", 8);
        const double x[] = {c.x, 1}, y[] = {c.y, 2}, z[] = {c.z, 3};
        ThreeDScatterGroup* g = f.chart->addScatterGroup(DoubleArray(x, 2), DoubleArray(y, 2), DoubleArray(z, 2),
                                                         "g", 1, c.symbolSize, int(0xffff0007u), -1);
        g->setDropLine(0x000000, 2);
        const std::string png = f.png();
        EXPECT_GT(png.size(), 100u);
        EXPECT_NE(f.chart->getHTMLImageMap("a", "", "", 0, 0), nullptr);
    }
}

// A group coloured by z stamps one picture per colour: each point must look
// as a point of a group filled with that colour outright, pixel for pixel.
TEST(ThreeDScatterChart, ColourByZLooksLikeItsPlainColours) {
    struct Case {
        const char* name;
        int symbol, size, edge;
        int tolerance;  // of a channel
    };
    const Case cases[] = {
        {"square with an edge", 1, 9, 0x202020, 0},
        {"circle, edge by z too", 7, 8, int(0xffff0007u), 0},
        {"glass sphere", 15, 11, -1, 0},
        // Drawn where it lands, not stamped: the edge's antialiased pixels
        // are blended in another order, which may round differently.
        {"too large to keep pictures of", 7, 120, 0x202020, 2},
    };
    const std::vector<double> xs = {1, 3, 5, 7, 9, 2, 8}, ys = {2, 6, 10, 14, 18, 15, 4},
                              zs = {-4.5, -2, 0.5, 3, 4.5, 0.6, -1.9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScatterFixture byZ, plain;
        const int n = int(xs.size());
        byZ.chart->addScatterGroup(DoubleArray(xs.data(), n), DoubleArray(ys.data(), n), DoubleArray(zs.data(), n),
                                   "", c.symbol, c.size, int(0xffff0007u), c.edge);
        const std::string stamped = byZ.png();
        ColorAxis* scale = byZ.chart->colorAxis();
        // One group per point, in the same order of depth: the points lie
        // at different depths, so the groups do not change the order.
        for (int i = 0; i < n; ++i) {
            const int fill = scale->getColor(zs[size_t(i)]);
            plain.chart->addScatterGroup(DoubleArray(&xs[size_t(i)], 1), DoubleArray(&ys[size_t(i)], 1),
                                         DoubleArray(&zs[size_t(i)], 1), "", c.symbol, c.size, fill,
                                         c.edge == int(0xffff0007u) ? fill : c.edge);
        }
        // The same z values give the plain chart the same colour scale.
        const std::string drawn = plain.png();
        ASSERT_EQ(byZ.chart->pointRecords().size(), size_t(n));
        EXPECT_LE(largestDifference(stamped, drawn), c.tolerance);
    }
}
