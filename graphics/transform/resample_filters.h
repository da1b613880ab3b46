// The reconstruction filters every resampling operation of the canvas picks
// by index (clone, resize, move, rotate, the transforms, the filtered
// getPixel), and the blur factor that widens them.
#pragma once

namespace ulm {

struct ResampleFilter {
    double (*kernel)(double x);  // used only for |x| <= support
    double support;              // half-width in source pixels at scale 1
};

constexpr int kResampleFilterCount = 14;

// Null for an index outside the table: callers fail the call.
const ResampleFilter* resampleFilter(int index);

// Bessel function of the first kind, order one.
double besselJ1(double x);

// The blur a resampling operation uses: 1 for a value that is no factor
// (NaN, infinite, zero or below), and at most what keeps the kernel within
// kMaxFilterRadius source pixels, so no call can take unbounded time.
constexpr double kMaxFilterRadius = 16.0;
double usableBlur(double blur, const ResampleFilter& filter);

}  // namespace ulm
