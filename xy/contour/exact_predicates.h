// Orientation and in-circle tests that are exact for every int32 input.
// Rounded tests misjudge nearly cocircular points, and a misjudged merge
// step can cross edges or never end.
#pragma once

#include <cstdint>

namespace ulm {

// > 0 when c lies to the left of the line a→b (counter-clockwise turn),
// < 0 to the right, 0 on it.
int orientation(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy);

// True when d lies strictly inside the circle through a, b, c, given in
// counter-clockwise order; a point on the circle is not inside.
bool inCircle(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
              int32_t dx, int32_t dy);

}  // namespace ulm
