#include <cmath>

#include "graphics/raster/fixed_point.h"
#include "graphics/paint/raster_brushes.h"

namespace ulm {

namespace {

// Mean of 100 noise values of 0..65535.
constexpr int32_t kNoiseMean = 100 * 32768;

int windowSlot(int64_t pixel) {
    int64_t s = pixel % MetalTextureBrush::kWindow;
    return int(s < 0 ? s + MetalTextureBrush::kWindow : s);
}

}  // namespace

int32_t MetalTextureBrush::noise(int x, int y) {
    uint32_t k = (uint32_t(y) << 16) + uint32_t(x);
    uint32_t h = ~k + (k << 15);
    h ^= h >> 12;
    h *= 5;
    h ^= h >> 4;
    h *= 2057;
    h ^= h >> 16;
    return int32_t(h & 0xffff);
}

MetalTextureBrush::MetalTextureBrush(const BrushCanvas& canvas, uint32_t colour, int32_t strength)
    : canvas_(canvas), colour_(colour) {
    int32_t t = strength > 0 ? strength : 24;
    divisor_ = roundToInt(std::sqrt(double(kWindow)) * (100000 / t));
    if (divisor_ < 1) divisor_ = 1;
}

void MetalTextureBrush::setSlot(int64_t pixel, int y) {
    int slot = windowSlot(pixel);
    int32_t v = noise(int(uint32_t(pixel)), y);
    sum_ += v - window_[slot];
    window_[slot] = v;
}

int32_t MetalTextureBrush::getColor(int x, int y) {
    // The window always ends up holding the noise of x - 99 .. x of this row,
    // however it got there, so the colours do not depend on painting order;
    // painting along a row costs one hash per pixel.
    int64_t dx = int64_t(x) - lastX_;
    if (y != lastY_ || dx == 0 || dx >= 50 || dx <= -50) {
        sum_ = 0;
        for (int64_t p = int64_t(x) - (kWindow - 1); p <= x; ++p) {
            int slot = windowSlot(p);
            window_[slot] = noise(int(uint32_t(p)), y);
            sum_ += window_[slot];
        }
    } else if (dx > 0) {
        for (int64_t p = int64_t(lastX_) + 1; p <= x; ++p) setSlot(p, y);
    } else {
        for (int64_t p = int64_t(x) - (kWindow - 1); p <= int64_t(lastX_) - kWindow; ++p) setSlot(p, y);
    }
    lastX_ = x;
    lastY_ = y;

    uint32_t v = canvas_.colorAt(colour_, x, y);
    // A fully transparent pixel stays as it is: noise added to it could turn
    // it into a palette or dynamic colour word.
    if ((v >> 24) == 0xff) return int32_t(v);
    int32_t offset = (sum_ - kNoiseMean) / divisor_;
    uint32_t out = v & 0xff000000u;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= uint32_t(clampByte(int32_t((v >> shift) & 0xff) + offset)) << shift;
    return int32_t(out);
}

}  // namespace ulm
