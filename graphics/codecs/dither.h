// Dithering of a picture onto a quantizer's palette, one index per pixel.
// Pixels whose colour bits equal the transparent colour's get index t and
// take no part in the dithering; t = -1 means there is none.
#pragma once

#include <cstdint>

#include "graphics/codecs/pixel_rows.h"
#include "graphics/codecs/quantizer.h"

namespace ulm {

// The 4x4 ordered matrix (-15..15) scaled by step / 32, toward zero; shared
// by the palette dither and the one-bit WBMP writer, one table per scale.
struct OrderedOffsets {
    int32_t at[4][4];
};
constexpr OrderedOffsets orderedOffsets(int32_t step) {
    constexpr int32_t kMatrix[4][4] = {{15, -1, 11, -5}, {-8, 7, -13, 3}, {9, -7, 13, -3}, {-15, 1, -11, 5}};
    OrderedOffsets o{};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) o.at[y][x] = kMatrix[y][x] * step / 32;
    return o;
}

// Floyd-Steinberg share of an error, w sixteenths, rounded (arithmetic shift).
inline int32_t diffusionShare(int32_t e, int32_t w) { return (e * w + 8) >> 4; }

// 4x4 ordered (Bayer-like) matrix, the same for every channel.
void ditherOrdered(const PixelRows& pixels, Quantizer& quantizer, uint8_t* indexes, int32_t t,
                   uint32_t transparentColor);

// Floyd-Steinberg, every row left to right.
void ditherDiffusion(const PixelRows& pixels, Quantizer& quantizer, uint8_t* indexes, int32_t t,
                     uint32_t transparentColor);

}  // namespace ulm
