/*
 * Samples the light across a half circle into pairs of position, 0 to 256, and brightness, where
 * 1024 stands for 1.0; a zero direction gives an empty array and leaves the buffer untouched.
 */
#include <cmath>

#include "graphics/effect_codes.h"
#include "graphics/raster/fixed_point.h"

namespace ulm {

namespace {

double powBySquaring(double base, int exponent) {
    double r = 1;
    for (; exponent; exponent >>= 1, base *= base)
        if (exponent & 1) r *= base;
    return r;
}

}  // namespace

IntArray cylinderShadingProfile(int code, int dx, int dy, int buffer[256]) {
    int64_t l2 = int64_t(dx) * dx + int64_t(dy) * dy;
    if (l2 == 0) return IntArray();
    double len = std::sqrt(double(l2));
    // Two segments per unit of length, at least 16. The division below keeps l at 127 or less: n =
    // 254 gives l = 127, whose 128 pairs exactly fill the 256 ints.
    int64_t n = 2 * int64_t(std::ceil(len));
    if (n < 16) n = 16;
    // Enough samples for a smooth band, never more than 128 segments.
    int l = int(n / (n / 128 + 1));

    double lighting[4];
    decodeLighting(code, lighting);
    double ambient = lighting[0], diffuse = lighting[1], specular = lighting[2];
    int shininess = int(lighting[3]);

    for (int i = 0; i <= l; ++i) {
        double b = 1 - i * (2.0 / l);
        double c = 1 - b * b > 0 ? std::sqrt(1 - b * b) : 0;
        double d = c * dx / len + b * dy / len;  // cosine between the normal and the light
        double e = ambient;
        if (d > 0) {
            e += diffuse * d;
            if (d > 0.707) e += specular * powBySquaring(2 * d * d - 1, shininess);
        }
        buffer[2 * i] = 256 * i / l;
        buffer[2 * i + 1] = roundToInt(e * 1024);
    }
    return IntArray(buffer, 2 * (l + 1));
}

}  // namespace ulm
