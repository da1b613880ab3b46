// The SVG sink's lines, joined lines, edge shapes, polygons, boxes and shaded
// triangles. Coordinates arrive in canvas pixels and are moved by half a
// pixel so that integer coordinates land on pixel centres.
#include <cmath>

#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_id.h"
#include "graphics/svg/svg_number_text.h"

namespace {
// Each drawing call stores its geometry in the body under a fresh 'b' id without colour, then
// appendPaintShape adds a use of that id which carries the colours. One geometry can so be painted
// more than once, as shadedTriangle does. Joined lines are the exception in timing: they gather in
// the pending fields and are written only when the chain breaks or another body piece arrives. The
// shape builder collects edges and decides at write time between one path and one path per edge;
// polygon and box draw their outlines through it.
constexpr int32_t kTransparent = int32_t(0xff000000u);
}  // namespace

// appendBody writes a pending joined line before this element, so the older line stays underneath.
void DrawSVGImpl::line(double x1, double y1, double x2, double y2, int color, int lineWidth) {
    const int64_t n = ulm::nextSvgId();
    SvgElementWriter writer;
    writer.openElement("line", 'b', n);
    writer.attributeCoordinate("x1", x1 + 0.5);
    writer.attributeCoordinate("y1", y1 + 0.5);
    writer.attributeCoordinate("x2", x2 + 0.5);
    writer.attributeCoordinate("y2", y2 + 0.5);
    // 1 is the SVG default width, so the attribute is left out then.
    if (lineWidth != 1) writer.attributeInt("stroke-width", lineWidth);
    appendBody(writer);
    appendPaintShape(n, color, kTransparent);
}

// Only start points are stored, while the newest end waits in pendingEndX and pendingEndY. Lines
// (0,0)-(10,0) and (10,0)-(10,5) leave the points 0.5,0.5 and 10.5,0.5 with the end at 10.5,5.5.
void DrawSVGImpl::joinedLine(double x1, double y1, double x2, double y2, int color,
                             int lineWidth) {
    x1 += 0.5, y1 += 0.5, x2 += 0.5, y2 += 0.5;
    // The comparison is exact, and it works because both sides carry the same half-pixel shift. A
    // new colour, width or start point ends the chain and begins another.
    if (color != pendingColour || lineWidth != pendingWidth || x1 != pendingEndX ||
        y1 != pendingEndY)
        completeJoinedLine();
    pendingPoints.push_back(x1);
    pendingPoints.push_back(y1);
    pendingEndX = x2, pendingEndY = y2;
    pendingWidth = lineWidth;
    pendingColour = color;
}

void DrawSVGImpl::completeJoinedLine() {
    if (pendingPoints.empty()) return;
    const int64_t n = ulm::nextSvgId();
    // A chain that returns to its first point becomes a polygon, which closes itself; its final
    // point is therefore not written a second time.
    const bool closed = pendingEndX == pendingPoints[0] && pendingEndY == pendingPoints[1];
    SvgElementWriter writer;
    writer.openElement(closed ? "polygon" : "polyline", 'b', n);
    if (pendingWidth != 1) writer.attributeInt("stroke-width", pendingWidth);
    writer.raw(" points='");
    for (size_t i = 0; i < pendingPoints.size(); ++i) {
        if (i) writer.raw(' ');
        writer.rawCoordinate(pendingPoints[i]);
    }
    if (!closed) {
        writer.raw(' ');
        writer.rawCoordinate(pendingEndX);
        writer.raw(' ');
        writer.rawCoordinate(pendingEndY);
    }
    writer.raw('\'');
    writer.closeAll();
    // The points must be gone before appendPaintShape runs: it ends in appendBody, which calls
    // this method again, and only the empty list stops the recursion. The direct push to body
    // avoids the same loop.
    pendingPoints.clear();
    body.push_back(writer.str());
    appendPaintShape(n, pendingColour, kTransparent);
}

// ---- Shape builder ----

void DrawSVGImpl::SVGShapeImpl::reset() {
    edges_.clear();
    uniform_ = true;
}

// Must run before the edge is stored, because an empty list is how it recognises the first edge
// and takes that colour as the common one. With red, red, blue, uniform_ turns false at the third
// edge and stays false until the list is emptied.
void DrawSVGImpl::SVGShapeImpl::noteEdgeColour(int color) {
    if (edges_.empty()) {
        commonColour_ = color;
        uniform_ = true;
    }
    uniform_ = uniform_ && color == commonColour_;
}

// Takes coordinates that already include the half pixel; addLine adds it, and box adds it by
// itself.
void DrawSVGImpl::SVGShapeImpl::addShiftedLine(double x1, double y1, double x2, double y2,
                                               int color) {
    noteEdgeColour(color);
    edges_.push_back(Edge{x1, y1, x2, y2, color, false, 0, 0, false, false});
}

void DrawSVGImpl::SVGShapeImpl::addLine(double x1, double y1, double x2, double y2, int color) {
    addShiftedLine(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, color);
}

// The offsets count upwards while SVG's y runs down, hence the subtraction. Centre (10,10) with
// offsets (-5,0) and (0,5) gives an arc from 5.5,10.5 to 10.5,5.5. The large-arc flag is fixed to
// false, so an edge must not span more than half the ellipse.
void DrawSVGImpl::SVGShapeImpl::addEllipseEdge(double cx, double cy, int rx, int ry, double dx1,
                                               double dy1, double dx2, double dy2, int color) {
    noteEdgeColour(color);
    edges_.push_back(Edge{cx + 0.5 + dx1, cy + 0.5 - dy1, cx + 0.5 + dx2, cy + 0.5 - dy2, color,
                          true, double(rx), double(ry), false, false});
}

void DrawSVGImpl::SVGShapeImpl::addArc(double cx, double cy, int rx, int ry, double startAngle,
                                       double endAngle, double x1, double y1, double x2,
                                       double y2, int color, int mode) {
    noteEdgeColour(color);
    // fmod keeps the sign, so a negative span is lifted into 0 to 360. From 350 to 10 degrees
    // gives -340, then 20, a small arc; from 10 to 350 gives 340, which sets the large-arc flag.
    double span = std::fmod(endAngle - startAngle, 360.0);
    if (span < 0) span += 360;
    Edge e{cx + 0.5 + x1, cy + 0.5 - y1, cx + 0.5 + x2, cy + 0.5 - y2, color,
           true, double(rx), double(ry), span > 180, false};
    // The same curve is traversed backwards: the ends change places and the sweep flag flips,
    // while the large-arc flag holds for both directions.
    if (mode != 0) {
        std::swap(e.x1, e.x2);
        std::swap(e.y1, e.y2);
        e.sweepBack = true;
    }
    edges_.push_back(e);
}

namespace {

using Edge = DrawSVGImpl::SVGShapeImpl::Edge;

// One edge's path data after the previous end point (NoValue for none).
void writeEdge(SvgElementWriter& w, const Edge& e, double& px, double& py) {
    if (px == NoValue || py == NoValue) {
        w.raw('M');
        w.rawCoordinate(e.x1), w.raw(','), w.rawCoordinate(e.y1);
    } else if (std::fabs(e.x1 - px) > 1e-5 || std::fabs(e.y1 - py) > 1e-5) {
        // A gap starts a new subpath. The tolerance of 1e-5 keeps rounding noise in computed
        // corners from splitting a connected outline.
        w.raw(" M");
        w.rawCoordinate(e.x1), w.raw(','), w.rawCoordinate(e.y1);
    }
    // Compares the ends after rounding, so an edge too short to show in the text adds no segment.
    const bool degenerate = ulm::svgRounded(e.x1) == ulm::svgRounded(e.x2) &&
                            ulm::svgRounded(e.y1) == ulm::svgRounded(e.y2);
    if (!degenerate) {
        if (e.ellipse) {
            w.raw(" A");
            w.rawReal(e.rx), w.raw(','), w.rawReal(e.ry);
            // The 0 is the axis rotation. Then come the large-arc flag and the sweep flag, where 1
            // runs clockwise on a page whose y points down.
            w.raw(" 0 ");
            w.raw(e.largeArc ? '1' : '0');
            w.raw(e.sweepBack ? " 0 " : " 1 ");
        } else {
            w.raw(" L");
        }
        w.rawCoordinate(e.x2), w.raw(','), w.rawCoordinate(e.y2);
    }
    // The position advances even past a skipped edge, so that the next one still connects.
    px = e.x2, py = e.y2;
}

}  // namespace

// Works in up to two passes: one path for the fill and a common outline colour, then, if the edge
// colours differ, one path per edge on top of it. An empty shape takes no number.
int64_t DrawSVGImpl::SVGShapeImpl::write(DrawSVG* sinkBase, int fill, bool, bool noOutline) {
    auto* sink = static_cast<DrawSVGImpl*>(sinkBase);
    if (edges_.empty() || !sink) return -1;
    const int64_t n = ulm::nextSvgId();
    if (fill != kTransparent || uniform_) {
        SvgElementWriter w;
        w.openElement("path", 'b', n);
        w.attribute("stroke-linecap", "butt");
        w.raw(" d='");
        double px = NoValue, py = NoValue;
        for (const Edge& e : edges_) writeEdge(w, e, px, py);
        const Edge& first = edges_.front();
        const Edge& last = edges_.back();
        // A filled shape is always closed. An unfilled one is closed only when its rounded ends
        // meet, which gives the last corner a proper join instead of two butt ends.
        if (fill != kTransparent ||
            (ulm::svgRounded(last.x2) == ulm::svgRounded(first.x1) &&
             ulm::svgRounded(last.y2) == ulm::svgRounded(first.y1)))
            w.raw(" Z");
        w.raw('\'');
        sink->appendBody(w);
        // With mixed colours the outline stays transparent here and is left to the loop below.
        sink->appendPaintShape(n, uniform_ && !noOutline ? commonColour_ : kTransparent, fill);
    }
    if (!uniform_ && !noOutline) {
        for (const Edge& e : edges_) {
            const int64_t m = ulm::nextSvgId();
            SvgElementWriter w;
            w.openElement("path", 'b', m);
            w.attribute("stroke-linecap", "butt");
            w.raw(" d='");
            // Starting again from NoValue makes each path begin with its own M command.
            double px = NoValue, py = NoValue;
            writeEdge(w, e, px, py);
            w.raw('\'');
            sink->appendBody(w);
            sink->appendPaintShape(m, e.color, kTransparent);
        }
    }
    return n;
}

// ---- Polygons, boxes, shaded triangles ----

int64_t DrawSVGImpl::polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) {
    const int count = std::min(x.len, y.len);
    if (count <= 0 || !x.data || !y.data) return -1;
    SVGShapeImpl shape;
    for (int i = 0; i < count; ++i) {
        // The closing edge comes first: for three points the edges run 2-0, 0-1, 1-2. The last end
        // is then the first start, and write sees a closed outline.
        const int p = i == 0 ? count - 1 : i - 1;
        shape.addLine(x[p], y[p], x[i], y[i], edgeColor);
    }
    return shape.write(this, fillColor, false, false);
}

// Runs clockwise from the lower end of the left side. r1 is the top left radius, r2 top right, r3
// bottom right and r4 bottom left; the last arc or line ends at the starting point.
void DrawSVGImpl::writeRoundedRectPath(SvgElementWriter& w, int64_t n, double x1, double y1,
                                       double x2, double y2, int r1, int r2, int r3, int r4) {
    w.openElement("path", 'b', n);
    auto point = [&](const char* command, double x, double y) {
        w.raw(command);
        w.rawCoordinate(x), w.raw(','), w.rawCoordinate(y);
    };
    auto arc = [&](int r, double x, double y) {
        // Without a radius the two neighbouring sides already meet in the corner.
        if (r <= 0) return;
        w.raw(" A");
        w.rawInt(r), w.raw(','), w.rawInt(r);
        w.raw(" 0 0 1 ");
        w.rawCoordinate(x), w.raw(','), w.rawCoordinate(y);
    };
    w.raw(" d='");
    point("M", x1, y2 - r4);
    point(" L", x1, y1 + r1);
    arc(r1, x1 + r1, y1);
    point(" L", x2 - r2, y1);
    arc(r2, x2, y1 + r2);
    point(" L", x2, y2 - r3);
    arc(r3, x2 - r3, y2);
    point(" L", x1 + r4, y2);
    arc(r4, x1, y2 - r4);
    w.raw('\'');
    w.closeElement();
}

void DrawSVGImpl::box(double x1, double y1, double x2, double y2, int r1, int r2, int r3, int r4,
                      int left, int top, int right, int bottom, int fill) {
    double X1 = x1 + 0.5, Y1 = y1 + 0.5, X2 = x2 + 0.5, Y2 = y2 + 0.5;
    const bool uniform = left == top && top == right && right == bottom;
    int side = left;
    // Border and fill are one colour, so no stroke is needed and the area grows to the border's
    // outer edge. A box from 2 to 5 is filled from 2 to 6, just what a one-pixel stroke on 2.5 to
    // 5.5 would reach.
    if (uniform && side == fill) {
        side = kTransparent;
        X1 = x1, Y1 = y1, X2 = x2 + 1, Y2 = y2 + 1;
    } else if (uniform && side == kTransparent) {
        // An invisible border still takes up its pixel: the box from 2 to 5 is filled from 3 to 5
        // only.
        X1 = x1 + 1, Y1 = y1 + 1, X2 = x2, Y2 = y2;
    }
    if (fill != kTransparent || uniform) {
        const int64_t n = ulm::nextSvgId();
        SvgElementWriter w;
        // A rect has one radius for all its corners, so differing radii need a path.
        if (r1 == r2 && r2 == r3 && r3 == r4) {
            w.openElement("rect", 'b', n);
            w.positionAndSize(X1, Y1, X2 - X1, Y2 - Y1);
            if (r1 > 0) w.attributeInt("rx", r1);
            w.closeElement();
        } else {
            writeRoundedRectPath(w, n, X1, Y1, X2, Y2, r1, r2, r3, r4);
        }
        appendBody(w);
        appendPaintShape(n, uniform ? side : kTransparent, fill);
        if (uniform) return;
    }
    // Sides of different colours: one outline edge per side, the corners
    // blending their two sides through small gradients of the sink's own.
    auto corner = [&](int number, int a, int b, double fromY, double toY) {
        if (a == b) return a;
        return gradientColor(number, 0, fromY, 0, toY, a, b);
    };
    // Each corner has a number of its own, so one gradient does not stand in for another. The
    // heights run from the box's outer edge to where the rounding ends: y1 = 10 and r1 = 8 give 10
    // to 18.
    const int c1 = top == left ? left : corner(int(0xfffefff0u), top, left, y1, y1 + r1);
    const int c2 = top == right ? top : corner(int(0xfffeffefu), top, right, y1, y1 + r2);
    const int c3 = right == bottom ? right : corner(int(0xfffeffeeu), bottom, right, y2, y2 - r3);
    const int c4 = left == bottom ? left : corner(int(0xfffeffedu), bottom, left, y2, y2 - r4);
    SVGShapeImpl shape;
    // The edges follow each other clockwise, each starting where the last ended. addEllipseEdge
    // adds the half pixel itself, which is why only the straight sides carry it here.
    shape.addShiftedLine(x1 + 0.5, y2 - r4 + 0.5, x1 + 0.5, y1 + r1 + 0.5, left);
    if (r1 > 0) shape.addEllipseEdge(x1 + r1, y1 + r1, r1, r1, -r1, 0, 0, r1, c1);
    shape.addShiftedLine(x1 + r1 + 0.5, y1 + 0.5, x2 - r2 + 0.5, y1 + 0.5, top);
    if (r2 > 0) shape.addEllipseEdge(x2 - r2, y1 + r2, r2, r2, 0, r2, r2, 0, c2);
    shape.addShiftedLine(x2 + 0.5, y1 + r2 + 0.5, x2 + 0.5, y2 - r3 + 0.5, right);
    if (r3 > 0) shape.addEllipseEdge(x2 - r3, y2 - r3, r3, r3, r3, 0, 0, -r3, c3);
    shape.addShiftedLine(x2 - r3 + 0.5, y2 + 0.5, x1 + r4 + 0.5, y2 + 0.5, bottom);
    if (r4 > 0) shape.addEllipseEdge(x1 + r4, y2 - r4, r4, r4, 0, -r4, -r4, 0, c4);
    shape.write(this, fill, true, false);
}

void DrawSVGImpl::shadedTriangle(double x1, double y1, double b1, double x2, double y2,
                                 double b2, double x3, double y3, double b3, int color) {
    const double det = (y3 - y1) * (x2 - x1) - (x3 - x1) * (y2 - y1);
    // det is twice the signed area. The negated test also turns away NaN, which a plain "less
    // than" would let through.
    if (!(std::fabs(det) >= 0.001)) return;
    // Solves for the plane a*x + b*y + c that has the given brightness at the three corners. With
    // 0.5 at (0,0), 1 at (10,0) and 0.5 at (0,10), det is 100, a is 0.05, b is 0 and c is 0.5.
    const double a = ((y3 - y1) * (b2 - b1) - (y2 - y1) * (b3 - b1)) / det;
    const double b = ((x2 - x1) * (b3 - b1) - (x3 - x1) * (b2 - b1)) / det;
    const double c = b1 - a * x1 - b * y1;
    const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    const DoubleArray px(xs, 3), py(ys, 3);
    // With the same brightness at the corners there is no direction for a ramp, and the matrix
    // below would collapse to zero.
    if (std::fabs(a) < 1e-9 && std::fabs(b) < 1e-9) {
        if (b1 != 1) color = adjustBrightness(int(0xfffefff0u), color, b1);
        polygon(px, py, kTransparent, color);
        return;
    }
    const int64_t n = polygon(px, py, kTransparent, color);
    constexpr double k = 1048576.0;  // 256 ramp steps per unit of brightness, in 1/4096
    // The first row turns a page position into a place on the ramp. The second is at right angles
    // to it, which keeps the matrix invertible: its determinant is k*k*(a*a + b*b).
    const int shading = transformedColor(int(0xfffefff0u), shadingRamp(), k * a, k * b, k * c,
                                         -k * b, k * a, 0);
    // Paints the triangle's geometry again, so the shading lies over the plain colour.
    appendPaintShape(n, kTransparent, shading);
}
