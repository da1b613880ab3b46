// Gamma-correct blending of ClearType coverage into canvas pixels.
#pragma once

#include <cstdint>

namespace ulm {

// Decode and encode tables for one gamma, rebuilt only when it changes.
struct GammaTables {
    int32_t gammaKey = -1;  // gamma x 100 the tables hold, -1 for none
    uint8_t decode[256];
    uint8_t encode[256];

    // modeWord with the process default already put in for the automatic
    // word; its bits 6 to 15 are the gamma (none: 1.40).
    void update(int32_t modeWord);
};

// gamma x 100 of a mode word.
int32_t gammaOfModeWord(int32_t modeWord);

// The gamma-weighted mix of two channel values.
uint8_t gammaMix(const GammaTables& tables, uint8_t a, uint8_t b, int32_t weightA, int32_t weightB);

// The stored pixel dst with color blended over it through the three
// subpixel coverages (bits 16-23 red, 8-15 green, 0-7 blue).
uint32_t clearTypeBlend(const GammaTables& tables, uint32_t dst, uint32_t color, uint32_t coverage);

}  // namespace ulm
