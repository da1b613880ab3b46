/*
 * Keeps polygons by key and finds one by trying four keys from exact to wildcard, so an item's
 * shape beats a group's.
 */
#include "xy/bar/bar_shape_map.h"

namespace {

constexpr int32_t kDefaultRectangle[8] = {-500, 0, 500, 0, 500, 1000, -500, 1000};

}  // namespace

IntArray BarShapeMap::defaultRectangle() { return IntArray(kDefaultRectangle, 8); }

void BarShapeMap::set(int group, int item, IntArray polygon) {
    const std::pair<int, int> key(group, item);
    // A negative length counts as empty, and clearing the low bit makes the length even: 7 values
    // keep 6, and a single value gives 0, which removes the key.
    const int32_t len = polygon.len > 0 ? polygon.len & ~1 : 0;
    if (len == 0) {
        shapes_.erase(key);
        return;
    }
    shapes_[key].assign(polygon.data, polygon.data + len);
}

IntArray BarShapeMap::find(int group, int item) const {
    const std::pair<int, int> order[4] = {{group, item}, {kAny, item}, {group, kAny}, {kAny, kAny}};
    for (const auto& key : order) {
        const auto it = shapes_.find(key);
        if (it != shapes_.end()) return IntArray(it->second.data(), int32_t(it->second.size()));
    }
    return defaultRectangle();
}
