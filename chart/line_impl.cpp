/*
 * Stores two end points and paints one line between them; create returns null when memory runs
 * out.
 */
#include "chart/line_impl.h"

#include <new>

#include "graphics/draw_area.h"

LineImpl* LineImpl::create() { return new (std::nothrow) LineImpl(); }

void LineImpl::setPos(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void LineImpl::paint(DrawArea* d) { d->line(x1_, y1_, x2_, y2_, color_, width_); }
