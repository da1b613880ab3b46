/*
 * Draws lines, 3D side faces and fills for a chart whose axes may be exchanged. Points given as
 * coordinates pass through toCanvas(), and the depths are picked to match, before the DrawArea
 * sees them. A clip rectangle is turned the same way going in, but the one handed back is already
 * in canvas terms.
 */
#include "xy/layer/swapped_canvas.h"

#include <algorithm>
#include <utility>

void SwappedCanvas::toCanvas(double& x, double& y) const {
    if (swapXY_) std::swap(x, y);
}

void SwappedCanvas::line(double x1, double y1, double x2, double y2, int color, int width) {
    toCanvas(x1, y1);
    toCanvas(x2, y2);
    d_->line(x1, y1, x2, y2, color, width);
}

void SwappedCanvas::joinedLine(double x1, double y1, double x2, double y2, int color, int width) {
    toCanvas(x1, y1);
    toCanvas(x2, y2);
    d_->joinedLine(x1, y1, x2, y2, color, width);
}

void SwappedCanvas::surface(double x1, double y1, double x2, double y2, int edgeColor, int fillColor) {
    toCanvas(x1, y1);
    toCanvas(x2, y2);
    d_->surface(x1, y1, x2, y2, depthX(), depthY(), edgeColor, fillColor);
}

// The face reaches back as surface() does: by the depths on the canvas.
void SwappedCanvas::ribbon(double x1, double y1, double b1, double x2, double y2, double b2, int color) {
    // The swap exchanges the coordinates within a point, not the two ends, so b1 and b2 stay with
    // their own ends.
    toCanvas(x1, y1);
    toCanvas(x2, y2);
    const double dx = depthX(), dy = depthY();
    if (b1 != b2) {
        // The two triangles share the diagonal from the first front corner to the second back
        // corner, with b1 and b2 at its ends in both.
        d_->shadedTriangle(x1, y1, b1, x1 + dx, y1 - dy, b1, x2 + dx, y2 - dy, b2, color);
        d_->shadedTriangle(x1, y1, b1, x2 + dx, y2 - dy, b2, x2, y2, b2, color);
        return;
    }
    const double xs[] = {x1, x1 + dx, x2 + dx, x2};
    const double ys[] = {y1, y1 - dy, y2 - dy, y2};
    d_->fanPolygon(DoubleArray(xs, 4), DoubleArray(ys, 4), d_->adjustBrightness(d_->getARGBColor(color), b1));
}

void SwappedCanvas::clipTo(int rect[4]) {
    int l = rect[0], t = rect[1], r = rect[2], b = rect[3];
    // On a swapped chart {10, 20, 110, 70} becomes left 20, top 10, right 70, bottom 110.
    if (swapXY_) {
        std::swap(l, t);
        std::swap(r, b);
    }
    const DrawArea::ClipRect old = d_->getClipRect();
    d_->setClipRect(std::max(l, old.left), std::max(t, old.top), std::min(r, old.right),
                    std::min(b, old.bottom));
    // Canvas order, not swapped back, because setClip() passes these four numbers on as they are.
    rect[0] = old.left;
    rect[1] = old.top;
    rect[2] = old.right;
    rect[3] = old.bottom;
}

void SwappedCanvas::fillBetween(LineObj* line1, LineObj* line2, int colorAbove, int colorBelow,
                                int altColorAbove, int altColorBelow, int stepOffset, int valueOffset,
                                int count, int valueExtent) {
    // The canvas names its first colour slot for line1 below line2 in its
    // own frame, which is the XY chart's "above".
    d_->fillBetween(swapXY_, line1, line2, colorAbove, colorBelow, altColorAbove, altColorBelow, stepOffset,
                    valueOffset, count, valueExtent);
}
