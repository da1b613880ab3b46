/*
 * Draws lines and boxes given in the axis frame: both corners first go through place, which swaps
 * x and y in the caller's variables when needed and widens the bounding box, so the box and the
 * drawing use the same coordinates.
 */
#include "xy/layer/item_canvas.h"

#include <algorithm>
#include <utility>

#include "graphics/draw_area.h"

void ItemCanvas::place(int& x, int& y) {
    if (swapXY_) std::swap(x, y);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

void ItemCanvas::line(int x0, int y0, int x1, int y1, int color, int width) {
    place(x0, y0);
    place(x1, y1);
    d_->line(x0, y0, x1, y1, color, width);
}

void ItemCanvas::box(int x0, int y0, int x1, int y1, int edgeColor, int fillColor, int raisedEffect) {
    place(x0, y0);
    place(x1, y1);
    d_->rect(x0, y0, x1, y1, edgeColor, fillColor, raisedEffect);
}
