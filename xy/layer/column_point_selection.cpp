/*
 * Thins points in one pass over the series, rounding each pixel to a column and keeping up to
 * three candidates there: the nearest to the column's centre and an outermost one on either side.
 * A point that loses the middle place may move to a side. The survivors are then gathered from the
 * slots and sorted back into series order.
 */
#include "xy/layer/column_point_selection.h"

#include <algorithm>
#include <cmath>

#include "core/arrays/arrays.h"

namespace {

constexpr int32_t kEmpty = -1;
constexpr int32_t kBlocked = -2;  // an edge slot next to an occupied column stays empty

struct Slot {
    int32_t index = kEmpty;
    double pixel = 0;
};

}  // namespace

std::vector<int32_t> selectColumnPoints(int32_t count, const std::function<double(int32_t)>& pixelOf,
                                        int32_t left, int32_t width) {
    // With a width of 600, 900 points return empty and 901 go on; the 64-bit products cannot
    // overflow.
    if (width <= 0 || 2 * int64_t(count) <= 3 * int64_t(width)) return {};
    // width < 2 * count / 3 here, so the columns are bounded by the points held.
    const size_t columns = size_t(width) + 1;
    std::vector<Slot> lo(columns), mid(columns), hi(columns);
    for (int32_t i = 0; i < count; ++i) {
        const double p = pixelOf(i);
        if (p == NoValue) continue;
        const double t = std::floor(p + 0.5);
        // Test the range in doubles: a far-off pixel must not wrap into a column.
        if (!(t >= double(left) && t <= double(left) + double(width))) continue;
        const size_t k = size_t(t - double(left));
        if (mid[k].index < 0) {
            mid[k] = {i, p};
            // Both neighbours lose the side facing this column, even if a point was already held
            // there.
            if (k > 0) hi[k - 1].index = kBlocked;
            if (k + 1 < columns) lo[k + 1].index = kBlocked;
            continue;
        }
        const double o = p - t, v = mid[k].pixel - t;
        if (o == v) continue;
        // With t = 10, a pixel of 10.4 followed by 10.1 moves 10.4 to hi and makes 10.1 the
        // middle.
        if (std::fabs(v) > std::fabs(o)) {
            Slot& edge = v > 0 ? hi[k] : lo[k];
            if (edge.index == kEmpty) edge = mid[k];
            mid[k] = {i, p};
        } else if (o > 0) {
            if (hi[k].index != kBlocked && (hi[k].index == kEmpty || o > hi[k].pixel - t)) hi[k] = {i, p};
        } else {
            if (lo[k].index != kBlocked && (lo[k].index == kEmpty || o < lo[k].pixel - t)) lo[k] = {i, p};
        }
    }
    std::vector<int32_t> kept;
    for (size_t k = 0; k < columns; ++k)
        for (const Slot* s : {&lo[k], &mid[k], &hi[k]})
            if (s->index >= 0) kept.push_back(s->index);
    std::sort(kept.begin(), kept.end());
    return kept;
}
