// The implementation of ImageMapHandler: the map is cut into tags once, and
// an area's pairs are built when first asked for after a hit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/image_map_handler.h"

class ImageMapHandlerImpl final : public ImageMapHandler {
public:
    explicit ImageMapHandlerImpl(const char* imageMap);

    void destroy() override;
    int getHotSpot(int32_t x, int32_t y) override;
    const char* getValue(int32_t i) override;
    const char* getValue(const char* key) override;
    const char* getKey(int32_t i) override;

private:
    // Above this many areas a click is first tried on the area hit last.
    static constexpr size_t kLastHitShortcutAreas = 200;

    const std::string* pair(int32_t i);
    void buildPairs();

    std::vector<std::string> pairs_;  // key, value, key, value ...
    int32_t pairsArea_ = -1;
    std::string mapText_;
    std::vector<std::string_view> tags_;  // views into mapText_
    std::vector<std::vector<int32_t>> areas_;
    int32_t lastHit_ = -1;
};
