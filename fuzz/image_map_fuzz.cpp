// Image maps come from web pages and users: parse, hit-test and read every
// pair of whatever area is hit.
#include <cstdint>
#include <cstring>
#include <string>

#include "chart/image_map_handler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ImageMapHandler* h = ImageMapHandler::create(text.c_str());
    const int32_t points[][2] = {{0, 0}, {5, 5}, {100, 100}, {-1, -1}, {INT32_MAX, INT32_MIN}, {INT32_MIN, 7}};
    volatile size_t bytes = 0;
    for (const auto& p : points) {
        h->getHotSpot(p[0], p[1]);
        for (int32_t i = 0; const char* key = h->getKey(i); ++i) {
            const char* value = h->getValue(i);
            bytes = bytes + strlen(key) + (value ? strlen(value) : 0);
            h->getValue(key);
        }
        h->getValue("title");
    }
    h->destroy();
    return 0;
}
