// Visual order of a laid-out line part: from the highest level down to the
// lowest odd one, every stretch at that level or above is reversed.
#include <algorithm>

#include "graphics/text/bidi.h"
#include "graphics/text_layout.h"

namespace ulm {

// For levels 1 1 2 2 1 the pass at level 2 gives 0 1 3 2 4 and the pass at level 1 gives 4 2 3 1
// 0: the text is reversed while the number keeps its reading order.
std::vector<int32_t> visualOrder(const int32_t* levels, int32_t n) {
    std::vector<int32_t> order(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) order[size_t(i)] = i;
    if (n <= 0) return order;
    // Levels travel with the entries they belong to.
    std::vector<int32_t> lv(levels, levels + n);
    const int32_t highest = *std::max_element(lv.begin(), lv.end());
    int32_t lowest = *std::min_element(lv.begin(), lv.end());
    // Only stretches down to the lowest odd level are reversed. When all levels are 0 this becomes
    // 1, above the highest, and no pass runs.
    if (lowest % 2 == 0) ++lowest;
    for (int32_t level = highest; level >= lowest; --level) {
        for (int32_t i = 0; i < n;) {
            if (lv[size_t(i)] < level) {
                ++i;
                continue;
            }
            int32_t end = i;
            while (end < n && lv[size_t(end)] >= level) ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            std::reverse(lv.begin() + i, lv.begin() + end);
            i = end;
        }
    }
    return order;
}

// Expects the records in logical order, since levels are indexed that way and are not moved. A
// part that is already reordered must go through restoreLogicalOrder first.
void reorderPart(TTFTextImpl& part) {
    const std::vector<int32_t>& levels = part.levels();
    std::vector<CharRecord>& recs = part.records();
    const int32_t start = part.start(), end = std::min(part.end(), int32_t(recs.size()));
    if (levels.empty() || end - start < 2) return;
    // Dots an ellipsis appended past the run's end share the last level.
    std::vector<int32_t> lv(size_t(end - start));
    for (int32_t i = start; i < end; ++i)
        lv[size_t(i - start)] = levels[size_t(std::min<int32_t>(i, int32_t(levels.size()) - 1))];
    std::vector<int32_t> order = visualOrder(lv.data(), end - start);
    bool identity = true;
    for (size_t k = 0; k < order.size() && identity; ++k) identity = order[k] == int32_t(k);
    // No order is stored for an unchanged part, so restoreLogicalOrder has nothing to undo.
    if (identity) return;
    // Records are picked from a copy, as moving them in place would overwrite ones still to be
    // read.
    const std::vector<CharRecord> logical(recs.begin() + start, recs.begin() + end);
    for (size_t k = 0; k < order.size(); ++k) recs[size_t(start) + k] = logical[size_t(order[k])];
    part.setVisualOrder(std::move(order));
}

void restoreLogicalOrder(TTFTextImpl& part) {
    const std::vector<int32_t>& order = part.visualOrderOfPart();
    if (order.empty()) return;
    std::vector<CharRecord>& recs = part.records();
    const size_t start = size_t(part.start());
    if (start + order.size() > recs.size()) return;
    const std::vector<CharRecord> visual(recs.begin() + long(start), recs.begin() + long(start + order.size()));
    // The inverse of the move in reorderPart: the record shown at k returns to logical place
    // order[k].
    for (size_t k = 0; k < order.size(); ++k) recs[start + size_t(order[k])] = visual[k];
    // Clearing the order makes a second call do nothing instead of scrambling the records.
    part.setVisualOrder({});
}

}  // namespace ulm
