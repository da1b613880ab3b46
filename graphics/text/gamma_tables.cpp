/*
 * Blends subpixel text coverage into pixels in linear light. Channel values go through a decode
 * table, are mixed by weight, and return through an encode table; both tables belong to a single
 * gamma. GammaTables::update must run before any blend, as the tables start out unfilled. In pixel
 * words the top byte is transparency: 0 is opaque, 255 fully clear.
 */
#include "graphics/text/gamma_tables.h"

#include <cmath>

namespace ulm {

int32_t gammaOfModeWord(int32_t modeWord) {
    int32_t g = modeWord & 0xFFFF;
    // Below 64 the gamma bits are all zero, so 140 is used. Otherwise the result is 1 to 1023, so
    // update() never divides by zero.
    return g < 64 ? 140 : g >> 6;
}

void GammaTables::update(int32_t modeWord) {
    int32_t g = gammaOfModeWord(modeWord);
    if (g == gammaKey) return;
    // Every rotated label draws on a fresh sub-canvas with empty tables: the
    // last tables this thread computed save it 512 calls of pow.
    thread_local GammaTables recent;
    if (recent.gammaKey != g) {
        recent.gammaKey = g;
        // Adding 0.5 before floor rounds to nearest. At gamma 140, decode[128] is 97 and
        // encode[97] is 128 again.
        for (int i = 0; i < 256; ++i) {
            recent.decode[i] = uint8_t(std::floor(std::pow(i / 255.0, g / 100.0) * 255 + 0.5));
            recent.encode[i] = uint8_t(std::floor(std::pow(i / 255.0, 100.0 / g) * 255 + 0.5));
        }
    }
    *this = recent;
}

uint8_t gammaMix(const GammaTables& t, uint8_t a, uint8_t b, int32_t wa, int32_t wb) {
    // Weights that sum to nothing keep a and avoid a division by zero.
    if (wa + wb <= 0) return a;
    return t.encode[(wa * t.decode[a] + wb * t.decode[b]) / (wa + wb)];
}

uint32_t clearTypeBlend(const GammaTables& t, uint32_t dst, uint32_t color, uint32_t coverage) {
    uint32_t cov[3] = {(coverage >> 16) & 255, (coverage >> 8) & 255, coverage & 255};
    uint32_t alpha = color >> 24;
    if (alpha > 0)
        for (uint32_t& c : cov) c = c * (255 - alpha) / 255;
    uint32_t f = dst >> 24;
    uint32_t avg = (cov[2] + 2 * cov[1] + cov[0] + 2) / 4;
    // A clear destination has no colour to mix with, so the text colour is stored and the averaged
    // coverage becomes its opacity.
    if (f == 255 || avg == 255) return ((255 - avg) << 24) | (color & 0xffffff);

    uint32_t out = 0;
    if (f > 0) {
        uint32_t transparency = f * (255 - avg) / 255;
        if (transparency == 255) return 0xff000000;
        // The destination weighs in by its own opacity: with f 128 and coverage 128 the weights
        // are 127 * 127 and 128 * 255.
        int32_t h = int32_t(255 - f);
        for (int i = 0; i < 3; ++i) {
            int shift = 16 - 8 * i;
            uint8_t mixed = gammaMix(t, uint8_t(dst >> shift), uint8_t(color >> shift),
                                     int32_t(255 - cov[i]) * h, int32_t(cov[i]) * 255);
            out |= uint32_t(mixed) << shift;
        }
        return (transparency << 24) | out;
    }
    // Opaque destination: the top byte stays 0. At gamma 140, black over white at coverage 128
    // stores encode[127], which is 155.
    for (int i = 0; i < 3; ++i) {
        int shift = 16 - 8 * i;
        uint32_t d = t.decode[(dst >> shift) & 255];
        uint32_t c = t.decode[(color >> shift) & 255];
        out |= uint32_t(t.encode[(d * (255 - cov[i]) + cov[i] * c) / 255]) << shift;
    }
    return out;
}

}  // namespace ulm
