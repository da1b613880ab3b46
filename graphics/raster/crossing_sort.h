// Sorts one row's crossings by x for even-odd pairing. A few crossings (an
// ordinary shape) are sorted as they always were. Many are spread over
// buckets across the clip columns and each bucket sorted on its own, so a
// row crossed by a million edges costs about its crossings, not n log n;
// equal x keep their order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ulm {

// Crossings up to this many per row go through std::sort unchanged.
constexpr size_t kPlainSortCrossings = 64;

// Up to this many elements std::sort is a plain insertion sort, which keeps
// equal keys in order; insertionSort gives the same order.
constexpr size_t kInsertionSortSize = 16;

// Stable insertion sort by key(element), in place: for the few elements of
// a small shape, without the library's call per shift.
template <typename T, typename Key>
void insertionSort(T* first, T* last, Key key) {
    for (T* i = first + (first != last); i < last; ++i) {
        const T v = *i;
        T* j = i;
        for (; j > first && key(v) < key(*(j - 1)); --j) *j = *(j - 1);
        *j = v;
    }
}

template <typename Crossing>
class CrossingSort {
public:
    // left..right: the clip columns (an empty clip counts as one column).
    CrossingSort(int left, int right) : left_(left), right_(std::max(left, right)) {}

    void sort(std::vector<Crossing>& c) {
        const auto byX = [](const Crossing& a, const Crossing& b) { return a.x < b.x; };
        if (c.size() <= kInsertionSortSize) {
            insertionSort(c.data(), c.data() + c.size(), [](const Crossing& k) { return k.x; });
            return;
        }
        if (c.size() <= kPlainSortCrossings) {
            std::sort(c.begin(), c.end(), byX);
            return;
        }
        // Buckets: one left of the clip, `inner` across it, one right.
        const double lo = double(left_) - 1, hi = double(right_) + 2;
        const size_t inner = std::min<size_t>(c.size(), size_t(hi - lo) * 64);
        const double scale = double(inner) / (hi - lo);
        auto bucketOf = [&](double x) -> size_t {
            if (!(x >= lo)) return 0;
            if (!(x < hi)) return inner + 1;
            return std::min(inner, size_t((x - lo) * scale)) + 1;
        };
        starts_.assign(inner + 3, 0);
        for (const Crossing& k : c) ++starts_[bucketOf(k.x) + 1];
        for (size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];
        sorted_.resize(c.size());
        fill_.assign(starts_.begin(), starts_.end() - 1);
        for (const Crossing& k : c) sorted_[fill_[bucketOf(k.x)]++] = k;
        for (size_t b = 0; b + 1 < starts_.size(); ++b) {
            auto first = sorted_.begin() + std::ptrdiff_t(starts_[b]);
            auto last = sorted_.begin() + std::ptrdiff_t(starts_[b + 1]);
            if (last - first > 32) {
                std::stable_sort(first, last, byX);
                continue;
            }
            for (auto i = first + (first != last); i < last; ++i) {
                Crossing v = *i;
                auto j = i;
                for (; j > first && v.x < (j - 1)->x; --j) *j = *(j - 1);
                *j = v;
            }
        }
        c.swap(sorted_);
    }

private:
    int left_, right_;
    std::vector<size_t> starts_, fill_;
    std::vector<Crossing> sorted_;
};

}  // namespace ulm
