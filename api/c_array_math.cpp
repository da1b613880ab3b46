// CArrayMath_* and the free functions on arrays.
#include "api/c_guard.h"
#include "core/arrays/array_math.h"
#include "plotwr.h"

// Runs chains of array arithmetic for callers that hold an ArrayMath by pointer. CArrayMath_create
// starts from a counted double array, the operations take the handle and return one for the next
// step, and results are read as an array or as single figures before CArrayMath_destroy ends the
// chain. A null handle passes through the operations as null, and their guard falls back to the
// handle itself, so a chain needs no null test between steps. The two functions at the end take no
// handle.
PLOTWR_API ArrayMath* CArrayMath_create(const double* values, int count) {
    return PLOTWR_GUARD(static_cast<ArrayMath*>(nullptr), ArrayMath::create(DoubleArray(values, count)));
}

// Null is accepted, so the result of a failed create can be passed in untested. The caller's own
// copy of the pointer keeps its old value after this call and must not be used again.
PLOTWR_API void CArrayMath_destroy(ArrayMath* a) {
    if (a) a->destroy();
}

// The fallback is the handle itself, not null, so a failed step does not lose the pointer the
// caller still needs for CArrayMath_destroy. It also means that the return value does not show the
// failure. With null as a, the nested call CArrayMath_add2(CArrayMath_mul2(a, 2), 1) returns null
// from both steps.
PLOTWR_API ArrayMath* CArrayMath_add2(ArrayMath* a, double x) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->add2(x));
}

// bCount becomes the length of the wrapped b, and nothing here compares it with the length held by
// the handle, so a mismatch is left to ArrayMath::add.
PLOTWR_API ArrayMath* CArrayMath_add(ArrayMath* a, const double* b, int bCount) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->add(DoubleArray(b, bCount)));
}

PLOTWR_API ArrayMath* CArrayMath_sub2(ArrayMath* a, double x) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->sub2(x));
}

PLOTWR_API ArrayMath* CArrayMath_sub(ArrayMath* a, const double* b, int bCount) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->sub(DoubleArray(b, bCount)));
}

PLOTWR_API ArrayMath* CArrayMath_mul2(ArrayMath* a, double x) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->mul2(x));
}

PLOTWR_API ArrayMath* CArrayMath_mul(ArrayMath* a, const double* b, int bCount) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->mul(DoubleArray(b, bCount)));
}

PLOTWR_API ArrayMath* CArrayMath_div2(ArrayMath* a, double x) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->div2(x));
}

PLOTWR_API ArrayMath* CArrayMath_div(ArrayMath* a, const double* b, int bCount) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->div(DoubleArray(b, bCount)));
}

PLOTWR_API ArrayMath* CArrayMath_financeDiv(ArrayMath* a, const double* b, int bCount, double zeroByZeroValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->financeDiv(DoubleArray(b, bCount), zeroByZeroValue));
}

PLOTWR_API ArrayMath* CArrayMath_shift(ArrayMath* a, int offset, double fillValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->shift(offset, fillValue));
}

PLOTWR_API ArrayMath* CArrayMath_delta(ArrayMath* a, int offset) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->delta(offset));
}

PLOTWR_API ArrayMath* CArrayMath_rate(ArrayMath* a, int offset) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->rate(offset));
}

PLOTWR_API ArrayMath* CArrayMath_abs(ArrayMath* a) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->abs());
}

PLOTWR_API ArrayMath* CArrayMath_acc(ArrayMath* a) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->acc());
}

// This and the five select functions after it differ only in the member they call. condition has a
// count of its own, and fillValue is passed on exactly as the caller gave it.
PLOTWR_API ArrayMath* CArrayMath_selectGTZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectGTZ(DoubleArray(condition, conditionCount), fillValue));
}

PLOTWR_API ArrayMath* CArrayMath_selectGEZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectGEZ(DoubleArray(condition, conditionCount), fillValue));
}

PLOTWR_API ArrayMath* CArrayMath_selectLTZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectLTZ(DoubleArray(condition, conditionCount), fillValue));
}

PLOTWR_API ArrayMath* CArrayMath_selectLEZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectLEZ(DoubleArray(condition, conditionCount), fillValue));
}

PLOTWR_API ArrayMath* CArrayMath_selectEQZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectEQZ(DoubleArray(condition, conditionCount), fillValue));
}

PLOTWR_API ArrayMath* CArrayMath_selectNEZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectNEZ(DoubleArray(condition, conditionCount), fillValue));
}

PLOTWR_API ArrayMath* CArrayMath_selectStartOfHour(ArrayMath* a, int majorTickStep, double initialMargin) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectStartOfHour(majorTickStep, initialMargin));
}

PLOTWR_API ArrayMath* CArrayMath_selectStartOfDay(ArrayMath* a, int majorTickStep, double initialMargin) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectStartOfDay(majorTickStep, initialMargin));
}

PLOTWR_API ArrayMath* CArrayMath_selectStartOfWeek(ArrayMath* a, int majorTickStep, double initialMargin) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectStartOfWeek(majorTickStep, initialMargin));
}

PLOTWR_API ArrayMath* CArrayMath_selectStartOfMonth(ArrayMath* a, int majorTickStep, double initialMargin) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectStartOfMonth(majorTickStep, initialMargin));
}

PLOTWR_API ArrayMath* CArrayMath_selectStartOfYear(ArrayMath* a, int majorTickStep, double initialMargin) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectStartOfYear(majorTickStep, initialMargin));
}

// initialMargin is an int here but a double in the selectStartOf functions above, so a margin of
// 0.5 would reach this call as 0.
PLOTWR_API ArrayMath* CArrayMath_selectRegularSpacing(ArrayMath* a, int majorTickStep, int minorTickStep, int initialMargin) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->selectRegularSpacing(majorTickStep, minorTickStep, initialMargin));
}

PLOTWR_API ArrayMath* CArrayMath_trim(ArrayMath* a, int startIndex, int length) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->trim(startIndex, length));
}

// count is handed on as a plain argument here, not as the length of a caller's array, since the
// value to insert is a single double. CArrayMath_insert is the one that takes an array, with
// bCount as its length.
PLOTWR_API ArrayMath* CArrayMath_insert2(ArrayMath* a, double value, int count, int insertPoint) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->insert2(value, count, insertPoint));
}

PLOTWR_API ArrayMath* CArrayMath_insert(ArrayMath* a, const double* b, int bCount, int insertPoint) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->insert(DoubleArray(b, bCount), insertPoint));
}

PLOTWR_API ArrayMath* CArrayMath_replace(ArrayMath* a, double oldValue, double newValue) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->replace(oldValue, newValue));
}

PLOTWR_API ArrayMath* CArrayMath_movAvg(ArrayMath* a, int window) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->movAvg(window));
}

PLOTWR_API ArrayMath* CArrayMath_expAvg(ArrayMath* a, double smoothingFactor) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->expAvg(smoothingFactor));
}

PLOTWR_API ArrayMath* CArrayMath_movMed(ArrayMath* a, int window) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->movMed(window));
}

PLOTWR_API ArrayMath* CArrayMath_movPercentile(ArrayMath* a, int window, double percentile) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->movPercentile(window, percentile));
}

PLOTWR_API ArrayMath* CArrayMath_movMax(ArrayMath* a, int window) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->movMax(window));
}

PLOTWR_API ArrayMath* CArrayMath_movMin(ArrayMath* a, int window) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->movMin(window));
}

PLOTWR_API ArrayMath* CArrayMath_movStdDev(ArrayMath* a, int window) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->movStdDev(window));
}

// The window comes before the array. In the other operations that take a second array, the array
// follows the handle directly.
PLOTWR_API ArrayMath* CArrayMath_movCorr(ArrayMath* a, int window, const double* b, int bCount) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->movCorr(window, DoubleArray(b, bCount)));
}

PLOTWR_API ArrayMath* CArrayMath_lowess2(ArrayMath* a, const double* x, int xCount, double smoothness, int iterations) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->lowess2(DoubleArray(x, xCount), smoothness, iterations));
}

PLOTWR_API ArrayMath* CArrayMath_lowess(ArrayMath* a, double smoothness, int iterations) {
    if (!a) return {};
    return PLOTWR_GUARD(a, a->lowess(smoothness, iterations));
}

// Hands out the pointer and length found in the DoubleArray that result() returns; the numbers are
// not copied here. Both out pointers are written without a test, so callers must pass real
// addresses. A null handle goes to noResult instead, which can stand after return because it is
// void too.
PLOTWR_API void CArrayMath_result(ArrayMath* a, const double** data, int* len) {
    if (!a) return ::plotwr_api::noResult(data, len);
    DoubleArray r = a->result();
    *data = r.data;
    *len = r.len;
}

// A null handle gives 0.0, which a caller cannot tell from a true maximum of zero.
PLOTWR_API double CArrayMath_max(ArrayMath* a) {
    if (!a) return {};
    return a->max();
}
PLOTWR_API double CArrayMath_min(ArrayMath* a) {
    if (!a) return {};
    return a->min();
}
PLOTWR_API double CArrayMath_avg(ArrayMath* a) {
    if (!a) return {};
    return a->avg();
}
PLOTWR_API double CArrayMath_sum(ArrayMath* a) {
    if (!a) return {};
    return a->sum();
}
// Guarded, unlike max, min, avg and sum, with 0.0 as the fallback. A null handle, a failure and a
// true median of zero therefore look alike.
PLOTWR_API double CArrayMath_med(ArrayMath* a) {
    if (!a) return {};
    return PLOTWR_GUARD(0.0, a->med());
}
PLOTWR_API double CArrayMath_stdDev(ArrayMath* a) {
    if (!a) return {};
    return PLOTWR_GUARD(0.0, a->stdDev());
}
PLOTWR_API double CArrayMath_percentile(ArrayMath* a, double p) {
    if (!a) return {};
    return PLOTWR_GUARD(0.0, a->percentile(p));
}
// A null handle gives 0 rather than a negative number, so the sign of the result cannot be used to
// detect it.
PLOTWR_API int CArrayMath_maxIndex(ArrayMath* a) {
    if (!a) return {};
    return a->maxIndex();
}
PLOTWR_API int CArrayMath_minIndex(ArrayMath* a) {
    if (!a) return {};
    return a->minIndex();
}

// The values come from the caller's source array, apart from the handle. The whole result is put
// in r before either out pointer is written, so when the guard falls back, both outputs come from
// the same default DoubleArray and an old pointer is not paired with a new length.
PLOTWR_API void CArrayMath_aggregate(ArrayMath* a, const double* source, int count, int method,
                                     double parameter, const double** data, int* len) {
    if (!a) return ::plotwr_api::noResult(data, len);
    DoubleArray r = PLOTWR_GUARD(DoubleArray(), a->aggregate(DoubleArray(source, count), method, parameter));
    *data = r.data;
    *len = r.len;
}

// Needs no ArrayMath, so there is no handle to test. The result is a double; storing it in an int
// would drop any fraction.
PLOTWR_API double ZOzava_bSearch(const double* values, int count, double value) {
    return ulm::bSearch(DoubleArray(values, count), value);
}

PLOTWR_API int ZOzava_encodeFilter(int type, int param, double fraction) {
    return ulm::encodeFilter(type, param, fraction);
}
