// Axis marks and zones on a plain canvas (until the XY chart paints them in
// its own bands): zones on both axes of a plot area, marks behind the grid
// and on top with labels beside their lines, a 3D plot area whose marks and
// zones lie on the back plane and the walls, and polar rings and bands.
// Writes marks_sample.png, marks_sample.svg and marks_sample.html (the
// picture with the label areas of the marks).
// Chart types: axis marks and zones
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "axis/circular_grid.h"
#include "axis/mark.h"
#include "graphics/draw_area.h"

namespace {

constexpr int kGrid = 0xcccccc, kFrame = 0x888888;
const char* const kFont = "arial.ttf";

Axis* newAxis(DrawArea* d, int alignment, int length, double max, double step) {
    Axis* a = createAxis(nullptr, d, nullptr);
    a->setAlignment(alignment);
    a->setLength(length);
    a->setLinearScale(0, max, step, 0);
    return a;
}

// A flat or 3D plot area with bottom-left corner (x, y); returns the marks
// whose labels go into the image map.
void plotArea(DrawArea* d, int x, int y, int w, int h, int depth, std::vector<Axis*>& axes,
              std::vector<Mark*>& labelled) {
    Axis* left = newAxis(d, 4, h, 100, 20);
    Axis* bottom = newAxis(d, 2, w, 50, 10);
    axes.push_back(left);
    axes.push_back(bottom);
    left->addZone(60, 80, 0xd8f0d8);
    left->addZone(90, 1e300, 0xf8d8d8);  // open-ended: stops at the axis end
    bottom->addZone(20, 30, static_cast<int>(0x80c0c0ff));

    d->rect(x + depth, y - h - depth, x + w + depth, y - depth, kFrame, 0xffffff, 0);
    left->paintHorizontalZones(x, y, w, depth, depth);
    bottom->paintVerticalZones(x, y, h, depth, depth);
    for (int v = 20; v < 100; v += 20) d->line(x + depth, y - left->getCoor(v) - depth, x + w + depth,
                                               y - left->getCoor(v) - depth, kGrid, 1);

    Mark* target = left->addMark(70, 0x008000, "Target 70", kFont, 9);
    target->setAlignment(3);
    target->setDrawOnTop(false);  // with the grid
    target->setLineWidth(2);
    Mark* alarm = left->addMark(90, 0xcc0000, "Alarm", kFont, 9);
    alarm->setAlignment(7);
    alarm->setBackground(0xffffff, 0xcc0000, 0);
    Mark* cut = bottom->addMark(35, 0x3050c0, "Cut-over", kFont, 9);
    cut->setAlignment(9);
    // Painted by the axis itself, beside the tick labels.
    left->addMark(40, 0x806000, "on axis", kFont, 9);
    left->paintHorizontalMarks(x, y, w, depth, depth, false, false);
    bottom->paintVerticalMarks(x, y, h, depth, depth, false, false);
    left->paintHorizontalMarks(x, y, w, depth, depth, true, false);
    bottom->paintVerticalMarks(x, y, h, depth, depth, true, false);
    d->line(x, y, x + w, y, kFrame, 1);
    d->line(x, y, x, y - h, kFrame, 1);
    labelled.insert(labelled.end(), {target, alarm, cut});
}

void polarPanel(DrawArea* d, int cx, int cy, std::vector<Axis*>& axes) {
    Axis* radial = newAxis(d, 5, 110, 100, 20);
    axes.push_back(radial);
    const std::vector<double> spokes = {0, 60, 120, 180, 240, 300};
    const DoubleArray angles(spokes.data(), int(spokes.size()));
    radial->addZone(40, 60, 0xfff0c0);
    radial->addZone(80, 100, 0xe0e8ff);
    radial->paintCircularZones(cx, cy, angles);
    for (int v = 20; v <= 100; v += 20) drawRadialCircle(d, cx, cy, radial->getCoor(v), angles, kGrid, 1);
    for (double a : spokes) {
        const double r = radial->getLength();
        d->line(cx, cy, cx + r * std::sin(a * 3.14159265 / 180), cy - r * std::cos(a * 3.14159265 / 180), kGrid, 1);
    }
    radial->addMark(70, 0xcc0000, "", kFont, 8)->setLineWidth(3);
    radial->paintCircularMarks(cx, cy, angles, true);
    // The same rings as true circles beside the polygon ones.
    drawRadialCircle(d, cx + 150, cy, 50, DoubleArray(), 0x3050c0, 4);
    fillRadialBand(d, cx + 150, cy, 20, 35, DoubleArray(), 0xd8f0d8);
}

bool writeFile(const char* name, MemBlock data) {
    FILE* f = std::fopen(name, "wb");
    if (!f) return false;
    std::fwrite(data.data, 1, size_t(data.len), f);
    return std::fclose(f) == 0;
}

}  // namespace

int main() {
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(980, 300, 0xffffff);
    std::vector<Axis*> axes;
    std::vector<Mark*> labelled;
    plotArea(d, 40, 270, 260, 220, 0, axes, labelled);
    plotArea(d, 350, 270, 240, 200, 14, axes, labelled);
    polarPanel(d, 730, 150, axes);

    bool ok = d->outPNG("marks_sample.png") && writeFile("marks_sample.svg", d->outSVG2(nullptr));
    if (FILE* html = std::fopen("marks_sample.html", "w")) {
        std::fprintf(html,
                     "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Axis marks and zones</title>"
                     "</head>\n<body>\n<img src=\"marks_sample.png\" usemap=\"#marks\" alt=\"marks\">\n"
                     "<map name=\"marks\">\n");
        for (Mark* m : labelled) {
            const std::string coor = m->getImageCoor(0, 0);
            if (!coor.empty()) std::fprintf(html, "<area %s href=\"#mark\" title=\"%s\">\n", coor.c_str(), m->getText());
        }
        std::fprintf(html, "</map>\n</body></html>\n");
        ok = std::fclose(html) == 0 && ok;
    } else {
        ok = false;
    }
    for (Axis* a : axes) a->destroy();
    d->destroy();
    std::puts("marks_sample.png, marks_sample.svg, marks_sample.html");
    return ok ? 0 : 1;
}
