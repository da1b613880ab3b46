// Pyramid labels and image map: the side labels' boxes and the layer areas
// of flat views read back from the map with Python's HTML parser and held
// against the stacking and the layer outlines redone in Python; join-line
// pixels; the maps that are not written; the funnel's neck layer.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pyramid/pyramid_test_support.h"
#include "tests/support/run_python.h"

namespace {

using pyramidtest::impl;
using pyramidtest::newChart;
using pyramidtest::png;
using pyramidtest::setData;

// Reads the map (the input file) and checks it against the flat view worked
// out from P alone: per valid layer from the top of the stack down, the
// layer's polygon, then its left and right label boxes when shown; label
// boxes beyond the widest point by the gaps, stacked along the pyramid.
const char* const kLabelMapScript = R"PY(
import math, sys
from html.parser import HTMLParser
from urllib.parse import urlparse, parse_qs
areas = []
class Areas(HTMLParser):
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        areas.append((tag, a.get('shape'), [int(v) for v in a['coords'].split(',')],
                      parse_qs(urlparse(a['href']).query), a.get('title')))
Areas().feed(open(sys.argv[1], encoding='utf-8').read())
cx, cy, R, h = P['cx'], P['cy'], P['radius'], P['height']
tubeR, tubeH = P['tube']
funnel = tubeR > 0 or tubeH > 0
S = (1 - tubeR) / (1 - tubeH)
g1, g2, g3 = P['gaps']
errors = []
def row(f):
    return cy - h / 2 + f * h if funnel else cy + h / 2 - f * h
def radius(f):
    return max(tubeR, 1 - f * S)
layers = P['layers']
valid = [i for i, l in enumerate(layers) if l['value'] != 0]
Q = sum(abs(layers[i]['value']) for i in valid)
bounds, t = {}, 0
for i in valid:
    f0 = t / Q
    t += abs(layers[i]['value'])
    bounds[i] = (f0, t / Q)
order = valid[::-1] if P['topFirst'] else valid
# The layer holding a funnel's neck has an area per part: the cone part up
# to the neck, then the tube.
fn = (1 - tubeR) / S
expected = []
for i in order:
    f0, f1 = bounds[i]
    if funnel and f0 < fn < f1:
        expected += [(('layer', f0, fn), i), (('layer', fn, f1), i)]
    else:
        expected.append((('layer', f0, f1), i))
    if layers[i]['left']:
        expected.append(('left', i))
    if layers[i]['right']:
        expected.append(('right', i))
if len(areas) != len(expected):
    errors.append('%d areas, expected %d: %s' % (len(areas), len(expected), [a[2] for a in areas]))
labelBoxes = {}
for (what, i), (tag, shape, c, query, title) in zip(expected, areas):
    if query.get('index') != [str(i)] or title != 'L' + str(i):
        errors.append('%s of %d: link %s, title %s' % (what, i, query, title))
    if what[0] == 'layer':
        what, f0, f1 = what
        corners = [(cx + R * radius(f0), row(f0)), (cx - R * radius(f0), row(f0))]
        if f1 == 1 and not funnel and i == len(layers) - 1:  # the apex
            corners.append((cx, row(1)))
        else:
            corners += [(cx - R * radius(f1), row(f1)), (cx + R * radius(f1), row(f1))]
        got = list(zip(c[0::2], c[1::2]))
        ok = len(got) == len(corners) and all(
            any(abs(gx - x) <= 1 and abs(gy - y) <= 1 for gx, gy in got) for x, y in corners)
        if not ok:
            errors.append('layer %d polygon %s, expected %s' % (i, got, corners))
        continue
    else:
        if len(c) != 4:
            errors.append('%s label %d: %s is no box' % (what, i, c))
            continue
        labelBoxes[(what, i)] = c
# The boxes' x: beyond the widest point (the base, or the funnel's mouth) by
# gap 2 and gap 3.
for (what, i), c in labelBoxes.items():
    if what == 'right' and c[0] != cx + R + g2 + g3:
        errors.append('right label %d starts at x %d, expected %d' % (i, c[0], cx + R + g2 + g3))
    if what == 'left' and c[2] != cx - R - g2 - g3:
        errors.append('left label %d ends at x %d, expected %d' % (i, c[2], cx - R - g2 - g3))
# The stacking: in list order per side, a box centred on its layer's middle
# row unless it reaches past the boxes before it, then moved to touch them.
upright = not funnel
shifted = 0
for side in ('left', 'right'):
    prevTop, prevBottom = 0x3fffffff, -0x3fffffff
    for i in valid:
        if (side, i) not in labelBoxes:
            continue
        top, bottom = labelBoxes[(side, i)][1], labelBoxes[(side, i)][3]
        height = bottom - top + 1
        f0, f1 = bounds[i]
        unshifted = int(row((f0 + f1) / 2)) - height // 2
        if upright and prevTop < unshifted + height - 1:
            if bottom != prevTop:
                errors.append('%s label %d: bottom %d, expected on the previous top %d' % (side, i, bottom, prevTop))
            shifted += 1
        elif not upright and unshifted < prevBottom:
            if top != prevBottom:
                errors.append('%s label %d: top %d, expected on the previous bottom %d' % (side, i, top, prevBottom))
            shifted += 1
        elif abs(top - unshifted) > 1:
            errors.append('%s label %d: top %d, expected %d' % (side, i, top, unshifted))
        prevTop, prevBottom = min(prevTop, top), max(prevBottom, bottom)
if shifted < P['minShifted']:
    errors.append('only %d labels moved, expected at least %d' % (shifted, P['minShifted']))
print('\n'.join(errors[:10]) if errors else 'ok')
)PY";

struct LabelledLayer {
    double value;
    bool left = true, right = true;  // whether the side label is shown
};

struct LabelCase {
    const char* name;
    std::vector<LabelledLayer> layers;
    bool funnel = false;
    int minShifted = 0;
};

// A flat pyramid (or upside-down funnel) with side labels, its map, and the
// reference's parameters. Layers whose side label is not shown hide it in
// one of the three ways: "{none}", an empty text, a Transparent font.
std::string labelMap(const LabelCase& c, std::string& params, bool topFirst) {
    auto chart = newChart(420, 320);
    if (c.funnel) {
        chart->setFunnelSize(210, 160, 90, 260, 0.2, 0.3);
        chart->setPyramidSides(4);
    } else {
        chart->setPyramidSize(210, 160, 90, 260);
    }
    std::vector<double> values;
    for (const LabelledLayer& l : c.layers) values.push_back(l.value);
    setData(chart.get(), values);
    chart->setLeftLabel("{label}{value}", nullptr, 9, 0x000000);
    chart->setRightLabel("{percent|0}%", nullptr, 9, 0x000000);
    chart->setCenterLabel("centre", nullptr, 8, 0xffffff);
    int hidden = 0;
    for (size_t i = 0; i < c.layers.size(); ++i) {
        PyramidLayer* layer = chart->getLayer(int(i));
        if (!c.layers[i].left) layer->setLeftLabel("{none}", nullptr, -1, -1);
        if (!c.layers[i].right) {
            switch (hidden++ % 2) {
                case 0: layer->setRightLabel("{skip}", nullptr, -1, int(0xff000000u)); break;
                // An own text that fills to nothing.
                default: layer->setRightLabel("{label}", nullptr, -1, -1); break;
            }
        }
    }
    chart->makeChart2(0);
    const char* map = chart->getHTMLImageMap("go", "", "title='L{index}'", 0, 0);
    std::ostringstream p;
    p << "P = {'cx': 210, 'cy': 160, 'radius': 90, 'height': 260, 'gaps': (3, 10, 3), 'topFirst': "
      << (topFirst ? "True" : "False") << ", 'minShifted': " << c.minShifted << ", 'tube': "
      << (c.funnel ? "(0.2, 0.3)" : "(0.0, 0.0)") << ", 'layers': [";
    for (const LabelledLayer& l : c.layers)
        p << "{'value': " << l.value << ", 'left': " << (l.left ? "True" : "False")
          << ", 'right': " << (l.right ? "True" : "False") << "},";
    p << "]}\n";
    params = p.str();
    return map ? map : "";
}

TEST(PyramidLabels, SideLabelsStackAndMapAgainstTheFlatView) {
    const LabelCase cases[] = {
        {"roomy layers: every label on its layer's middle row", {{30}, {25}, {20}, {15}, {10}}},
        // Thin layers near the top push their labels up the side.
        {"thin layers stack upwards", {{60}, {4}, {3}, {3}, {2}, {2}, {1}}, false, 6},
        {"hidden labels add no area and take no room",
         {{60, true, false}, {4, false, true}, {3}, {0}, {3, true, false}, {2}, {1}},
         false,
         3},
        {"an upside-down funnel stacks downwards", {{2}, {2}, {3}, {3}, {4}, {60}}, true, 4},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string params;
        // The flat pyramid stands upright: the top layer's area first. The
        // funnel's map runs either way; only its stacking is of interest.
        std::string map = labelMap(c, params, !c.funnel);
        ASSERT_FALSE(map.empty());
        if (c.funnel) {
            // Turned upside down the order of the areas follows the tilt's
            // rounding; read it from the first area's link.
            const bool topFirst = map.find("index=" + std::to_string(c.layers.size() - 1)) < map.find("index=0");
            map = labelMap(c, params, topFirst);
        }
        bool ok = false;
        const std::string out = testsupport::runPython(params + kLabelMapScript, map, &ok);
        EXPECT_TRUE(ok) << out;
        EXPECT_EQ(out, "ok\n") << params << map;
    }
}

TEST(PyramidLabels, NoMapWithoutAPaintedChart) {
    struct Case {
        const char* name;
        std::vector<double> values;
        bool paint;
        const char* url;
    };
    const Case cases[] = {
        {"before the first paint", {3, 2, 1}, false, "go"},
        {"no layers", {}, true, "go"},
        {"total 0", {0, 0}, true, "go"},
        {"disabled", {3, 2, 1}, true, "{disable}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart();
        setData(chart.get(), c.values);
        chart->setRightLabel("{label}", nullptr, -1, -1);
        if (c.paint) chart->makeChart2(0);
        EXPECT_EQ(chart->getHTMLImageMap(c.url, "", "", 0, 0), nullptr);
    }
    // The default query and a painted chart's map.
    auto chart = newChart();
    const std::vector<const char*> labels = {"a b", "c"};
    setData(chart.get(), {-10, 30}, labels);
    chart->makeChart2(0);
    const char* map = chart->getHTMLImageMap("go", "", "", 0, 0);
    ASSERT_NE(map, nullptr);
    EXPECT_NE(std::string(map).find("go?index=0&label=a%20b&value=-10&percent=-25.00"), std::string::npos) << map;
}

// The pixel colours at the points, read by Python.
std::vector<std::vector<int>> pixelsAt(const std::string& picture, const std::vector<std::pair<int, int>>& points) {
    std::ostringstream script;
    script << "import sys\nfrom PIL import Image\npx = Image.open(sys.argv[1]).convert('RGB').load()\n";
    for (const auto& p : points) script << "print(*px[" << p.first << ", " << p.second << "])\n";
    bool ok = false;
    std::istringstream out(testsupport::runPython(script.str(), picture, &ok));
    EXPECT_TRUE(ok);
    std::vector<std::vector<int>> result;
    int r, g, b;
    while (out >> r >> g >> b) result.push_back({r, g, b});
    return result;
}

TEST(PyramidLabels, JoinLinesRunFromTheLayerToTheLabel) {
    // Two layers of 120 px: middle rows 220 and 100; the base's half width is
    // 100, layer 0's right edge at its middle row 150 + 75.
    auto chart = newChart(400, 320);
    chart->setPyramidSize(150, 160, 100, 240);
    chart->setLighting(0.5, 0.5, 0, 0);  // a face seen squarely keeps its colour
    setData(chart.get(), {50, 50});
    chart->getLayer(0)->setColor(0x0000ff);
    chart->getLayer(1)->setColor(0x00ff00);
    chart->setRightLabel("right", nullptr, 9, 0x000000);
    chart->setLeftLabel("left", nullptr, 9, 0x000000);
    chart->setJoinLine(0xff0000, 1);
    chart->getLayer(1)->setJoinLine(0xff00ff, 3);
    chart->setJoinLineGap(5, 20, 4);
    // Right of layer 0: from x 225 + 5 to the base's edge 250 + 20. Left of
    // layer 1 (half width 25 at row 100): from 125 - 5 to 50 - 20, 3 px wide.
    const auto px = pixelsAt(png(chart.get()), {{222, 220}, {228, 220}, {231, 220}, {260, 220}, {269, 220},
                                                {272, 220}, {119, 99}, {60, 101}, {123, 100}, {27, 100}});
    ASSERT_EQ(px.size(), 10u);
    const std::vector<int> red{255, 0, 0}, magenta{255, 0, 255}, white{255, 255, 255};
    EXPECT_EQ(px[0], (std::vector<int>{0, 0, 255})) << "inside the layer";
    EXPECT_EQ(px[1], white) << "the gap between the layer and the line";
    EXPECT_EQ(px[2], red) << "line start";
    EXPECT_EQ(px[3], red);
    EXPECT_EQ(px[4], red) << "line end";
    EXPECT_EQ(px[5], white) << "the gap before the label";
    EXPECT_EQ(px[6], magenta) << "three pixels wide";
    EXPECT_EQ(px[7], magenta);
    EXPECT_EQ(px[8], white) << "the gap between the layer and the line";
    EXPECT_EQ(px[9], white) << "the gap before the label";
}

TEST(PyramidLabels, NeckLayerLabelsSitAtTheWholeLayersMiddle) {
    // A flat funnel, tube (0.2, 0.3): the neck at 0.7 of the height from the
    // mouth, inside layer 1 (0.6 .. 0.9 or 0.45 .. 0.8 of the stack).
    for (const bool tubeLarger : {false, true}) {
        SCOPED_TRACE(tubeLarger ? "tube part larger" : "cone part larger");
        const std::vector<double> values = tubeLarger ? std::vector<double>{60, 30, 10} : std::vector<double>{45, 35, 20};
        auto chart = newChart(420, 320);
        chart->setFunnelSize(210, 160, 90, 260, 0.2, 0.3);
        chart->setPyramidSides(4);
        setData(chart.get(), values);
        chart->setCenterLabel("{index}", nullptr, 9, 0x000000);
        chart->setRightLabel("{index}", nullptr, 9, 0x000000);
        chart->setLeftLabel("{index}", nullptr, 9, 0x000000);
        chart->makeChart2(0);
        PyramidChartImpl* c = impl(chart);
        ASSERT_EQ(c->model().neckLayer, 1);
        const double f0 = values[0] / 100, f1 = (values[0] + values[1]) / 100;
        const double middleRow = 160 - 130 + (f0 + f1) / 2 * 260;
        for (TextBoxTemplate* box :
             {&c->layerAt(1)->centerLabel(), &c->layerAt(1)->rightLabel(), &c->layerAt(1)->leftLabel()}) {
            EXPECT_NEAR(box->getTopY() + box->getHeight() / 2, middleRow, 1.01);
        }
        EXPECT_NEAR(c->layerAt(1)->centerLabel().getLeftX() + c->layerAt(1)->centerLabel().getWidth() / 2, 210, 1);
    }
}

TEST(PyramidLabels, ExtremeGapsAndViewsPaintSafely) {
    struct Case {
        const char* name;
        int gap1, gap2, gap3;
        double elevation;
        bool funnel;
    };
    const Case cases[] = {
        {"largest gaps", INT_MAX, INT_MAX, INT_MAX, 0, false},
        {"smallest gaps that are still the chart's", -9998, -9998, -9998, 15, false},
        {"largest gaps on a tilted funnel", INT_MAX, INT_MAX, INT_MAX, 30, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto chart = newChart(200, 200);
        if (k.funnel)
            chart->setFunnelSize(100, 100, 60, 150, 0.2, 0.3);
        else
            chart->setPyramidSize(100, 100, INT_MAX, INT_MAX);
        chart->setViewAngle(k.elevation, 30, 0);
        setData(chart.get(), {5, 4, 3, 2, 1});
        chart->setJoinLineGap(k.gap1, k.gap2, k.gap3);
        chart->getLayer(2)->setJoinLineGap(INT_MIN + 1, INT_MAX, 0);
        chart->setCenterLabel("{value}", nullptr, 8, -1);
        chart->setRightLabel("{label}{value}", nullptr, 8, -1);
        chart->setLeftLabel("{percent}", nullptr, 8, -1);
        EXPECT_FALSE(png(chart.get()).empty());
        EXPECT_NE(chart->getHTMLImageMap("go", "", "", INT_MAX, INT_MIN), nullptr);
    }
}

}  // namespace
