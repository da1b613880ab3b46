// The image-map areas of a bar layer: each segment's own, or for a whole
// bar the rectangle around every segment at that x position.
#include <algorithm>
#include <climits>

#include "xy/bar/bar_layer_impl.h"

std::vector<int32_t> BarLayerImpl::getHotSpot(int dataSet, int h) {
    if (dataSet >= 0) {
        if (size_t(dataSet) >= hotSpots_.size()) return {};
        const HotSpotRow& row = hotSpots_[size_t(dataSet)];
        // A row starts at the first value its data set holds: with first = 3, h = 5 reads refs[2],
        // while h = 2 gives -1 and no area.
        const int64_t at = int64_t(h) - row.first;
        if (at < 0 || size_t(at) >= row.refs.size()) return {};
        const BarItemRef& ref = row.refs[size_t(at)];
        if (!ref.bar) return {};
        return ref.bar->getSegmentHotSpot(ref.low, ref.high, ref.segment);
    }
    // The limits start inside out, so the first area covered sets all four.
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    auto cover = [&](int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
        // Sums such as centre plus radius can pass the int range, so cover takes 64 bits and
        // clamps before storing.
        minX = int32_t(std::max<int64_t>(std::min<int64_t>(minX, x0), INT32_MIN));
        minY = int32_t(std::max<int64_t>(std::min<int64_t>(minY, y0), INT32_MIN));
        maxX = int32_t(std::min<int64_t>(std::max<int64_t>(maxX, x1), INT32_MAX));
        maxY = int32_t(std::min<int64_t>(std::max<int64_t>(maxY, y1), INT32_MAX));
    };
    bool found = false;
    // With k at 0 or above the call takes the branch for one data set, so the recursion goes one
    // level deep.
    for (int k = 0; k < getDataSetCount(); ++k) {
        const std::vector<int32_t> area = getHotSpot(k, h);
        if (area.size() < 3) continue;
        found = true;
        if (area.size() == 3) {
            // A circle: centre and radius.
            cover(int64_t(area[0]) - area[2], int64_t(area[1]) - area[2], int64_t(area[0]) + area[2],
                  int64_t(area[1]) + area[2]);
            continue;
        }
        // Each corner is covered as a rectangle of no size.
        for (size_t i = 0; i + 1 < area.size(); i += 2) cover(area[i], area[i + 1], area[i], area[i + 1]);
    }
    if (!found) return {};
    return {minX, minY, maxX, maxY};
}
