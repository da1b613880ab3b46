// The implementation of RanTable: a seeded generator and equal-length
// columns of doubles owned by the table.
#pragma once

#include <memory>
#include <vector>

#include "viewer/ran_table.h"
#include "viewer/random/isaac_random.h"

// Columns are separate allocations that stay in place until the table is destroyed, which is what
// keeps views from getCol valid.
class RanTableImpl final : public RanTable {
public:
    RanTableImpl(int32_t seed, int32_t columns, int32_t rows);

    void destroy() override;
    int32_t selectDate(int32_t column, double start, double end) override;
    void setCol2(int32_t column, double start, double stepA, double stepB, double lower, double upper) override;
    void setCol(int32_t column, double a, double b) override;
    void setDateCol(int32_t column, double start, double step, bool weekdaysOnly) override;
    void setHLOCCols(int32_t column, double start, double stepA, double stepB, double lower,
                     double upper) override;
    DoubleArray getCol(int32_t column) override;

private:
    struct Column {
        // Equal in all columns; setHLOCCols relies on this when it takes the count from its first
        // column and writes to four.
        int32_t rowCount = 0;
        std::unique_ptr<double[]> values;
    };

    Column* columnAt(int32_t column);

    // Seeded once in the constructor and never reset, so repeating a random fill gives new values.
    ulm::IsaacRandom generator_;
    std::vector<Column> columns_;
};
