// Image maps of 3D spline and step lines, read back from the chart's HTML
// with Python's parser and set against the ribbons drawn and against
// geometry worked out from the points (index i at x = 20 + 40 i, value v at
// y = 120 - v; depth 6 sweeps each piece 6 right and 6 up).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "tests/support/run_python.h"
#include "xy/spline_layer.h"
#include "xy/line/spline_model.h"
#include "xy/step_line_layer.h"
#include "xy/test_layer.h"

namespace {

using xytest::arr;

constexpr int kDepth = 6;

// Lists each area as "index x,y,x,y,..." (the index from the link's query).
constexpr const char* kLister = R"(
import sys
from html.parser import HTMLParser
from urllib.parse import urlparse, parse_qs
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        assert tag == 'area' and a['shape'] == 'poly', (tag, a)
        print(parse_qs(urlparse(a['href']).query)['i'][0], a['coords'])
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
)";

using Polygon = std::vector<double>;

std::map<int, Polygon> readAreas(const char* map) {
    bool ok = false;
    std::istringstream out(testsupport::runPython(kLister, map ? map : "", &ok));
    EXPECT_TRUE(ok) << (map ? map : "");
    std::map<int, Polygon> areas;
    int index = 0;
    std::string coords;
    while (out >> index >> coords) {
        Polygon& poly = areas[index];
        std::istringstream values(coords);
        for (std::string v; std::getline(values, v, ',');) poly.push_back(std::atof(v.c_str()));
    }
    return areas;
}

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Inside the polygon or within tolerance of its outline.
bool near(const Polygon& xy, double x, double y, double tolerance) {
    bool in = false;
    const size_t n = xy.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        if (segmentDistance(x, y, xi, yi, xj, yj) <= tolerance) return true;
    }
    return in;
}

bool drawn(const chartcheck::Picture& pic, int x, int y) {
    const uint32_t c = pic.rgb(x, y);
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) d = std::max(d, 255 - int((c >> shift) & 255));
    return d > 40;
}

xytest::ChartPtr chart3D() {
    auto chart = xytest::smallChart();
    chart->xAxis()->setLinearScale(0, 5, 1, 0);
    return chart;
}

// The corners of a horizontal piece at y from x0 to x1 swept by the depth.
Polygon sweptLevel(double x0, double x1, double y) {
    return {x0, y, x1, y, x1 + kDepth, y - kDepth, x0 + kDepth, y - kDepth};
}

std::vector<std::pair<double, double>> corners(const Polygon& xy) {
    std::vector<std::pair<double, double>> out;
    for (size_t k = 0; k + 1 < xy.size(); k += 2) out.emplace_back(xy[k], xy[k + 1]);
    std::sort(out.begin(), out.end());
    return out;
}

// Reads the depth step, the data points and the areas ("index coords");
// per area prints the index, how many points of the swept curve piece lie
// outside it and the farthest distance of a corner from that swept piece.
// The piece runs from half the curve's length back to the previous point to
// half its length on to the next.
const std::string kSweptPieces = std::string(xytest::kSplineModel) + R"(
import sys, math
lines = open(sys.argv[1]).read().split('\n')
sx, sy = map(float, lines[0].split())
vals = list(map(float, lines[1].split()))
P = list(zip(vals[0::2], vals[1::2]))
N = 256
curve = []
for seg in segments(P, resolve(P, 4), 0):
    curve += [at(seg, j / N) for j in range(N)]
curve.append(P[-1])
run = [0.0]
for k in range(1, len(curve)):
    run.append(run[-1] + math.dist(curve[k - 1], curve[k]))
def piece(k):
    a, b, c = k * N, max(k - 1, 0) * N, min(k + 1, len(P) - 1) * N
    lo, hi = (run[a] + run[b]) / 2, (run[a] + run[c]) / 2
    return [q for q, r in zip(curve, run) if lo - 1e-9 <= r <= hi + 1e-9]
def inside(poly, x, y, tol):
    n, hit = len(poly), False
    for i in range(n):
        (xi, yi), (xj, yj) = poly[i], poly[i - 1]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        dx, dy = xj - xi, yj - yi
        t = max(0, min(1, ((x - xi) * dx + (y - yi) * dy) / (dx * dx + dy * dy or 1)))
        if math.hypot(x - xi - t * dx, y - yi - t * dy) <= tol:
            return True
    return hit
for line in lines[2:]:
    if not line.strip():
        continue
    k, coords = line.split()
    k, v = int(k), list(map(float, coords.split(',')))
    poly = list(zip(v[0::2], v[1::2]))
    swept = [(q[0] + s / 32 * sx, q[1] - s / 32 * sy) for q in piece(k) for s in range(33)]
    outside = sum(not inside(poly, x, y, 1.5) for x, y in swept[::3])
    farthest = max(min(math.dist(c, q) for q in swept) for c in poly)
    print(k, outside, farthest)
)";

}  // namespace

TEST(Line3DImageMap, SplineAreasAreTheCurvePiecesSweptByTheDepth) {
    const std::vector<double> data = {30, 80, 50, 60, 20};
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    auto chart = chart3D();
    SplineLayer* layer = chart->addSplineLayer(arr(data), 0x2060c0, "s");
    layer->set3D(kDepth, 0);
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    const std::map<int, Polygon> areas = readAreas(chart->getHTMLImageMap("x.html", "i={x}", "", 0, 0));
    ASSERT_EQ(areas.size(), data.size());
    // The first piece starts at the first point, the last ends at the last.
    EXPECT_TRUE(near(areas.at(0), 20, 90, 0.5) && near(areas.at(0), 20 + kDepth, 90 - kDepth, 0.5));
    EXPECT_FALSE(near(areas.at(0), 17, 90, 0.5));
    EXPECT_TRUE(near(areas.at(4), 180, 100, 0.5) && near(areas.at(4), 180 + kDepth, 100 - kDepth, 0.5));
    EXPECT_FALSE(near(areas.at(4), 183 + kDepth, 100 - kDepth, 0.5));
    std::ostringstream in;
    in << kDepth << ' ' << kDepth << '\n';
    for (size_t i = 0; i < data.size(); ++i) in << 20 + 40 * int(i) << ' ' << 120 - data[i] << ' ';
    in << '\n';
    for (const auto& [index, poly] : areas) {
        in << index << ' ';
        for (size_t k = 0; k < poly.size(); ++k) in << (k ? "," : "") << poly[k];
        in << '\n';
    }
    bool ok = false;
    std::istringstream out(testsupport::runPython(kSweptPieces, in.str(), &ok));
    ASSERT_TRUE(ok) << in.str();
    int checked = 0;
    for (int index, outside; out >> index >> outside; ++checked) {
        double farthest = 1e9;
        out >> farthest;
        SCOPED_TRACE(index);
        EXPECT_EQ(outside, 0) << "the swept piece lies in its area";
        EXPECT_LT(farthest, 1.5) << "the area reaches no further than the swept piece";
    }
    EXPECT_EQ(checked, int(data.size()));
    // Every pixel of the ribbon is in the area of some point (allowing for
    // corners rounded to whole pixels and the smoothed edge of the ribbon).
    int seen = 0, uncovered = 0;
    std::string first;
    for (int y = 22; y <= 118; ++y)
        for (int x = 22; x <= 218; ++x) {
            if (!drawn(pic, x, y)) continue;
            ++seen;
            bool covered = false;
            for (const auto& [index, poly] : areas) covered = covered || near(poly, x, y, 1.5);
            if (!covered && !uncovered++) first = std::to_string(x) + "," + std::to_string(y);
        }
    EXPECT_EQ(uncovered, 0) << "first at " << first;
    EXPECT_GT(seen, 200) << "the ribbon is drawn";
}

TEST(Line3DImageMap, StepAreasAreTheLevelPiecesSweptByTheDepth) {
    const std::vector<double> data = {30, 80, 50, 60, 20};  // y 90, 40, 70, 60, 100
    struct Case {
        const char* name;
        int alignment;
        // Level piece of each point: from x0 to x1 at its own y.
        std::vector<std::pair<double, double>> spans;
    };
    const Case cases[] = {
        {"steps at the next point; the last point a pixel each side", 4,
         {{20, 60}, {60, 100}, {100, 140}, {140, 180}, {179, 181}}},
        {"half-way steps: midpoint to midpoint", 5, {{20, 40}, {40, 80}, {80, 120}, {120, 160}, {160, 180}}},
        {"steps at the previous point; the first point a pixel each side", 6,
         {{19, 21}, {20, 60}, {60, 100}, {100, 140}, {140, 180}}},
    };
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = chart3D();
        StepLineLayer* layer = chart->addStepLineLayer(arr(data), 0x2060c0, "s");
        layer->setAlignment(c.alignment);
        layer->set3D(kDepth, 0);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        const std::map<int, Polygon> areas = readAreas(chart->getHTMLImageMap("x.html", "i={x}", "", 0, 0));
        ASSERT_EQ(areas.size(), data.size());
        for (size_t i = 0; i < data.size(); ++i) {
            SCOPED_TRACE(i);
            const double y = 120 - data[i];
            const Polygon& area = areas.at(int(i));
            EXPECT_EQ(corners(area), corners(sweptLevel(c.spans[i].first, c.spans[i].second, y)));
            // The ribbon of the level piece, clear of the rises at its ends
            // and of the swept ends, is inside its area.
            int seen = 0, outside = 0;
            std::string first;
            for (int x = int(c.spans[i].first) + kDepth + 2; x <= int(c.spans[i].second) - 2; ++x)
                for (int py = 21; py < 119; ++py) {
                    if (!drawn(pic, x, py)) continue;
                    ++seen;
                    if (near(area, x, py, 1)) continue;
                    if (!outside++) first = std::to_string(x) + "," + std::to_string(py);
                }
            EXPECT_EQ(outside, 0) << "first at " << first;
            EXPECT_TRUE(seen > 0 || c.spans[i].second - c.spans[i].first <= 2 * kDepth) << "the ribbon is drawn";
        }
    }
}
