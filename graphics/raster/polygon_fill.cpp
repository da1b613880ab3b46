/*
 * Splits elliptic arcs at the poles for the edge shapes, and draws the canvas's filled and
 * outlined polygons. A transformed polygon is scaled, rotated and moved into canvas coordinates,
 * then takes the same path as a plain one: colours are resolved, the vertices become a closed ring
 * of edges, and the shape matching the antialiasing setting fills and outlines them.
 */
#include "graphics/raster/polygon_fill.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "graphics/raster/canvas_shapes.h"

namespace ulm::shape_detail {

// Angles are in degrees, clockwise from the top, so 0 to 180 is the right half; s > e means that
// the arc passes the top. Offsets have y pointing up. Returns how many entries of out were
// written, at most three: 90 to 270 gives two pieces, 300 to 200 gives three.
int splitArc(double rx, double ry, double s, double e, double dx1, double dy1, double dx2,
             double dy2, ArcPiece out[3]) {
    (void)rx;
    const double topX = 0, topY = ry, bottomX = 0, bottomY = -ry;
    int n = 0;
    auto piece = [&](double ax, double ay, double bx, double by, Half half) {
        out[n++] = ArcPiece{ax, ay, bx, by, half};
    };
    if (s <= e) {
        if (e <= 180 || s >= 180) {
            piece(dx1, dy1, dx2, dy2, e <= 180 ? Half::Right : Half::Left);
        } else {
            piece(dx1, dy1, bottomX, bottomY, Half::Right);
            piece(bottomX, bottomY, dx2, dy2, Half::Left);
        }
    } else if (s < 180) {
        piece(dx1, dy1, bottomX, bottomY, Half::Right);
        piece(bottomX, bottomY, topX, topY, Half::Left);
        piece(topX, topY, dx2, dy2, Half::Right);
    } else if (e > 180) {
        piece(dx1, dy1, topX, topY, Half::Left);
        piece(topX, topY, bottomX, bottomY, Half::Right);
        piece(bottomX, bottomY, dx2, dy2, Half::Left);
    } else if (e > 0) {
        piece(dx1, dy1, topX, topY, Half::Left);
        piece(topX, topY, dx2, dy2, Half::Right);
    } else {
        // With e at 0 the arc ends on the top pole, so no right-hand piece follows.
        piece(dx1, dy1, topX, topY, Half::Left);
    }
    return n;
}

}  // namespace ulm::shape_detail

// ---- The canvas's polygons ----

DrawAreaImpl::EdgeShape* DrawAreaImpl::createShape(int capacity) {
    if (antiAlias) return new AAShape(*this, capacity);
    return new IShape(*this, capacity);
}

ulm::AAShapeBuffers* DrawAreaImpl::aaShapeBuffers() {
    // Made on first use; a failed allocation yields null, and the next call tries again.
    if (!aaBuffers) aaBuffers.reset(new (std::nothrow) ulm::AAShapeBuffers());
    return aaBuffers.get();
}

void DrawAreaImpl::fillAASpan(int y, const Crossing& left, const Crossing& right, uint32_t color,
                              bool half, bool transposed) {
    ulm::CanvasTarget t(*this);
    ulm::fillAASpan(t, y, left, right, color, half, transposed);
}

void DrawAreaImpl::polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) {
    const uint32_t edge = uint32_t(getARGBColor(edgeColor));
    const uint32_t fill = uint32_t(getARGBColor(fillColor));
    const int n = std::min(x.len, y.len);
    if (n < 3 || (edge == kTransparent && fill == kTransparent)) return;
    // One bad vertex would leave its neighbours' edges unpaired: draw none.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return;
    // The shape lives on the stack: a scatter chart fills thousands of them.
    auto draw = [&](auto& shape) {
        shape.reserveEdges(size_t(n));
        // The closing edge runs the same way round as the others: a whole-pixel edge leaves its
        // end pixel to the edge that starts there.
        shape.addLine(x[n - 1], y[n - 1], x[0], y[0], edge, false);
        for (int i = 1; i < n; ++i) shape.addLine(x[i - 1], y[i - 1], x[i], y[i], edge, false);
        shape.fillShape(fill, false, false);
    };
    if (antiAlias) {
        AAShape shape(*this, n);
        draw(shape);
    } else {
        IShape shape(*this, n);
        draw(shape);
    }
}

void DrawAreaImpl::transformedPolygon(IntArray shape, double x, double y, double angle,
                                      double scaleX, double scaleY, int edgeColor, int fillColor) {
    const int n = shape.len / 2;
    if (n < 3) return;
    const double a = angle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    // Whole-number results of the rotation come out a hair off; snap them.
    auto snap = [](double v) {
        const double r = std::floor(v + 0.5);
        // 9.95 becomes 10, while 9.8 stays.
        return std::fabs(v - r) <= 0.1 ? r : v;
    };
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        const double t = shape[2 * i] * scaleX, u = shape[2 * i + 1] * scaleY;
        // Shape points have y upwards, canvas rows run downwards, and positive angles turn
        // clockwise: at 90 degrees and scale 1, (0, 10) lands at (x + 10, y).
        xs[i] = snap(t * ca + u * sa + x);
        ys[i] = snap(t * sa - u * ca + y);
    }
    polygon(ulm::makeDoubleArray(xs), ulm::makeDoubleArray(ys), edgeColor, fillColor);
}
