// Screen geometry of projected 3D points before it reaches the canvas. A
// view close to the perspective eye, or a box far larger than the canvas,
// projects to coordinates of any size; lines and polygons are cut to a
// margin around the canvas first, so the canvas only ever sees coordinates
// near its own size and the work stays bounded by the canvas.
#pragma once

#include <vector>

namespace threed {

struct ScreenPoint {
    double x, y;
};

class ScreenClip {
public:
    // The canvas of width x height pixels, widened on every side by margin.
    ScreenClip(int width, int height, double margin);

    // Cuts the segment to the widened canvas; false when nothing of it is
    // left or an end is not finite.
    bool clipLine(ScreenPoint& a, ScreenPoint& b) const;
    // The part of the polygon inside the widened canvas (empty when none is,
    // or when a vertex is not finite).
    std::vector<ScreenPoint> clipPolygon(const std::vector<ScreenPoint>& polygon) const;

private:
    double left_, top_, right_, bottom_;
};

}  // namespace threed
