// A dynamic colour: evaluated per pixel by the canvas that holds it.
#pragma once

#include <cstdint>

namespace ulm {

class ColorBrush {
public:
    virtual ~ColorBrush() = default;
    // The colour word for pixel (x, y). It may itself be a palette or a
    // dynamic colour word, which the canvas resolves again. Some brushes keep
    // state between calls, so calls come in painting order, from one thread.
    virtual int32_t getColor(int x, int y) = 0;
    // The words of the n pixels from (x, y) rightwards into out, as getColor
    // answers them, for a brush whose answers do not depend on the order of
    // the calls; the others answer false without being asked anything, and
    // the canvas asks them pixel by pixel.
    virtual bool getRunColors(int x, int y, int n, int32_t* out) {
        (void)x, (void)y, (void)n, (void)out;
        return false;
    }
};

}  // namespace ulm
