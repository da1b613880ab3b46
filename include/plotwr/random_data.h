/* Seeded random test data: tables (CRanTable_*), series (CRanSeries_*) and
 * simulated price histories (CFinanceSimulator_*).
 * Equal seeds and equal calls give equal data on every platform. Times are chart times: seconds since
 * 0001-01-01 00:00:00. Array results come back through a data pointer and a
 * count, owned by the object and valid until it is destroyed. */
#ifndef PLOTWR_RANDOM_DATA_H
#define PLOTWR_RANDOM_DATA_H

#include "plotwr/export.h"

PLOTWR_OPAQUE(RanTable)
PLOTWR_OPAQUE(RanSeries)
PLOTWR_OPAQUE(FinanceSimulator)

PLOTWR_EXTERN_C_BEGIN

/* A table of columns x rows zeros (negative counts are 0); null when it is
 * too large to hold. */
PLOTWR_API RanTable* CRanTable_create(int seed, int columns, int rows);
PLOTWR_API void CRanTable_destroy(RanTable* t);
/* Uniform values between a and b, in either order. */
PLOTWR_API void CRanTable_setCol(RanTable* t, int column, double a, double b);
/* A random walk from start, each step between the two steps, kept within
 * [lower, upper]; row 0 holds start itself. */
PLOTWR_API void CRanTable_setCol2(RanTable* t, int column, double start, double stepA, double stepB, double lower,
                                  double upper);
/* Chart times from start: running sums of a step below 30 days; larger
 * steps (or weekdaysOnly) step through the calendar in whole seconds, 30
 * days a month and 360 a year, skipping Saturdays and Sundays when asked. */
PLOTWR_API void CRanTable_setDateCol(RanTable* t, int column, double start, double step, bool weekdaysOnly);
/* Columns column..column+3 as high, low, open and close prices from start
 * (the table needs one column beyond them). A lower limit of 1e-308 stands
 * for stepB. */
PLOTWR_API void CRanTable_setHLOCCols(RanTable* t, int column, double start, double stepA, double stepB,
                                      double lower, double upper);
/* Empty for a column outside the table. */
PLOTWR_API void CRanTable_getCol(RanTable* t, int column, const double** data, int* len);
/* Keeps the rows whose value in the (ascending) column lies in [start, end],
 * in every column; returns how many remain. */
PLOTWR_API int CRanTable_selectDate(RanTable* t, int column, double start, double end);

PLOTWR_API RanSeries* CRanSeries_create(int seed);
PLOTWR_API void CRanSeries_destroy(RanSeries* s);
/* Each call makes a new array, kept until the series is destroyed; a series
 * too long to hold gives an empty array. */
PLOTWR_API void CRanSeries_getSeries(RanSeries* s, int length, double min, double max, const double** data, int* len);
PLOTWR_API void CRanSeries_getSeries2(RanSeries* s, int length, double start, double minStep, double maxStep,
                                      double lower, double upper, const double** data, int* len);
PLOTWR_API void CRanSeries_getDateSeries(RanSeries* s, int length, double start, double step, bool weekdaysOnly,
                                         const double** data, int* len);

/* Time stamps from start to end, resolution seconds apart (monthly from 30
 * days, weekly on Mondays from 7 days, else within trading hours 09:30 to
 * 16:00 on weekdays), with high, low, open, close and volume data for each.
 * A resolution of 0 or less, a non-finite time or a history too long to hold
 * gives an empty simulator. create2 seeds from a text. */
PLOTWR_API FinanceSimulator* CFinanceSimulator_create(int seed, double start, double end, int resolution);
PLOTWR_API FinanceSimulator* CFinanceSimulator_create2(const char* seed, double start, double end, int resolution);
PLOTWR_API void CFinanceSimulator_destroy(FinanceSimulator* f);
/* Views of the simulator's own data, valid until it is destroyed. */
PLOTWR_API void CFinanceSimulator_getTimeStamps(FinanceSimulator* f, const double** data, int* len);
PLOTWR_API void CFinanceSimulator_getHighData(FinanceSimulator* f, const double** data, int* len);
PLOTWR_API void CFinanceSimulator_getLowData(FinanceSimulator* f, const double** data, int* len);
PLOTWR_API void CFinanceSimulator_getOpenData(FinanceSimulator* f, const double** data, int* len);
PLOTWR_API void CFinanceSimulator_getCloseData(FinanceSimulator* f, const double** data, int* len);
PLOTWR_API void CFinanceSimulator_getVolData(FinanceSimulator* f, const double** data, int* len);

PLOTWR_EXTERN_C_END

#endif
