// GIF writing (one image, at most 256 colours, hashed LZW) and reading of
// the first image of a GIF87a or GIF89a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/io/ostream.h"
#include "graphics/codecs/decoded_image.h"
#include "graphics/codecs/pixel_rows.h"

namespace ulm {

// Builds a palette (forced: any picture fits) and writes the GIF. GIF89a
// with a transparent entry when the settings name a transparent colour,
// otherwise GIF87a; interlaced when asked and taller than 8 rows. True
// unless the stream refuses bytes.
bool encodeGIF(const PixelRows& pixels, const ImageSettings& settings, ostream* stream);

// Writes a GIF of width x height palette indexes with the palette's first
// count entries (at most 256). transparentIndex -1 means none.
void writeGifStream(ostream* stream, const uint8_t* indexes, int32_t width, int32_t height,
                    const uint32_t* palette, int32_t count, bool interlace, int32_t background,
                    int32_t transparentIndex);

// Rows in the order a GIF's image data holds them: top to bottom, or the
// four interlace passes.
std::vector<int32_t> gifRowOrder(int32_t height, bool interlaced);

// Decodes the first image. The graphic control extension's transparent
// entry becomes Transparent (0xff000000), every other entry an opaque
// colour. False for a wrong signature or version, a header, colour table or
// image that is cut short or corrupt, a size past the limits, or no image;
// an image whose data ends properly but early leaves the rest Transparent.
bool decodeGIF(const uint8_t* data, size_t size, DecodedImage& image, const DecodeLimits& limits = DecodeLimits());

}  // namespace ulm
