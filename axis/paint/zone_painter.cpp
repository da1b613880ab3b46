// AxisImpl: the zones, as bands across the plot area (and its walls in 3D)
// or as rings around a polar chart's centre.
#include <algorithm>
#include <cstdint>

#include "axis/axis_impl.h"
#include "axis/circular_grid.h"
#include "chart/saturate.h"
#include "graphics/draw_area.h"

namespace {

constexpr int kTransparent = int(0xff000000u);

// A zone end's pixel, kept on the axis: an end past the scale (or NoValue)
// fills up to the axis end and no further.
int zonePixel(const Axis& axis, double value) {
    const int length = axis.getLength();
    return std::clamp(axis.getCoor(value), std::min(0, length), std::max(0, length));
}

}  // namespace

void AxisImpl::paintHorizontalZones(int x, int y, int width, int depthX, int depthY) {
    if (drawArea == nullptr) return;
    for (const AxisZone& z : zones) {
        if (z.color == kTransparent) continue;
        const int64_t start = zonePixel(*this, z.start), end = zonePixel(*this, z.end);
        drawArea->rect(saturateToInt(int64_t(x) + depthX), saturateToInt(int64_t(y) - end - depthY),
                       saturateToInt(int64_t(x) + width + depthX), saturateToInt(int64_t(y) - start - depthY),
                       z.color, z.color, 0);
        if (depthX > 0 || depthY > 0)
            drawArea->surface(x, double(y) - start, x, double(y) - end, depthX, depthY, z.color, z.color);
    }
}

void AxisImpl::paintVerticalZones(int x, int y, int height, int depthX, int depthY) {
    if (drawArea == nullptr) return;
    for (const AxisZone& z : zones) {
        if (z.color == kTransparent) continue;
        const int64_t start = zonePixel(*this, z.start), end = zonePixel(*this, z.end);
        drawArea->rect(saturateToInt(int64_t(x) + start + depthX), saturateToInt(int64_t(y) - depthY),
                       saturateToInt(int64_t(x) + end + depthX), saturateToInt(int64_t(y) - height - depthY),
                       z.color, z.color, 0);
        if (depthX > 0 || depthY > 0)
            drawArea->surface(double(x) + start, y, double(x) + end, y, depthX, depthY, z.color, z.color);
    }
}

void AxisImpl::paintCircularZones(int cx, int cy, DoubleArray angles) {
    for (const AxisZone& z : zones)
        fillRadialBand(drawArea, cx, cy, zonePixel(*this, z.start), zonePixel(*this, z.end), angles, z.color);
}
