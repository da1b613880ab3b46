// Turns a bitmap rendered by FreeType into a glyph's coverage bitmap:
// synthetic bold, the quarter-pixel italic shear of bitmaps that had no
// outline to slant, and the ClearType quantise-and-filter step.
#pragma once

#include <cstdint>

#include "graphics/text/font_face.h"

namespace ulm {

struct RenderedBitmap {
    const uint8_t* buffer = nullptr;
    int32_t pitch = 0;  // bytes from one row to the next, may be negative
    int32_t width = 0;  // in bytes for LCD bitmaps (three per pixel), else pixels
    int32_t rows = 0;
    bool mono = false;  // one bit per pixel, most significant first
    bool lcd = false;   // three unfiltered subpixel bytes per pixel
    int32_t top = 0;
    int32_t left = 0;
};

// Fills glyph's top, left, rowBytes, rows, kind and coverage. requestedKind
// decides between ClearType mono and colour for an LCD bitmap.
void buildGlyphBitmap(const RenderedBitmap& source, bool syntheticBold, bool shearItalic,
                      int32_t requestedKind, FontGlyph& glyph);

// The missing-glyph box: a one-pixel frame of the given size.
void buildBoxBitmap(int32_t width, int32_t rows, FontGlyph& glyph);

}  // namespace ulm
