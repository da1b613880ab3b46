// The bilinear sample at scale 1: the four pixels around a point, weighted
// by its distance to them; transparency with the plain weights, colours with
// the weights times opacity, as the general filtered sample does.
#include <cmath>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/opacity_weighted_sum.h"

uint32_t DrawAreaImpl::bilinearSample(double x, double y) const {
    if (!(x > -1 && x < store_.width() && y > -1 && y < store_.height())) return kTransparent;  // NaN too
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    const int x0 = int(fx0), y0 = int(fy0);
    const double fx = x - fx0, fy = y - fy0;
    auto colorAt = [this](int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= store_.width() || cy >= store_.height()) return kTransparent;
        const uint32_t p = store_.row(cy)[cx];
        return isCellWord(p) ? store_.cellColor(p) : p;
    };
    const uint32_t p[4] = {colorAt(x0, y0), colorAt(x0 + 1, y0), colorAt(x0, y0 + 1),
                           colorAt(x0 + 1, y0 + 1)};
    if (p[0] == p[1] && p[0] == p[2] && p[0] == p[3]) return p[0];
    const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    ulm::OpacityWeightedSum sum;
    for (int i = 0; i < 4; ++i) sum.add(p[i], double(255 - (p[i] >> 24)) * w[i]);
    return sum.word(255 - sum.opacity);
}
