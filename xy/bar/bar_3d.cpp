// Bars with depth: prisms of the bar's cross-section with faces lit by their
// slant, cylinders shaded across, and the end faces at their far ends.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "graphics/draw_area.h"
#include "graphics/effect_codes.h"
#include "xy/bar/bar.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/bar/bar_prism_geometry.h"
#include "xy/bar/bar_shading.h"

namespace {

using ulm::kTransparentColor;

// Clamped pixels are subtracted in 64 bits by the callers, and the result saturates here instead
// of wrapping.
int toInt(int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Colours made for one segment. Each is released once the segment is drawn:
// a chart of many 3D bars would otherwise run out of brush words. Brushes
// go from a stack, so they are released last first.
class SegmentBrushes {
public:
    explicit SegmentBrushes(DrawArea* d) : d_(d) {}
    // Runs at the end of the enclosing scope, so a colour returned by keep must not be used after
    // the object that kept it is gone.
    ~SegmentBrushes() {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) d_->releaseBrush(*it);
    }
    // A colour derived from source; kept for release when it is new.
    int keep(int color, int source) {
        // A colour equal to its source belongs to the caller and is not released here. One that is
        // already kept is not added again, so its brush is released once.
        if (color != source && std::find(made_.begin(), made_.end(), color) == made_.end()) made_.push_back(color);
        return color;
    }

private:
    DrawArea* d_;
    std::vector<int> made_;
};

// The raised-effect bit without the sunken one lifts the top face.
bool raisedTop(int effect) { return (std::abs(int64_t(effect)) & 0xC0000) == 0x80000; }

}  // namespace

// Face i joins point i to the one before it, and face 0 wraps round to the last point. For a
// vertical bar with dx >= 0 and the square (0,0), (1000,0), (1000,1000), (0,1000), the order is 3,
// 0, 2, 1: back, left, right, front. Nearer faces are thus painted over farther ones.
void Bar::buildFaceOrder() {
    const int32_t n = shape_.len / 2;
    const int dx = layer_->xDepth(), dy = layer_->yDepth();
    // Farther edges first, then along the bar's cross direction toward the
    // side the depth leans to, then by index.
    std::vector<std::tuple<int64_t, int64_t, int32_t>> keys;
    const int64_t sign = horizontal_ ? (dy >= 0 ? -1 : 1) : (dx >= 0 ? 1 : -1);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t p = i == 0 ? n - 1 : i - 1;
        const int64_t xm = (int64_t(shape_[2 * i]) + shape_[2 * p]) / 2;
        const int64_t ym = (int64_t(shape_[2 * i + 1]) + shape_[2 * p + 1]) / 2;
        if (horizontal_)
            keys.emplace_back(-xm, sign * ym, i);
        else
            keys.emplace_back(-ym, sign * xm, i);
    }
    std::sort(keys.begin(), keys.end());
    faceOrder_.clear();
    for (const auto& k : keys) faceOrder_.push_back(std::get<2>(k));
    clockwise_ = ulm::shapeIsClockwise(shape_);
    const double ddx = dx, ddy = dy;
    // Scales the light so that a front face of a vertical bar, whose edge runs along x, comes out
    // at exactly 1 and keeps its colour. One depth must be non-zero or this divides zero by zero;
    // draw reaches the depth painters only when is3D() holds. The dy term cannot fall below about
    // -0.36, so the sum stays positive.
    lightNorm_ = 1 / (ddy / std::sqrt(8 * (ddx * ddx + ddy * ddy)) + 0.75);
}

void VBar::paintSegment3D(const BarSegment& s) {
    DrawArea* d = layer_->canvas();
    const int effect = layer_->borderEffect(), dx = layer_->xDepth(), dy = layer_->yDepth();
    const int w = x1_ - x0_;
    if (isCylinderShape(shape_)) {
        const int rx = w / 2, ry = dy / 2;
        SegmentBrushes brushes(d);
        const int edge = brushes.keep(ulm::barEdgeColor(d, effect, true, s.edgeColor, s.color, 1.0), s.color);
        // The arc is placed at the segment's to end and the length leads back to from. A segment
        // from 200 to 150 has length 50, which moves the arc down; one growing downward has a
        // negative length.
        paintCylinderBody(double(x0_) + rx + ry, double(s.to) - ry, rx, ry, toInt(int64_t(s.from) - s.to), s.color, edge);
        return;
    }
    // Built on first use and then kept, so a later change of the layer's depths would not reach
    // this order or the light's normaliser.
    if (faceOrder_.empty()) buildFaceOrder();
    const bool lighting = ulm::isBarLightingCode(effect);
    const int n = shape_.len / 2;
    const int upper = std::min(s.from, s.to), lower = std::max(s.from, s.to);
    const double norm = std::sqrt(8 * (double(dx) * dx + double(dy) * dy));
    const double sigma = clockwise_ ? -1 : 1;
    for (const int32_t i : faceOrder_) {
        const int32_t p = i == 0 ? n - 1 : i - 1;
        const int ax = shape_[2 * p], ay = shape_[2 * p + 1], bx = shape_[2 * i], by = shape_[2 * i + 1];
        const int xa = ulm::prismScreenX(x0_, w, dx, ax, ay), xb = ulm::prismScreenX(x0_, w, dx, bx, by);
        // Skips a face seen edge-on or turned away; the winding tells which left-to-right order
        // shows the outer side. Two coinciding points also end here, which keeps the edge length
        // in the light formula from being zero.
        if (xa == xb || (xa < xb) == clockwise_) continue;
        const int da = ulm::prismDepthShift(dy, ay), db = ulm::prismDepthShift(dy, by);
        // With both depths 10, norm is 40 and lightNorm_ is 1. On a shape that is not clockwise, a
        // front edge with ex = 1 and ey = 0 gets 10 / 40 + 0.75 = 1, and a side edge with ex = 0
        // and ey = 1 gets -10 / 40 + 0.75 = 0.5.
        const double ex = (double(bx) - ax) / 1000, ey = (double(by) - ay) / 1000;
        const double beta =
            ((dy * ex - dx * ey) * sigma / (norm * std::sqrt(ex * ex + ey * ey)) + 0.75) * lightNorm_;
        // Declared inside the loop, so the brushes of one face are released before the next face
        // makes its own.
        SegmentBrushes brushes(d);
        const int face = brushes.keep(lighting ? ulm::barLightingColor(d, effect, beta, s.color, 0, upper - da, 0, lower - da)
                                               : d->adjustBrightness(s.color, beta),
                                      s.color);
        const int edge = brushes.keep(ulm::barEdgeColor(d, effect, true, s.edgeColor, face, 0.75), face);
        // Both points lie at the same depth, so the face is an upright rectangle. A lighting
        // effect is already in the face colour, so the rectangle then gets effect 0.
        if (ay == by) {
            // With no edge the face reaches one pixel up over the seam.
            const int t = edge == kTransparentColor ? 1 : 0;
            d->rect(xa, upper - da - t, xb, lower - da, edge, face, lighting ? 0 : effect);
            continue;
        }
        // A slanted face starts from its upright side at the first point and runs to the second by
        // the differences in x and in depth shift.
        d->alignedRect(xa, upper - da, xa, lower - da - 1, toInt(int64_t(xb) - xa), toInt(int64_t(db) - da), face, face,
                       true);
        // The two sides and the lower edge are drawn. The upper edge is left to the next segment,
        // whose lower edge falls there, or to the end face.
        d->line(xa, s.from - da, xa, s.to - da, edge, 1);
        d->line(xb, double(s.from) - db, xb, double(s.to) - db, edge, 1);
        d->line(xa, lower - da, xb, double(lower) - db, edge, 1);
    }
}

void HBar::paintSegment3D(const BarSegment& s) {
    DrawArea* d = layer_->canvas();
    const int effect = layer_->borderEffect(), dx = layer_->xDepth(), dy = layer_->yDepth();
    const int w = x1_ - x0_;
    if (isCylinderShape(shape_)) {
        const int rx = dx / 2, ry = w / 2;
        SegmentBrushes brushes(d);
        const int edge = brushes.keep(ulm::barEdgeColor(d, effect, true, s.edgeColor, s.color, 1.0), s.color);
        // The same layout as the upright cylinder, turned: the depth gives the horizontal radius,
        // and the centre moves up by rx as well as right, along the 45 degree depth line.
        paintCylinderBody(double(s.to) + rx, double(x1_) - rx - ry, rx, ry, toInt(int64_t(s.from) - s.to), s.color, edge);
        return;
    }
    if (faceOrder_.empty()) buildFaceOrder();
    const bool lighting = ulm::isBarLightingCode(effect);
    const int n = shape_.len / 2;
    const int lo = std::min(s.from, s.to), hi = std::max(s.from, s.to);
    // Horizontal bars take a fixed light from the upper left.
    const double sigma = clockwise_ ? 1 : -1;
    for (const int32_t i : faceOrder_) {
        const int32_t p = i == 0 ? n - 1 : i - 1;
        const int ax = shape_[2 * p], ay = shape_[2 * p + 1], bx = shape_[2 * i], by = shape_[2 * i + 1];
        const int ya = ulm::prismTurnedY(x1_, w, dy, ax, ay), yb = ulm::prismTurnedY(x1_, w, dy, bx, by);
        // The same test as for vertical bars, made on y because the faces run along x. It also
        // drops coinciding points before the division by the edge length below.
        if (ya == yb || (ya < yb) == clockwise_) continue;
        const int da = ulm::prismTurnedShift(dx, ax), db = ulm::prismTurnedShift(dx, bx);
        const double ex = (double(bx) - ax) / 1000, ey = (double(by) - ay) / 1000;
        // The slant is divided by the edge length, so only direction counts. With sigma 1, an edge
        // along +y gets 1, one along +x gets 0.85, and one pointing the opposite way stays at the
        // floor of 0.5.
        const double beta = 0.5 + 0.5 * std::max(0.0, sigma * (0.7 * ex + ey)) / std::sqrt(ex * ex + ey * ey);
        SegmentBrushes brushes(d);
        const int face = brushes.keep(lighting ? ulm::barLightingColor(d, effect, beta, s.color, hi + da, 0, lo + da, 0)
                                               : d->adjustBrightness(s.color, beta),
                                      s.color);
        const int edge = brushes.keep(ulm::barEdgeColor(d, effect, true, s.edgeColor, face, 0.75), face);
        // Both points have the same depth shift, so this face is a plain rectangle too; without an
        // edge it reaches one pixel to the right over the seam.
        if (ax == bx) {
            const int t = edge == kTransparentColor ? 1 : 0;
            d->rect(lo + da, ya, hi + da + t, yb, edge, face, lighting ? 0 : effect);
            continue;
        }
        d->alignedRect(lo + da + 1, ya, hi + da, ya, toInt(int64_t(db) - da), toInt(int64_t(ya) - yb), face, face, true);
        d->line(double(s.from) + da, ya, double(s.to) + da, ya, edge, 1);
        d->line(double(s.from) + db, yb, double(s.to) + db, yb, edge, 1);
        // Closes the left end only; the right end is covered by the next segment or the end face.
        d->line(double(lo) + da, ya, double(lo) + db, yb, edge, 1);
    }
}

void VBar::paintEndFace(int p, int color, int edgeColor) {
    DrawArea* d = layer_->canvas();
    const int effect = layer_->borderEffect(), dy = layer_->yDepth();
    SegmentBrushes brushes(d);
    if (isCylinderShape(shape_)) {
        const int rx = (x1_ - x0_) / 2, ry = dy / 2;
        const int fill = brushes.keep(d->adjustBrightness(color, 0.85), color);
        // The centre is the one paintCylinderBody gets for a segment ending at p. The two have to
        // stay in step, or the face slides off the body.
        paintEllipse(double(x0_) + rx + ry, double(p) - ry, rx, ry, fill, brushes.keep(ulm::barEdgeColor(d, effect, true, edgeColor, fill, 1.0), fill));
        return;
    }
    int fill;
    if (ulm::isBarLightingCode(effect))
        fill = ulm::barLightingColor(d, effect, -0.85, color, 0, p - dy, 0, p);
    else
        fill = d->adjustBrightness(color, raisedTop(effect) ? 1.6 : 0.85);
    // The fill is kept before the edge is made from it, so that the edge's brush is released
    // first.
    brushes.keep(fill, color);
    paintShapeFace(p, fill, brushes.keep(ulm::barEdgeColor(d, effect, true, edgeColor, fill, 0.75), fill));
}

void HBar::paintEndFace(int p, int color, int edgeColor) {
    DrawArea* d = layer_->canvas();
    const int effect = layer_->borderEffect(), dx = layer_->xDepth();
    SegmentBrushes brushes(d);
    if (isCylinderShape(shape_)) {
        const int rx = dx / 2, ry = (x1_ - x0_) / 2;
        const int fill = brushes.keep(d->adjustBrightness(color, 0.75), color);
        // As for vertical bars, this centre has to match the one the body is given in
        // paintSegment3D.
        paintEllipse(double(p) + rx, double(x1_) - ry - rx, rx, ry, fill, brushes.keep(ulm::barEdgeColor(d, effect, true, edgeColor, fill, 1.0), fill));
        return;
    }
    int fill;
    if (ulm::isBarLightingCode(effect))
        fill = ulm::barLightingColor(d, effect, -0.75, color, p + dx, 0, p, 0);
    else
        fill = d->adjustBrightness(color, 0.75);
    brushes.keep(fill, color);
    paintShapeFace(p, fill, brushes.keep(ulm::barEdgeColor(d, effect, true, edgeColor, fill, 0.75), fill));
}

void Bar::paintShapeFace(int p, int fill, int edge) {
    const int32_t n = shape_.len / 2;
    // A short shape that does not start at 0 is no cylinder and gets here with too few points for
    // a polygon.
    if (n < 3) return;
    const int w = x1_ - x0_, dx = layer_->xDepth(), dy = layer_->yDepth();
    // The layer's buffers are scratch space shared with the other shape painters. They are resized
    // and filled anew each time, and nothing in them outlives the polygon call.
    std::vector<double>& xs = layer_->pointBufferX();
    std::vector<double>& ys = layer_->pointBufferY();
    xs.resize(size_t(n));
    ys.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        const int x = shape_[2 * i], y = shape_[2 * i + 1];
        if (horizontal_) {
            xs[size_t(i)] = double(p) + ulm::prismTurnedShift(dx, x);
            ys[size_t(i)] = ulm::prismTurnedY(x1_, w, dy, x, y);
        } else {
            xs[size_t(i)] = ulm::prismScreenX(x0_, w, dx, x, y);
            ys[size_t(i)] = double(p) - ulm::prismDepthShift(dy, y);
        }
    }
    layer_->canvas()->polygon(DoubleArray(xs.data(), n), DoubleArray(ys.data(), n), edge, fill);
}

// The points are spaced evenly by angle: k = 8 gives 16 points, 22.5 degrees apart. In a vertical
// bar the point at 90 degrees lies ry to the right of the centre and ry above it, which gives the
// slant.
void Bar::paintEllipse(double cx, double cy, int rx, int ry, int fill, int edge) {
    const int k = ulm::ellipseHalfVertexCount(std::max(rx, ry));
    const int n = 2 * k;
    std::vector<double>& xs = layer_->pointBufferX();
    std::vector<double>& ys = layer_->pointBufferY();
    xs.resize(size_t(n));
    ys.resize(size_t(n));
    // The depth runs at 45 degrees, up and to the right.
    for (int j = 0; j < n; ++j) {
        const double t = j * 2 * M_PI / n, c = std::cos(t), s = std::sin(t);
        if (horizontal_) {
            xs[size_t(j)] = cx + rx * c;
            ys[size_t(j)] = cy - ry * s - rx * c;
        } else {
            xs[size_t(j)] = cx + rx * c + ry * s;
            ys[size_t(j)] = cy - ry * s;
        }
    }
    if (edge == kTransparentColor) edge = fill;
    layer_->canvas()->polygon(DoubleArray(xs.data(), n), DoubleArray(ys.data(), n), edge, fill);
}

// The outline has 2k + 2 points: k + 1 on the near arc and as many on its moved copy. The fill
// made here is released before returning, ahead of the edge colour, which the caller made earlier
// and releases later.
void Bar::paintCylinderBody(double cx, double cy, int rx, int ry, int length, int color, int edge) {
    DrawArea* d = layer_->canvas();
    const int k = ulm::ellipseHalfVertexCount(std::max(rx, ry));
    const int n = 2 * k + 2;
    std::vector<double>& xs = layer_->pointBufferX();
    std::vector<double>& ys = layer_->pointBufferY();
    xs.resize(size_t(n));
    ys.resize(size_t(n));
    // At this angle the slanted ellipse reaches farthest sideways, or farthest up in a horizontal
    // bar, so the half turn from here runs from one visible side to the other. With rx = 30 and ry
    // = 40 the sides of a vertical bar lie 50 pixels from the centre.
    const double start = std::atan2(double(ry), double(rx));
    // The near half of the arc, then the same half moved along the bar.
    for (int j = 0; j <= k; ++j) {
        const double t = horizontal_ ? start + j * M_PI / k : start - j * M_PI / k;
        const double c = std::cos(t), s = std::sin(t);
        // The moved arc is stored backwards so that the outline does not cross itself. With k = 4,
        // j = 0 fills points 0 and 9, and j = 4 fills points 4 and 5.
        const size_t a = size_t(j), b = size_t(2 * k + 1 - j);
        if (horizontal_) {
            xs[a] = cx + rx * c;
            ys[a] = cy - ry * s - rx * c;
            xs[b] = xs[a] + length;
            ys[b] = ys[a];
        } else {
            xs[a] = cx + rx * c + ry * s;
            ys[a] = cy - ry * s;
            xs[b] = xs[a];
            ys[b] = ys[a] + length;
        }
    }
    // The shading runs across the body, between the two sides.
    const IntArray profile = horizontal_ ? layer_->shadingProfile(ry, rx) : layer_->shadingProfile(rx, ry);
    // Points 0 and k are the two extremes across the body, so the shading spans its full visible
    // width.
    const size_t last = size_t(k);
    int fill;
    if (horizontal_)
        fill = d->linearLightingColor(profile, IntArray(), color, 0, int(std::ceil(std::max(ys[0], ys[last]))), 0,
                                      int(std::floor(std::min(ys[0], ys[last]))));
    else
        fill = d->linearLightingColor(profile, IntArray(), color, int(std::ceil(std::min(xs[0], xs[last]))), 0,
                                      int(std::floor(std::max(xs[0], xs[last]))), 0);
    d->polygon(DoubleArray(xs.data(), n), DoubleArray(ys.data(), n), fill, fill);
    if (edge != kTransparentColor && edge != fill) {
        // The sides and the near arc; the far arc lies under the next
        // segment or the end face.
        const bool fromFarCorner = horizontal_ ? length >= 1 : length < 1;
        int j = fromFarCorner ? 2 * k + 1 : k;
        for (int line = 0; line < k + 2; ++line) {
            const int next = (j + 1) % n;
            d->joinedLine(xs[size_t(j)], ys[size_t(j)], xs[size_t(next)], ys[size_t(next)], edge, 1);
            j = next;
        }
    }
    d->releaseBrush(fill);
}
