/*
 * Reduces a picture to palette entries and one index byte per pixel, rows packed without padding.
 * buildPalette first collects the exact colours; only when a 257th turns up does it fall back to
 * an octree or web palette, mapped plainly or dithered. reduceColors goes straight to an octree
 * and writes the chosen colours back into the rows. Colours are compared by their low 24 bits
 * throughout, which leaves values with a non-zero top byte free to mean "empty" or "no key".
 */
#include "graphics/codecs/palette_builder.h"

#include <cstring>
#include <vector>

#include "graphics/codecs/dither.h"
#include "graphics/codecs/octree_quantizer.h"
#include "graphics/codecs/web_quantizer.h"

namespace ulm {

ExactColorMap::ExactColorMap() {
    // kEmpty has its top byte set, so it can't equal a key that went through colorKey. Callers
    // have to mask their keys first.
    std::fill(std::begin(slotKey_), std::end(slotKey_), kEmpty);
    memset(keys_, 0, sizeof keys_);
}

// Open addressing with linear probing, wrapping from slot 1023 to 0. The search ends because at
// most 256 of the 1024 slots are ever filled.
int32_t ExactColorMap::indexOf(uint32_t key) {
    uint32_t slot = (key * 2654435761u) >> 22;  // top 10 bits: kSlots = 1024
    for (;; slot = (slot + 1) & (kSlots - 1)) {
        if (slotKey_[slot] == key) return slotIndex_[slot];
        if (slotKey_[slot] != kEmpty) continue;
        // Tested only once the probe reaches an empty slot, so a full map still finds the keys it
        // holds and refuses only new ones.
        if (count_ == 256) return -1;
        slotKey_[slot] = key;
        slotIndex_[slot] = static_cast<uint8_t>(count_);
        keys_[count_] = key;
        return count_++;
    }
}

int32_t collectExactColors(const PixelRows& pixels, ExactColorMap& map, uint8_t* indexes) {
    const int32_t width = pixels.width();
    for (int32_t y = 0; y < pixels.height(); ++y) {
        const uint32_t* row = pixels.row(y);
        uint8_t* out = indexes + static_cast<size_t>(y) * width;
        // Chart pictures are long runs of one word: look up once per run.
        int32_t x = 0;
        while (x < width) {
            uint32_t word = row[x];
            int32_t i = map.indexOf(colorKey(word));
            // Row y may be partly written by now; only the rows before it are complete.
            if (i < 0) return y;
            int32_t end = x + 1;
            while (end < width && row[end] == word) ++end;
            memset(out + x, i, static_cast<size_t>(end - x));
            x = end;
        }
    }
    return pixels.height();
}

namespace {

// Adds every pixel to the octree, runs of one colour at once, skipping the
// colour bits skipKey (0xff000000 skips nothing).
void addPixels(const PixelRows& pixels, OctreeQuantizer& octree, uint32_t skipKey) {
    for (int32_t y = 0; y < pixels.height(); ++y) {
        const uint32_t* row = pixels.row(y);
        int32_t x = 0;
        while (x < pixels.width()) {
            uint32_t key = colorKey(row[x]);
            int32_t end = x + 1;
            while (end < pixels.width() && colorKey(row[end]) == key) ++end;
            // The run length goes in as the colour's pixel count, so a run of 500 costs one call.
            if (key != skipKey) octree.addColors(key, static_cast<uint32_t>(end - x));
            x = end;
        }
    }
}

// Every pixel gets quantizer.indexOf, or t for the colour bits skipKey.
void mapPixels(const PixelRows& pixels, Quantizer& quantizer, uint8_t* indexes, int32_t t, uint32_t skipKey) {
    const int32_t width = pixels.width();
    for (int32_t y = 0; y < pixels.height(); ++y) {
        const uint32_t* row = pixels.row(y);
        uint8_t* out = indexes + static_cast<size_t>(y) * width;
        // No colour key has this value, so the first pixel of each row is always looked up.
        uint32_t lastKey = 0xffffffffu;
        uint8_t lastIndex = 0;
        for (int32_t x = 0; x < width; ++x) {
            uint32_t key = colorKey(row[x]);
            if (key != lastKey) {
                lastKey = key;
                lastIndex = static_cast<uint8_t>(key == skipKey ? t : quantizer.indexOf(key));
            }
            out[x] = lastIndex;
        }
    }
}

}  // namespace

int32_t buildPalette(const PixelRows& pixels, const ImageSettings& settings, uint32_t palette[256],
                     uint8_t* indexes, int32_t& transparentIndex, bool force) {
    memset(palette, 0, 256 * sizeof(uint32_t));
    const bool keyed = settings.hasTransparentColor();
    const uint32_t transparentKey = colorKey(settings.transparentColor);

    ExactColorMap map;
    // Entered before any pixel, the transparent colour gets index 0 even if the picture never uses
    // it. That leaves room for 255 other colours.
    if (keyed) map.indexOf(transparentKey);
    if (collectExactColors(pixels, map, indexes) == pixels.height()) {
        memcpy(palette, map.keys(), static_cast<size_t>(map.count()) * sizeof(uint32_t));
        transparentIndex = keyed ? 0 : -1;
        return map.count();
    }
    transparentIndex = -1;
    // The palette is still all zero here, but indexes may hold rows from the failed exact pass.
    if (!force && !keyed) return 0;

    if (settings.ditherMethod == 0) {
        // With a key, index 0 goes to the transparent colour, so the octree is asked for 255
        // colours and the key's pixels are kept out of it.
        OctreeQuantizer octree(keyed ? 255 : 256, keyed ? 1 : 0);
        addPixels(pixels, octree, keyed ? transparentKey : 0xff000000u);
        int32_t count = 0;
        const uint32_t* colors = octree.getPalette(count);
        memcpy(palette, colors, static_cast<size_t>(count) * sizeof(uint32_t));
        if (keyed) {
            // Has to follow the copy above, which would otherwise overwrite entry 0.
            palette[0] = settings.transparentColor;
            transparentIndex = 0;
        }
        mapPixels(pixels, octree, indexes, 0, keyed ? transparentKey : 0xff000000u);
        return count;
    }

    WebQuantizer web;
    int32_t count = 0;
    const uint32_t* colors = web.getPalette(count);
    memcpy(palette, colors, static_cast<size_t>(count) * sizeof(uint32_t));
    int32_t t = -1;
    if (keyed) {
        // Here the key takes the entry just after the web colours, so their indexes stay
        // unshifted.
        t = WebQuantizer::kSize;
        palette[t] = settings.transparentColor;
        count = t + 1;
    }
    transparentIndex = t;
    if (settings.ditherMethod == 1) ditherOrdered(pixels, web, indexes, t, settings.transparentColor);
    else if (settings.ditherMethod == 2) ditherDiffusion(pixels, web, indexes, t, settings.transparentColor);
    else mapPixels(pixels, web, indexes, t, keyed ? transparentKey : 0xff000000u);
    return count;
}

int32_t reduceColors(const PixelRows& pixels, int32_t colorCount, bool grey, int32_t ditherMethod) {
    int32_t n = colorCount < 2 ? 2 : colorCount > 256 ? 256 : colorCount;
    const int32_t width = pixels.width(), height = pixels.height();
    if (grey) {
        for (int32_t y = 0; y < height; ++y) {
            uint32_t* row = pixels.row(y);
            for (int32_t x = 0; x < width; ++x) {
                uint32_t w = row[x];
                // Plain mean of the channels: pure red gives 255 / 3 = 85, stored as 0x555555. The
                // multiplication repeats the byte three times and leaves the top byte zero.
                uint32_t g = (((w >> 16) & 0xff) + ((w >> 8) & 0xff) + (w & 0xff)) / 3;
                row[x] = g * 0x010101u;
            }
        }
    }
    // Built after the grey pass, so the palette is chosen from the grey values.
    OctreeQuantizer octree(n, 0);
    addPixels(pixels, octree, 0xff000000u);
    int32_t count = 0;
    const uint32_t* palette = octree.getPalette(count);

    std::vector<uint8_t> indexes(static_cast<size_t>(width) * height);
    if (ditherMethod == 1) ditherOrdered(pixels, octree, indexes.data(), -1, 0xff000000u);
    else if (ditherMethod == 2) ditherDiffusion(pixels, octree, indexes.data(), -1, 0xff000000u);
    else mapPixels(pixels, octree, indexes.data(), -1, 0xff000000u);

    // Colours are written back only after every index is known, so the mapping above reads
    // unreduced pixels.
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = pixels.row(y);
        const uint8_t* in = indexes.data() + static_cast<size_t>(y) * width;
        for (int32_t x = 0; x < width; ++x) row[x] = palette[in[x]];
    }
    return count;
}

}  // namespace ulm
