// Arcs, ellipses, rings, sectors, ring sectors and cylinder sides: pies,
// donuts, meters and polar grids. Angles are degrees from 12 o'clock,
// clockwise on the screen.
#include <algorithm>
#include <cmath>
#include <memory>

#include "graphics/raster/canvas_shapes.h"

namespace {

constexpr double kDegree = M_PI / 180;

// Reduces an angle to [0, 360); false for NaN or infinity.
bool reduceAngle(double& a) {
    // fmod keeps the sign and maps 360 to 0: -90 becomes 270, 725 becomes 5, and to the callers
    // 360 and 0 are the same angle. They return without drawing when this gives false, because
    // fmod of an infinity is NaN and would spread into every coordinate.
    if (!std::isfinite(a)) return false;
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360;
    if (a >= 360) a = 0;  // a tiny negative angle rounds up to 360
    return true;
}

struct Offset {
    double x, y;  // screen point (cx + x, cy - y)
};

// The point at angle a (degrees) on the ellipse, with near-zero components
// made exact so that poles and quarter points land on whole pixels.
Offset ellipseOffset(double rx, double ry, double a) {
    // Sine gives x and cosine gives y because angle 0 points up and angles grow clockwise. With rx
    // = 100 at 90 degrees, x is 100 and y comes out near 6e-15 instead of 0, which the threshold
    // below removes.
    double x = rx * std::sin(a * kDegree), y = ry * std::cos(a * kDegree);
    if (std::fabs(x) < 0.01) x = 0;
    if (std::fabs(y) < 0.01) y = 0;
    return {x, y};
}

// The angle (degrees in [0, 360)) of an offset.
double offsetAngle(const Offset& p) {
    // The swapped atan2 arguments measure from the top, clockwise: (1, 0) gives 90. The left half
    // comes out negative, so (-1, 0) gives -90 and then 270; fmod brings the right half back below
    // 360 after the addition.
    return std::fmod(std::atan2(p.x, p.y) / kDegree + 360, 360.0);
}

// Takes 64-bit values so that sums of a centre and a radius near the int limits don't overflow. A
// box that just touches column 0 or row 0 still counts as on the canvas.
bool boxOffCanvas(int64_t cx, int64_t cy, int64_t rx, int64_t ry, int width, int height) {
    return cx + rx < 0 || cy + ry < 0 || cx - rx >= width || cy - ry >= height;
}

// The point at angle a (radians) of the ellipse of horizontal radius r and
// vertical ratio k, moved w across the radius (clockwise side for positive w):
// where a sector's radial side, moved inwards by w, meets a shrunk arc.
Offset insetSidePoint(double r, double a, double w, double k) {
    // Before k is applied the point lies sqrt(r² + w²) from the centre, so a caller who wants it
    // on a circle of radius R passes r = sqrt(R² - w²). For R = 50 and w = 30 that is r = 40,
    // which at angle 0 gives (30, 40k).
    return {r * std::sin(a) + w * std::cos(a), (r * std::cos(a) - w * std::sin(a)) * k};
}

// Vertical radius of a ring shrunk by w horizontally, in proportion.
int shrunkRadius(int rx, int ry, int w) {
    // Takes off ry * w / rx rounded to nearest: for rx = 100, ry = 50, w = 5 it is (250 + 50) /
    // 100 = 3, leaving 47. rx must not be zero; both callers have ruled out w >= rx by then.
    const int64_t r = ry - (int64_t(ry) * w + rx / 2) / rx;
    return r < 1 ? 0 : int(r);
}

}  // namespace

void DrawAreaImpl::arc(int cx, int cy, int rx, int ry, double startAngle, double endAngle,
                       int color) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (rx <= 0 || ry <= 0 || boxOffCanvas(cx, cy, rx, ry, store_.width(), store_.height())) return;
    if (c == kTransparent) return;
    if (!reduceAngle(startAngle) || !reduceAngle(endAngle)) return;
    const Offset p1 = ellipseOffset(rx, ry, startAngle), p2 = ellipseOffset(rx, ry, endAngle);
    // addArc splits an arc into at most three elliptic edges, hence the 3.
    std::unique_ptr<EdgeShape> shape(createShape(3));
    shape->addArc(cx, cy, rx, ry, startAngle, endAngle, p1.x, p1.y, p2.x, p2.y, c, 0);
    // The Transparent fill paints no interior, so only the arc's outline in c appears.
    shape->fillShape(kTransparent, false, false);
}

// Expects resolved colour words and radii already ordered and checked. Each ellipse is two edges
// split at the poles, the right half from top to bottom and then the left half back up, since one
// elliptic edge must stay within one half.
void DrawAreaImpl::ringCore(int cx, int cy, int rx, int ry, int rx2, int ry2, int outerEdge,
                            int innerEdge, int fill, bool excludeEdgePixels) {
    std::unique_ptr<EdgeShape> shape(createShape(4));
    shape->addEllipseEdge(cx, cy, rx, ry, 0, ry, 0, -ry, uint32_t(outerEdge));
    shape->addEllipseEdge(cx, cy, rx, ry, 0, -ry, 0, ry, uint32_t(outerEdge));
    // Under the even-odd rule the second ellipse cuts the hole. With both inner radii zero it is
    // left out and the shape is a full disc.
    if (rx2 > 0 || ry2 > 0) {
        shape->addEllipseEdge(cx, cy, rx2, ry2, 0, ry2, 0, -ry2, uint32_t(innerEdge));
        shape->addEllipseEdge(cx, cy, rx2, ry2, 0, -ry2, 0, ry2, uint32_t(innerEdge));
    }
    shape->fillShape(uint32_t(fill), excludeEdgePixels, false);
}

// Up to width 1 the edge is just the outline of a single shape. A wider edge is built from filled
// rings: the interior, a band inside the outer ellipse and a band around the hole, both bands in
// the outer edge's colour.
void DrawAreaImpl::ringWithEdges(int cx, int cy, int rx, int ry, int rx2, int ry2,
                                 int outerEdgeColor, int innerEdgeColor, int edgeWidth,
                                 int fillColor, bool excludeEdgePixels) {
    const uint32_t f = uint32_t(getARGBColor(fillColor));
    uint32_t e = f, inner = f;
    if (edgeWidth >= 1) {
        e = uint32_t(getARGBColor(outerEdgeColor));
        inner = uint32_t(getARGBColor(innerEdgeColor));
    }
    if (rx < rx2) std::swap(rx, rx2);
    if (ry < ry2) std::swap(ry, ry2);
    if (rx2 < 0 || ry2 < 0) return;  // negative radii: nothing sensible to draw
    if (boxOffCanvas(cx, cy, rx, ry, store_.width(), store_.height())) return;
    if (e == kTransparent && inner == kTransparent && f == kTransparent) return;
    if (edgeWidth <= 1) {
        ringCore(cx, cy, rx, ry, rx2, ry2, int(e), int(inner), int(f), excludeEdgePixels);
        return;
    }
    const int w = edgeWidth;
    // A translucent edge must show the fill beneath it, so the whole ring is filled first and the
    // bands are laid over it. An opaque edge skips this, and only the interior is filled further
    // down.
    if (!isOpaque(int(e))) ring(cx, cy, rx, ry, rx2, ry2, int(f), int(f));
    const bool hole = rx2 > 0 || ry2 > 0;
    // The bands meet or overlap, so no interior is left: radii 50 and 30 with w = 10 give 20 >=
    // 20. Past this point bandRx is positive, which the division by it below needs.
    if ((hole && 2 * int64_t(w) >= int64_t(rx) - rx2) || (!hole && w >= rx)) {
        ringCore(cx, cy, rx, ry, rx2, ry2, int(e), int(e), int(e), false);
        return;
    }
    const int bandRx = rx - w, bandRy = shrunkRadius(rx, ry, w);
    int holeRx = 0, holeRy = 0;
    if (hole) {
        // The hole grows in its own proportions: rx2 = 40, ry2 = 20, w = 5 gives 45 by 23. A hole
        // with zero rx2 has no ratio, so it borrows the outer band's.
        const double ratio = rx2 > 0 ? double(ry2) / rx2 : double(bandRy) / bandRx;
        holeRx = rx2 + w;
        holeRy = ry2 + int(std::floor(w * ratio + 0.5));
    }
    if (isOpaque(int(e))) {
        ringCore(cx, cy, bandRx, bandRy, holeRx, holeRy, int(kTransparent), int(kTransparent),
                 int(f), false);
    }
    ringCore(cx, cy, rx, ry, bandRx, bandRy, int(e), int(e), int(e), false);
    if (holeRx > 0 || holeRy > 0) ringCore(cx, cy, holeRx, holeRy, rx2, ry2, int(e), int(e), int(e), false);
}

void DrawAreaImpl::addSectorEdges(EdgeShape* shape, int cx, int cy, int rx, int ry, int rx2,
                                  int ry2, double startAngle, double endAngle, int edge1,
                                  int edge2, int edge3, int edge4) {
    // The boundary is one closed loop: outer arc, end side inwards, inner arc backwards, start
    // side outwards. edge1 to edge4 colour the start side, end side, outer arc and inner arc. The
    // inner arc is still passed from start to end, as addArc runs clockwise, and mode 1 marks it
    // as reversed.
    const Offset p1 = ellipseOffset(rx, ry, startAngle), p2 = ellipseOffset(rx, ry, endAngle);
    const Offset q1 = ellipseOffset(rx2, ry2, startAngle), q2 = ellipseOffset(rx2, ry2, endAngle);
    shape->addArc(cx, cy, rx, ry, startAngle, endAngle, p1.x, p1.y, p2.x, p2.y, uint32_t(edge3), 0);
    shape->addLine(cx + p2.x, cy - p2.y, cx + q2.x, cy - q2.y, uint32_t(edge2), true);
    // With zero inner radii q1 and q2 are both the centre, so the two sides already meet there.
    if (rx2 != 0 || ry2 != 0) {
        shape->addArc(cx, cy, rx2, ry2, startAngle, endAngle, q1.x, q1.y, q2.x, q2.y,
                      uint32_t(edge4), 1);
    }
    shape->addLine(cx + q1.x, cy - q1.y, cx + p1.x, cy - p1.y, uint32_t(edge1), true);
}

void DrawAreaImpl::ringSectorWithEdges(int cx, int cy, int rx, int ry, int rx2, int ry2,
                                       double startAngle, double endAngle, int startEdgeColor,
                                       int endEdgeColor, int outerEdgeColor, int innerEdgeColor,
                                       int edgeWidth, int fillColor) {
    if (!reduceAngle(startAngle) || !reduceAngle(endAngle)) return;
    uint32_t e1 = uint32_t(fillColor), e2 = e1, e3 = e1, e4 = e1;
    if (edgeWidth >= 1) {
        e1 = uint32_t(getARGBColor(startEdgeColor));
        e2 = uint32_t(getARGBColor(endEdgeColor));
        e3 = uint32_t(getARGBColor(outerEdgeColor));
        e4 = uint32_t(getARGBColor(innerEdgeColor));
    }
    const uint32_t f = uint32_t(getARGBColor(fillColor));
    if (rx < rx2) std::swap(rx, rx2);
    if (ry < ry2) std::swap(ry, ry2);
    if (rx2 < 0 || ry2 < 0) return;
    if (boxOffCanvas(cx, cy, rx, ry, store_.width(), store_.height())) return;
    if (e1 == kTransparent && e2 == kTransparent && e3 == kTransparent && e4 == kTransparent &&
        f == kTransparent)
        return;
    // Always antialiased geometry: with antialiasing off its coverage falls
    // back to a threshold, so hard edges keep the same outline.
    std::unique_ptr<EdgeShape> shape(new AAShape(*this));
    if (edgeWidth <= 1) {
        addSectorEdges(shape.get(), cx, cy, rx, ry, rx2, ry2, startAngle, endAngle, int(e1),
                       int(e2), int(e3), int(e4));
        shape->fillShape(f, false, false);
        return;
    }
    const int w = edgeWidth;
    // Above width 1 all four sides share the outer edge's colour.
    const uint32_t e = e3;
    if (!isOpaque(int(e))) {
        ringSector(cx, cy, rx, ry, rx2, ry2, startAngle, endAngle, int(f), int(f));
    }
    const double span = std::fmod(endAngle - startAngle + 360, 360.0);
    const double s = startAngle * kDegree, en = endAngle * kDegree;
    // The plain mean is the bisector only when the sector doesn't pass the top. From 350 to 10
    // degrees the mean is 180, and the half turn added below makes it 0.
    double mid = (s + en) / 2;
    if (startAngle >= endAngle) mid = std::fmod(mid + M_PI, 2 * M_PI);
    // Where the two radial sides, moved inwards by w, meet along the bisector.
    const double apexDistance = startAngle == endAngle ? rx : w / std::sin(mid - s);
    // Adds the true boundary to whatever the shape already holds. On an empty shape this paints
    // the whole sector in e; after the shrunk boundary has been added, it paints only the band
    // between them.
    auto allEdge = [&] {
        addSectorEdges(shape.get(), cx, cy, rx, ry, rx2, ry2, startAngle, endAngle, int(e), int(e),
                       int(e), int(e));
        shape->fillShape(e, false, false);
    };
    // Either the bands use up the ring's thickness, or the inset sides meet too near the outer arc
    // to leave an interior. Going on means 2w < rx - rx2, so srx is greater than w and safe to
    // divide by.
    if (2 * int64_t(w) >= int64_t(rx) - rx2 || (span <= 180 && w + apexDistance >= rx)) {
        allEdge();
        return;
    }
    const int srx = rx - w, sry = shrunkRadius(rx, ry, w);
    const double k = double(sry) / srx;
    const double a = std::sqrt(std::max(0.0, double(srx) * srx - double(w) * w));
    // Positive w moves the start side clockwise and negative w moves the end side back, both into
    // the sector. The arc's end angles are then recomputed from these points, since the inset has
    // changed them.
    const Offset shrunkStart = insetSidePoint(a, s, w, k), shrunkEnd = insetSidePoint(a, en, -w, k);
    shape->addArc(cx, cy, srx, sry, offsetAngle(shrunkStart), offsetAngle(shrunkEnd), shrunkStart.x,
                  shrunkStart.y, shrunkEnd.x, shrunkEnd.y, e, 0);
    // The inset sides meet before they reach the grown inner arc, so the interior closes in a
    // point. For a 60 degree span and w = 5 that point is 5 / sin(30°) = 10 from the centre.
    const bool apex = (rx2 >= 1 && span < 180 && apexDistance >= rx2 + w) ||
                      (rx2 == 0 && span <= 300 && apexDistance < rx);
    if (apex) {
        const double ax = cx + apexDistance * std::sin(mid), ay = cy - apexDistance * std::cos(mid) * k;
        shape->addLine(cx + shrunkEnd.x, cy - shrunkEnd.y, ax, ay, e, false);
        shape->addLine(ax, ay, cx + shrunkStart.x, cy - shrunkStart.y, e, false);
    } else {
        // With rx2 = 0 this gives r2 = w and b = 0, so a pie of more than 300 degrees gets a small
        // arc of radius w around its centre.
        const int r2 = rx2 + w;
        const double j = rx2 > 0 ? double(ry2) / rx2 : k;
        const int q2 = ry2 + int(std::floor(w * j + 0.5));
        const double k2 = double(q2) / r2;
        const double b = std::sqrt(std::max(0.0, double(r2) * r2 - double(w) * w));
        const Offset innerStart = insetSidePoint(b, s, w, k2), innerEnd = insetSidePoint(b, en, -w, k2);
        shape->addLine(cx + shrunkEnd.x, cy - shrunkEnd.y, cx + innerEnd.x, cy - innerEnd.y, e, false);
        shape->addArc(cx, cy, r2, q2, offsetAngle(innerStart), offsetAngle(innerEnd), innerStart.x,
                      innerStart.y, innerEnd.x, innerEnd.y, e, 1);
        shape->addLine(cx + innerStart.x, cy - innerStart.y, cx + shrunkStart.x, cy - shrunkStart.y,
                       e, false);
    }
    // Only the interior is painted, without outlines, because these edges carry e. A translucent
    // edge already has the fill beneath it. The edges must stay in the shape for the band that
    // follows.
    if (isOpaque(int(e))) shape->fillShape(f, false, true);
    // Even-odd: the true boundary and the shrunk one enclose exactly the band.
    allEdge();
}

void DrawAreaImpl::cylinder(int cx, int cy, int rx, int ry, double startAngle, double endAngle,
                            int depthX, int depthY, int edgeColor, int fillColor) {
    const uint32_t e = uint32_t(getARGBColor(edgeColor)), f = uint32_t(getARGBColor(fillColor));
    if (rx < 0 || ry < 0) return;
    // The side may reach the canvas with its front ellipse off it.
    if (boxOffCanvas(cx, cy, rx, ry, store_.width(), store_.height()) &&
        boxOffCanvas(int64_t(cx) + depthX, int64_t(cy) + depthY, rx, ry, store_.width(), store_.height()))
        return;
    if (e == kTransparent && f == kTransparent) return;
    if (!reduceAngle(startAngle) || !reduceAngle(endAngle)) return;
    const Offset p1 = ellipseOffset(rx, ry, startAngle), p2 = ellipseOffset(rx, ry, endAngle);
    const double dx = depthX, dy = depthY;
    // Two arcs of up to three edges each and two straight sides make 8.
    std::unique_ptr<EdgeShape> shape(createShape(8));
    shape->addArc(cx, cy, rx, ry, startAngle, endAngle, p1.x, p1.y, p2.x, p2.y, e, 0);
    shape->addLine(cx + p2.x, cy - p2.y, cx + p2.x + dx, cy - p2.y + dy, e, true);
    // The far end is the same arc moved by the depth, run backwards to close the loop. The sum is
    // taken in 64 bits and held at the int limits so that it can't wrap round.
    shape->addArc(int(std::clamp<int64_t>(int64_t(cx) + depthX, INT32_MIN, INT32_MAX)),
                  int(std::clamp<int64_t>(int64_t(cy) + depthY, INT32_MIN, INT32_MAX)), rx, ry,
                  startAngle, endAngle, p1.x, p1.y, p2.x, p2.y, e, 1);
    shape->addLine(cx + p1.x + dx, cy - p1.y + dy, cx + p1.x, cy - p1.y, e, true);
    shape->fillShape(f, false, false);
}
