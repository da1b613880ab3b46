/*
 * Replaces pixels with palette indexes and carries what each choice got wrong, channel by channel,
 * into the pixel to the right and the three below. Two row buffers hold these pending errors; they
 * swap after each row, so what was gathered in next becomes current.
 */
#include <algorithm>
#include <vector>

#include "graphics/codecs/dither.h"

namespace ulm {

void ditherDiffusion(const PixelRows& pixels, Quantizer& quantizer, uint8_t* indexes, int32_t t,
                     uint32_t transparentColor) {
    // With no transparent index the key has only top-byte bits set, so a key made of colour bits
    // alone never matches it.
    const uint32_t skipKey = t >= 0 && t <= 255 ? colorKey(transparentColor) : 0xff000000u;
    const int32_t width = pixels.width();
    // Three channels interleaved per pixel, for the current and the next row.
    std::vector<int32_t> current(static_cast<size_t>(width) * 3, 0), next(static_cast<size_t>(width) * 3, 0);
    for (int32_t y = 0; y < pixels.height(); ++y) {
        const uint32_t* row = pixels.row(y);
        uint8_t* out = indexes + static_cast<size_t>(y) * width;
        // After the swap this buffer still holds the errors of the row just finished.
        std::fill(next.begin(), next.end(), 0);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t w = row[x];
            if (colorKey(w) == skipKey) {
                out[x] = static_cast<uint8_t>(t);
                continue;
            }
            int32_t* cur = &current[static_cast<size_t>(x) * 3];
            int32_t v[3] = {std::clamp(int32_t((w >> 16) & 0xff) + cur[0], 0, 255),
                            std::clamp(int32_t((w >> 8) & 0xff) + cur[1], 0, 255),
                            std::clamp(int32_t(w & 0xff) + cur[2], 0, 255)};
            int32_t chosen[3] = {v[0], v[1], v[2]};
            out[x] = static_cast<uint8_t>(quantizer.nearest(chosen[0], chosen[1], chosen[2]));
            for (int32_t c = 0; c < 3; ++c) {
                // An error of 20 gives 6 below, 4 below left, 9 to the right and 1 below right, 20
                // in all; shares past the row's ends are dropped.
                int32_t e = v[c] - chosen[c];
                next[static_cast<size_t>(x) * 3 + c] += diffusionShare(e, 5);
                if (x > 0) next[static_cast<size_t>(x - 1) * 3 + c] += diffusionShare(e, 3);
                if (x + 1 < width) {
                    current[static_cast<size_t>(x + 1) * 3 + c] += diffusionShare(e, 7);
                    next[static_cast<size_t>(x + 1) * 3 + c] += diffusionShare(e, 1);
                }
            }
        }
        current.swap(next);
    }
}

}  // namespace ulm
