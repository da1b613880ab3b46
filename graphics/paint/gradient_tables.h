// The 256-entry tables that gradients and lighting profiles are reduced to
// when a brush is made, so painting is one lookup per pixel.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"

namespace ulm {

constexpr int kGradientTableSize = 256;

// Linear blend of two colours over 256 entries, byte by byte. A Transparent
// end takes the other end's colour with alpha 0xff, so a fade keeps its hue.
void buildTwoColorTable(uint32_t startColor, uint32_t endColor, uint32_t table[256]);

// Piecewise linear blend through (position, colour) pairs, positions in
// table entries (256 = one period). Entries before the first or after the
// last stop continue the nearest segment; each byte is clamped so that
// badly ordered stops cannot spill into the next channel.
void buildStopsTable(IntArray stops, uint32_t table[256]);

// Per-entry channel multiplier (1/1024) and addend from a brightness
// profile and an optional specular profile read index by index against it.
struct LightingTables {
    int32_t add[256];
    int32_t mul[256];
};
void buildLightingTables(IntArray brightness, IntArray specular, LightingTables& tables);

// One lighting entry applied to a resolved colour: fully transparent words
// pass unchanged, R, G and B become clamp(c x mul >> 10 + add), alpha kept.
inline uint32_t applyLighting(uint32_t v, int32_t mul, int32_t add) {
    if ((v >> 24) == 0xff) return v;
    uint32_t out = v & 0xff000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        int c = int(v >> shift) & 0xff;
        int r = ((c * mul) >> 10) + add;
        out |= uint32_t(r < 0 ? 0 : r > 255 ? 255 : r) << shift;
    }
    return out;
}

}  // namespace ulm
