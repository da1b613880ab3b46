/*
 * Blends rows of glyph coverage into the canvas's pixels, with tables prepared per text colour. A
 * small memo remembers the blended results for one destination word, so text over a flat
 * background does each blend once per coverage value. Pixels that are cell references cannot be
 * blended as colours and go through the PixelStore instead. The last functions keep the latest
 * tables per thread, so rows and glyphs of one colour share both tables and memo.
 */
#include "graphics/text/glyph_blend.h"

#include <algorithm>
#include <iterator>

namespace ulm {

namespace {

constexpr uint32_t kTransparent = PixelStore::kTransparent;

}  // namespace

void GlyphBlendMemo::retarget(uint32_t word) {
    dst = word;
    repeats = 0;
    // Old results belong to the previous destination, so all of them must go when dst changes.
    std::fill(std::begin(result), std::end(result), kUnknown);
}

GreyGlyphBlend::GreyGlyphBlend(uint32_t color) : color_(color) {
    word_[0] = kTransparent;
    for (uint32_t v = 1; v < 255; ++v) {
        // Coverage in 8 steps: 31 draws at 31, 30 draws nothing.
        const uint32_t q = v < 31 ? 0 : (v + 1) / 32 * 32 - 1;
        // Scales the text's opacity by the coverage step; 65025 is 255 * 255. Opaque text at
        // coverage 128 has q 127 and gets transparency 128. With q 0 the result is 255, stored as
        // kTransparent so that blendRow skips it.
        const uint32_t t = (65025 - (255 - (color >> 24)) * q) / 255;
        word_[v] = t < 255 ? t << 24 | (color & 0xffffffu) : kTransparent;
    }
    word_[255] = color;  // full coverage is the colour itself
}

void GreyGlyphBlend::blendRow(PixelStore& store, int x, int y, const uint8_t* in, int n) const {
    // Nothing is clipped here: y and the n pixels from x must lie inside the store.
    uint32_t* p = store.row(y) + x;
    for (int i = 0; i < n; ++i) {
        const uint32_t w = word_[in[i]];
        if (w == kTransparent) continue;
        if (p[i] == memo_.dst) {
            uint32_t& known = memo_.result[in[i]];
            // Filled on first use. Reuse is sound because the colour is fixed for this object,
            // leaving only the destination and coverage to vary.
            if (known == GlyphBlendMemo::kUnknown) known = blendColor(p[i], w);
            p[i] = known;
            continue;
        }
        if (!PixelStore::isCellWord(p[i])) {
            memo_.missed(p[i]);
            p[i] = blendColor(p[i], w);
            continue;
        }
        // The pixel is a cell reference, so the store does the blend.
        store.blendPixel(x + i, y, w);
    }
}

ClearTypeGlyphBlend::ClearTypeGlyphBlend(const GammaTables& tables, uint32_t color)
    : tables_(tables), color_(color) {
    const uint32_t alpha = color >> 24;
    for (uint32_t v = 0; v < 256; ++v) {
        const uint32_t s = alpha > 0 ? v * (255 - alpha) / 255 : v;
        scaled_[v] = uint8_t(s);
        // Coverage times decoded channel, worked out ahead for the row loop. The largest product,
        // 255 * 255 = 65025, still fits 16 bits.
        for (int i = 0; i < 3; ++i) colourTerm_[i][v] = uint16_t(v * tables.decode[(color >> (16 - 8 * i)) & 255]);
    }
}

uint32_t ClearTypeGlyphBlend::stored(uint32_t dst, uint32_t coverage) const {
    const uint32_t word = blend(dst, coverage);
    // A fully transparent result must not read as a cell reference.
    return PixelStore::isCellWord(word) ? kTransparent : word;
}

namespace {

// Step 1 (one coverage byte for the three subpixels) or 3, as a template
// so the inner loop carries no branch on it.
template <int kStep>
void clearTypeRow(const ClearTypeGlyphBlend& blender, GlyphBlendMemo& memo, PixelStore& store,
                  uint32_t color, int x, int y, const uint8_t* in, int n, uint32_t full) {
    uint32_t* p = store.row(y) + x;
    for (int i = 0; i < n; ++i, in += kStep) {
        const uint32_t v = kStep == 3 ? uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2] : in[0];
        if (v == 0) continue;
        // At full coverage the text colour is blended as it is, without gamma tables.
        if (v == full) {
            store.blendPixel(x + i, y, color);
            continue;
        }
        uint32_t word = p[i];
        // Only single-byte coverage can index the memo's results; three packed subpixels would run
        // far past them.
        if (kStep == 1 && word == memo.dst) {
            uint32_t& known = memo.result[v];
            // The multiplication copies one byte into all three subpixels: 0x40 becomes 0x404040.
            if (known == GlyphBlendMemo::kUnknown) known = blender.stored(word, v * 0x010101u);
            p[i] = known;
            continue;
        }
        // A cell reference is turned into its colour first, so both the memo and the blend see a
        // real pixel value.
        if (PixelStore::isCellWord(word)) word = store.resolveCell(word);
        if (kStep == 1) memo.missed(word);
        p[i] = blender.stored(word, kStep == 3 ? v : v * 0x010101u);
    }
}

}  // namespace

void ClearTypeGlyphBlend::blendRow(PixelStore& store, int x, int y, const uint8_t* in, int n, int step,
                                   uint32_t full) const {
    // The step is chosen once per row; any value other than 3 is read as one byte per pixel.
    if (step == 3)
        clearTypeRow<3>(*this, memo_, store, color_, x, y, in, n, full);
    else
        clearTypeRow<1>(*this, memo_, store, color_, x, y, in, n, full);
}


const GreyGlyphBlend& greyTablesFor(uint32_t color) {
    // blendRow changes the memo even on a const object, so each thread needs its own. The returned
    // reference is overwritten in place by this thread's next call with another colour.
    thread_local GreyGlyphBlend recent(0);
    if (recent.color_ != color) recent = GreyGlyphBlend(color);
    return recent;
}

const ClearTypeGlyphBlend& clearTypeTablesFor(const GammaTables& tables, uint32_t color) {
    thread_local ClearTypeGlyphBlend recent(tables, color);
    // Gamma is part of the key, because the same colour under another gamma needs different
    // products.
    if (recent.color_ != color || recent.tables_.gammaKey != tables.gammaKey) recent = ClearTypeGlyphBlend(tables, color);
    return recent;
}

}  // namespace ulm
