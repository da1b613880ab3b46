// Row pointers over 32-bit pixel words (0xAARRGGBB, top byte transparency),
// the form in which the palette builder and the encoders read a picture.
// The rows stay owned by whoever made them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ulm {

class PixelRows {
public:
    // Rows of one contiguous block, width words each.
    PixelRows(uint32_t* pixels, int32_t width, int32_t height) : width_(width), height_(height) {
        rows_.reserve(static_cast<size_t>(height));
        for (int32_t y = 0; y < height; ++y) rows_.push_back(pixels + static_cast<size_t>(y) * width);
    }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    uint32_t* row(int32_t y) const { return rows_[static_cast<size_t>(y)]; }

private:
    int32_t width_;
    int32_t height_;
    std::vector<uint32_t*> rows_;
};

// The canvas settings the encoders read.
struct ImageSettings {
    // 0xffffffff (-1): alpha channel; 0xff000000: none; else the colour key.
    uint32_t transparentColor = 0xff000000;
    // The background was painted with a non-opaque colour.
    bool hasTransparency = false;
    int32_t paletteMode = 0;   // 0 try a palette, 1 force one, 2 none
    int32_t ditherMethod = 0;  // 0 octree, 1 web ordered, 2 web diffusion, else web plain
    bool interlace = false;

    bool hasTransparentColor() const {
        return transparentColor != 0xffffffffu && transparentColor != 0xff000000u;
    }
};

// The colour bits of a word, the part palettes are keyed by.
inline uint32_t colorKey(uint32_t word) { return word & 0x00ffffffu; }

}  // namespace ulm
