// WBMP, the one-bit wireless bitmap of type 0: writing by threshold,
// ordered or error-diffusion dithering, and reading.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/io/ostream.h"
#include "graphics/codecs/decoded_image.h"
#include "graphics/codecs/pixel_rows.h"

namespace ulm {

// A pixel is white when red + green + blue passes 382, after the 4x4
// ordered offsets (ditherMethod 1) or the diffused error of the pixels
// before it (2); any other method is the plain threshold. True unless
// memory runs out; refused bytes are the stream's to see.
bool encodeWBMP(const PixelRows& pixels, int32_t ditherMethod, ostream* stream);

// Black and white opaque words. False for another type, a header cut
// short, a zero or too large size; rows cut short read as white.
bool decodeWBMP(const uint8_t* data, size_t size, DecodedImage& image, const DecodeLimits& limits = DecodeLimits());

}  // namespace ulm
