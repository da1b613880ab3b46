/*
 * Applies brightness to a colour word one channel at a time and carries the alpha byte over
 * unchanged. The scaling form approaches white without passing it, while the lighting form
 * multiplies, mixes in white and clamps.
 */
#include "graphics/paint/brightness.h"

#include "graphics/raster/fixed_point.h"

namespace ulm {

uint32_t scaleBrightness(uint32_t colour, int32_t b) {
    if ((colour >> 24) == 0xff) return colour;
    uint32_t alpha = colour & 0xff000000u;
    if (b <= 0) return alpha;
    uint32_t out = alpha;
    for (int shift = 0; shift <= 16; shift += 8) {
        int c = int(colour >> shift) & 0xff;
        // For channel 100, brightness 512 gives 50 and 2048 gives 255 - 77 = 178; at 1024 both
        // branches return the channel itself.
        int v = b <= 1024 ? (c * b) >> 10 : 255 + ((c - 255) * 1024) / b;
        out |= uint32_t(v) << shift;
    }
    return out;
}

uint32_t lightColor(uint32_t colour, int32_t b, int32_t k) {
    if ((colour >> 24) == 0xff) return colour;
    // 64 bits: the products overflow 32 bits for brightness above 8 x 1024.
    uint32_t out = colour & 0xff000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        int64_t c = (colour >> shift) & 0xff;
        // 261120 is 255 x 1024, so a weight of 1024 gives white. Channel 100 at brightness 1024
        // and weight 512 gives 177.
        int64_t v = (c * (1024 - int64_t(k)) * b + int64_t(k) * 261120) >> 20;
        out |= uint32_t(clampByte(v)) << shift;
    }
    return out;
}

}  // namespace ulm
