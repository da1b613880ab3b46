// Axes of a real chart painted on its canvas, and readers of what they
// left: canvas pixels, image-map areas and SVG texts, parsed by Python.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "axis/axis_impl.h"
#include "chart/base_chart.h"
#include "graphics/draw_area.h"
#include "support/run_python.h"
#include "xy/xy_chart.h"

namespace axispaint {

constexpr int kWhite = 0xffffff;
constexpr int kTransparent = int(0xff000000u);

// A white 600x400 XY chart whose extra axes the tests place themselves.
struct ChartFixture {
    XYChart* chart = XYChart::create(600, 400, kWhite, -1, 0);
    ChartFixture() { chart->enableVectorOutput(); }
    ~ChartFixture() { chart->destroy(); }
    DrawArea* canvas() { return chart->getDrawArea(); }

    AxisImpl* axis(int alignment, int x, int y, int length = 300) {
        Axis* a = chart->addAxis(alignment, 0);
        a->setAlignment(alignment);
        a->setPos(x, y, 0);
        a->setOffset(0, 0);
        a->setLength(length);
        return dynamic_cast<AxisImpl*>(a);
    }
    bool isBlank(int x, int y) { return (canvas()->getPixel(x, y) & 0xffffff) == kWhite; }
};

// One image-map area: its shape, coordinates, link and title attribute.
struct MapArea {
    std::string shape;
    std::vector<int> coords;
    std::string href, title;
};

// Parses "<area>" tags with Python's HTML parser.
inline std::vector<MapArea> parseAreas(const std::string& map, bool* ok) {
    const std::string out = testsupport::runPython(
        "import sys, html.parser\n"
        "class P(html.parser.HTMLParser):\n"
        "    def handle_starttag(self, tag, attrs):\n"
        "        if tag != 'area': return\n"
        "        a = dict(attrs)\n"
        "        print(a.get('shape', ''))\n"
        "        print(' '.join(a.get('coords', '').split(',')))\n"
        "        print(a.get('href', ''))\n"
        "        print(a.get('title', ''))\n"
        "P().feed(open(sys.argv[1], encoding='utf-8').read())\n",
        map, ok);
    std::vector<MapArea> areas;
    std::istringstream in(out);
    MapArea a;
    std::string coords;
    while (std::getline(in, a.shape) && std::getline(in, coords) && std::getline(in, a.href) &&
           std::getline(in, a.title)) {
        a.coords.clear();
        std::istringstream c(coords);
        for (int v; c >> v;) a.coords.push_back(v);
        areas.push_back(a);
    }
    return areas;
}

// Texts of an SVG document with their x, y and rotation, read by Python's
// XML parser: one line "x y angle text" per text element.
struct SvgText {
    double x = 0, y = 0, angle = 0;
    std::string text;
};

inline std::vector<SvgText> svgTexts(DrawArea* d, bool* ok) {
    MemBlock svg = d->outSVG2("");
    const std::string doc(svg.data, size_t(svg.len > 0 ? svg.len : 0));
    const std::string out = testsupport::runPython(
        "import sys, re, xml.etree.ElementTree as ET\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "for e in root.iter():\n"
        "    if not e.tag.endswith('}text') and e.tag != 'text': continue\n"
        "    t = ''.join(e.itertext()).replace('\\n', ' ')\n"
        "    spans = [s for s in e.iter() if s.get('x') is not None]\n"
        "    p = e if e.get('x') is not None or not spans else spans[0]\n"
        "    m = re.search(r'rotate\\(([-0-9.e]+)', e.get('transform', '') + p.get('transform', ''))\n"
        "    print(p.get('x', '0'), p.get('y', '0'), m.group(1) if m else 0, t)\n",
        doc, ok);
    std::vector<SvgText> texts;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        SvgText t;
        l >> t.x >> t.y >> t.angle;
        std::getline(l >> std::ws, t.text);
        texts.push_back(t);
    }
    return texts;
}

}  // namespace axispaint
