// AxisImpl: the mark lines across the plot area, the labels that go with
// them, and the circles of the radial axis's marks. The ticks and on-axis
// labels at the axis itself are the axis painter's.
#include <cstdint>

#include "axis/axis_impl.h"
#include "axis/circular_grid.h"
#include "axis/marks/mark_impl.h"
#include "chart/saturate.h"
#include "core/text/area_text.h"
#include "graphics/align_offset.h"
#include "graphics/draw_area.h"

namespace {

bool hasDepth(int depthX, int depthY) { return depthX > 0 || depthY > 0; }

// The label is drawn with the line when it does not sit at the axis, or when
// a label table leaves no room for mark labels there.
bool labelWithLine(const MarkImpl& m, const Axis& axis) {
    return !m.isOnAxis() || axis.getLabelTable() != nullptr;
}

void anchorAndPaint(MarkImpl& m, DrawArea* d, int64_t x, int64_t y, int anchor, int alignment) {
    m.setAnchor(saturateToInt(x), saturateToInt(y), anchor);
    m.paintWithAlignment(d, alignment);
}

}  // namespace

void AxisImpl::paintHorizontalMarks(int x, int y, int width, int depthX, int depthY, bool onTop, bool farSide) {
    if (drawArea == nullptr) return;
    DrawArea* d = drawArea;
    const bool depth = hasDepth(depthX, depthY);
    // Doubles: the canvas takes them, and caller sums cannot overflow.
    const double left = x, right = double(x) + width, dx = depthX, dy = depthY;
    for (const auto& owned : painter.marks) {
        MarkImpl& m = *owned;
        if (m.isDrawOnTop() != onTop || !m.isInAxisRange()) continue;
        const int64_t yy = int64_t(y) - getCoor(m.getValue());
        const double ly = double(yy);
        const int color = m.getMarkColor(), w = m.getLineWidth();
        if (m.isVisible()) {
            if (!onTop) {
                d->line(left + dx, ly - dy, right + dx, ly - dy, color, w);  // the back plane
                if (depth) d->line(left, ly, left + dx, ly - dy, color, w);  // the left wall
            } else if (!farSide) {
                d->line(left, ly, right + dx, ly, color, w);
            } else {
                d->line(left, ly, right, ly, color, w);
                if (depth) d->line(right, ly, right + dx, ly - dy, color, w);
            }
        }
        if (!labelWithLine(m, *this)) continue;
        const int a = m.isOnAxis() ? (painter.alignment == 6 ? 9 : 7) : m.getAlignment();
        int64_t px = int64_t(x) + 1 + ulm::alignOffsetX(saturateToInt(int64_t(width) - 1), a);
        int64_t py = yy - w / 2 + ulm::alignOffsetY(w, a);
        if (!onTop) {
            px += depthX;
            py -= depthY;
        }
        anchorAndPaint(m, d, px, py, ulm::flipAlignmentV(a), a);
    }
}

void AxisImpl::paintVerticalMarks(int x, int y, int height, int depthX, int depthY, bool onTop, bool farSide) {
    if (drawArea == nullptr) return;
    DrawArea* d = drawArea;
    const bool depth = hasDepth(depthX, depthY);
    const double bottom = y, top = double(y) - height, dx = depthX, dy = depthY;
    for (const auto& owned : painter.marks) {
        MarkImpl& m = *owned;
        if (m.isDrawOnTop() != onTop || !m.isInAxisRange()) continue;
        const int64_t xx = int64_t(x) + getCoor(m.getValue());
        const double lx = double(xx);
        const int color = m.getMarkColor(), w = m.getLineWidth();
        if (m.isVisible()) {
            if (!onTop) {
                d->line(lx + dx, bottom - dy, lx + dx, top - dy, color, w);  // the back plane
                if (depth) d->line(lx, bottom, lx + dx, bottom - dy, color, w);  // the floor
            } else if (!farSide) {
                d->line(lx, bottom, lx, top - dy, color, w);
            } else {
                d->line(lx, bottom, lx, top, color, w);
                if (depth) d->line(lx, top, lx + dx, top - dy, color, w);
            }
        }
        if (!labelWithLine(m, *this)) continue;
        const int a = m.isOnAxis() ? (painter.alignment == 8 ? 7 : 1) : m.getAlignment();
        int64_t px = xx - w / 2 + ulm::alignOffsetX(w, a);
        int64_t py = int64_t(y) - height + 1 + ulm::alignOffsetY(saturateToInt(int64_t(height) - 1), a);
        if (!onTop) {
            px += depthX;
            py -= depthY;
        }
        anchorAndPaint(m, d, px, py, ulm::flipAlignmentH(a), a);
    }
}

void AxisImpl::paintCircularMarks(int cx, int cy, DoubleArray angles, bool onTop) {
    for (const auto& owned : painter.marks) {
        const MarkImpl& m = *owned;
        if (m.isDrawOnTop() != onTop || !m.isInAxisRange()) continue;
        drawRadialCircle(drawArea, cx, cy, getCoor(m.getValue()), angles, m.getMarkColor(), m.getLineWidth());
    }
}
