/*
 * Turns generator words into uniform values and bounded walks, and rounds prices by size.
 */
#include "viewer/random/random_draws.h"

#include <cmath>

namespace ulm {

void fillUniform(IsaacRandom& random, double* out, int32_t count, double low, double high) {
    for (int32_t i = 0; i < count; ++i) out[i] = low + random.nextUniform() * (high - low);
}

void fillRandomWalk(IsaacRandom& random, double* out, int32_t count, double start, double low, double high,
                    double lower, double upper) {
    double v = start;
    for (int32_t i = 0; i < count; ++i) {
        out[i] = v;
        // Also runs after the last stored value, so removing that extra draw would shift later
        // fills.
        v = drawWithin([&] { return random.nextUniform() * (high - low) + v + low; }, lower, upper);
    }
}

// 123.456 becomes 123.5 and 3.14159 becomes 3.14; values below 2 pass unchanged.
double roundPrice(double value) {
    if (value >= 200) return std::floor(value + 0.5);
    if (value >= 20) return std::floor(value * 10 + 0.5) / 10;
    if (value >= 2) return std::floor(value * 100 + 0.5) / 100;
    return value;
}

}  // namespace ulm
