/*
 * Fills and trims a table whose columns share one row count and one random generator. Each random
 * fill continues the generator where the last one stopped, so the order of calls decides the data,
 * while date columns draw nothing. Setters overwrite the storage in place, and a row selection
 * shortens every column together, so later fills cover only the remaining rows.
 */
#include "viewer/random/ran_table_impl.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "viewer/random/date_sequence.h"
#include "viewer/random/random_draws.h"

RanTable* RanTable::create(int32_t seed, int32_t columns, int32_t rows) {
    return new RanTableImpl(seed, columns, rows);
}

RanTableImpl::RanTableImpl(int32_t seed, int32_t columns, int32_t rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    // Widened before multiplying, since 65536 columns of 65536 rows would overflow 32 bits.
    // Checked before anything is allocated.
    if (int64_t(columns) * rows > ulm::kMaxRandomValues) throw std::bad_alloc();
    generator_.seed(seed);
    columns_.resize(size_t(columns));
    for (Column& c : columns_) {
        c.rowCount = rows;
        c.values.reset(new double[size_t(rows)]());
    }
}

void RanTableImpl::destroy() { delete this; }

// Null for an index outside the table, which the callers turn into no change or an empty result. A
// setter ignored this way draws no random numbers either.
RanTableImpl::Column* RanTableImpl::columnAt(int32_t column) {
    if (column < 0 || size_t(column) >= columns_.size()) return nullptr;
    return &columns_[size_t(column)];
}

void RanTableImpl::setCol(int32_t column, double a, double b) {
    if (Column* c = columnAt(column))
        ulm::fillUniform(generator_, c->values.get(), c->rowCount, std::min(a, b), std::max(a, b));
}

void RanTableImpl::setCol2(int32_t column, double start, double stepA, double stepB, double lower,
                           double upper) {
    if (Column* c = columnAt(column))
        ulm::fillRandomWalk(generator_, c->values.get(), c->rowCount, start, std::min(stepA, stepB),
                            std::max(stepA, stepB), lower, upper);
}

void RanTableImpl::setDateCol(int32_t column, double start, double step, bool weekdaysOnly) {
    if (Column* c = columnAt(column)) ulm::fillDateSequence(c->values.get(), c->rowCount, start, step, weekdaysOnly);
}

void RanTableImpl::setHLOCCols(int32_t column, double start, double stepA, double stepB, double lower,
                               double upper) {
    // One column beyond the four must exist; compared in 64 bits.
    if (column < 0 || int64_t(column) + 4 >= int64_t(columns_.size())) return;
    // A lower limit of exactly 1e-308 stands for the second step as given.
    if (lower == 1e-308) lower = stepB;
    // With steps -20 and 20, an open of 1000 and draws of 0.75, 0.25, 0.5 and 0.5, the close is
    // 1010, the next open 1000, the high 1020 and the low 990.
    const double low = std::min(stepA, stepB), high = std::max(stepA, stepB);
    double* highs = columns_[size_t(column)].values.get();
    double* lows = columns_[size_t(column) + 1].values.get();
    double* opens = columns_[size_t(column) + 2].values.get();
    double* closes = columns_[size_t(column) + 3].values.get();
    const int32_t rows = columns_[size_t(column)].rowCount;
    auto draw = [&](auto&& candidate) { return ulm::roundPrice(ulm::drawWithin(candidate, lower, upper)); };
    auto u = [&] { return generator_.nextUniform(); };
    double o = start;
    // The order of the draws (close, next open, high, low) fixes the data.
    for (int32_t i = 0; i < rows; ++i) {
        opens[i] = o;
        closes[i] = draw([&] { return o + low + u() * (high - low); });
        const double close = closes[i];
        // Drawn even on the last row, where it is stored nowhere; skipping it would change that
        // row's high and low and all later fills.
        o = draw([&] { return close + low + u() * (high - low); });
        const double top = std::max(opens[i], close), bottom = std::min(opens[i], close);
        highs[i] = draw([&] { return top + u() * high; });
        lows[i] = draw([&] { return bottom + low + u() * (0 - low); });
    }
}

DoubleArray RanTableImpl::getCol(int32_t column) {
    const Column* c = columnAt(column);
    return c ? DoubleArray(c->values.get(), c->rowCount) : DoubleArray();
}

// Two binary searches find the first value not below start and the first value above end. For 1,
// 3, 3, 5 with start 3 and end 4 they give 1 and 3, so two rows remain. An invalid column also
// returns 0, although the rows stay.
int32_t RanTableImpl::selectDate(int32_t column, double start, double end) {
    const Column* key = columnAt(column);
    if (!key) return 0;
    const double* values = key->values.get();
    const int32_t rows = key->rowCount;
    // Index arithmetic in 64 bits: the midpoint of two large indices fits.
    int64_t lo = 0, hi = rows;
    while (lo < hi) {
        int64_t mid = lo + (hi - lo) / 2;
        if (values[mid] < start)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int64_t first = lo;
    lo = 0, hi = rows;
    while (lo < hi) {
        int64_t mid = lo + (hi - lo) / 2;
        if (values[mid] > end)
            hi = mid;
        else
            lo = mid + 1;
    }
    // An end before the start selects nothing rather than a negative count.
    const int32_t kept = int32_t(std::max<int64_t>(lo - first, 0));
    // The key column moves too, so both searches must be finished here. Source and target may
    // overlap, hence memmove. The storage keeps its size and only rowCount shrinks, so dropped
    // rows do not come back.
    for (Column& c : columns_) {
        if (kept > 0) std::memmove(c.values.get(), c.values.get() + first, size_t(kept) * sizeof(double));
        c.rowCount = kept;
    }
    return kept;
}
