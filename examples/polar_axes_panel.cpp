// Two polar panels (a circular grid with sector zones, a polygon grid with
// polygon zones; radial axis at 45 degrees, angular labels, a radial mark)
// and a 3D panel (three axes of a 3D box drawn through a scene), written as
// axis_polar_sample.png, axis_polar_sample.svg and axis_polar_sample.html.
#include "polar_axes_panel.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "axis/circular_grid.h"
#include "chart/base_chart.h"
#include "graphics/draw_area.h"
#include "graphics/scene3d.h"
#include "plotwr.h"

namespace {

// Converts degrees to radians for the spoke ends and the 3D turn and tilt.
constexpr double kPi = 3.14159265358979323846;
constexpr int kGrid = 0xc0c0c0;

// Answers the angular axis's questions about the panel it belongs to. It owns nothing: base and
// radial are plain pointers, and polarPanel destroys the radial axis itself.
struct Polar : PolarFrame {
    BaseChart* base = nullptr;
    Axis* radial = nullptr;
    int cx = 0, cy = 0, radius = 0;
    BaseChart* getPolarBaseChart() override { return base; }
    Axis* getRadialAxis() override { return radial; }
    int getPolarCenterX() const override { return cx; }
    int getPolarCenterY() const override { return cy; }
    int getPolarRadius() const override { return radius; }
};

// Draws one polar panel and returns the image map areas of its two axes. The order is the painting
// order: zones first, then grid rings and spokes, then the marks, the radial axis and the angular
// labels, so later parts lie over earlier ones.
std::string polarPanel(BaseChart* base, DrawArea* d, int cx, int cy, bool polygon) {
    Polar p;
    p.base = base;
    p.cx = cx, p.cy = cy, p.radius = 130;
    ulm::ValueFormatter* formatter = base->getValueFormatter();
    Axis* radial = createRadialAxis(base, d, formatter);
    AngularAxis* angular = createAngularAxis(&p, d, formatter);
    // The angular axis was created with the address of p, before a radial axis was stored there.
    // Setting the field now lets getRadialAxis() return it instead of null in the calls below.
    p.radial = radial;
    radial->setPos(cx, cy, 0);
    radial->setLength(p.radius);
    radial->setAngle(45);
    radial->setDataRange(0, 9.3);
    radial->addMark(7, 0xcc0000, "Target", "", 8);

    if (polygon) {
        const char* names[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        angular->setLabels(StringArray(names, 8));
        // Zone bounds are given on the axis's own scale: small numbers on the label scale here,
        // degrees from 0 to 360 in the other branch.
        angular->addZone2(0.5, 2, 0xffd0d0, 0xcc6060);
        angular->addZone(4, 6, 3, 6, 0xd0d8ff, 0x6070c0);
    } else {
        angular->setLinearScale(0, 360, 30, 15);
        angular->addZone2(30, 90, 0xffd0d0, -1);
        angular->addZone(200, 260, 3, 6, 0xd0d8ff, 0x6070c0);
    }
    // The tick values become angles in degrees, which serve both as the spokes' directions and, on
    // the polygon panel, as the corners of the grid.
    DoubleArray spokeValues = angular->getTicks(false, false);
    std::vector<double> angles;
    for (int i = 0; i < spokeValues.len; ++i) angles.push_back(angular->valueToAngle(spokeValues[i]));
    // An empty array asks for round rings, a filled one for polygon rings. The vector is complete
    // before data() is taken, since a later push_back could move its storage.
    const DoubleArray gridAngles = polygon ? DoubleArray(angles.data(), int(angles.size())) : DoubleArray();

    angular->paintZones(cx, cy, p.radius, polygon);
    IntArray rings = radial->getTickPixels(false);
    for (int i = 0; i < rings.len; ++i) drawRadialCircle(d, cx, cy, rings[i], gridAngles, kGrid, 1);
    // The rim is drawn on its own in a darker grey, so the panel is closed even when no tick ring
    // falls on the full radius.
    drawRadialCircle(d, cx, cy, p.radius, gridAngles, 0x808080, 1);
    // Angles run clockwise from the top and screen y grows downwards, hence sine for x and minus
    // cosine for y. With radius 130, 0 degrees ends at (cx, cy - 130) and 90 degrees at (cx + 130,
    // cy).
    for (double a : angles)
        d->line(cx, cy, cx + p.radius * std::sin(a * kPi / 180), cy - p.radius * std::cos(a * kPi / 180), kGrid, 1);
    radial->paintCircularMarks(cx, cy, gridAngles, true);
    radial->paint(d);
    angular->layoutLabels(cx, cy, p.radius);

    // The areas are gathered in a std::string while both axes still exist; p is a local that
    // outlives them too.
    std::string map = angular->getHTMLImageMap("angle.html", "", "title='{label}'", 0, 0);
    map += radial->getHTMLImageMap("radius.html", "", "title='{value}'", 0, 0);
    map += angular->getAxisImageMap(12, 16, "sector.html", "", "title='sector at {value}'", 0, 0);
    angular->destroy();
    radial->destroy();
    return map;
}

// A 3D box seen from above and to the left; y is up in the scene.
std::string threeDPanel(BaseChart* base, DrawArea* d, int cx, int cy) {
    ulm::Scene3D scene;
    const double turn = 35 * kPi / 180, tilt = 20 * kPi / 180;
    const double ct = std::cos(turn), st = std::sin(turn), cl = std::cos(tilt), sl = std::sin(tilt);
    // A turn about the vertical axis, then a tilt towards the viewer.
    const double m[9] = {ct, 0, st, sl * st, cl, -sl * ct, -cl * st, sl, cl * ct};
    // The matrix is the tilt multiplied by the turn. Changing the order of the two would need
    // different products in it, not just other angles.
    scene.setRotation(m);
    // Minus half of the box's extent of 200 by 120 by 120.
    scene.setTranslation(-100, -60, -60);
    scene.setPerspectiveDistance(900);
    // The y factor is -1 because y points up in the scene but down on the screen.
    scene.setScreenMapping(1, -1, cx, cy);
    // The points are taken by value because project() works on them through a pointer; the
    // callers' coordinates stay in scene units.
    auto line = [&](ulm::Point3D a, ulm::Point3D b) {
        scene.project(&a);
        scene.project(&b);
        scene.drawLine(d, &a, &b, kGrid, 1);
    };
    // Five lines per direction make four cells: 50 apart along the width of 200, 30 apart along
    // the height and depth of 120.
    for (int i = 0; i <= 4; ++i) {
        line({50.0 * i, 0, 0}, {50.0 * i, 0, 120});   // floor, across the depth
        line({50.0 * i, 0, 0}, {50.0 * i, 120, 0});   // back wall
        line({0, 30.0 * i, 0}, {200, 30.0 * i, 0});   // back wall, across
        line({0, 30.0 * i, 0}, {0, 30.0 * i, 120});   // side wall
        line({0, 0, 30.0 * i}, {200, 0, 30.0 * i});   // floor, along x
    }
    ulm::ValueFormatter* formatter = base->getValueFormatter();
    struct Spec {
        int code, x, y, z, length;
        double max;
        const char* title;
    };
    // Width and height start at the same corner (0, 0, 120), depth at (200, 0, 120). Each length
    // has to match the box edge that the grid lines above draw.
    const Spec specs[] = {{1, 0, 0, 120, 200, 40, "Width"}, {2, 0, 0, 120, 120, 6, "Height"},
                          {-4, 200, 0, 120, 120, 3, "Depth"}};
    std::string map;
    for (const Spec& s : specs) {
        Axis* a = createAxis(base, d, formatter);
        a->setAlignment(s.code);
        a->setPos(s.x, s.y, s.z);
        a->setLength(s.length);
        // A quarter of the maximum per tick gives four steps, like the four grid cells: 10 for
        // width, 1.5 for height, 0.75 for depth.
        a->setLinearScale(0, s.max, s.max / 4, 0);
        a->setDataRange(0, s.max);  // what a chart's layout does: completes the labels
        a->setTitle(s.title, "", 9, 0x203080);
        a->paint3D(&scene, d, 4);
        a->paint3DAxisLine(&scene, d);
        map += a->getHTMLImageMap("depth.html", "", "title='{value}'", 0, 0);
        a->destroy();
    }
    return map;
}

}  // namespace

// All three panels share one draw area, with centres 320 pixels apart at x 180, 500 and 820. At
// radius 130 the first two circles span 50 to 310 and 370 to 630, which leaves room for labels
// between them.
bool paintPolarAndThreeDAxes() {
    XYChart* chart = CXYChart_create(980, 380, 0xffffff, -1, 0);
    BaseChart* base = XYChart2BaseChart(chart);
    // Comes before any drawing, so that the shapes are recorded for the SVG.
    CBaseChart_enableVectorOutput(base);
    DrawArea* d = CBaseChart_getDrawArea(base);
    if (d == nullptr) return false;
    std::string map = polarPanel(base, d, 180, 190, false);
    map += polarPanel(base, d, 500, 190, true);
    map += threeDPanel(base, d, 820, 200);
    // A failed PNG skips the SVG, but the HTML page is still attempted.
    bool ok = CDrawArea_outPNG(d, "axis_polar_sample.png") && CDrawArea_outSVG(d, "axis_polar_sample.svg", nullptr);
    if (FILE* f = std::fopen("axis_polar_sample.html", "w")) {
        std::fprintf(f,
                     "<html><body>\n<img src=\"axis_polar_sample.png\" usemap=\"#polar\" border=\"0\">\n"
                     "<map name=\"polar\">\n%s</map>\n</body></html>\n",
                     map.c_str());
        // fclose stands first so that the file is closed even when ok is already false.
        ok = std::fclose(f) == 0 && ok;
    } else {
        ok = false;
    }
    CBaseChart_destroy(base);
    std::printf("polar and 3D axes: %s\n",
                ok ? "axis_polar_sample.png, axis_polar_sample.svg, axis_polar_sample.html" : "FAILED");
    return ok;
}
