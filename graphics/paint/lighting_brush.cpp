/*
 * Turns a pixel position into one of 256 lighting entries, which applyEntry uses to modulate the
 * colour beneath. The constructor builds the tables; the variants differ only in finding the
 * entry: along a direction, along one measured in canvas sizes, or by distance from a centre.
 */
#include "graphics/raster/fixed_point.h"
#include "graphics/paint/raster_brushes.h"

namespace ulm {

namespace {

// Offsets from the origin stay below 2^32, so steps up to 2^28 keep each product within 2^60 and
// the sum of two inside 64 bits.
constexpr int64_t kMaxStep = int64_t(1) << 28;

int32_t clampStep(int64_t v) { return int32_t(v > kMaxStep ? kMaxStep : v < -kMaxStep ? -kMaxStep : v); }

}  // namespace

LightingBrush::LightingBrush(const BrushCanvas& canvas, uint32_t colour, IntArray brightness, IntArray specular,
                             GradientSteps steps, int32_t originX, int32_t originY, bool periodic)
    : canvas_(canvas),
      colour_(colour),
      stepX_(clampStep(steps.stepX)),
      stepY_(clampStep(steps.stepY)),
      originX_(originX),
      originY_(originY),
      periodic_(periodic) {
    buildLightingTables(brightness, specular, tables_);
}

int32_t LightingBrush::getColor(int x, int y) {
    int64_t k = ((int64_t(x) - originX_) * stepX_ + (int64_t(y) - originY_) * stepY_) >> 12;
    // The mask wraps negatives too: -1 becomes entry 255, where the clamp gives 0.
    k = periodic_ ? (k & 255) : (k < 0 ? 0 : k > 255 ? 255 : k);
    return applyEntry(int(k), x, y);
}

RLightingBrush::RLightingBrush(const BrushCanvas& canvas, uint32_t colour, IntArray brightness, IntArray specular,
                               GradientSteps steps, double offset)
    : LightingBrush(canvas, colour, brightness, specular, steps, 0, 0, true), offset_(roundToInt(offset * 256)) {}

int32_t RLightingBrush::getColor(int x, int y) {
    if (!scaled_) {
        int w = canvas_.widthNow(), h = canvas_.heightNow();
        // A step of 4096 on a canvas 512 wide becomes 2048, so 512 pixels span 256 entries, one
        // period. Repeating this would shrink the steps again, hence the flag.
        stepX_ = clampStep(int64_t(stepX_) * 256 / (w > 0 ? w : 1));
        stepY_ = clampStep(int64_t(stepY_) * 256 / (h > 0 ? h : 1));
        scaled_ = true;
    }
    int64_t k = (int64_t(x) * stepX_ + int64_t(y) * stepY_) >> 12;
    return applyEntry(int((k + offset_) & 255), x, y);
}

RadialLightingBrush::RadialLightingBrush(const BrushCanvas& canvas, uint32_t colour, IntArray brightness,
                                         IntArray specular, GradientSteps scales, int32_t cx, int32_t cy)
    : LightingBrush(canvas, colour, brightness, specular, scales, cx, cy, false) {}

int32_t RadialLightingBrush::getColor(int x, int y) {
    int64_t u = ((int64_t(x) - originX_) * stepX_) >> 12;
    int64_t w = ((int64_t(y) - originY_) * stepY_) >> 12;
    return applyEntry(radialEntry(u, w, false), x, y);
}

}  // namespace ulm
