// ThreeDChartImpl: the paint step. The box corners go through the scene,
// the corner farthest from the viewer decides where the axes, walls and
// rims go, and the box is drawn from the back to the front: rims, axes,
// wall faces, grid lines, box edges and axis lines, then the chart's
// content and last the colour axis.
#include <cmath>
#include <vector>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "axis/mark.h"
#include "graphics/draw_area.h"
#include "graphics/view_rotation.h"
#include "threed/box/box_geometry.h"
#include "threed/box/scene_pen.h"
#include "threed/box/three_d_chart_impl.h"

namespace {

constexpr int kTransparent = int(0xff000000u);

ulm::Point3D plus(const ulm::Point3D& a, const ulm::Point3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// A thickness vector of a wall slab, or none.
struct Thickness {
    bool present = false;
    ulm::Point3D v;
};

}  // namespace

// The rim faces of two wall slabs meeting at the box edge through q: slab A
// along p-q thickened by a, slab B along q-r thickened by b.
struct ThreeDChartImpl::RimPainter {
    const threed::ScenePen& pen;
    DrawArea* canvas;
    int edgeColor;

    void face(const std::vector<ulm::Point3D>& points, int color) const {
        pen.polygon(points, kTransparent, color);
        pen.polyline(points, edgeColor, 1);
    }

    void draw(const ulm::Point3D& p, const ulm::Point3D& q, const ulm::Point3D& r, const Thickness& a,
              const Thickness& b, int colorA, int colorB, double brightness) const {
        if (!a.present && !b.present) return;
        if (colorA == colorB) {
            colorA = colorB = canvas->adjustBrightness(colorA, brightness);
        } else {
            if (a.present) colorA = canvas->adjustBrightness(colorA, brightness);
            if (b.present) colorB = canvas->adjustBrightness(colorB, brightness);
        }
        if (a.present && b.present) {
            const ulm::Point3D qab = plus(plus(q, a.v), b.v);
            if (colorA == colorB) {
                // One slab bent round the edge.
                pen.polygon({p, plus(p, a.v), qab, plus(r, b.v), r, q}, kTransparent, colorA);
                pen.polyline({p, plus(p, a.v), qab, plus(r, b.v)}, edgeColor, 1);
            } else {
                face({p, plus(p, a.v), plus(q, a.v), q}, colorA);
                face({r, plus(r, b.v), qab, plus(q, a.v)}, colorB);
            }
        } else if (a.present) {
            face({p, plus(p, a.v), plus(q, a.v), q}, colorA);
        } else {
            face({q, plus(q, b.v), plus(r, b.v), r}, colorB);
        }
    }
};

void ThreeDChartImpl::paintChart() {
    if (!scene_) return;  // the layout step makes the scene
    ulm::Scene3D& scene = *scene_;
    DrawArea* canvas = getRawDrawArea();
    BoxFrame& f = frame_;

    // 1-7: the corners through the scene.
    static constexpr int kAddOrder[8] = {0, 4, 1, 2, 6, 5, 3, 7};
    ulm::Point3D* vertex[8];
    for (int i : kAddOrder) {
        f.corner[i] = threed::boxCorner(i, xWidth, zHeight, yDepth);
        vertex[i] = scene.addVertex(f.corner[i].x, f.corner[i].y, f.corner[i].z);
    }
    scene.setTranslation(-double(xWidth) / 2, -double(zHeight) / 2, -double(yDepth) / 2);
    // Straight up or down the box would have no depth order.
    if (elevationAngle == 90) elevationAngle = 89.999;
    else if (elevationAngle == 270) elevationAngle = 269.999;
    scene.setRotation(ulm::Matrix3x3::view(twistAngle, elevationAngle, rotationAngle).m);
    const double distance = perspectiveDistance();
    if (distance != 0) scene.setPerspectiveDistance(distance);
    scene.setScreenMapping(1, -1, centerX, centerY);
    scene.transformAll();
    for (int i = 0; i < 8; ++i) f.projected[i] = *vertex[i];

    // 8-11: the back corner, and the axes placed by it.
    const int b = threed::findBackCorner(f.projected);
    f.backCorner = b;
    const bool side = threed::labelSide(f.projected, b);
    const int floorH = (b & 1) ? zHeight : 0;
    xAxis_->setPos(0, floorH, (b & 2) ? 0 : yDepth);
    xAxis_->setAlignment(side ? 1 : -1);
    yAxis_->setPos((b & 4) ? 0 : xWidth, floorH, yDepth);
    yAxis_->setAlignment(side ? -4 : 4);
    const threed::ZAxisPlacement z = threed::placeZAxis(scene, b, zAxisPos, xWidth, yDepth);
    zAxis_->setPos(z.x, 0, z.d);
    zAxis_->setAlignment(z.alignment);
    f.zAxisOnZxWall = z.onZxWall;

    // 12: each wall slab thickens away from the box.
    const ulm::Point3D* c = f.corner;
    Thickness txy, tzx, tyz;
    if (wallVisible[kXyWall])
        txy.present = threed::thicknessVector(c[b ^ 5], c[b ^ 4], wallThickness[kXyWall], txy.v);
    if (wallVisible[kZxWall])
        tzx.present = threed::thicknessVector(c[b ^ 6], c[b ^ 4], wallThickness[kZxWall], tzx.v);
    if (wallVisible[kYzWall])
        tyz.present = threed::thicknessVector(c[b ^ 6], c[b ^ 2], wallThickness[kYzWall], tyz.v);

    const threed::ScenePen pen(scene, canvas);
    const RimPainter rims{pen, canvas, int(wallEdgeColor)};
    const int xyColor = int(wallColor[kXyWall]), yzColor = int(wallColor[kYzWall]), zxColor = int(wallColor[kZxWall]);
    auto topRims = [&] {
        rims.draw(c[b ^ 5], c[b ^ 1], c[b ^ 3], tzx, tyz, zxColor, yzColor, topRimBrightness);
    };

    // 13-16: rims and the axes' ticks and labels.
    const bool topRimsFirst = threed::topRimsBeforeAxes(elevationAngle);
    if (topRimsFirst) topRims();
    auto xEndRims = [&] {
        rims.draw(c[b ^ 6], c[b ^ 4], c[b ^ 5], txy, tzx, xyColor, zxColor, xEndRimBrightness);
    };
    auto depthEndRims = [&] {
        rims.draw(c[b ^ 6], c[b ^ 2], c[b ^ 3], txy, tyz, xyColor, yzColor, depthEndRimBrightness);
    };
    if (f.projected[b ^ 2].z >= f.projected[b ^ 4].z) {
        xEndRims();
        depthEndRims();
    } else {
        depthEndRims();
        xEndRims();
    }
    if (wallVisible[kXyWall]) {
        xAxis_->paint3D(&scene, canvas, wallThickness[kXyWall]);
        yAxis_->paint3D(&scene, canvas, wallThickness[kXyWall]);
    }
    const int zWall = z.onZxWall ? kZxWall : kYzWall;
    if (wallVisible[zWall]) zAxis_->paint3D(&scene, canvas, wallThickness[zWall]);
    if (!topRimsFirst) topRims();

    // 17: the wall faces.
    if (wallVisible[kXyWall]) pen.polygon({c[b], c[b ^ 2], c[b ^ 6], c[b ^ 4]}, kTransparent, xyColor);
    if (wallVisible[kZxWall]) pen.polygon({c[b], c[b ^ 1], c[b ^ 5], c[b ^ 4]}, kTransparent, zxColor);
    if (wallVisible[kYzWall]) pen.polygon({c[b], c[b ^ 1], c[b ^ 3], c[b ^ 2]}, kTransparent, yzColor);

    // 18-19: grid lines at the ticks, then at the marks not drawn on top.
    Axis* const gridAxes[3] = {xAxis_, zAxis_, yAxis_};
    const int gridOf[3] = {kXGrid, kZGrid, kYGrid};
    for (int i = 0; i < 3; ++i) drawTickGrid(pen, gridAxes[i], gridOf[i], b);
    for (int i = 0; i < 3; ++i) drawMarkGrid(pen, gridAxes[i], gridOf[i], b);

    // 20: the box edges along the visible walls.
    const bool xy = wallVisible[kXyWall], yz = wallVisible[kYzWall], zx = wallVisible[kZxWall];
    auto edge = [&](int i, int j) {
        pen.screenLine(pen.screenOf(f.projected[i]), pen.screenOf(f.projected[j]), int(wallEdgeColor), 1);
    };
    if (xy || zx) edge(b, b ^ 4);
    if (xy) edge(b ^ 4, b ^ 6), edge(b ^ 6, b ^ 2);
    if (xy || yz) edge(b, b ^ 2);
    if (yz) edge(b ^ 2, b ^ 3), edge(b ^ 3, b ^ 1);
    if (yz || zx) edge(b, b ^ 1);
    if (zx) edge(b ^ 1, b ^ 5), edge(b ^ 5, b ^ 4);

    // 21-23: axis lines, the content, the colour axis.
    if (xy) {
        xAxis_->paint3DAxisLine(&scene, canvas);
        yAxis_->paint3DAxisLine(&scene, canvas);
    }
    if (wallVisible[zWall]) zAxis_->paint3DAxisLine(&scene, canvas);
    paintContent(b);
    colorAxis_->paint(canvas);
}

void ThreeDChartImpl::drawTickGrid(const threed::ScenePen& pen, Axis* axis, int which, int back) {
    double* values = nullptr;
    char* minorFlags = nullptr;
    const int n = axis->getTickArrays(&values, &minorFlags);
    // The arrays live in the axis until its next call: copy them first.
    const std::vector<double> ticks(values, values + (values ? n : 0));
    const std::vector<char> minor(minorFlags, minorFlags + (minorFlags ? n : 0));
    for (size_t i = 0; i < ticks.size(); ++i) {
        const bool isMinor = i < minor.size() && minor[i] != 0;
        drawGridLine(pen, which, ticks[i], back, int(isMinor ? minorGridColor[which] : majorGridColor[which]), 1);
    }
}

void ThreeDChartImpl::drawMarkGrid(const threed::ScenePen& pen, Axis* axis, int which, int back) {
    for (int i = 0;; ++i) {
        const Mark* m = axis->getMark(i);
        if (m == nullptr) break;
        if (!axis->containsValue(m->getValue()) || m->getLineWidth() <= 0 || m->getMarkColor() == kTransparent ||
            m->isDrawOnTop())
            continue;
        drawGridLine(pen, which, m->getValue(), back, m->getMarkColor(), m->getLineWidth());
    }
}

void ThreeDChartImpl::drawGridLine(const threed::ScenePen& pen, int which, double value, int back, int color,
                                   int width) {
    const double w = xWidth, h = zHeight, d = yDepth;
    const double floorH = (back & 1) ? h : 0, backD = (back & 2) ? d : 0, sideX = (back & 4) ? w : 0;
    if (which == kXGrid) {
        const double px = xAxis_->valueToPixel(value);
        if (wallVisible[kXyWall]) pen.line({px, floorH, 0}, {px, floorH, d}, color, width);
        if (wallVisible[kZxWall]) pen.line({px, 0, backD}, {px, h, backD}, color, width);
    } else if (which == kZGrid) {
        const double pz = zAxis_->valueToPixel(value);
        if (wallVisible[kYzWall]) pen.line({sideX, pz, 0}, {sideX, pz, d}, color, width);
        if (wallVisible[kZxWall]) pen.line({0, pz, backD}, {w, pz, backD}, color, width);
    } else {
        // The depth axis runs from the front.
        const double py = yAxis_->getLength() - yAxis_->valueToPixel(value);
        if (wallVisible[kYzWall]) pen.line({sideX, 0, py}, {sideX, h, py}, color, width);
        if (wallVisible[kXyWall]) pen.line({0, floorH, py}, {w, floorH, py}, color, width);
    }
}
