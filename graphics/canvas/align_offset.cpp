/*
 * Places a block by one of nine alignment codes laid out like a numeric keypad, from 1 at bottom
 * left to 9 at top right; other codes act as 7, with no offset.
 */
#include "graphics/align_offset.h"

#include <climits>
#include <cstdint>

namespace ulm {

int alignOffsetX(int width, int alignment) {
    switch (alignment) {
        case 2: case 5: case 8: return width / 2;
        case 3: case 6: case 9: return width > INT_MIN ? width - 1 : width;
        default: return 0;
    }
}

int alignOffsetY(int height, int alignment) {
    switch (alignment) {
        case 1: case 2: case 3: return height > INT_MIN ? height - 1 : height;
        case 4: case 5: case 6: return height / 2;
        default: return 0;
    }
}

bool alignedCorner(int x, int y, int w, int h, int alignment, int& left, int& top) {
    constexpr int64_t kFar = int64_t(1) << 29;
    // Subtracting in 64 bits cannot overflow; left and top stay untouched when either result lies
    // beyond 2^29.
    const int64_t l = int64_t(x) - alignOffsetX(w, alignment), t = int64_t(y) - alignOffsetY(h, alignment);
    if (l < -kFar || l > kFar || t < -kFar || t > kFar) return false;
    left = int(l);
    top = int(t);
    return true;
}

}  // namespace ulm
