// Dithering of a picture onto a quantizer's palette, one index per pixel.
// Pixels whose colour bits equal the transparent colour's get index t and
// take no part in the dithering; t = -1 means there is none.
#pragma once

#include <cstdint>

#include "graphics/pixel_rows.h"
#include "graphics/quantizer.h"

namespace ulm {

// 4x4 ordered (Bayer-like) matrix, the same for every channel.
void ditherOrdered(const PixelRows& pixels, Quantizer& quantizer, uint8_t* indexes, int32_t t,
                   uint32_t transparentColor);

// Floyd-Steinberg, every row left to right.
void ditherDiffusion(const PixelRows& pixels, Quantizer& quantizer, uint8_t* indexes, int32_t t,
                     uint32_t transparentColor);

}  // namespace ulm
