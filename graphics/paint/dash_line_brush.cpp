/*
 * Expands a dash code into one flag per pixel and steps through the flags as neighbouring pixels
 * are asked for, so the colours depend on the order of the calls.
 */
#include "graphics/paint/raster_brushes.h"

namespace ulm {

std::vector<uint8_t> dashPattern(uint32_t code) {
    if (code == 0) code = 0x0505;
    std::vector<uint8_t> pattern;
    // The bytes from the top are on, off, on, off runs: 0x0505 gives five pixels on, then five
    // off.
    for (int shift = 24; shift >= 0; shift -= 8) {
        uint8_t run = uint8_t(code >> shift);
        bool on = shift == 24 || shift == 8;
        pattern.insert(pattern.end(), run, on ? 1 : 0);
    }
    return pattern;
}

DashLineBrush::DashLineBrush(uint32_t colour, uint32_t dashCode)
    : colour_(colour), pattern_(dashPattern(dashCode)), length_(int32_t(pattern_.size())) {}

int32_t DashLineBrush::getColor(int x, int y) {
    if (x != lastX_ || y != lastY_) ++position_;
    // A jump of more than one pixel starts a new dash.
    int64_t dx = int64_t(lastX_) - x, dy = int64_t(lastY_) - y;
    if (dx > 1 || dx < -1 || dy > 1 || dy < -1 || position_ >= length_) position_ = 0;
    lastX_ = x;
    lastY_ = y;
    return pattern_[position_] ? int32_t(colour_) : int32_t(0xff000000u);
}

}  // namespace ulm
