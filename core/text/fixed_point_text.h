// Fixed-point text of a double the way chart labels print it: the value's
// decimal expansion is cut to 17 significant digits (later digits read as
// 0), then rounded half up to the wanted decimals. 1.125 gives "1.13" with
// two decimals and 0.25 gives "0.3" with one, where printf would round to
// even on the exact binary value.
#pragma once

#include <cstddef>

namespace ulm {

// Writes x (finite, >= 0) with the given decimals as "I" or "I.FFF" into
// out, at most cap - 1 characters and a NUL (longer text is cut); returns
// the length written. cap must be at least 1.
size_t printFixed(char* out, size_t cap, double x, int decimals);

}  // namespace ulm
