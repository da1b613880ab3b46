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
};

}  // namespace ulm
