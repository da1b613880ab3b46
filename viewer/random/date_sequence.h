// The date columns of random tables and series: chart times from a start,
// one step apart, optionally on weekdays only.
#pragma once

#include <cstdint>

namespace ulm {

// Steps below 30 days without weekdaysOnly are running sums in floating
// point (row 0 is start). Any other step is rounded to whole seconds and
// split into calendar years (of 360 days), months (of 30 days), days, hours,
// minutes and seconds, added with carry (or subtracted with borrow for a
// negative step) to the rounded start; with weekdaysOnly a step landing on a
// Saturday or Sunday is repeated. Row 0 is the rounded start, whatever its
// week day.
void fillDateSequence(double* out, int32_t count, double start, double step, bool weekdaysOnly);

}  // namespace ulm
