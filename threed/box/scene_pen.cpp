/*
 * Box points reach the canvas by two routes. line and polyline project their points and pass each
 * pair to screenLine, which clips it and draws, while polygon clips its whole outline before
 * drawing. The pen owns neither the scene nor the canvas, so both must outlive it, and it reads
 * the canvas size once, at construction.
 */
#include "threed/box/scene_pen.h"

#include <algorithm>

#include "graphics/draw_area.h"

namespace threed {

namespace {

constexpr int kTransparent = int(0xff000000u);

// Room around the canvas for a line's width and its antialiased edge.
double marginFor(int lineWidth) { return 16.0 + std::max(lineWidth, 0); }

}  // namespace

ScenePen::ScenePen(const ulm::Scene3D& scene, DrawArea* canvas)
    : scene_(scene), canvas_(canvas), width_(canvas->getWidth()), height_(canvas->getHeight()) {}

ScreenPoint ScenePen::screenOf(const ulm::Point3D& projected) const {
    return {scene_.screenX(projected.x), scene_.screenY(projected.y)};
}

ScreenPoint ScenePen::toScreen(ulm::Point3D p) const {
    scene_.project(&p);
    return screenOf(p);
}

void ScenePen::screenLine(ScreenPoint a, ScreenPoint b, int color, int width) const {
    if (color == kTransparent || width < 1) return;
    // clipLine shortens a and b in place and refuses points that are not finite.
    if (!ScreenClip(width_, height_, marginFor(width)).clipLine(a, b)) return;
    canvas_->line(a.x, a.y, b.x, b.y, color, width);
}

void ScenePen::line(const ulm::Point3D& a, const ulm::Point3D& b, int color, int width) const {
    screenLine(toScreen(a), toScreen(b), color, width);
}

void ScenePen::polyline(const std::vector<ulm::Point3D>& points, int color, int width) const {
    if (points.size() < 2 || color == kTransparent || width < 1) return;
    ScreenPoint prev = toScreen(points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        const ScreenPoint next = toScreen(points[i]);
        // Segments are clipped separately, so one outside the canvas does not end the rest.
        screenLine(prev, next, color, width);
        prev = next;
    }
}

void ScenePen::polygon(const std::vector<ulm::Point3D>& points, int edgeColor, int fillColor) const {
    if (points.size() < 3) return;
    std::vector<ScreenPoint> screen;
    screen.reserve(points.size());
    for (const ulm::Point3D& p : points) screen.push_back(toScreen(p));
    screen = ScreenClip(width_, height_, marginFor(1)).clipPolygon(screen);
    // Clipping returns an empty outline when a point is not finite, which also ends here.
    if (screen.size() < 3) return;
    std::vector<double> xs, ys;
    xs.reserve(screen.size());
    ys.reserve(screen.size());
    for (const ScreenPoint& p : screen) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    canvas_->polygon(ulm::makeDoubleArray(xs), ulm::makeDoubleArray(ys), edgeColor, fillColor);
}

}  // namespace threed
