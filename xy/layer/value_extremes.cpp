#include "xy/layer/value_extremes.h"

#include <cmath>

#include "core/arrays/arrays.h"

#if defined(__SSE2__)
#include <emmintrin.h>

ValueExtremes valueExtremes(const double* values, size_t count, double lo, double hi) {
    const __m128d noValue = _mm_set1_pd(NoValue), zero = _mm_setzero_pd();
    // Two pairs of lanes, so that the compares do not wait on each other.
    __m128d lo0 = _mm_set1_pd(lo), lo1 = lo0, hi0 = _mm_set1_pd(hi), hi1 = hi0;
    __m128d bad0 = zero, bad1 = zero;
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128d a = _mm_loadu_pd(values + i), b = _mm_loadu_pd(values + i + 2);
        const __m128d missingA = _mm_cmpeq_pd(a, noValue), missingB = _mm_cmpeq_pd(b, noValue);
        // x - x is 0 only for a finite x.
        bad0 = _mm_or_pd(bad0, _mm_or_pd(_mm_cmpneq_pd(_mm_sub_pd(a, a), zero), missingA));
        bad1 = _mm_or_pd(bad1, _mm_or_pd(_mm_cmpneq_pd(_mm_sub_pd(b, b), zero), missingB));
        // NoValue becomes NaN, which min and max pass over: they keep their
        // second operand unless the first compares strictly beyond it.
        a = _mm_or_pd(a, missingA);
        b = _mm_or_pd(b, missingB);
        lo0 = _mm_min_pd(a, lo0);
        lo1 = _mm_min_pd(b, lo1);
        hi0 = _mm_max_pd(a, hi0);
        hi1 = _mm_max_pd(b, hi1);
    }
    double los[4], his[4];
    _mm_storeu_pd(los, lo0);
    _mm_storeu_pd(los + 2, lo1);
    _mm_storeu_pd(his, hi0);
    _mm_storeu_pd(his + 2, hi1);
    ValueExtremes e = valueExtremesPlain(values + i, count - i, lo, hi);
    for (int k = 0; k < 4; ++k) {
        e.lo = los[k] < e.lo ? los[k] : e.lo;
        e.hi = his[k] > e.hi ? his[k] : e.hi;
    }
    e.allFinite = e.allFinite && _mm_movemask_pd(_mm_or_pd(bad0, bad1)) == 0;
    return e;
}
#else
ValueExtremes valueExtremes(const double* values, size_t count, double lo, double hi) {
    return valueExtremesPlain(values, count, lo, hi);
}
#endif

ValueExtremes valueExtremesPlain(const double* values, size_t count, double lo, double hi) {
    ValueExtremes e{lo, hi, true};
    for (size_t i = 0; i < count; ++i) {
        const double v = values[i];
        if (v == NoValue || !std::isfinite(v)) e.allFinite = false;
        if (v == NoValue || std::isnan(v)) continue;
        if (v < e.lo) e.lo = v;
        if (v > e.hi) e.hi = v;
    }
    return e;
}
