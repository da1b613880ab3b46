#include <cmath>

#include "graphics/raster/fixed_point.h"
#include "graphics/paint/raster_brushes.h"

namespace ulm {

namespace {

// Steps beyond this are far below a pixel per period; clamping them keeps
// the per-pixel products inside 64 bits.
constexpr int64_t kMaxStep = int64_t(1) << 28;

int32_t clampStep(int64_t v) { return int32_t(v > kMaxStep ? kMaxStep : v < -kMaxStep ? -kMaxStep : v); }

}  // namespace

GradientSteps angleSteps(double t, double scale) {
    if (!(scale > 0)) scale = 1.0;
    GradientSteps s;
    s.stepX = clampStep(roundToInt(std::sin(t) * 4096 / scale));
    s.stepY = clampStep(roundToInt(std::cos(t) * 4096 / scale));
    return s;
}

GradientSteps twoPointSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
    // In doubles: the squared length of a canvas-wide span overflows 64 bits.
    double l = double(dx) * double(dx) + double(dy) * double(dy);
    GradientSteps s;
    if (l == 0) return s;
    s.stepX = clampStep(roundToInt(double(dx) * 4096 * 255 / l));
    s.stepY = clampStep(roundToInt(double(dy) * 4096 * 255 / l));
    return s;
}

GradientSteps radialScales(int32_t rx, int32_t ry) {
    GradientSteps s;
    s.stepX = rx > 0 ? roundToInt(1044480.0 / rx) : 0;
    s.stepY = ry > 0 ? roundToInt(1044480.0 / ry) : 0;
    return s;
}

GradientBrush::GradientBrush(const uint32_t table[256], GradientSteps steps, int32_t originX, int32_t originY,
                             bool periodic)
    : stepX_(clampStep(steps.stepX)),
      stepY_(clampStep(steps.stepY)),
      originX_(originX),
      originY_(originY),
      periodic_(periodic) {
    for (int i = 0; i < kGradientTableSize; ++i) table_[i] = table[i];
}

int32_t GradientBrush::getColor(int x, int y) {
    // 64 bits where 32 would overflow on large canvases; the periodic form
    // wraps by masking the entry, as it would in 32 bits.
    int64_t v = (int64_t(x) - originX_) * stepX_ + (int64_t(y) - originY_) * stepY_;
    if (periodic_) return int32_t(table_[(v >> 12) & 255]);
    if (v < 0) return int32_t(table_[0]);
    if (v > 0xfffff) return int32_t(table_[255]);
    return int32_t(table_[v >> 12]);
}

bool GradientBrush::getRunColors(int x, int y, int n, int32_t* out) {
    // The position steps by stepX_ along the row: the same sums getColor
    // makes, without the products.
    int64_t v = (int64_t(x) - originX_) * stepX_ + (int64_t(y) - originY_) * stepY_;
    if (periodic_) {
        for (int i = 0; i < n; ++i, v += stepX_) out[i] = int32_t(table_[(v >> 12) & 255]);
        return true;
    }
    for (int i = 0; i < n; ++i, v += stepX_) {
        const int64_t k = v < 0 ? 0 : v > 0xfffff ? 0xfffff : v;
        out[i] = int32_t(table_[k >> 12]);
    }
    return true;
}

RGradientBrush::RGradientBrush(const uint32_t table[256], GradientSteps steps, const BrushCanvas& canvas,
                               double offset)
    : GradientBrush(table, steps, 0, 0, true), canvas_(canvas), offset_(roundToInt(offset * 256)) {}

void RGradientBrush::scaleOnce() {
    if (scaled_) return;
    // The canvas's size when first painted; later resizes keep these.
    int w = canvas_.widthNow(), h = canvas_.heightNow();
    stepX_ = clampStep(int64_t(stepX_) * 256 / (w > 0 ? w : 1));
    stepY_ = clampStep(int64_t(stepY_) * 256 / (h > 0 ? h : 1));
    scaled_ = true;
}

int32_t RGradientBrush::getColor(int x, int y) {
    scaleOnce();
    int64_t v = (int64_t(x) * stepX_ + int64_t(y) * stepY_) >> 12;
    return int32_t(table_[(v + offset_) & 255]);
}

bool RGradientBrush::getRunColors(int x, int y, int n, int32_t* out) {
    scaleOnce();
    int64_t v = int64_t(x) * stepX_ + int64_t(y) * stepY_;
    for (int i = 0; i < n; ++i, v += stepX_) out[i] = int32_t(table_[((v >> 12) + offset_) & 255]);
    return true;
}

int radialEntry(int64_t u, int64_t w, bool periodic) {
    // |u|, |w| below 2^31 keep r² exact in 64 bits; beyond that the
    // distance is only needed for the periodic wrap, taken in doubles.
    double r2;
    if (u > -(int64_t(1) << 31) && u < (int64_t(1) << 31) && w > -(int64_t(1) << 31) && w < (int64_t(1) << 31)) {
        int64_t exact = u * u + w * w;
        if (exact < 64960) return int(std::floor(std::sqrt(double(exact)) + 0.5));
        if (!periodic) return 255;
        r2 = double(exact);
    } else {
        if (!periodic) return 255;
        r2 = double(u) * double(u) + double(w) * double(w);
    }
    return int(std::fmod(std::floor(std::sqrt(r2) + 0.5), 256.0));
}

RadialGradientBrush::RadialGradientBrush(const uint32_t table[256], GradientSteps scales, int32_t cx, int32_t cy,
                                         bool periodic)
    : GradientBrush(table, scales, cx, cy, periodic) {}

int32_t RadialGradientBrush::getColor(int x, int y) {
    int64_t u = ((int64_t(x) - originX_) * stepX_) >> 12;
    int64_t w = ((int64_t(y) - originY_) * stepY_) >> 12;
    return int32_t(table_[radialEntry(u, w, periodic_)]);
}

bool RadialGradientBrush::getRunColors(int x, int y, int n, int32_t* out) {
    const int64_t w = ((int64_t(y) - originY_) * stepY_) >> 12;
    int64_t s = (int64_t(x) - originX_) * stepX_;
    for (int i = 0; i < n; ++i, s += stepX_) out[i] = int32_t(table_[radialEntry(s >> 12, w, periodic_)]);
    return true;
}

}  // namespace ulm
