// The cross-section shapes of a bar layer, keyed by (data group, item) where
// -1 stands for every group or every item. A pair rather than a packed word:
// any group and any item keep their own entry.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/arrays/arrays.h"

class BarShapeMap {
public:
    static constexpr int kAny = -1;

    // Stores a copy of the polygon, replacing the one under the key; an
    // odd trailing value is dropped and an empty polygon removes the key.
    void set(int group, int item, IntArray polygon);
    // The most specific shape for the group at the item: (group, item),
    // (any, item), (group, any), (any, any), else the default rectangle.
    IntArray find(int group, int item) const;
    bool empty() const { return shapes_.empty(); }
    static IntArray defaultRectangle();

private:
    std::map<std::pair<int, int>, std::vector<int32_t>> shapes_;
};
