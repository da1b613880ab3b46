// The slanted faces of 3D charts: a parallelogram whose dynamic colours are
// read back along the depth direction, so a face shows its front's colours.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "graphics/canvas/draw_area_impl.h"

namespace {

// The brush shift for a corner, as an int that can be negated; a NaN
// corner (nothing is drawn) shifts nothing.
int brushShift(double v) {
    if (std::isnan(v)) return 0;
    return int(std::trunc(std::clamp(v, -2e9, 2e9)));
}

}  // namespace

void DrawAreaImpl::alignedRect(double x1, double y1, double x2, double y2, int depthX, int depthY,
                               int edgeColor, int fillColor, bool exactDepth) {
    const double x[4] = {x1, x1 + depthX, x2 + depthX, x2};
    const double y[4] = {y1, y1 - depthY, y2 - depthY, y2};
    const int e = getARGBColor(edgeColor), f = getARGBColor(fillColor);
    int m[6];
    if (std::fabs(y1 - y2) > std::fabs(x1 - x2)) {
        const int64_t u = exactDepth && depthX != 0 ? int64_t(depthY) * 4096 / depthX : 4096;
        const int shift = brushShift(double(u) * x1);
        const int64_t uc = std::clamp<int64_t>(u, INT32_MIN, INT32_MAX);
        m[0] = 4096, m[1] = 0, m[2] = 0, m[3] = int(uc), m[4] = 4096, m[5] = -shift;
    } else {
        const int64_t v = exactDepth && depthY != 0 ? int64_t(depthX) * 4096 / depthY : 4096;
        const int shift = brushShift(double(v) * y1);
        const int64_t vc = std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
        m[0] = 4096, m[1] = int(vc), m[2] = -shift, m[3] = 0, m[4] = 4096, m[5] = 0;
    }
    const int32_t before = brushCount();
    const int edge = transformedColor(e, m[0], m[1], m[2], m[3], m[4], m[5]);
    const bool edgeBrush = brushCount() > before;
    int fill = edge;
    bool fillBrush = false;
    if (f != e) {
        const int32_t mid = brushCount();
        fill = transformedColor(f, m[0], m[1], m[2], m[3], m[4], m[5]);
        fillBrush = brushCount() > mid;
    }
    polygon(DoubleArray(x, 4), DoubleArray(y, 4), edge, fill);
    if (fillBrush) releaseBrush(fill);
    if (edgeBrush) releaseBrush(edge);
}
