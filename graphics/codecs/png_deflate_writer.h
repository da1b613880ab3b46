// PNG files written directly: the rows filtered into one block, deflated in
// one call by libdeflate, and the few chunks a chart picture needs. Used for
// the pictures charts make (paletted, and flat true colour without
// interlace); the rest goes through libpng.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/io/ostream.h"
#include "graphics/codecs/pixel_rows.h"

namespace ulm {

enum class DirectPng {
    kWritten,     // the file went to the stream
    kFailed,      // the stream refused bytes
    kNotHandled,  // too large for one block, or no memory: nothing written
};

// Paletted rows of one index byte per pixel, packed to bitDepth (1, 2, 4 or
// 8) without a row filter. palette holds paletteCount 0xRRGGBB words;
// alphas, when not null, is the tRNS table of alphaCount entries.
DirectPng writePalettedPng(const uint8_t* indexes, int32_t width, int32_t height, int bitDepth,
                           const uint32_t* palette, int32_t paletteCount, const uint8_t* alphas, int32_t alphaCount,
                           ostream* stream);

// 8-bit RGB (alpha false) or RGBA rows with the Up filter on every row, the
// choice for flat pictures. key, when not null, is the RGB colour key
// (0xRRGGBB) written as tRNS.
DirectPng writeFlatTrueColorPng(const PixelRows& pixels, bool alpha, const uint32_t* key, ostream* stream);

// A row of words as the file's bytes (RGB or RGBA, alpha = 255 -
// transparency). Each pixel is one byte-swapped 32-bit store; for RGB the
// next pixel overwrites its fourth byte, so out needs one byte to spare.
void packPngRow(const uint32_t* in, int32_t width, bool alpha, uint8_t* out);

// Largest block of filtered rows compressed at once; larger pictures are
// streamed by libpng, whose memory does not grow with the picture.
constexpr size_t kMaxDirectPngBytes = size_t(64) << 20;

}  // namespace ulm
