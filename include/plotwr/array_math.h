/* ArrayMath: an array calculator over a copy of the caller's values
 * (CArrayMath_*), and the free functions on arrays (ZOzava_bSearch,
 * ZOzava_encodeFilter). Missing values are NoValue (1.7e308). */
#ifndef PLOTWR_ARRAY_MATH_H
#define PLOTWR_ARRAY_MATH_H

#include "plotwr/export.h"

PLOTWR_OPAQUE(ArrayMath)

PLOTWR_EXTERN_C_BEGIN

/* A new calculator holding a copy of the values; release with
 * CArrayMath_destroy. Returns null when memory runs out. */
PLOTWR_API ArrayMath* CArrayMath_create(const double* values, int count);
PLOTWR_API void CArrayMath_destroy(ArrayMath* a);

/* Each operation changes the values in place and returns a, so calls chain.
 * Arrays pass as a pointer and a count. */
PLOTWR_API ArrayMath* CArrayMath_add2(ArrayMath* a, double x);
PLOTWR_API ArrayMath* CArrayMath_add(ArrayMath* a, const double* b, int bCount);
PLOTWR_API ArrayMath* CArrayMath_sub2(ArrayMath* a, double x);
PLOTWR_API ArrayMath* CArrayMath_sub(ArrayMath* a, const double* b, int bCount);
PLOTWR_API ArrayMath* CArrayMath_mul2(ArrayMath* a, double x);
PLOTWR_API ArrayMath* CArrayMath_mul(ArrayMath* a, const double* b, int bCount);
PLOTWR_API ArrayMath* CArrayMath_div2(ArrayMath* a, double x);
PLOTWR_API ArrayMath* CArrayMath_div(ArrayMath* a, const double* b, int bCount);
PLOTWR_API ArrayMath* CArrayMath_financeDiv(ArrayMath* a, const double* b, int bCount, double zeroByZeroValue);
PLOTWR_API ArrayMath* CArrayMath_shift(ArrayMath* a, int offset, double fillValue);
PLOTWR_API ArrayMath* CArrayMath_delta(ArrayMath* a, int offset);
PLOTWR_API ArrayMath* CArrayMath_rate(ArrayMath* a, int offset);
PLOTWR_API ArrayMath* CArrayMath_abs(ArrayMath* a);
PLOTWR_API ArrayMath* CArrayMath_acc(ArrayMath* a);
PLOTWR_API ArrayMath* CArrayMath_selectGTZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue);
PLOTWR_API ArrayMath* CArrayMath_selectGEZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue);
PLOTWR_API ArrayMath* CArrayMath_selectLTZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue);
PLOTWR_API ArrayMath* CArrayMath_selectLEZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue);
PLOTWR_API ArrayMath* CArrayMath_selectEQZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue);
PLOTWR_API ArrayMath* CArrayMath_selectNEZ(ArrayMath* a, const double* condition, int conditionCount, double fillValue);
PLOTWR_API ArrayMath* CArrayMath_selectStartOfHour(ArrayMath* a, int majorTickStep, double initialMargin);
PLOTWR_API ArrayMath* CArrayMath_selectStartOfDay(ArrayMath* a, int majorTickStep, double initialMargin);
PLOTWR_API ArrayMath* CArrayMath_selectStartOfWeek(ArrayMath* a, int majorTickStep, double initialMargin);
PLOTWR_API ArrayMath* CArrayMath_selectStartOfMonth(ArrayMath* a, int majorTickStep, double initialMargin);
PLOTWR_API ArrayMath* CArrayMath_selectStartOfYear(ArrayMath* a, int majorTickStep, double initialMargin);
PLOTWR_API ArrayMath* CArrayMath_selectRegularSpacing(ArrayMath* a, int majorTickStep, int minorTickStep, int initialMargin);
PLOTWR_API ArrayMath* CArrayMath_trim(ArrayMath* a, int startIndex, int length);
PLOTWR_API ArrayMath* CArrayMath_insert2(ArrayMath* a, double value, int count, int insertPoint);
PLOTWR_API ArrayMath* CArrayMath_insert(ArrayMath* a, const double* b, int bCount, int insertPoint);
PLOTWR_API ArrayMath* CArrayMath_replace(ArrayMath* a, double oldValue, double newValue);
PLOTWR_API ArrayMath* CArrayMath_movAvg(ArrayMath* a, int window);
PLOTWR_API ArrayMath* CArrayMath_expAvg(ArrayMath* a, double smoothingFactor);
PLOTWR_API ArrayMath* CArrayMath_movMed(ArrayMath* a, int window);
PLOTWR_API ArrayMath* CArrayMath_movPercentile(ArrayMath* a, int window, double percentile);
PLOTWR_API ArrayMath* CArrayMath_movMax(ArrayMath* a, int window);
PLOTWR_API ArrayMath* CArrayMath_movMin(ArrayMath* a, int window);
PLOTWR_API ArrayMath* CArrayMath_movStdDev(ArrayMath* a, int window);
PLOTWR_API ArrayMath* CArrayMath_movCorr(ArrayMath* a, int window, const double* b, int bCount);
PLOTWR_API ArrayMath* CArrayMath_lowess2(ArrayMath* a, const double* x, int xCount, double smoothness, int iterations);
PLOTWR_API ArrayMath* CArrayMath_lowess(ArrayMath* a, double smoothness, int iterations);

/* The current values, owned by a: valid until the next call that changes
 * the length (trim, insert, insert2) or CArrayMath_destroy. */
PLOTWR_API void CArrayMath_result(ArrayMath* a, const double** data, int* len);
PLOTWR_API double CArrayMath_max(ArrayMath* a);
PLOTWR_API double CArrayMath_min(ArrayMath* a);
PLOTWR_API double CArrayMath_avg(ArrayMath* a);
PLOTWR_API double CArrayMath_sum(ArrayMath* a);
PLOTWR_API double CArrayMath_med(ArrayMath* a);
PLOTWR_API double CArrayMath_stdDev(ArrayMath* a);
PLOTWR_API double CArrayMath_percentile(ArrayMath* a, double p);
PLOTWR_API int CArrayMath_maxIndex(ArrayMath* a);
PLOTWR_API int CArrayMath_minIndex(ArrayMath* a);
/* Aggregates the source by groups that start at every value of a other than
 * NoValue. The source is only read; the result is owned by a and valid until
 * the next CArrayMath_aggregate or CArrayMath_destroy. */
PLOTWR_API void CArrayMath_aggregate(ArrayMath* a, const double* source, int count, int method,
                                     double parameter, const double** data, int* len);

/* Fractional position of value in the ascending array (-1 when empty). */
PLOTWR_API double ZOzava_bSearch(const double* values, int count, double value);
/* The label filter code of a filter type, a parameter and a fraction 0..1. */
PLOTWR_API int ZOzava_encodeFilter(int type, int param, double fraction);

PLOTWR_EXTERN_C_END

#endif
