#include "core/arrays/order_statistics.h"

#include <algorithm>

namespace ulm {

double clampPercent(double p) {
    if (!(p >= 0)) return 0;  // also NaN
    return p > 100 ? 100 : p;
}

double percentileInPlace(double* values, size_t n, double p) {
    if (n == 1) return values[0];
    double pos = double(n - 1) * clampPercent(p) / 100;
    size_t k = size_t(std::floor(pos));
    if (k >= n - 1) k = n - 1;
    std::nth_element(values, values + k, values + n);
    double low = values[k];
    if (pos == double(k)) return low;
    // After the selection the (k+1)-th smallest is the least of the tail.
    double high = *std::min_element(values + k + 1, values + n);
    return interpolateRanks(pos, k, low, high);
}

double populationStdDev(const double* values, size_t n) {
    double total = 0;
    for (size_t i = 0; i < n; ++i) total += values[i];
    double mean = total / double(n);
    // Corrected two-pass: the second sum removes the rounding left in mean.
    double dev = 0, dev2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double d = values[i] - mean;
        dev += d;
        dev2 += d * d;
    }
    double variance = (dev2 - dev * dev / double(n)) / double(n);
    return variance <= 0 ? 0 : std::sqrt(variance);
}

}  // namespace ulm
