// JPEG writing and reading through libjpeg.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/io/ostream.h"
#include "graphics/codecs/decoded_image.h"
#include "graphics/codecs/pixel_rows.h"

namespace ulm {

// Colour bits of every word as RGB (transparency ignored). quality < 0 keeps
// the library's default; interlace writes a progressive file. False when
// libjpeg fails or the stream refuses bytes.
bool encodeJPEG(const PixelRows& pixels, bool interlace, ostream* stream, int32_t quality);

// Grey and colour JPEGs as opaque words; progressive tells whether the file
// was progressive. CMYK and other colour spaces fail.
bool decodeJPEG(FILE* file, DecodedImage& image, const DecodeLimits& limits = DecodeLimits());
bool decodeJPEG(const uint8_t* data, size_t size, DecodedImage& image, const DecodeLimits& limits = DecodeLimits());

}  // namespace ulm
