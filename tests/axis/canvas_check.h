// Canvases for the axis paint tests, read back independently: the PNG
// through libpng, the SVG through Python's XML parser.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/draw_area.h"
#include "graphics/image_check.h"
#include "support/run_python.h"

namespace canvascheck {

constexpr int kWhite = 0xffffff;

struct Canvas {
    DrawArea* d = createDrawArea();
    Canvas(int w, int h, bool vector = false) {
        if (vector) d->enableVectorOutput();
        d->setSize(w, h, kWhite);
    }
    ~Canvas() { d->destroy(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    imagecheck::RgbaImage picture() const {
        const MemBlock png = d->outPNG2();
        return imagecheck::readPngWithLibpng(std::string(png.data ? png.data : "", size_t(png.len)));
    }
    std::string svg() const {
        const MemBlock block = d->outSVG2(nullptr);
        return std::string(block.data ? block.data : "", size_t(block.len));
    }
};

inline uint32_t rgb(const imagecheck::RgbaImage& p, int x, int y) { return p.at(x, y) & 0xffffff; }

// The smallest rectangle holding every pixel near the colour (text is
// anti-aliased); count is 0 when there is none.
struct Bounds {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};
inline Bounds boundsOf(const imagecheck::RgbaImage& p, uint32_t color, int tolerance = 100) {
    Bounds b;
    auto near = [&](uint32_t c, int shift) {
        int d = int((c >> shift) & 255) - int((color >> shift) & 255);
        return d < tolerance && d > -tolerance;
    };
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = rgb(p, x, y);
            if (!(near(c, 16) && near(c, 8) && near(c, 0))) continue;
            b.left = std::min(b.left, x), b.right = std::max(b.right, x);
            b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            ++b.count;
        }
    return b;
}

// A drawn shape of the SVG in document order: the element a <use> shows,
// with its stroke and fill colours (as #rrggbb or ""). The canvas
// background is left out.
struct Shape {
    std::string tag;
    std::vector<double> numbers;  // line: x1 y1 x2 y2; polygon: its points; rect: x y w h
    std::string stroke, fill;
};

inline std::vector<Shape> shapesOf(const std::string& svg, bool* ok) {
    const std::string out = testsupport::runPython(
        "import sys, re, xml.etree.ElementTree as ET\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "X = '{http://www.w3.org/1999/xlink}href'\n"
        "byId = {e.get('id'): e for e in root.iter() if e.get('id')}\n"
        "def local(t): return t.split('}')[-1]\n"
        "view = (root.get('viewBox') or '').split()\n"
        "for e in root.iter():\n"
        "    if local(e.tag) != 'use': continue\n"
        "    s = byId.get((e.get(X) or e.get('href') or '#')[1:])\n"
        "    if s is None: continue\n"
        "    t = local(s.tag)\n"
        "    if t == 'line': n = [s.get(k) for k in ('x1', 'y1', 'x2', 'y2')]\n"
        "    elif t in ('polygon', 'polyline'): n = s.get('points').split()\n"
        "    elif t == 'rect': n = [s.get(k) for k in ('x', 'y', 'width', 'height')]\n"
        "    elif t == 'circle': n = [s.get(k) for k in ('cx', 'cy', 'r')]\n"
        "    elif t == 'path': n = re.findall(r'-?[0-9.]+', s.get('d'))\n"
        "    else: n = []\n"
        "    if t == 'rect' and ['0', '0'] + n[2:] == view: continue  # the canvas background\n"
        "    stroke = e.get('stroke') or s.get('stroke') or ''\n"
        "    fill = e.get('fill') or s.get('fill') or ''\n"
        "    print(t, stroke or '-', fill or '-', *n)\n",
        svg, ok);
    std::vector<Shape> shapes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        Shape s;
        in >> s.tag >> s.stroke >> s.fill;
        if (s.stroke == "-") s.stroke.clear();
        if (s.fill == "-") s.fill.clear();
        for (double v; in >> v;) s.numbers.push_back(v);
        shapes.push_back(s);
    }
    return shapes;
}

}  // namespace canvascheck
