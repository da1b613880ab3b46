// Windows BMP writing: 8-bit through the palette when one is made, else
// 24-bit; rows bottom-up, each padded to four bytes. There is no reader.
#pragma once

#include "core/io/ostream.h"
#include "graphics/codecs/pixel_rows.h"

namespace ulm {

// Paletted unless paletteMode is 2 or the picture has more than 256
// colours (paletteMode 1 forces a palette). BMP has no transparency: the
// colours are written without it. False only when the picture is too large
// for the format or memory runs out; refused bytes are the stream's to see.
bool encodeBMP(const PixelRows& pixels, const ImageSettings& settings, ostream* stream);

}  // namespace ulm
