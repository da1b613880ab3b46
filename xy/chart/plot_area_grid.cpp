// Grid lines across the plot area at the ticks of an axis, major and minor
// in their own styles, carried over the 3D wall or floor.
#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "xy/chart/plot_area_impl.h"
#include "xy/chart/plot_pixels.h"
#include "xy/chart/xy_paint.h"

namespace xypaint {

namespace {

struct LineStyle {
    int color, width;
    bool visible() const { return color != kTransparent && width >= 1; }
};

// The axis the grid follows: the one chosen for it (even without ticks),
// else the first of the pair with ticks.
Axis* gridSource(const PlotAreaImpl& p, const Axis* chosen, int first) {
    if (chosen) {
        const int i = p.getAxisIndex(chosen);
        return i >= 0 ? p.axes[size_t(i)] : nullptr;
    }
    Axis* a = p.axes[size_t(first)];
    return a->getTickPixels(false).len > 0 ? a : p.axes[size_t(first + 1)];
}

void gridLines(const PlotAreaImpl& p, Axis* source, bool horizontal, LineStyle major, LineStyle minor) {
    if (!source || (!major.visible() && !minor.visible())) return;
    DrawArea* d = p.drawArea;
    const PlotPixels px(p);
    const IntArray ticks = source->getTickPixels(true);
    for (int i = 0; i < ticks.len; ++i) {
        const uint32_t tick = uint32_t(ticks[i]);
        const LineStyle& s = tick & 0x80000000u ? minor : major;
        if (!s.visible()) continue;
        const int64_t offset = tick & 0x7FFFFFFFu;
        if (horizontal) {
            const int y = clampPixel(px.bottom - offset);
            const int backY = clampPixel(int64_t(y) - px.dy);
            d->line(px.backLeft, backY, px.backRight, backY, s.color, s.width);
            if (px.hasDepth()) d->line(px.left, y, px.backLeft, backY, s.color, s.width);
        } else {
            const int x = clampPixel(px.left + offset);
            const int backX = clampPixel(int64_t(x) + px.dx);
            d->line(backX, px.backBottom, backX, px.backTop, s.color, s.width);
            if (px.hasDepth()) d->line(x, px.bottom, backX, px.backBottom, s.color, s.width);
        }
    }
}

int orDefault(int value, int fallback) { return value == -1 ? fallback : value; }

}  // namespace

void paintGrid(PlotAreaImpl& p) {
    const LineStyle hMajor{p.hGridColor, p.hGridWidth};
    const LineStyle hMinor{orDefault(p.minorHGridColor, p.hGridColor), orDefault(p.minorHGridWidth, p.hGridWidth)};
    gridLines(p, gridSource(p, p.yGridAxis, 2), !p.swapXY, hMajor, hMinor);
    const LineStyle vMajor{orDefault(p.vGridColor, p.hGridColor), orDefault(p.vGridWidth, p.hGridWidth)};
    const LineStyle vMinor{orDefault(p.minorVGridColor, vMajor.color), orDefault(p.minorVGridWidth, vMajor.width)};
    gridLines(p, gridSource(p, p.xGridAxis, 0), p.swapXY, vMajor, vMinor);
}

}  // namespace xypaint
