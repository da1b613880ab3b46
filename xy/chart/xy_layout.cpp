#include "xy/chart/xy_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "axis/axis.h"
#include "chart/saturate.h"
#include "xy/layer/coordinate.h"
#include "xy/layer.h"
#include "xy/chart/plot_area_impl.h"

namespace xylayout {

namespace {

constexpr int kNoLimit = 0x7FFFFFFF;

int sum(int64_t a, int64_t b, int64_t c = 0) { return saturateToInt(a + b + c); }

// Layers stack their 3D depths, each shifted by those before it; the axes
// stand on the sides of the resulting box.
void place(PlotAreaImpl& p) {
    int64_t dx = 0, dy = 0;
    for (Layer* layer : p.paintList) {
        const int x = sum(p.left, dx), y = sum(p.top, -dy);
        // The layer keeps its box in the axis frame.
        if (p.swapXY)
            layer->setPlotAreaBox(y, x, p.height, p.width, true);
        else
            layer->setPlotAreaBox(x, y, p.width, p.height, false);
        dx += layer->getXDepth();
        dy += layer->getYDepth();
    }
    p.depthX = saturateToInt(dx);
    p.depthY = saturateToInt(dy);
    for (Axis* axis : p.axes) {
        switch (axis->getPosition()) {
            case 2:
            case 4: axis->setPos(p.left, sum(p.top, p.height), 0); break;
            case 6: axis->setPos(sum(p.left, p.width, p.depthX), sum(p.top, p.height, -int64_t(p.depthY)), 0); break;
            case 8: axis->setPos(sum(p.left, p.depthX), sum(p.top, -int64_t(p.depthY)), 0); break;
            default: break;
        }
        axis->setLength(axis->isVertical() ? p.height : p.width);
    }
}

// The value nearest zero on the axis: 0 when the scale spans it.
double nearestZero(const Axis* axis) {
    const double lo = std::min(axis->getMinValue(), axis->getMaxValue());
    const double hi = std::max(axis->getMinValue(), axis->getMaxValue());
    if (lo <= 0 && 0 <= hi) return 0;
    return lo > 0 ? lo : hi;
}

// Bit 1 of originMode moves the x axis, bit 2 the y axis, so they cross
// at the origin; paint limits tell each where the other and the far edge
// stand.
void moveToOrigin(PlotAreaImpl& p) {
    if (p.originMode == 0) return;
    Axis* h = p.swapXY ? p.axes[2] : p.axes[0];
    Axis* v = p.swapXY ? p.axes[0] : p.axes[2];
    const int bottom = sum(p.top, p.height), right = sum(p.left, p.width);
    const int yPix = roundedCoordinate(double(bottom) - v->valueToPixel(nearestZero(v)));
    const int xPix = roundedCoordinate(double(p.left) + h->valueToPixel(nearestZero(h)));
    const bool hMoves = p.originMode & (p.swapXY ? 2 : 1);
    const bool vMoves = p.originMode & (p.swapXY ? 1 : 2);
    Axis* leftAxis = p.axisOnSide(4);
    Axis* bottomAxis = p.axisOnSide(2);
    if (hMoves) {
        h->setAlignment(yPix == p.top ? 8 : 2);
        h->setPos(p.left, yPix, 0);
        if (yPix != p.top && yPix != bottom) {
            const bool vLeft = v == leftAxis;
            const int a = !v->isUsed() ? kNoLimit : vMoves ? xPix : vLeft ? p.left : right;
            const int b = vLeft ? (p.axisOnSide(6)->isUsed() ? right : kNoLimit)
                                : (leftAxis->isUsed() ? p.left : kNoLimit);
            h->setPaintLimits(a, b);
        }
    }
    if (vMoves) {
        v->setAlignment(xPix == right ? 6 : 4);
        v->setPos(xPix, bottom, 0);
        if (xPix != p.left && xPix != right) {
            const bool hBottom = h == bottomAxis;
            const int a = !h->isUsed() ? kNoLimit : hMoves ? yPix : hBottom ? bottom : p.top;
            const int b = hBottom ? (p.axisOnSide(8)->isUsed() ? p.top : kNoLimit)
                                  : (bottomAxis->isUsed() ? bottom : kNoLimit);
            v->setPaintLimits(a, b);
        }
    }
}

// One direction of the fit: the bounds widen until the minimum extent and
// the two axes' thicknesses fit, then the extent takes what is left.
void fit(int64_t lo, int64_t hi, int minExtent, int64_t thickLo, int64_t thickHi, int64_t depth,
         int* start, int* extent) {
    if (lo >= hi) return;
    const int64_t wanted = std::max(minExtent, 1);
    const int64_t shortfall = wanted + thickLo + thickHi + std::llabs(depth) - (hi - lo);
    if (shortfall > 0) {
        const int64_t share =
            thickLo + thickHi != 0 ? shortfall * thickLo / (thickLo + thickHi) : shortfall / 2;
        lo -= share;
        hi += shortfall - share;
    }
    const int64_t s = lo + thickLo + std::max<int64_t>(-depth, 0);
    *start = saturateToInt(s);
    *extent = saturateToInt(std::max<int64_t>(1, hi - std::max<int64_t>(depth, 0) - s - thickHi));
}

}  // namespace

void layoutXY(PlotAreaImpl& p) {
    place(p);
    if (!p.layoutDone) scaleAxes(p);
    moveToOrigin(p);
}

void packPlotArea(PlotAreaImpl& p, int leftX, int topY, int rightX, int bottomY, int minWidth,
                  int minHeight) {
    layoutXY(p);
    fit(leftX, rightX, minWidth, p.axisOnSide(4)->getThickness(), p.axisOnSide(6)->getThickness(),
        p.depthX, &p.left, &p.width);
    // Up the page is negative y: the depth shifts the top edge down.
    fit(topY, bottomY, minHeight, p.axisOnSide(8)->getThickness(), p.axisOnSide(2)->getThickness(),
        -int64_t(p.depthY), &p.top, &p.height);
    layoutXY(p);
}

}  // namespace xylayout
