/*
 * Rounds each channel to one of six evenly spaced levels and computes the palette index from them,
 * without searching the table.
 */
#include "graphics/codecs/web_quantizer.h"

namespace ulm {

namespace {

// Entry of a colour whose components are already web levels.
int32_t entryOf(int32_t red, int32_t green, int32_t blue) { return red / 51 * 36 + green / 51 * 6 + blue / 51; }

}  // namespace

WebQuantizer::WebQuantizer() {
    for (int32_t r = 0; r < 6; ++r)
        for (int32_t g = 0; g < 6; ++g)
            for (int32_t b = 0; b < 6; ++b)
                palette_[36 * r + 6 * g + b] = static_cast<uint32_t>((51 * r) << 16 | (51 * g) << 8 | 51 * b);
}

int32_t WebQuantizer::indexOf(uint32_t color) {
    // For 0xC80A80 the levels are 204, 0 and 153, giving 4 * 36 + 0 * 6 + 3 = 147, the same layout
    // the constructor fills.
    return entryOf(webLevel((color >> 16) & 0xff), webLevel((color >> 8) & 0xff), webLevel(color & 0xff));
}

int32_t WebQuantizer::nearest(int32_t& red, int32_t& green, int32_t& blue) {
    red = webLevel(red);
    green = webLevel(green);
    blue = webLevel(blue);
    return entryOf(red, green, blue);
}

const uint32_t* WebQuantizer::getPalette(int32_t& count) {
    count = kSize;
    return palette_;
}

}  // namespace ulm
