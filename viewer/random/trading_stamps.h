// The time stamps of a simulated price history: whole chart seconds from a
// start to an end at a resolution, on calendar months, on Mondays, or within
// trading hours.
#pragma once

#include <cstdint>
#include <vector>

namespace ulm {

// Stamps from start to end (both truncated toward zero and saturated into
// the calendar), ascending. Empty for a resolution of 0 or less, for a
// non-finite start or end, and when there would be more than maxCount.
std::vector<int64_t> tradingStamps(double start, double end, int32_t resolution, int64_t maxCount);

}  // namespace ulm
