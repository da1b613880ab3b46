// Maps colours to the entries of a palette of at most 256 colours.
#pragma once

#include <cstdint>

namespace ulm {

class Quantizer {
public:
    virtual ~Quantizer() = default;
    // Palette index of a colour word; the transparency byte is ignored.
    virtual int32_t indexOf(uint32_t color) = 0;
    // Index of the entry chosen for (red, green, blue), each 0..255; the
    // components are replaced by that entry's.
    virtual int32_t nearest(int32_t& red, int32_t& green, int32_t& blue) = 0;
    virtual const uint32_t* getPalette(int32_t& count) = 0;
};

}  // namespace ulm
