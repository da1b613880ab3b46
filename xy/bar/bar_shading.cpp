/*
 * Resolves the two special edge codes to colours and turns a packed lighting code into a gradient
 * brush laid between two points.
 */
#include "xy/bar/bar_shading.h"

#include <cmath>
#include <cstdint>

#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "graphics/effect_codes.h"

namespace ulm {

int barEdgeColor(DrawArea* d, int borderEffect, bool is3D, int edge, int fill, double brightness) {
    if (edge == -1) {
        if (isBarLightingCode(borderEffect) && is3D) return d->adjustBrightness(fill, brightness);
        return kTransparentColor;
    }
    if (edge == -2) return d->adjustBrightness(fill, brightness);
    return d->getARGBColor(edge);
}

int barLightingColor(DrawArea* d, int code, double scale, int color, int x0, int y0, int x1, int y1) {
    double start = decodeLightingCoefficient(code & 0xff);
    double end = decodeLightingCoefficient((code >> 8) & 0xff);
    const double s = std::fabs(scale) * 1024;
    if (scale < 0) {
        // A negative scale narrows the ramp to its middle third. The second line reads the start
        // already updated by the first, so the order matters: 0.3 and 0.9 become 0.5 and 0.7.
        start = (2 * start + end) / 3;
        end = (end + start) / 2;
    }
    const int32_t stops[4] = {0, roundToInt(end * s), 256, roundToInt(start * s)};
    return d->linearLightingColor(IntArray(stops, 4), IntArray(), color, x0, y0, x1, y1);
}

}  // namespace ulm
