// CFinanceSimulator_* forwarders.
#include "api/c_guard.h"
#include "plotwr.h"
#include "viewer/finance_simulator.h"

namespace {

// Splits a DoubleArray into the pointer and length a C caller can take. Only the pointer is handed
// over, not a copy of the numbers, so the caller reads the array in place. Both out-pointers are
// written without a test and must not be null, whereas noResult() accepts null for either.
void toOutParameters(DoubleArray a, const double** data, int* len) {
    *data = a.data;
    *len = a.len;
}

}  // namespace

PLOTWR_API FinanceSimulator* CFinanceSimulator_create(int seed, double start, double end, int resolution) {
    // The cast gives guarded() its Result type: a bare nullptr would deduce std::nullptr_t, to
    // which the created pointer cannot convert.
    return PLOTWR_GUARD(static_cast<FinanceSimulator*>(nullptr),
                        FinanceSimulator::create(seed, start, end, resolution));
}

PLOTWR_API FinanceSimulator* CFinanceSimulator_create2(const char* seed, double start, double end, int resolution) {
    return PLOTWR_GUARD(static_cast<FinanceSimulator*>(nullptr),
                        FinanceSimulator::create2(seed, start, end, resolution));
}

PLOTWR_API void CFinanceSimulator_destroy(FinanceSimulator* f) {
    // Null is a no-op, and teardown is left to the object's own destroy() rather than a delete
    // here.
    if (f) f->destroy();
}

PLOTWR_API void CFinanceSimulator_getTimeStamps(FinanceSimulator* f, const double** data, int* len) {
    // A null simulator yields a null pointer with length 0, so a loop over the result runs zero
    // times.
    if (!f) return ::plotwr_api::noResult(data, len);
    toOutParameters(f->getTimeStamps(), data, len);
}

PLOTWR_API void CFinanceSimulator_getHighData(FinanceSimulator* f, const double** data, int* len) {
    if (!f) return ::plotwr_api::noResult(data, len);
    toOutParameters(f->getHighData(), data, len);
}

PLOTWR_API void CFinanceSimulator_getLowData(FinanceSimulator* f, const double** data, int* len) {
    if (!f) return ::plotwr_api::noResult(data, len);
    toOutParameters(f->getLowData(), data, len);
}

PLOTWR_API void CFinanceSimulator_getOpenData(FinanceSimulator* f, const double** data, int* len) {
    if (!f) return ::plotwr_api::noResult(data, len);
    toOutParameters(f->getOpenData(), data, len);
}

PLOTWR_API void CFinanceSimulator_getCloseData(FinanceSimulator* f, const double** data, int* len) {
    if (!f) return ::plotwr_api::noResult(data, len);
    toOutParameters(f->getCloseData(), data, len);
}

PLOTWR_API void CFinanceSimulator_getVolData(FinanceSimulator* f, const double** data, int* len) {
    if (!f) return ::plotwr_api::noResult(data, len);
    toOutParameters(f->getVolData(), data, len);
}
