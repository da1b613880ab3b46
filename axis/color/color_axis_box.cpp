// ColorAxisImpl: the axis rectangle, the box margins and size, the axis
// origin inside the box, and painting.
#include <algorithm>
#include <cmath>

#include "axis/color/color_axis_impl.h"
#include "axis/color/color_axis_zcolor.h"
#include "chart/draw_box_in_chart.h"
#include "chart/saturate.h"
#include "graphics/align_offset.h"
#include "graphics/draw_area.h"

// Works out how much room the axis and its labels need, where the axis origin falls inside the
// box, and draws box, colour bar and axis in that order. axisRect measures the inner axis once and
// keeps the result until dropRect; margins and boxGeometry build on it. The size queries and paint
// share boxGeometry, so both follow one calculation. Before there is data nothing is measured and
// the axis adds no extent of its own.
bool ColorAxisImpl::axisRect(AxisExtent& rect) {
    if (!hasData) return false;
    if (!rectCached) {
        cachedRect = axis.measure();
        rectCached = true;
    }
    rect = cachedRect;
    return true;
}

ColorAxisImpl::Margins ColorAxisImpl::margins(const AxisExtent* rect) {
    Margins m;
    if (!hasBox) return m;
    const int a = axis.getAlignment();
    const AxisLabelPrototype& style = axis.getPainter().labelStyle;
    // Automatic: one character; a little more on the side away from the
    // labels, less what the axis already reaches out there.
    auto automatic = [&](int32_t set, double f, bool awayFromLabels, int64_t reach) -> int64_t {
        if (set != kUnset) return set;
        double v = f;
        // With a 10 pixel character and nothing reaching out the margin is 15; a reach of 3 gives
        // 12, and a reach of 8 would give 7 but is held at 10.
        if (awayFromLabels) v = std::max(f, 1.5 * f - double(std::max<int64_t>(reach, 0)));
        return saturateToInt(v);
    };
    const double fw = style.getFontWidth(), fh = style.getFontHeight();
    // The extent is relative to the axis origin, so left and top are negated to become distances
    // outwards.
    m.left = automatic(marginLeft, fw, a == 6, rect ? -int64_t(rect->left) : 0);
    m.right = automatic(marginRight, fw, a == 4, rect ? int64_t(rect->right) : 0);
    m.top = automatic(marginTop, fh, a == 2, rect ? -int64_t(rect->top) : 0);
    m.bottom = automatic(marginBottom, fh, a == 8, rect ? int64_t(rect->bottom) : 0);
    return m;
}

ColorAxisImpl::BoxGeometry ColorAxisImpl::boxGeometry() {
    AxisExtent rect;
    const bool measured = axisRect(rect);
    const Margins m = margins(measured ? &rect : nullptr);
    const int64_t len = axis.getLength();
    BoxGeometry g;
    const int64_t rectW = measured ? int64_t(rect.right) - rect.left : 0;
    const int64_t rectH = measured ? int64_t(rect.bottom) - rect.top : 0;
    g.width = rectW + m.left + m.right;
    g.height = rectH + m.top + m.bottom;
    // Without a box the bar itself is what gets aligned along its length.
    if (!hasBox) (horizontal() ? g.width : g.height) = len;
    const int64_t bw = saturateToInt(g.width), bh = saturateToInt(g.height);
    const int64_t boxX = int64_t(posX) - ulm::alignOffsetX(int(bw), posAlignment);
    const int64_t boxY = int64_t(posY) - ulm::alignOffsetY(int(bh), posAlignment);
    // With the box at 100, a margin of 10 and labels reaching 20 left of the origin (rect.left is
    // -20), the origin lands at 130.
    g.originX = boxX + m.left - (measured ? rect.left : 0);
    g.originY = boxY + m.top - (measured ? rect.top : 0);
    // A bare bar ignores label overhang along its length. A vertical one runs upwards, so its
    // origin is the lower end, len below the top.
    if (!hasBox) {
        if (horizontal()) g.originX = boxX;
        else g.originY = boxY + len;
    }
    return g;
}

int ColorAxisImpl::getBoxWidth() { return saturateToInt(boxGeometry().width); }
int ColorAxisImpl::getBoxHeight() { return saturateToInt(boxGeometry().height); }

void ColorAxisImpl::paint(DrawArea* d) {
    if (d == nullptr || posX == kUnset || posY == kUnset) return;
    // Label style or title may have changed since the last measure.
    dropRect();
    const BoxGeometry g = boxGeometry();
    if (hasBox) {
        const int bw = saturateToInt(g.width), bh = saturateToInt(g.height);
        const int64_t x0 = int64_t(posX) - ulm::alignOffsetX(bw, posAlignment);
        const int64_t y0 = int64_t(posY) - ulm::alignOffsetY(bh, posAlignment);
        drawBoxInChart(d, axis.getChart(), saturateToInt(x0), saturateToInt(y0), saturateToInt(x0 + bw - 1),
                       saturateToInt(y0 + bh - 1), cornerRadius[0], cornerRadius[1], cornerRadius[2],
                       cornerRadius[3], boxEdgeColor, boxBgColor, boxRaisedEffect);
    }
    // Must come before the painter's x and y are read below, since the bar is drawn from them.
    axis.setPos(saturateToInt(g.originX), saturateToInt(g.originY), 0);

    if (hasData) {
        const AxisPainter& p = axis.getPainter();
        const bool h = horizontal();
        const int64_t x0 = int64_t(p.x) + p.offsetX, y0 = int64_t(p.y) + p.offsetY;
        const int64_t w = p.axisWidth, len = axis.getLength();
        // The bar grows down or right for 2 and 6, otherwise up or left. With y0 50, width 10 and
        // alignment 2 it spans 49 to 60; with 8, 51 to 40.
        const int64_t dir = (p.alignment == 2 || p.alignment == 6) ? 1 : -1;
        const int zcolor = d->addZColor(new ZColor(self, h, saturateToInt(h ? x0 : y0)));
        if (h)
            d->rect(saturateToInt(x0), saturateToInt(y0 - dir), saturateToInt(x0 + len), saturateToInt(y0 + dir * w),
                    barEdgeColor, zcolor, barRaisedEffect);
        else
            d->rect(saturateToInt(x0 - dir), saturateToInt(y0), saturateToInt(x0 + dir * w), saturateToInt(y0 - len),
                    barEdgeColor, zcolor, barRaisedEffect);
    }
    // Painted last, so that ticks and labels lie over the bar.
    axis.paint(d);
}
