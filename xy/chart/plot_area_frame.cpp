// The plot area's frame: the outline of its 3D walls, its border, and the
// axes' marks below and above the data.
#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "xy/chart/plot_area_impl.h"
#include "xy/chart/plot_pixels.h"
#include "xy/chart/xy_paint.h"

namespace xypaint {

// An edge colour of -1 leaves the choice to the origin mode: mode 0 gets a border colour, the
// other modes get none.
int borderColor(const PlotAreaImpl& p) {
    if (p.edgeColor != -1) return p.edgeColor;
    return p.originMode == 0 ? int(0xFFFF0001u) : kTransparent;
}

// Extra axes come first, the newest before the older, then the four standard ones by side with the
// bottom axis last, so it is painted over the others. Stopping four short of rend() relies on the
// constructor having made the standard axes.
std::vector<Axis*> decorationOrder(const PlotAreaImpl& p) {
    std::vector<Axis*> order(p.axes.rbegin(), p.axes.rend() - 4);
    for (int side : {6, 4, 8, 2}) order.push_back(p.axisOnSide(side));
    return order;
}

void paintWallOutline(PlotAreaImpl& p) {
    const PlotPixels px(p);
    if (!px.hasDepth()) return;
    DrawArea* d = p.drawArea;
    const int edge = borderColor(p);
    d->rect(px.backLeft, px.backBottom, px.backRight, px.backTop, edge, kTransparent, 0);
    d->surface(px.left, px.bottom, px.left, px.top, px.dx, px.dy, edge, kTransparent);
    d->surface(px.left, px.bottom, px.right, px.bottom, px.dx, px.dy, edge, kTransparent);
}

// Without depth the border is one rectangle. With depth only four edges are drawn, all of them
// also part of paintWallOutline().
void paintBorder(PlotAreaImpl& p) {
    const PlotPixels px(p);
    DrawArea* d = p.drawArea;
    const int edge = borderColor(p);
    if (!px.hasDepth()) {
        d->rect(px.left, px.bottom, px.right, px.top, edge, kTransparent, 0);
        return;
    }
    d->line(px.backRight, px.backBottom, px.backRight, px.backTop, edge, 1);
    d->line(px.left, px.bottom, px.left, px.top, edge, 1);
    d->line(px.left, px.bottom, px.right, px.bottom, edge, 1);
    d->line(px.right, px.bottom, px.backRight, px.backBottom, edge, 1);
}

// Marks are the axes' own: each axis paints those whose on-top setting
// matches.
void paintMarks(PlotAreaImpl& p, bool onTop) {
    const PlotPixels px(p);
    for (Axis* axis : decorationOrder(p)) {
        // Marks run across their axis: those of bottom and top axes (2 and 8) span the plot
        // height, those of left and right ones (4 and 6) its width.
        switch (axis->getPosition()) {
            case 2: axis->paintVerticalMarks(px.left, px.bottom, p.height, px.dx, px.dy, onTop, false); break;
            case 4: axis->paintHorizontalMarks(px.left, px.bottom, p.width, px.dx, px.dy, onTop, false); break;
            case 6: axis->paintHorizontalMarks(px.left, px.bottom, p.width, px.dx, px.dy, onTop, onTop); break;
            case 8: axis->paintVerticalMarks(px.left, px.bottom, p.height, px.dx, px.dy, onTop, onTop); break;
            default: break;
        }
    }
}

}  // namespace xypaint
