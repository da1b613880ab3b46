// Moving percentile by ranks: the values are ranked once (n log n), and a
// Fenwick tree counts which ranks are in the window, so the k-th smallest of
// any window is found in log m steps whatever the window width.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/arrays/arrays.h"
#include "core/arrays/moving_window.h"
#include "core/arrays/order_statistics.h"

namespace ulm {

namespace {

class RankCounter {
public:
    explicit RankCounter(size_t size) : tree_(size + 1, 0) {
        top_ = 1;
        while (top_ * 2 <= size) top_ *= 2;
    }

    void add(size_t rank, int32_t step) {
        for (size_t i = rank + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += step;
    }

    // The rank holding the k-th (from 0) counted element; k < count.
    size_t kth(size_t k) const {
        size_t pos = 0;
        size_t remaining = k + 1;
        for (size_t step = top_; step; step /= 2) {
            size_t next = pos + step;
            if (next < tree_.size() && size_t(tree_[next]) < remaining) {
                pos = next;
                remaining -= size_t(tree_[next]);
            }
        }
        return pos;  // 1-based index pos + 1, rank pos
    }

private:
    std::vector<int32_t> tree_;
    size_t top_;
};

constexpr uint32_t kNoRank = UINT32_MAX;

}  // namespace

void movingPercentile(const double* v, size_t m, size_t w, double p, double* out) {
    std::vector<uint32_t> order;
    order.reserve(m);
    for (size_t i = 0; i < m; ++i)
        if (!std::isnan(v[i])) order.push_back(uint32_t(i));
    std::sort(order.begin(), order.end(), [v](uint32_t a, uint32_t b) { return v[a] < v[b] || (v[a] == v[b] && a < b); });
    std::vector<uint32_t> rank(m, kNoRank);
    for (size_t r = 0; r < order.size(); ++r) rank[order[r]] = uint32_t(r);

    double percent = clampPercent(p);
    RankCounter counter(order.size());
    size_t count = 0;
    for (size_t i = 0; i < m; ++i) {
        if (rank[i] != kNoRank) {
            counter.add(rank[i], 1);
            ++count;
        }
        if (i >= w && rank[i - w] != kNoRank) {
            counter.add(rank[i - w], -1);
            --count;
        }
        if (i + 1 < w) {
            out[i] = NoValue;
            continue;
        }
        if (count == 0) {
            out[i] = NAN;
            continue;
        }
        double pos = double(count - 1) * percent / 100;
        size_t k = std::min(size_t(std::floor(pos)), count - 1);
        double low = v[order[counter.kth(k)]];
        out[i] = pos == double(k) ? low : interpolateRanks(pos, k, low, v[order[counter.kth(k + 1)]]);
    }
}

}  // namespace ulm
