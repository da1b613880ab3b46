// Filling one outline of an area layer: the front face segment by segment
// between two AreaLines, the edges where a run of segments starts and ends,
// the 3D top, end and floor faces, the outline and the hot-spot records.
#include <algorithm>
#include <cmath>

#include "graphics/draw_area.h"
#include "xy/area/area_layer_impl.h"
#include "xy/area/area_line.h"
#include "xy/layer/swapped_canvas.h"

namespace {

constexpr int kTransparent = int(0xff000000u);

using Point = AreaLayerImpl::OutlinePoint;
using Outline = AreaLayerImpl::Outline;

// The y of the line through (x1, y1) and (x2, y2) at x.
double lineAt(double x1, double y1, double x2, double y2, double x) {
    return x1 == x2 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

int32_t roundHalfUp(double v) { return int32_t(std::floor(v + 0.5)); }

int64_t floorHalf(int64_t v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

// Fills the columns from the lower of xA, xB up to (not including) the
// higher between the top and bottom lines, so that neighbouring segments
// meet without overlap. Columns off the canvas are skipped up front.
void fillSegment(SwappedCanvas& canvas, int xA, int yA, int bA, int xB, int yB, int bB, int color) {
    if (xA == xB || color == kTransparent) return;
    DrawArea* d = canvas.drawArea();
    const int64_t along = canvas.extentAlongX();
    const int64_t across = canvas.isSwapped() ? d->getWidth() : d->getHeight();
    const int64_t lo = std::max<int64_t>(std::min(xA, xB), -1);
    const int64_t hi = std::min<int64_t>(std::max(xA, xB), along + 1);
    if (hi <= lo) return;
    const int64_t vlo = std::clamp<int64_t>(std::min({yA, yB, bA, bB}), -2, across + 2);
    const int64_t vhi = std::clamp<int64_t>(std::max({yA, yB, bA, bB}), -2, across + 2);
    const int64_t stepOffset = lo - 1, valueOffset = vlo - 1;
    // Sample k of the canvas fill is column stepOffset + k.
    const double ax = double(xA - stepOffset), bx = double(xB - stepOffset);
    AreaLine top(ax, double(yA - valueOffset), bx, double(yB - valueOffset));
    AreaLine bottom(ax, double(bA - valueOffset), bx, double(bB - valueOffset));
    canvas.fillBetween(&top, &bottom, color, color, color, color, int(stepOffset), int(valueOffset),
                       int(hi - lo + 1), int(vhi - vlo + 2));
}

}  // namespace

void AreaLayerImpl::fillSolid(SwappedCanvas& canvas, const Solid& s) {
    const Outline& top = *s.top;
    const size_t m = top.size();
    for (size_t start = 0; start < m;) {
        size_t end = start;
        while (end + 1 < m && !(top[end].gapAfter && gapsOpen())) ++end;
        for (size_t j = start; j < end; ++j) {
            const Point& a = top[j];
            const Point& b = top[j + 1];
            fillSegment(canvas, a.x, a.y, s.bottomAt(j), b.x, b.y, s.bottomAt(j + 1),
                        a.gapAfter ? gapColor_ : s.fillColor);
        }
        for (size_t j = start; j <= end; ++j) recordHotSpots(s, j);
        if (end > start) {
            canvas.line(top[start].x, top[start].y, top[start].x, s.bottomAt(start), s.edgeColor, 1);
            canvas.line(top[end].x, top[end].y, top[end].x, s.bottomAt(end), s.edgeColor, 1);
        }
        start = end + 1;
    }
}

void AreaLayerImpl::recordHotSpots(const Solid& s, size_t j) {
    const Outline& top = *s.top;
    if (s.dataSet < 0 || size_t(s.dataSet) >= hotSpots_.size()) return;
    std::vector<HotSpotRecord>& records = hotSpots_[size_t(s.dataSet)];
    const Point& p = top[j];
    if (p.index < 0 || size_t(p.index) >= records.size()) return;
    HotSpotRecord& r = records[size_t(p.index)];
    const int bp = s.bottomAt(j);
    r.xMid = p.x;
    r.yMidLow = std::min(p.y, bp);
    r.yMidHigh = std::max(p.y, bp);
    // The half towards a neighbour reaches the middle between the two.
    auto half = [&](size_t k, int32_t& x, int32_t& low, int32_t& high, bool roundUp) {
        const Point& q = top[k];
        const int bq = s.bottomAt(k);
        x = int32_t(floorHalf(int64_t(p.x) + q.x + (roundUp ? 1 : 0)));
        const int32_t yt = roundHalfUp(lineAt(p.x, p.y, q.x, q.y, x));
        const int32_t yb = roundHalfUp(lineAt(p.x, bp, q.x, bq, x));
        low = std::min(yt, yb);
        high = std::max(yt, yb);
    };
    const bool linkedBefore = j > 0 && !(top[j - 1].gapAfter && gapsOpen());
    const bool linkedAfter = j + 1 < top.size() && !(p.gapAfter && gapsOpen());
    if (linkedBefore) half(j - 1, r.xLeft, r.yLeftLow, r.yLeftHigh, true);
    if (linkedAfter) half(j + 1, r.xRight, r.yRightLow, r.yRightHigh, false);
}

void AreaLayerImpl::drawTopFaces(SwappedCanvas& canvas, const Solid& s, size_t j) {
    const Outline& top = *s.top;
    if (j >= top.size()) return;
    const Point& a = top[j];
    const bool runEnds = j + 1 == top.size() || (a.gapAfter && gapsOpen());
    if (!runEnds) {
        const Point& b = top[j + 1];
        const int fill = a.gapAfter ? gapColor_ : s.fillColor;
        canvas.surface(a.x, a.y, b.x, b.y, kTransparent, fill);
        canvas.line(a.x + s.sx, a.y - s.sy, b.x + s.sx, b.y - s.sy, s.edgeColor, 1);
        canvas.line(a.x, a.y, a.x + s.sx, a.y - s.sy, s.edgeColor, 1);
        return;
    }
    const bool hasSegments = j > 0 && !(top[j - 1].gapAfter && gapsOpen());
    if (hasSegments) drawEndFace(canvas, s, j);
}

void AreaLayerImpl::drawEndFace(SwappedCanvas& canvas, const Solid& s, size_t j) {
    const Point& p = (*s.top)[j];
    const int b = s.bottomAt(j);
    canvas.surface(p.x, p.y, p.x, b, kTransparent, s.fillColor);
    canvas.line(p.x + s.sx, p.y - s.sy, p.x + s.sx, b - s.sy, s.edgeColor, 1);
    canvas.line(p.x, p.y, p.x + s.sx, p.y - s.sy, s.edgeColor, 1);
}

void AreaLayerImpl::drawFloors(SwappedCanvas& canvas, const Solid& s) {
    const Outline& top = *s.top;
    const int base = s.base;
    // The floor shows where the outline lies on the side of the base away
    // from where the depth leads.
    auto underBase = [&](const Point& p) { return (double(p.y) - base) * s.sy > 0; };
    auto drawFloor = [&](int64_t x1, int64_t x2) {
        if (x1 == x2) return;
        canvas.surface(double(x1), base, double(x2), base, kTransparent, s.fillColor);
        canvas.line(double(x1), base, x1 + s.sx, base - s.sy, s.edgeColor, 1);
        canvas.line(double(x2), base, x2 + s.sx, base - s.sy, s.edgeColor, 1);
        canvas.line(x1 + s.sx, base - s.sy, x2 + s.sx, base - s.sy, s.edgeColor, 1);
    };
    constexpr int64_t kNone = int64_t(int32_t(0x80000001u));
    int64_t pending = kNone;
    for (size_t j = 0; j < top.size(); ++j) {
        const Point& a = top[j];
        const bool runStarts = j == 0 || (top[j - 1].gapAfter && gapsOpen());
        if (runStarts && underBase(a)) pending = a.x;
        const bool runEnds = j + 1 == top.size() || (a.gapAfter && gapsOpen());
        if (runEnds) {
            if (pending != kNone) drawFloor(pending, a.x);
            pending = kNone;
            continue;
        }
        const Point& b = top[j + 1];
        if (underBase(a) == underBase(b)) continue;
        // Where the segment crosses the base; a level segment has none
        // inside, so its start stands in.
        int64_t x = a.x;
        if (a.y != b.y)
            x = a.x + int64_t(std::floor(double(int64_t(a.y) - base) * (int64_t(b.x) - a.x) /
                                             double(int64_t(a.y) - b.y) + 0.5));
        if (underBase(b)) {
            pending = x;
        } else if (pending != kNone) {
            drawFloor(pending, x);
            pending = kNone;
        }
    }
}

void AreaLayerImpl::drawOutline(SwappedCanvas& canvas, const Outline& outline, int color, int width) {
    canvas.clearLineJoin();
    if (width <= 0) return;
    for (size_t j = 0; j + 1 < outline.size(); ++j) {
        if (outline[j].gapAfter && gapsOpen()) {
            canvas.clearLineJoin();
            continue;
        }
        canvas.joinedLine(outline[j].x, outline[j].y, outline[j + 1].x, outline[j + 1].y, color, width);
    }
}
