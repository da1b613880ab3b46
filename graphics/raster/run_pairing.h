// The interiors of one row of a whole-pixel shape: the edges' runs taken in
// (lo, hi) order and paired by the even-odd rule, each pair filling the
// pixels strictly between its first run's end and its second run's start.
//
// Runs are counted in one bucket per clip column by their first pixel
// instead of being sorted: within a bucket no pair can fill anything, so a
// bucket needs only its count and its last run. A row costs its runs plus
// the columns they span, however many edges cross it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ulm {

class RunPairing {
public:
    // left..right: the clip columns, left <= right.
    RunPairing(int left, int right)
        : left_(left), right_(right), buckets_(size_t(int64_t(right) - left) + 3) {}

    void add(int lo, int hi) {
        size_t b;
        if (lo < left_) {
            // Left of the clip only the last run in (lo, hi) order can
            // start a visible interior.
            b = 0;
            if (buckets_[0].count == 0 || lo > leftLo_ || (lo == leftLo_ && hi > buckets_[0].hi))
                leftLo_ = lo, buckets_[0].hi = hi;
        } else if (lo > right_) {
            b = buckets_.size() - 1;  // only ends an interior, at the clip
        } else {
            b = size_t(lo - left_) + 1;
            if (buckets_[b].count == 0 || hi > buckets_[b].hi) buckets_[b].hi = hi;
        }
        ++buckets_[b].count;
        first_ = std::min(first_, b);
        last_ = std::max(last_, b);
    }

    // Calls fill(x1, x2) for each interior, clipped and not empty, and
    // empties the row.
    template <typename Fill>
    void emit(Fill fill) {
        uint64_t index = 0;
        int64_t prevHi = 0;
        for (size_t b = first_; b <= last_ && b < buckets_.size(); ++b) {
            Bucket& k = buckets_[b];
            if (k.count == 0) continue;
            if (index & 1) {
                int64_t lo = b == buckets_.size() - 1 ? int64_t(right_) + 1 : int64_t(left_) + int64_t(b) - 1;
                int64_t x1 = std::max<int64_t>(prevHi + 1, left_), x2 = std::min<int64_t>(lo - 1, right_);
                if (x1 <= x2) fill(int(x1), int(x2));
            }
            index += k.count;
            prevHi = k.hi;
            k.count = 0;
        }
        first_ = SIZE_MAX;
        last_ = 0;
    }

private:
    struct Bucket {
        uint32_t count = 0;
        int hi = 0;  // of the bucket's last run
    };
    int left_, right_;
    int leftLo_ = 0;
    std::vector<Bucket> buckets_;  // left of the clip, each column, right of it
    size_t first_ = SIZE_MAX, last_ = 0;
};

}  // namespace ulm
