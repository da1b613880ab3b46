// The weighted average of pixel words that the canvas samples share: colour
// channels are weighted by opacity as well, so transparent neighbours do not
// darken an edge.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ulm {

inline uint8_t roundedByte(double v) {
    return uint8_t(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

struct OpacityWeightedSum {
    double opacity = 0, red = 0, green = 0, blue = 0;

    // o: the pixel's weight times its opacity (255 - transparency byte).
    void add(uint32_t p, double o) {
        opacity += o;
        red += double((p >> 16) & 0xff) * o;
        green += double((p >> 8) & 0xff) * o;
        blue += double(p & 0xff) * o;
    }

    // The averaged word with the given mean transparency; Transparent
    // (0xff000000) when that rounds to 255 or no weight was opaque.
    uint32_t word(double meanTransparency) const {
        if (!(meanTransparency < 254.5) || !(opacity > 0)) return 0xff000000u;
        return uint32_t(roundedByte(meanTransparency)) << 24 |
               uint32_t(roundedByte(red / opacity)) << 16 |
               uint32_t(roundedByte(green / opacity)) << 8 | roundedByte(blue / opacity);
    }
};

}  // namespace ulm
