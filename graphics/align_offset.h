// Offset of an alignment point inside a box, alignment codes laid out as a
// keypad: 7 8 9 top, 4 5 6 middle, 1 2 3 bottom.
#pragma once

namespace ulm {

int alignOffsetX(int width, int alignment);
int alignOffsetY(int height, int alignment);

// The top-left corner of a box of w x h aligned at (x, y), or false when
// the corner lies so far out (beyond 2^29) that no canvas can show the box
// and later sums could overflow.
bool alignedCorner(int x, int y, int w, int h, int alignment, int& left, int& top);

}  // namespace ulm
