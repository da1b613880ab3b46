// Turns a picture into at most 256 palette colours and one index byte per
// pixel, for the paletted encoders (GIF, and PNG and BMP when allowed).
#pragma once

#include <cstdint>

#include "graphics/codecs/pixel_rows.h"

namespace ulm {

// Colour bits (word & 0xffffff) mapped to first-seen palette indexes.
class ExactColorMap {
public:
    ExactColorMap();
    // Index of key, adding it when fewer than 256 keys exist; -1 when full.
    int32_t indexOf(uint32_t key);
    int32_t count() const { return count_; }
    const uint32_t* keys() const { return keys_; }

private:
    static constexpr int32_t kSlots = 1024;  // power of two, at most a quarter full
    static constexpr uint32_t kEmpty = 0xffffffffu;
    uint32_t slotKey_[kSlots];
    uint8_t slotIndex_[kSlots];
    uint32_t keys_[256];
    int32_t count_ = 0;
};

// Scans rows from the top and stops at the first row that needs a 257th
// colour; returns the number of rows finished. The indexes of finished rows
// are filled.
int32_t collectExactColors(const PixelRows& pixels, ExactColorMap& map, uint8_t* indexes);

// Fills palette[256] (cleared first) and width x height indexes; returns the
// number of entries, or 0 when the picture has more than 256 colours, force
// is false and there is no transparent colour. transparentIndex receives the
// entry the encoders mark transparent, or -1.
int32_t buildPalette(const PixelRows& pixels, const ImageSettings& settings, uint32_t palette[256],
                     uint8_t* indexes, int32_t& transparentIndex, bool force);

// Posterises the picture in place to at most colorCount (2..256) colours of
// an octree palette, dithered by ditherMethod 1 or 2; grey first turns every
// pixel grey. Returns the number of palette colours.
int32_t reduceColors(const PixelRows& pixels, int32_t colorCount, bool grey, int32_t ditherMethod);

}  // namespace ulm
