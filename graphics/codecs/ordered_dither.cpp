/*
 * Maps pixels to palette indexes with ordered dithering. A 4 x 4 table of offsets is tiled over
 * the picture, and the quantizer picks the entry nearest to each shifted colour. Pixels in the
 * transparent colour bypass this and get index t.
 */
#include <algorithm>

#include "graphics/codecs/dither.h"

namespace ulm {

namespace {

// One web level step (51) across the matrix.
constexpr OrderedOffsets kOffsets = orderedOffsets(51);

}  // namespace

void ditherOrdered(const PixelRows& pixels, Quantizer& quantizer, uint8_t* indexes, int32_t t,
                   uint32_t transparentColor) {
    // 0xff000000 is no key, so nothing matches when there is no transparent index.
    const uint32_t skipKey = t >= 0 && t <= 255 ? colorKey(transparentColor) : 0xff000000u;
    const int32_t width = pixels.width();
    for (int32_t y = 0; y < pixels.height(); ++y) {
        const uint32_t* row = pixels.row(y);
        uint8_t* out = indexes + static_cast<size_t>(y) * width;
        const int32_t* offsets = kOffsets.at[y & 3];
        for (int32_t x = 0; x < width; ++x) {
            uint32_t w = row[x];
            if (colorKey(w) == skipKey) {
                out[x] = static_cast<uint8_t>(t);
                continue;
            }
            // One offset serves all three channels. Clamping keeps a sum such as 250 + 20 at 255
            // instead of running past the channel's range.
            int32_t d = offsets[x & 3];
            int32_t r = std::clamp(int32_t((w >> 16) & 0xff) + d, 0, 255);
            int32_t g = std::clamp(int32_t((w >> 8) & 0xff) + d, 0, 255);
            int32_t b = std::clamp(int32_t(w & 0xff) + d, 0, 255);
            out[x] = static_cast<uint8_t>(quantizer.nearest(r, g, b));
        }
    }
}

}  // namespace ulm
