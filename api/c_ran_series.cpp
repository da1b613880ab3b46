// CRanSeries_* forwarders. A series too long to hold comes back empty.
#include "api/c_guard.h"
#include "plotwr.h"
#include "viewer/ran_series.h"

namespace {

// Hands out the array's address and length without copying its elements. Both targets are written
// unconditionally, so data and len must point to real variables.
void toOutParameters(DoubleArray a, const double** data, int* len) {
    *data = a.data;
    *len = a.len;
}

}  // namespace

PLOTWR_API RanSeries* CRanSeries_create(int seed) {
    return PLOTWR_GUARD(static_cast<RanSeries*>(nullptr), RanSeries::create(seed));
}

PLOTWR_API void CRanSeries_destroy(RanSeries* s) {
    // Accepts null, so the result of a failed create can be passed here.
    if (s) s->destroy();
}

PLOTWR_API void CRanSeries_getSeries(RanSeries* s, int length, double min, double max, const double** data,
                                     int* len) {
    // noResult returns void, so it can be called and returned in one statement; s is not touched.
    if (!s) return ::plotwr_api::noResult(data, len);
    // The guard finishes before toOutParameters starts, so its fallback array reaches the caller
    // by the same route as a real series.
    toOutParameters(PLOTWR_GUARD(DoubleArray(), s->getSeries(length, min, max)), data, len);
}

PLOTWR_API void CRanSeries_getSeries2(RanSeries* s, int length, double start, double minStep, double maxStep,
                                      double lower, double upper, const double** data, int* len) {
    if (!s) return ::plotwr_api::noResult(data, len);
    toOutParameters(PLOTWR_GUARD(DoubleArray(), s->getSeries2(length, start, minStep, maxStep, lower, upper)), data,
                    len);
}

PLOTWR_API void CRanSeries_getDateSeries(RanSeries* s, int length, double start, double step, bool weekdaysOnly,
                                         const double** data, int* len) {
    if (!s) return ::plotwr_api::noResult(data, len);
    toOutParameters(PLOTWR_GUARD(DoubleArray(), s->getDateSeries(length, start, step, weekdaysOnly)), data, len);
}
