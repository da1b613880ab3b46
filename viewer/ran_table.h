// RanTable: a seeded table of random test data. A host fills its columns
// (uniform values, random walks, date sequences, or four linked high, low,
// open and close columns) and reads them back as views of the table's own
// storage. Equal seeds and equal calls give equal tables.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class RanTable : public ulm::LiveObject {
public:
    // A table of columns x rows zeros; negative counts are 0. Throws
    // std::bad_alloc when the table is too large to hold.
    static RanTable* create(int32_t seed, int32_t columns, int32_t rows);

    virtual void destroy() = 0;

    // Keeps in every column only the rows whose value in column lies in
    // [start, end] (column sorted ascending), moved to the front; returns
    // how many remain. A column outside the table changes nothing.
    virtual int32_t selectDate(int32_t column, double start, double end) = 0;
    // Random walk from start, each step between the two steps, kept within
    // [lower, upper]; row 0 holds start itself.
    virtual void setCol2(int32_t column, double start, double stepA, double stepB, double lower,
                         double upper) = 0;
    // Uniform values between a and b, in either order.
    virtual void setCol(int32_t column, double a, double b) = 0;
    // Chart times from start: running sums of a step below 30 days, else
    // calendar steps; weekdaysOnly steps over Saturdays and Sundays.
    virtual void setDateCol(int32_t column, double start, double step, bool weekdaysOnly) = 0;
    // Columns column..column+3 as high, low, open and close prices from
    // start; needs one column beyond the four.
    virtual void setHLOCCols(int32_t column, double start, double stepA, double stepB, double lower,
                             double upper) = 0;
    // A view valid until destroy; empty for a column outside the table.
    virtual DoubleArray getCol(int32_t column) = 0;
};
