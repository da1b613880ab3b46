#include "core/arrays/scattered_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ulm {

namespace {

bool isMissing(double v) { return v == NoValue || std::isnan(v); }

// Moves the complete triples to the front, in order; returns their number.
int32_t dropIncompleteTriples(double* x, double* y, double* z, int32_t count) {
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (isMissing(x[i]) || isMissing(y[i]) || isMissing(z[i])) continue;
        x[n] = x[i];
        y[n] = y[i];
        z[n] = z[i];
        ++n;
    }
    std::fill(x + n, x + count, NoValue);
    std::fill(y + n, y + count, NoValue);
    std::fill(z + n, z + count, NoValue);
    return n;
}

// Numbers the distinct values of one coordinate in order of appearance, in
// expected linear time: an open-addressing table over the values.
class DistinctValues {
public:
    // The number of v among the distinct values, adding it when new; -1 when
    // it would be one more than limit.
    int32_t add(double v, int32_t limit) {
        if (2 * (values_.size() + 1) > slots_.size()) grow();
        size_t mask = slots_.size() - 1;
        for (size_t at = hash(v) & mask;; at = (at + 1) & mask) {
            int32_t id = slots_[at];
            if (id < 0) {
                if (static_cast<int32_t>(values_.size()) == limit) return -1;
                id = static_cast<int32_t>(values_.size());
                slots_[at] = id;
                values_.push_back(v);
                counts_.push_back(1);
                return id;
            }
            if (values_[id] == v) {
                ++counts_[id];
                return id;
            }
        }
    }

    int32_t size() const { return static_cast<int32_t>(values_.size()); }
    bool allOccur(int32_t times) const {
        return std::all_of(counts_.begin(), counts_.end(), [times](int32_t c) { return c == times; });
    }
    // Sorts the values; rank[id] becomes each value's place among them.
    std::vector<double> sorted(std::vector<int32_t>& rank) const {
        std::vector<int32_t> order(values_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
        std::sort(order.begin(), order.end(), [this](int32_t a, int32_t b) { return values_[a] < values_[b]; });
        std::vector<double> out(order.size());
        rank.assign(order.size(), 0);
        for (size_t i = 0; i < order.size(); ++i) {
            out[i] = values_[order[i]];
            rank[order[i]] = static_cast<int32_t>(i);
        }
        return out;
    }

private:
    static size_t hash(double v) {
        if (v == 0) v = 0;  // -0 and 0 are one value
        uint64_t bits;
        memcpy(&bits, &v, sizeof bits);
        // Mix every bit into the low ones: whole numbers leave the low
        // mantissa bits all zero.
        bits ^= bits >> 30;
        bits *= 0xbf58476d1ce4e5b9ull;
        bits ^= bits >> 27;
        bits *= 0x94d049bb133111ebull;
        return static_cast<size_t>(bits ^ (bits >> 31));
    }
    void grow() {
        slots_.assign(slots_.empty() ? 64 : 2 * slots_.size(), -1);
        size_t mask = slots_.size() - 1;
        for (size_t id = 0; id < values_.size(); ++id) {
            size_t at = hash(values_[id]) & mask;
            while (slots_[at] >= 0) at = (at + 1) & mask;
            slots_[at] = static_cast<int32_t>(id);
        }
    }

    std::vector<int32_t> slots_;  // ids, -1 for an empty slot
    std::vector<double> values_;
    std::vector<int32_t> counts_;
};

// Numbers every point's value; false once more than limit distinct values occur.
bool numberValues(const double* values, int32_t n, int32_t limit, DistinctValues& distinct,
                  std::vector<int32_t>& ids) {
    ids.resize(n);
    for (int32_t i = 0; i < n; ++i)
        if ((ids[i] = distinct.add(values[i], limit)) < 0) return false;
    return true;
}

}  // namespace

void cleanScatteredData(DoubleArray& xs, DoubleArray& ys, DoubleArray& zs) {
    const int32_t count = xs.len;
    if (ys.len != count || zs.len != count || count < 4) return;
    // The caller hands these arrays over for rewriting.
    double* x = const_cast<double*>(xs.data);
    double* y = const_cast<double*>(ys.data);
    double* z = const_cast<double*>(zs.data);

    const int32_t n = dropIncompleteTriples(x, y, z, count);
    if (n < 4) return;

    // More than n / 2 distinct x values would leave a single row.
    DistinctValues distinctX, distinctY;
    std::vector<int32_t> xIds, yIds;
    if (!numberValues(x, n, n / 2, distinctX, xIds)) return;
    const int32_t kx = distinctX.size();
    if (kx < 2 || n % kx != 0) return;
    const int32_t ky = n / kx;
    if (!distinctX.allOccur(ky)) return;
    if (!numberValues(y, n, ky, distinctY, yIds) || distinctY.size() != ky || !distinctY.allOccur(kx)) return;

    std::vector<int32_t> xRank, yRank;
    const std::vector<double> gridX = distinctX.sorted(xRank);
    const std::vector<double> gridY = distinctY.sorted(yRank);
    std::vector<double> grid(n, NoValue);
    for (int32_t i = 0; i < n; ++i) grid[xRank[xIds[i]] + static_cast<int64_t>(kx) * yRank[yIds[i]]] = z[i];
    // A pair given twice leaves another cell empty.
    if (std::find(grid.begin(), grid.end(), NoValue) != grid.end()) return;

    std::copy(gridX.begin(), gridX.end(), x);
    std::copy(gridY.begin(), gridY.end(), y);
    std::copy(grid.begin(), grid.end(), z);
    xs = DoubleArray(x, kx);
    ys = DoubleArray(y, ky);
    zs = DoubleArray(z, n);
}

}  // namespace ulm

