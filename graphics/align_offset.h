// Offset of an alignment point inside a box, alignment codes laid out as a
// keypad: 7 8 9 top, 4 5 6 middle, 1 2 3 bottom.
#pragma once

namespace ulm {

int alignOffsetX(int width, int alignment);
int alignOffsetY(int height, int alignment);

}  // namespace ulm
