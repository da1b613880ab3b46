// Colour arithmetic on resolved colour words (0xAARRGGBB, top byte is
// transparency: 0 opaque, 255 fully transparent). Integer division
// throughout; these rules are what every primitive composites with.
#pragma once

#include <cstdint>

namespace ulm {

constexpr uint32_t alphaOf(uint32_t c) { return c >> 24; }

// top over bottom, both translucent; used for cells and colour mixing.
constexpr uint32_t overColor(uint32_t top, uint32_t bottom) {
    const uint32_t t = top >> 24;
    const uint32_t wb = (255 - (bottom >> 24)) * t;
    const uint32_t wt = 65025 - 255 * t;
    const uint32_t sum = wt + wb;
    const uint32_t r = (65025 - sum) / 255;
    if (r >= 255) return 0xff000000u;
    const uint32_t b = ((top & 0xff) * wt + (bottom & 0xff) * wb) / sum;
    const uint32_t g = (((top >> 8) & 0xff) * wt + ((bottom >> 8) & 0xff) * wb) / sum;
    const uint32_t red = (((top >> 16) & 0xff) * wt + ((bottom >> 16) & 0xff) * wb) / sum;
    return r << 24 | red << 16 | g << 8 | b;
}

// The canvas's blending write: colour n (already evaluated at the pixel)
// over the stored colour old. Words that are no colour (0xff800000 and up)
// leave the pixel alone.
constexpr uint32_t blendColor(uint32_t old, uint32_t n) {
    if (n >= 0xff800000u) return old;
    const uint32_t a = old >> 24;
    if (a == 255 || n < 0x01000000u) return n;
    const uint32_t t = n >> 24;
    if (t == 255) return old;
    const uint32_t wn = 65025 - 255 * t;
    const uint32_t wo = (255 - a) * t;
    const uint32_t b = ((n & 0xff) * wn + (old & 0xff) * wo);
    const uint32_t g = (((n >> 8) & 0xff) * wn + ((old >> 8) & 0xff) * wo);
    const uint32_t r = (((n >> 16) & 0xff) * wn + ((old >> 16) & 0xff) * wo);
    if (a == 0) {  // chart backgrounds are opaque: a constant divisor
        return r / 65025 << 16 | g / 65025 << 8 | b / 65025;
    }
    const uint32_t sum = 65025 - t * a;
    return (t * a / 255) << 24 | r / sum << 16 | g / sum << 8 | b / sum;
}

// Weighted mix of two colours (weights w1, w2); the rounding half is added
// before scaling, so it rounds blue only.
constexpr uint32_t mixColors(uint32_t c1, uint32_t w1, uint32_t c2, uint32_t w2) {
    const uint32_t n = w1 + w2;
    if (n == 0) return 0xff000000u;
    if (n == 16) {  // cells: sixteen sub-samples, so the divisions are shifts
        const uint32_t t = (8 + w1 * (c1 >> 24) + w2 * (c2 >> 24)) >> 4;
        if (t > 254) return 0xff000000u;
        const uint32_t b = (w1 * (c1 & 0xff) + w2 * (c2 & 0xff) + 8) >> 4;
        const uint32_t g = ((w1 * ((c1 >> 8) & 0xff) + w2 * ((c2 >> 8) & 0xff)) * 256 + 8) >> 4;
        const uint32_t r = ((w1 * ((c1 >> 16) & 0xff) + w2 * ((c2 >> 16) & 0xff)) * 65536 + 8) >> 4;
        return t << 24 | (r & 0xff0000u) | (g & 0xff00u) | (b & 0xffu);
    }
    const uint32_t half = n / 2;
    const uint32_t t = (half + w1 * (c1 >> 24) + w2 * (c2 >> 24)) / n;
    if (t > 254) return 0xff000000u;
    const uint32_t b = (w1 * (c1 & 0xff) + w2 * (c2 & 0xff) + half) / n;
    const uint32_t g = ((w1 * ((c1 >> 8) & 0xff) + w2 * ((c2 >> 8) & 0xff)) * 256 + half) / n;
    const uint64_t r =
        ((uint64_t(w1) * ((c1 >> 16) & 0xff) + uint64_t(w2) * ((c2 >> 16) & 0xff)) * 65536 +
         half) / n;
    return t << 24 | (uint32_t(r) & 0xff0000u) | (g & 0xff00u) | (b & 0xffu);
}

}  // namespace ulm
