// Blending one row of glyph coverage into canvas words with tables made
// once per plain colour, so the per-pixel work is lookups and a few
// multiplications. The results equal the ordinary pixel write (grey) and
// clearTypeBlend (ClearType) pixel for pixel.
#pragma once

#include <cstdint>

#include "graphics/canvas/pixel_store.h"
#include "graphics/text/gamma_tables.h"

namespace ulm {

// Stored words over one background word by coverage byte, filled as met:
// text mostly lies on one background. Each blender has its own, so a blend
// stays a pure function of its inputs.
struct GlyphBlendMemo {
    static constexpr uint32_t kUnknown = 0xffffffffu;  // no stored result is a cell word
    static constexpr int32_t kRepeatsBeforeSwitch = 16;
    uint32_t dst;  // a plain word
    uint32_t candidate = 0;  // the word last missed, and how often in a row
    int32_t repeats = 0;
    uint32_t result[256];
    GlyphBlendMemo() { retarget(0x00ffffffu); }
    void retarget(uint32_t word);
    // Called on a pixel whose plain word is not dst: a word missed that
    // often with no other miss between becomes the new background.
    void missed(uint32_t word) {
        if (word != candidate) {
            candidate = word;
            repeats = 0;
        } else if (++repeats > kRepeatsBeforeSwitch) {
            retarget(word);
        }
    }
};

// Grey coverage: the coverage byte picks one of eight translucent words.
class GreyGlyphBlend {
public:
    // color: a plain, resolved colour word (below the cell words).
    explicit GreyGlyphBlend(uint32_t color);
    // The word coverage v lays over the pixel; kTransparent lays nothing.
    uint32_t wordFor(uint8_t v) const { return word_[v]; }
    // n coverage bytes from in over the words of row y from x.
    void blendRow(PixelStore& store, int x, int y, const uint8_t* in, int n) const;

private:
    uint32_t color_;
    uint32_t word_[256];
    mutable GlyphBlendMemo memo_;

    friend const GreyGlyphBlend& greyTablesFor(uint32_t color);
};

// ClearType coverage: step 1 takes one byte for all three subpixels, step
// 3 a red, green and blue byte per pixel.
class ClearTypeGlyphBlend {
public:
    // color: a plain, resolved colour word other than kTransparent.
    ClearTypeGlyphBlend(const GammaTables& tables, uint32_t color);
    // clearTypeBlend(tables, dst, color, coverage) without its set-up;
    // inline, as it is the whole per-pixel work of the row loop.
    uint32_t blend(uint32_t dst, uint32_t coverage) const {
        const uint32_t c0 = scaled_[(coverage >> 16) & 255];
        const uint32_t c1 = scaled_[(coverage >> 8) & 255];
        const uint32_t c2 = scaled_[coverage & 255];
        const uint32_t f = dst >> 24;
        const uint32_t avg = (c2 + 2 * c1 + c0 + 2) / 4;
        if (f == 255 || avg == 255) return (255 - avg) << 24 | (color_ & 0xffffffu);
        // A translucent canvas under text is rare: the full formula.
        if (f > 0) return clearTypeBlend(tables_, dst, color_, coverage);
        const uint8_t* decode = tables_.decode;
        const uint8_t* encode = tables_.encode;
        const uint32_t r = encode[(decode[(dst >> 16) & 255] * (255 - c0) + colourTerm_[0][c0]) / 255];
        const uint32_t g = encode[(decode[(dst >> 8) & 255] * (255 - c1) + colourTerm_[1][c1]) / 255];
        const uint32_t b = encode[(decode[dst & 255] * (255 - c2) + colourTerm_[2][c2]) / 255];
        return r << 16 | g << 8 | b;
    }
    // blend() as the canvas stores it (never a cell word).
    uint32_t stored(uint32_t dst, uint32_t coverage) const;
    // full: the coverage that lays the colour itself over the pixel.
    void blendRow(PixelStore& store, int x, int y, const uint8_t* in, int n, int step, uint32_t full) const;

private:
    GammaTables tables_;
    uint32_t color_;
    uint8_t scaled_[256];         // coverage after the colour's own transparency
    uint16_t colourTerm_[3][256]; // scaled coverage times the decoded channel

    mutable GlyphBlendMemo memo_;

    friend const ClearTypeGlyphBlend& clearTypeTablesFor(const GammaTables& tables, uint32_t color);
};

// The tables of the colour (and gamma) this thread blended last, rebuilt
// only when they change: labels come in long runs of one colour. Valid
// until the next call on the same thread.
const GreyGlyphBlend& greyTablesFor(uint32_t color);
const ClearTypeGlyphBlend& clearTypeTablesFor(const GammaTables& tables, uint32_t color);

}  // namespace ulm
