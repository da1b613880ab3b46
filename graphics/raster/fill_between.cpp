// The area between two lines, painted step by step as antialiased spans:
// area and band layers, and the zones between a line and its threshold.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/line_obj.h"
#include "graphics/raster/canvas_shapes.h"

namespace {


// How steeply a line runs through the step, for the span's fringe: the
// neighbour on the side the fill leaves through, or none at a peak.
double slopeTerm(double v, double prev, double next, bool below) {
    // Gives the difference to the smaller neighbour, or to the larger one when the fill lies
    // above: v = 10 between 7 and 14 gives 3 below and 4 above. The sign varies but doesn't
    // matter, as the caller squares the result.
    if (below) {
        if (v >= prev && v >= next) return 0;
        return prev <= next ? v - prev : next - v;
    }
    if (v <= prev && v <= next) return 0;
    return prev >= next ? v - prev : next - v;
}

}  // namespace

void DrawAreaImpl::fillBetween(bool horizontal, LineObj* line1, LineObj* line2, int colorBelow,
                               int colorAbove, int altColorBelow, int altColorAbove, int stepOffset,
                               int valueOffset, int count, int valueExtent) {
    if (count < 1 || !line1 || !line2) return;
    // The vector output gets the call with its original colours, and the raster painting still
    // follows.
    if (svgSink) {
        svgSink->fillBetween(horizontal, line1, line2, colorBelow, colorAbove, altColorBelow,
                             altColorAbove, stepOffset, valueOffset, count, valueExtent);
    }
    const uint32_t colors[4] = {uint32_t(getARGBColor(colorBelow)), uint32_t(getARGBColor(colorAbove)),
                                uint32_t(getARGBColor(altColorBelow)),
                                uint32_t(getARGBColor(altColorAbove))};
    using Sample = LinePairSample;
    auto sampleAt = [&](int i) { return sampleLinePair(line1, line2, i, count); };
    // At least 1, so that the clamp range 0.5 to extent - 0.5 below is never reversed.
    const double extent = std::max(valueExtent, 1);
    // Step 0 serves only as a neighbour; steps 1 to count - 1 are painted, and the last one
    // samples index count.
    Sample prev = sampleAt(0), cur = sampleAt(1);
    for (int i = 1; i < count; ++i) {
        const Sample next = sampleAt(i + 1);
        const double o = cur.v1, t = cur.v2;
        if (o != NoValue && t != NoValue && o != t) {
            const bool below = o <= t;
            const uint32_t color = colors[(below ? 0 : 1) + (cur.alternate ? 2 : 0)];
            if (color != kTransparent) {
                auto crossing = [&](double v, double p, double n, bool lineBelow) {
                    // A missing neighbour counts as level with v, so a gap adds no slope.
                    if (p == NoValue) p = v;
                    if (n == NoValue) n = v;
                    double h = slopeTerm(v, p, n, lineBelow);
                    // An end outside the plot is held half a pixel inside it and treated as flat:
                    // with extent 100, 130 becomes 99.5.
                    if (v < 1 || v > extent - 1) {
                        v = std::clamp(v, 0.5, extent - 0.5);
                        h = 0;
                    }
                    Crossing c;
                    c.x = valueOffset + v;
                    // The cosine of the line's slope: 1 when flat, about 0.32 for h = 3.
                    c.c = 1 / std::sqrt(h * h + 1);
                    c.xmin = valueOffset + std::min({p, v, n});
                    c.xmax = valueOffset + std::max({p, v, n});
                    return c;
                };
                const Crossing a = crossing(o, prev.v1, next.v1, below);
                // The fill leaves through the opposite side at the second line, hence !below.
                const Crossing b = crossing(t, prev.v2, next.v2, !below);
                const int64_t step = int64_t(stepOffset) + i;
                if (step >= INT32_MIN && step <= INT32_MAX) {
                    if (a.x <= b.x) fillAASpan(int(step), a, b, color, false, !horizontal);
                    else fillAASpan(int(step), b, a, color, false, !horizontal);
                }
            }
        }
        prev = cur;
        cur = next;
    }
}
