// AxisImpl: the one routine that lays out and paints a horizontal or
// vertical axis, and measures it when there is no canvas.
#include <algorithm>
#include <cstdlib>

#include "axis/axis_impl.h"
#include "axis/labels/axis_label_placement.h"
#include "chart/saturate.h"
#include "graphics/draw_area.h"

namespace {

constexpr int32_t kTransparent = int32_t(0xff000000);

}  // namespace

void AxisImpl::paint(DrawArea* d) {
    if (d == nullptr) return;
    // Axes drawn at a free angle have their own routine.
    if (painter.alignment == 5) {
        paintAngled(d);
        return;
    }
    layOutAxis(d, !painter.isVertical());
}

int AxisImpl::getThickness() {
    const int a = painter.alignment;
    // Axes at a free angle or in 3D have no thickness beside a plot area.
    if (a != 2 && a != 4 && a != 6 && a != 8) return 0;
    const AxisExtent e = layOutAxis(nullptr, !painter.isVertical());
    int64_t t = 0;
    if (a == 2) t = e.bottom;
    else if (a == 4) t = -int64_t(e.left);
    else if (a == 6) t = e.right;
    else if (a == 8) t = -int64_t(e.top);
    return saturateToInt(std::max<int64_t>(t, 0));
}

void AxisImpl::drawTick(DrawArea* d, int64_t position, int32_t tickLength, int32_t color, int32_t width) const {
    if (color == kTransparent || tickLength == 0 || width == 0) return;
    const int64_t dir = (painter.alignment == 4 || painter.alignment == 8) ? -1 : 1;
    const bool vertical = painter.isVertical();
    const int64_t origin = vertical ? int64_t(painter.x) + painter.offsetX : int64_t(painter.y) + painter.offsetY;
    int64_t s = origin, e = origin + dir * tickLength;
    // The tick starts beside the line, not on it; on a colour scale it
    // stays within the scale's edge.
    if (!painter.isColorScale) s += tickLength < 0 ? -dir : dir;
    else e -= tickLength < 0 ? -dir : dir;
    const int64_t lo = std::min(s, e), hi = std::max(s, e);
    if (vertical) {
        const double y = double(int64_t(painter.y) + painter.offsetY - position);
        d->line(double(lo), y, double(hi), y, color, width);
    } else {
        const double x = double(int64_t(painter.x) + painter.offsetX + position);
        d->line(x, double(lo), x, double(hi), color, width);
    }
}

bool AxisImpl::titleAtStart() const {
    const double lo = getMinValue(), hi = getMaxValue();
    if (lo * hi >= 0) return std::abs(hi) <= std::abs(lo);
    const int64_t len = length, margin = isVertical() ? 20 : 50;
    return getCoor(0) >= std::max(len - margin, 4 * len / 5);
}

AxisExtent AxisImpl::layOutAxis(DrawArea* d, bool horizontal) {
    if (getLabelTable() != nullptr) return paintLabelTable(d, horizontal);

    const int64_t len = length;
    AxisExtent extent;
    if (horizontal) extendBy(extent, len, 0);
    else extendBy(extent, 0, -len);

    DoubleArray tickView = getTicks();
    const std::vector<double> ticks(tickView.data, tickView.data + tickView.len);
    const bool untitled = painter.title.getText()[0] == 0;
    if (!painter.used && !hasMarks() && untitled && ticks.empty()) return extent;

    for (double v : ticks)
        if (AxisLabelEntry* e = getLabelAt(v)) e->box.reset();

    const int64_t ox = int64_t(painter.x) + painter.offsetX, oy = int64_t(painter.y) + painter.offsetY;
    if (d != nullptr && !painter.isColorScale) {
        if (horizontal) d->line(double(ox), double(oy), double(ox + len), double(oy), painter.axisColor, painter.axisWidth);
        else d->line(double(ox), double(oy), double(ox), double(oy - len), painter.axisColor, painter.axisWidth);
    }

    const int64_t dir = (painter.alignment == 4 || painter.alignment == 8) ? -1 : 1;
    const int64_t gap = painter.labelGap, major = painter.majorTickLength;
    // Ticks pointing the labels' way push them out; ticks inside do not.
    const int64_t distance = gap + (((gap >= 0) == (major >= 0)) ? major : 0);
    const int64_t t = distance * dir;
    const bool side = (2 * gap + 1) * dir > 0;
    const bool ticksWithLabels = getTickOffset() == getLabelOffset() || painter.isColorScale;
    const int64_t labelDistance = ticksWithLabels ? t : gap * dir;

    const int64_t majorOut = dir * major, minorOut = dir * int64_t(painter.minorTickLength);
    if (horizontal) {
        extendBy(extent, 0, majorOut);
        extendBy(extent, 0, minorOut);
    } else {
        extendBy(extent, majorOut, 0);
        extendBy(extent, minorOut, 0);
    }

    placeMarkLabels(d, horizontal, t, side, extent);
    layOutTickLabels(d, horizontal, labelDistance, side, ticks, extent);
    if (d != nullptr) paintMarksOnAxis(d, horizontal, t, side);

    if (!painter.isColorScale) {
        const int64_t w = painter.axisWidth, a = (w - 1) / 2, b = w - 1 - a;
        // The line is drawn centred: b pixels on the outer side of a
        // bottom or right axis' origin row, a on the other.
        if (horizontal) {
            extendBy(extent, 0, -b);
            extendBy(extent, len, a);
        } else {
            extendBy(extent, -b, 0);
            extendBy(extent, a, -len);
        }
    }

    if (!untitled) {
        if (horizontal) placeTitleHorizontal(d, extent);
        else placeTitleVertical(d, extent);
    }
    return extent;
}
