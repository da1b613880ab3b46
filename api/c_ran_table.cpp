// CRanTable_* forwarders.
#include "api/c_guard.h"
#include "plotwr.h"
#include "viewer/ran_table.h"

// Lets C code create a random table, define its columns, read them back and destroy it. Creation
// runs inside the guard, while later calls go directly to the table once the handle has passed its
// null test. Columns are addressed by an int that is passed on unchecked.
PLOTWR_API RanTable* CRanTable_create(int seed, int columns, int rows) {
    return PLOTWR_GUARD(static_cast<RanTable*>(nullptr), RanTable::create(seed, columns, rows));
}

PLOTWR_API void CRanTable_destroy(RanTable* t) {
    if (t) t->destroy();
}

PLOTWR_API void CRanTable_setCol(RanTable* t, int column, double a, double b) {
    if (!t) return;
    t->setCol(column, a, b);
}

PLOTWR_API void CRanTable_setCol2(RanTable* t, int column, double start, double stepA, double stepB, double lower,
                                  double upper) {
    if (!t) return;
    t->setCol2(column, start, stepA, stepB, lower, upper);
}

PLOTWR_API void CRanTable_setDateCol(RanTable* t, int column, double start, double step, bool weekdaysOnly) {
    if (!t) return;
    t->setDateCol(column, start, step, weekdaysOnly);
}

PLOTWR_API void CRanTable_setHLOCCols(RanTable* t, int column, double start, double stepA, double stepB,
                                      double lower, double upper) {
    if (!t) return;
    t->setHLOCCols(column, start, stepA, stepB, lower, upper);
}

PLOTWR_API void CRanTable_getCol(RanTable* t, int column, const double** data, int* len) {
    if (!t) return ::plotwr_api::noResult(data, len);
    // c holds just an address and a length. The caller gets that address, not its own copy of the
    // numbers.
    DoubleArray c = t->getCol(column);
    *data = c.data;
    *len = c.len;
}

PLOTWR_API int CRanTable_selectDate(RanTable* t, int column, double start, double end) {
    // Gives 0 for a null table, the same int the table itself might return.
    if (!t) return {};
    return t->selectDate(column, start, end);
}
