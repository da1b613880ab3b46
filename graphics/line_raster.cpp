/*
 * Looks softened transparencies up in a table of 16 times the square root, built on first use: 0
 * and 255 stay put, while 64 becomes 128.
 */
#include "graphics/line_raster.h"

#include <array>

namespace ulm {

namespace {

std::array<uint8_t, 256> makeSoftenTable() {
    std::array<uint8_t, 256> table{};
    for (int t = 0; t < 256; ++t) {
        int v = static_cast<int>(16 * std::sqrt(static_cast<double>(t)));
        table[t] = static_cast<uint8_t>(std::min(v, 255));
    }
    return table;
}

}  // namespace

int softenedTransparency(int t) {
    static const std::array<uint8_t, 256> table = makeSoftenTable();
    // The cast keeps the index inside the table; the argument is taken modulo 256.
    return table[static_cast<uint8_t>(t)];
}

}  // namespace ulm
