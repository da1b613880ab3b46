// The filtered sample of the canvas: a weighted average of the pixels around
// a real point, with the weights of a resampling filter. Transparency is
// averaged with the plain weights and the colour channels with the weights
// times opacity, so transparent neighbours do not darken an edge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/opacity_weighted_sum.h"
#include "graphics/transform/resample_filters.h"

namespace {

// Kernel weights of one axis over the window [first, last], of which only
// the part inside [0, size) is kept; the total includes the outside part,
// which counts as transparent.
struct AxisWeights {
    int64_t insideFirst = 0, insideLast = -1;
    double total = 0;
    double local[64];
    std::vector<double> heap;
    double* w = local;

    void compute(const ulm::ResampleFilter& f, double centre, double scale, int64_t first,
                 int64_t last, int64_t size) {
        insideFirst = std::max<int64_t>(first, 0);
        insideLast = std::min<int64_t>(last, size - 1);
        const int64_t n = insideLast - insideFirst + 1;
        if (n > 64) {
            heap.resize(size_t(n));
            w = heap.data();
        }
        total = 0;
        for (int64_t i = first; i <= last; ++i) {
            const double v = f.kernel((centre - double(i)) / scale);
            total += v;
            if (i >= insideFirst && i <= insideLast) w[i - insideFirst] = v;
        }
    }
};

}  // namespace

uint32_t DrawAreaImpl::filteredSample(const ulm::ResampleFilter& f, double x, double y,
                                      double scaleX, double scaleY) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return kTransparent;
    auto colorAt = [this](int64_t cx, int64_t cy) {
        const uint32_t p = store_.row(int(cy))[cx];
        return isCellWord(p) ? store_.cellColor(p) : p;
    };
    auto nearest = [&]() {
        const double nx = std::clamp(std::floor(x + 0.5), 0.0, double(store_.width() - 1));
        const double ny = std::clamp(std::floor(y + 0.5), 0.0, double(store_.height() - 1));
        return colorAt(int64_t(nx), int64_t(ny));
    };
    const bool usable = scaleX > 0 && scaleY > 0;  // false for NaN too
    if (!usable) scaleX = scaleY = 1e-9;
    // A window wider than the canvas on both sides adds only transparent
    // margin: cap it so that huge scales stay cheap.
    const double maxRadius = double(store_.width()) + double(store_.height()) + 4;
    const double rx = std::min(f.support * scaleX, maxRadius);
    const double ry = std::min(f.support * scaleY, maxRadius);
    const double fx0 = std::ceil(x - rx), fx1 = std::floor(x + rx);
    const double fy0 = std::ceil(y - ry), fy1 = std::floor(y + ry);
    if (fx0 >= store_.width() || fx1 < 0 || fy0 >= store_.height() || fy1 < 0) return kTransparent;
    if (!usable) return nearest();
    const int64_t x0 = int64_t(fx0), x1 = int64_t(fx1), y0 = int64_t(fy0), y1 = int64_t(fy1);
    if (x0 > x1 || y0 > y1) return nearest();  // the window holds no pixel

    if (x0 >= 0 && y0 >= 0 && x1 < store_.width() && y1 < store_.height()) {
        const uint32_t first = store_.row(int(y0))[x0];
        bool same = true;
        for (int64_t r = y0; r <= y1 && same; ++r) {
            const uint32_t* p = store_.row(int(r));
            for (int64_t c = x0; c <= x1; ++c) {
                if (p[c] != first) {
                    same = false;
                    break;
                }
            }
        }
        if (same) return isCellWord(first) ? store_.cellColor(first) : first;
    }

    AxisWeights wx, wy;
    wx.compute(f, x, scaleX, x0, x1, store_.width());
    wy.compute(f, y, scaleY, y0, y1, store_.height());
    const double total = wx.total * wy.total;
    if (!(total > 0)) return nearest();  // no usable weights: never divide

    ulm::OpacityWeightedSum sum;
    for (int64_t r = wy.insideFirst; r <= wy.insideLast; ++r) {
        const double rowWeight = wy.w[r - wy.insideFirst];
        if (rowWeight == 0) continue;
        for (int64_t c = wx.insideFirst; c <= wx.insideLast; ++c) {
            const uint32_t p = colorAt(c, r);
            sum.add(p, double(255 - (p >> 24)) * wx.w[c - wx.insideFirst] * rowWeight);
        }
    }
    // Every weight times 255 splits into opacity and transparency, and
    // pixels outside the canvas are transparent.
    return sum.word((255 * total - sum.opacity) / total);
}

int DrawAreaImpl::getPixel(double x, double y, int filter, double scaleX, double scaleY) {
    const ulm::ResampleFilter* f = ulm::resampleFilter(filter);
    if (!f) return int(kTransparent);
    return int(filteredSample(*f, x, y, scaleX, scaleY));
}
