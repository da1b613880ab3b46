// A chart for the box-layer tests and its decoded picture and image map.
// The plot area is 50..450 x 20..220 without grid or border; with the
// indent the box factories turn on, x 0..9 puts item i at 70 + 40 i (item
// slots 40 pixels wide) and y 0..200 puts value v at 220 - v.
#pragma once

#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "tests/support/run_python.h"
#include "xy/test_layer.h"

namespace boxtest {

constexpr int kNone = int(0xff000000u);
constexpr uint32_t kWhite = 0xffffff;

inline int itemX(int i) { return 70 + 40 * i; }
inline int valueY(double v) { return 220 - int(v); }

inline xytest::ChartPtr boxChart(bool indent = true) {
    auto chart = xytest::newChart(500, 260);
    chart->setPlotArea(50, 20, 400, 200, 0xffffff, -1, kNone, kNone, kNone);
    chart->xAxis()->setLinearScale(0, 9, 1, 0);
    chart->yAxis()->setLinearScale(0, 200, 50, 0);
    if (!indent) chart->xAxis()->setIndent(false);
    return chart;
}

// One "x0 y0 x1 y1" line per area (corners sorted), read by html.parser.
inline std::vector<std::string> areaRects(const char* map) {
    const char* const script = R"(
import sys
from html.parser import HTMLParser
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        c = [int(v) for v in a['coords'].split(',')]
        assert a['shape'] == 'rect', a
        print(min(c[0], c[2]), min(c[1], c[3]), max(c[0], c[2]), max(c[1], c[3]), a.get('href', '-'))
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
)";
    bool ok = false;
    const std::string out = testsupport::runPython(script, map ? map : "", &ok);
    EXPECT_TRUE(ok) << out;
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    return lines;
}

inline std::string rectText(int x0, int y0, int x1, int y1) {
    return std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1) + " " + std::to_string(y1);
}

// The run of pixels of one colour through (x, y) along a row: its first and
// last x, or (x+1, x-1) when (x, y) is not of that colour.
inline std::pair<int, int> rowRun(const chartcheck::Picture& pic, int x, int y, uint32_t rgb) {
    int a = x, b = x;
    if (pic.rgb(x, y) != rgb) return {x + 1, x - 1};
    while (a > 0 && pic.rgb(a - 1, y) == rgb) --a;
    while (b + 1 < pic.image.width && pic.rgb(b + 1, y) == rgb) ++b;
    return {a, b};
}

}  // namespace boxtest
