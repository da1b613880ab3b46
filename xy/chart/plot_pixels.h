// The pixel edges of a plot area and of its back plane (moved by the 3D
// depth), summed in 64 bits and clamped so that painting never converts an
// out-of-range number.
#pragma once

#include <algorithm>
#include <cstdint>

#include "xy/chart/plot_area_impl.h"

namespace xypaint {

constexpr int kTransparent = int(0xFF000000u);

inline int clampPixel(int64_t v) { return int(std::clamp<int64_t>(v, -1073741823, 1073741823)); }

struct PlotPixels {
    explicit PlotPixels(const PlotAreaImpl& p)
        : left(clampPixel(p.left)),
          top(clampPixel(p.top)),
          right(clampPixel(int64_t(p.left) + p.width)),
          bottom(clampPixel(int64_t(p.top) + p.height)),
          dx(clampPixel(p.depthX)),
          dy(clampPixel(p.depthY)),
          backLeft(clampPixel(int64_t(left) + dx)),
          backTop(clampPixel(int64_t(top) - dy)),
          backRight(clampPixel(int64_t(right) + dx)),
          backBottom(clampPixel(int64_t(bottom) - dy)) {}

    bool hasDepth() const { return dx != 0 || dy != 0; }

    int left, top, right, bottom;
    int dx, dy;
    int backLeft, backTop, backRight, backBottom;
};

}  // namespace xypaint
