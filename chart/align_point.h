// Keypad alignment codes (7 8 9 top, 4 5 6 middle, 1 2 3 bottom) and the
// offset of an alignment point inside a width or height.
#pragma once

#include <cstdint>

inline bool isCentreColumn(int a) { return a == 2 || a == 5 || a == 8; }
inline bool isRightColumn(int a) { return a == 3 || a == 6 || a == 9; }
inline bool isMiddleRow(int a) { return a == 4 || a == 5 || a == 6; }
inline bool isBottomRow(int a) { return a == 1 || a == 2 || a == 3; }

// 64-bit: the width may be any caller number.
inline int64_t alignPointX(int64_t width, int alignment) {
    return isCentreColumn(alignment) ? width / 2 : isRightColumn(alignment) ? width - 1 : 0;
}
inline int64_t alignPointY(int64_t height, int alignment) {
    return isMiddleRow(alignment) ? height / 2 : isBottomRow(alignment) ? height - 1 : 0;
}
