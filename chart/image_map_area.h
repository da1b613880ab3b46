// Whether an image-map area holds a pixel, judged by the number of its
// coordinates whatever its shape attribute says: 3 a circle, 4 a rectangle
// (corners in either order), more a polygon by the even-odd rule. Exact for
// every 32-bit coordinate.
#pragma once

#include <cstdint>
#include <vector>

namespace ulm {

bool mapAreaContains(const std::vector<int32_t>& coords, int32_t x, int32_t y);

}  // namespace ulm
