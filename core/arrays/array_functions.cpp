// The free functions on arrays that sit beside ArrayMath.
#include <cmath>
#include <cstdint>

#include "core/arrays/array_math.h"
#include "core/arrays/order_statistics.h"

namespace ulm {

double bSearch(DoubleArray a, double v) {
    if (a.len == 0) return -1;
    // First index whose value is not below v (a plain bisection: it ends
    // whatever the array holds).
    int32_t lo = 0, hi = a.len;
    while (lo < hi) {
        int32_t mid = lo + (hi - lo) / 2;
        if (a[mid] < v)
            lo = mid + 1;
        else
            hi = mid;
    }
    int32_t k = lo;
    if (k == a.len) return a.len - 1;
    if (k == 0 || a[k] == v) return k;
    return k - (a[k] - v) / (a[k] - a[k - 1]);
}

int32_t encodeFilter(int32_t type, int32_t param, double fraction) {
    double f = fraction >= 0 ? (fraction > 1 ? 1.0 : fraction) : 0.0;  // NaN gives 0
    uint32_t q = uint32_t(std::floor(f * 4095 + 0.5));
    uint32_t code = ((uint32_t(type) << 12 | q) << 16) | (uint32_t(param) & 0xffff);
    return int32_t(code);
}

namespace {

template <typename Better>
double extremeValue(DoubleArray a, double none, Better better) {
    bool found = false;
    double best = none;
    for (int32_t i = 0; i < a.len; ++i) {
        if (!isValidValue(a[i]) || (found && !better(a[i], best))) continue;
        best = a[i];
        found = true;
    }
    return best;
}

}  // namespace

double maxValue(DoubleArray a) { return extremeValue(a, -NoValue, [](double x, double y) { return x > y; }); }
double minValue(DoubleArray a) { return extremeValue(a, NoValue, [](double x, double y) { return x < y; }); }

}  // namespace ulm
