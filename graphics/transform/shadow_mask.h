// The blurred outline behind a drop shadow: a byte image of transparency
// values blurred by integer Gaussian weights.
#pragma once

#include <cstdint>
#include <vector>

namespace ulm {

// 2r + 1 weights floor(exp(-i^2 / (2 sigma^2)) * 10000 + 0.5), i = -r .. r,
// sigma = r / 2.
std::vector<int32_t> shadowKernel(int radius);

// Blurs the rectangle (x, y, w, h) of a byte image with the given row
// stride in place, rows first and then columns: each value becomes the
// weighted sum of the 2r + 1 values centred on it divided by the sum of the
// weights (truncated); values beyond the rectangle's ends repeat the
// nearest one inside it.
void blurRect(uint8_t* image, int stride, int x, int y, int w, int h,
              const std::vector<int32_t>& kernel);

}  // namespace ulm
