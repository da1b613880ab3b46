// PNG writing (chart pictures directly, deflated by libdeflate; the rest
// through libpng) and reading through libpng.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/io/ostream.h"
#include "graphics/codecs/decoded_image.h"
#include "graphics/codecs/pixel_rows.h"

namespace ulm {

// Paletted at the smallest bit depth when the settings and colours allow
// one (with a transparency table for the transparent colour), otherwise
// 8-bit RGB (with a colour key) or RGBA. Adam7 when interlace is set.
// False when libpng fails or the stream refuses bytes.
bool encodePNG(const PixelRows& pixels, const ImageSettings& settings, ostream* stream);

// 8-bit RGBA of a block of words, for images embedded in SVG documents.
bool encodeRgbaPNG(ostream* stream, const int32_t* pixels, int32_t width, int32_t height);

// Any PNG expanded to words: alpha becomes transparency (255 - alpha) and a
// fully transparent pixel becomes exactly 0xff000000.
bool decodePNG(FILE* file, DecodedImage& image, const DecodeLimits& limits = DecodeLimits());
bool decodePNG(const uint8_t* data, size_t size, DecodedImage& image, const DecodeLimits& limits = DecodeLimits());

}  // namespace ulm
