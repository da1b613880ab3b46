/*
 * Packs lighting, glass, metal and text smoothing settings into single int codes, and unpacks the
 * lighting and metal ones again. Values are rounded and clamped to fit their bit fields, so
 * decoding gives the nearest storable setting, not the exact input. Encoders and decoders agree
 * only through the literal masks and shifts, so a layout change has to be made on both sides. No
 * state is kept.
 */
#include "graphics/effect_codes.h"

#include <algorithm>
#include <cmath>

#include "graphics/raster/fixed_point.h"

namespace ulm {

// The result stays within 0 to 228 and so fits a byte; NaN and negatives give 0. Up to 1 it counts
// hundredths, above that it follows the reciprocal: 2 gives 128 - 64 + 100 = 164, which decodes as
// 128 / (228 - 164) = 2.
int encodeLightingCoefficient(double x) {
    if (!(x == x)) return 0;
    if (x <= 1) return roundToInt(std::max(x, 0.0) * 100);
    return roundToInt(128 - 128 / x) + 100;
}

double decodeLightingCoefficient(int code) {
    if (code <= 100) return code / 100.0;
    return 128 / std::max(228.0 - code, 0.1);
}

int cylinderEffect(int orientation, double ambient, double diffuse, double specular, int shininess) {
    uint32_t base = orientation == 2 || orientation == 8   ? 0x40000000u
                    : orientation == 4 || orientation == 6 ? 0x20000000u
                                                           : 0x60000000u;
    // Five bits hold shininess 1 to 32 as 0 to 31, and decodeLighting() adds the 1 back. The
    // subtraction is in 64 bits so the smallest int cannot overflow.
    int s = std::clamp(int64_t(shininess) - 1, int64_t(0), int64_t(31));
    return int(base | uint32_t(s) << 24 | uint32_t(encodeLightingCoefficient(specular)) << 16 |
               uint32_t(encodeLightingCoefficient(diffuse)) << 8 | uint32_t(encodeLightingCoefficient(ambient)));
}

int phongLighting(double ambient, double diffuse, double specular, int shininess) {
    return cylinderEffect(5, ambient, diffuse, specular, shininess);
}

bool isCylinderEffect(int code) { return code > 0 && (uint32_t(code) & 0xe0000000u) != 0; }

int effectOrientation(int code) {
    uint32_t family = uint32_t(code) & 0xe0000000u;
    return family == 0x20000000u ? 4 : family == 0x40000000u ? 8 : 5;
}

DoubleArray decodeLighting(int code, double buffer[4]) {
    uint32_t c = uint32_t(code);
    buffer[0] = decodeLightingCoefficient(int(c & 0xff));
    buffer[1] = decodeLightingCoefficient(int((c >> 8) & 0xff));
    buffer[2] = decodeLightingCoefficient(int((c >> 16) & 0xff));
    buffer[3] = double(((c >> 24) & 0x1f) + 1);
    return DoubleArray(buffer, 4);
}

int barLighting(double first, double second) {
    // This marker bit lies below the three that isCylinderEffect() tests, so bar codes are not
    // taken for cylinder ones.
    return int(0x10000000u | uint32_t(encodeLightingCoefficient(second)) << 8 |
               uint32_t(encodeLightingCoefficient(first)));
}

int glassEffect(int level, int direction, int amount) {
    int side = direction == 4 ? 1 : direction == 2 ? 2 : direction == 6 ? 3 : 0;
    level = std::clamp(level, 0, 3);
    // One 12-bit field holds both signs: amounts of 0 down to -50 give 0 to 50, positive ones
    // start at 51, so -10 gives 10 and 10 gives 60.
    int64_t code = amount > 0 ? std::min(int64_t(amount) + 50, int64_t(4095)) : std::min(-int64_t(amount), int64_t(50));
    return int(0x903000u | uint32_t(level + 4 * side) << 16 | uint32_t(code));
}

int softLighting(int direction, int amount) {
    int opposite = direction == 4 ? 6 : direction == 2 ? 8 : direction == 6 ? 4 : 2;
    return glassEffect(1, opposite, amount);
}

int metalColor(int colour, int angle) {
    double a = std::fmod(double(angle), 180.0);
    if (a < 0) a += 180;
    // Rounds to the nearest 45 degrees, and % 4 wraps the top end: 170 gives 192 / 45 = 4, which
    // becomes step 0.
    uint32_t step = uint32_t((int(a) + 22) / 45 % 4) << 16;
    uint32_t c = uint32_t(colour);
    if ((c >> 16) == 0xfffe) return int(0xff80f000u | step | (c & 0x7ff));
    if (c >= 0xffff0000u) {
        if (c == 0xffffffffu) return int(0xff000000u);
        uint32_t index = c & 0xffff;
        if (index < 0x8000) return int(0xff80f800u | step | (index & 0x7ff));
        c = index;
    }
    uint32_t alpha = ((c >> 24) + 8) / 17, red = (((c >> 16) & 0xff) + 8) / 17;
    uint32_t green = (((c >> 8) & 0xff) + 8) / 17, blue = ((c & 0xff) + 8) / 17;
    // An alpha nibble of 15 marks indexed words for metalBaseColor(), so a plain colour must not
    // carry it.
    if (alpha == 15) return int(0xff000000u);
    return int(0xff800000u | step | alpha << 12 | red << 8 | green << 4 | blue);
}

int metalTextureStrength(uint32_t word) {
    static constexpr int kStrength[4] = {0, 24, 36, 48};
    return kStrength[(word >> 18) & 3];
}

uint32_t metalBaseColor(uint32_t word) {
    uint32_t alpha = (word >> 12) & 0xf;
    if (alpha == 15) return ((word & 0x800) ? 0xffff0000u : 0xfffe0000u) | (word & 0x7ff);
    return alpha * 0x11u << 24 | ((word >> 8) & 0xf) * 0x11u << 16 | ((word >> 4) & 0xf) * 0x11u << 8 |
           (word & 0xf) * 0x11u;
}

int metalAngle(uint32_t word) { return int((word >> 16) & 3) * 45; }

namespace {

int packGamma(double gamma) { return std::clamp(roundToInt(gamma * 100), 0, 1023) << 6; }

}  // namespace

int ClearTypeMono(double gamma) { return packGamma(gamma) | 4; }
int ClearTypeColor(double gamma) { return packGamma(gamma) | 5; }

}  // namespace ulm
