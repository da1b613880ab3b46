// Shared pieces of the polar chart tests: a chart with a known plot circle
// and silent axes, the point at a distance and angle from the centre worked
// out from the circle's geometry, pictures read back with libpng and image
// maps read with Python's HTML parser.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "chart/chart_check.h"
#include "chart/text_box.h"
#include "polar/chart/polar_chart_impl.h"
#include "polar/layer/polar_layer_impl.h"
#include "tests/support/run_python.h"

namespace polartest {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNoValue = 1.7e308;
constexpr int kTransparent = int(0xff000000u);
constexpr uint32_t kWhite = 0xffffff;
// The plot circle of every test chart.
constexpr int kCx = 150, kCy = 100, kRadius = 70;

struct ChartDeleter {
    void operator()(PolarChart* c) const { c->destroy(); }
};
using ChartPtr = std::unique_ptr<PolarChartImpl, ChartDeleter>;

inline DoubleArray arr(const std::vector<double>& v) { return DoubleArray(v.data(), int32_t(v.size())); }

// A 300 x 200 white chart, plot circle (150, 100) radius 70, the radial
// scale fixed from 0 to radialMax.
inline ChartPtr newChart(double radialMax = 100) {
    ChartPtr chart(dynamic_cast<PolarChartImpl*>(PolarChart::create(300, 200, 0xffffff, kTransparent, 0)));
    chart->setPlotArea(kCx, kCy, kRadius, kTransparent, kTransparent, 1);
    chart->radialAxis()->setLinearScale(0, radialMax, radialMax / 4, 0);
    return chart;
}

// No grid, no radial axis line, ticks or label boxes: only what a test
// draws shows on the picture.
inline void silence(PolarChart* chart) {
    chart->setGridColor(kTransparent, 0, kTransparent, 0);
    Axis* r = chart->radialAxis();
    r->setColors(kTransparent, kTransparent, kTransparent, kTransparent);
    r->setLabelStyle("", 8, kTransparent, 0)->setBackground(kTransparent, kTransparent, 0);
    chart->angularAxis()->setLabelStyle("", 8, kTransparent, 0);
}

struct Point {
    double x, y;
};

// Distance d pixels from (cx, cy) at an angle in degrees, clockwise from
// straight up, y growing downwards.
inline Point at(double d, double degrees, double cx = kCx, double cy = kCy) {
    const double a = degrees * kPi / 180;
    return {cx + d * std::sin(a), cy - d * std::cos(a)};
}

inline uint32_t colorAt(const chartcheck::Picture& pic, Point p) {
    return pic.rgb(int(std::lround(p.x)), int(std::lround(p.y)));
}

inline Point midpoint(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// One line per area: shape|coords|href|title.
inline std::vector<std::string> areasOf(const char* map) {
    static const char* const kLister = R"(
import sys
from html.parser import HTMLParser
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        if tag != 'area':
            return
        a = dict(attrs)
        print(a.get('shape'), a.get('coords'), a.get('href', '-'), a.get('title', '-'), sep='|')
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
)";
    EXPECT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    const std::string out = testsupport::runPython(kLister, map ? map : "", &ok);
    EXPECT_TRUE(ok) << (map ? map : "(null)");
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    return lines;
}

inline PolarLayerImpl* impl(PolarLayer* layer) { return dynamic_cast<PolarLayerImpl*>(layer); }

}  // namespace polartest
