// Draws box-coordinate lines, polylines and polygons on a chart's canvas
// through its 3D scene: each point is projected, mapped to the screen and
// cut to the canvas's surroundings before the canvas draws it.
#pragma once

#include <vector>

#include "graphics/scene3d.h"
#include "threed/box/screen_clip.h"

class DrawArea;

namespace threed {

class ScenePen {
public:
    ScenePen(const ulm::Scene3D& scene, DrawArea* canvas);

    // The screen position of a box point.
    ScreenPoint toScreen(ulm::Point3D p) const;
    // The screen position of a point already projected by the scene.
    ScreenPoint screenOf(const ulm::Point3D& projected) const;

    void line(const ulm::Point3D& a, const ulm::Point3D& b, int color, int width) const;
    // Nothing for fewer than two points, a Transparent colour or a width
    // below 1.
    void polyline(const std::vector<ulm::Point3D>& points, int color, int width) const;
    void polygon(const std::vector<ulm::Point3D>& points, int edgeColor, int fillColor) const;
    // A straight canvas line between two screen points.
    void screenLine(ScreenPoint a, ScreenPoint b, int color, int width) const;

private:
    const ulm::Scene3D& scene_;
    DrawArea* canvas_;
    int width_, height_;
};

}  // namespace threed
