/*
 * Smooths a byte rectangle with one-dimensional passes, so the column pass works on the results of
 * the row pass. The radius travels only as the kernel's length, and one LineBlur serves both
 * passes with the same buffers.
 */
#include "graphics/transform/shadow_mask.h"

#include <algorithm>
#include <cmath>

namespace ulm {

std::vector<int32_t> shadowKernel(int r) {
    std::vector<int32_t> k(size_t(2 * r + 1), 10000);
    // Radius 0 would make sigma 0 and the exponent 0 / 0.
    if (r == 0) return k;
    const double sigma = r / 2.0;
    for (int i = -r; i <= r; ++i) {
        // Radius 2 gives 1353, 6065, 10000, 6065, 1353.
        k[size_t(i + r)] = int32_t(std::floor(std::exp(-double(i) * i / (2 * sigma * sigma)) * 10000 + 0.5));
    }
    return k;
}

namespace {

// One line of n values (read with a step), blurred into itself. Windows
// whose values are all equal keep them without a sum: shadows are mostly
// flat.
struct LineBlur {
    const std::vector<int32_t>& kernel;
    int r;
    int64_t sum = 0;
    // A padded copy of the line, so windows still read the old values after their neighbours are
    // overwritten.
    std::vector<uint8_t> pad;
    std::vector<int32_t> runStart;

    explicit LineBlur(const std::vector<int32_t>& k) : kernel(k), r(int(k.size() / 2)) {
        for (int32_t w : k) sum += w;
    }

    void run(uint8_t* line, int n, int step) {
        const int padded = n + 2 * r;
        pad.resize(size_t(padded));
        runStart.resize(size_t(padded));
        for (int i = 0; i < padded; ++i) {
            pad[size_t(i)] = line[size_t(std::clamp(i - r, 0, n - 1)) * size_t(step)];
            runStart[size_t(i)] = i > 0 && pad[size_t(i)] == pad[size_t(i - 1)] ? runStart[size_t(i - 1)] : i;
        }
        const int32_t* k = kernel.data();
        for (int i = 0; i < n; ++i) {
            // The window spans i to i + 2r; it is flat when the run reaching its last value began
            // at or before i.
            if (runStart[size_t(i + 2 * r)] <= i) continue;  // flat window: unchanged
            const uint8_t* p = pad.data() + i;
            int64_t acc = 0;
            for (int t = 0; t <= 2 * r; ++t) acc += int64_t(k[t]) * p[t];
            // With radius 2, the values 0, 0, 0, 255, 255 give 255 * 7418 / 24836, truncated to
            // 76.
            line[size_t(i) * size_t(step)] = uint8_t(acc / sum);
        }
    }
};

}  // namespace

void blurRect(uint8_t* image, int stride, int x, int y, int w, int h,
              const std::vector<int32_t>& kernel) {
    if (w <= 0 || h <= 0 || kernel.size() < 3) return;
    LineBlur blur(kernel);
    for (int row = 0; row < h; ++row) {
        blur.run(image + size_t(y + row) * size_t(stride) + size_t(x), w, 1);
    }
    for (int col = 0; col < w; ++col) {
        blur.run(image + size_t(y) * size_t(stride) + size_t(x + col), h, stride);
    }
}

}  // namespace ulm
