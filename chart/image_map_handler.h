// ImageMapHandler: reads an HTML image map back (a chart's own or any page's)
// and answers clicks on the picture without a browser: which area holds a
// pixel, and what that area's link, query parameters, coordinates and title
// say.
//
// Every '>' ends one tag and every tag counts, areas or not, so hot-spot
// numbers count the opening map tag too. After a hit, the area's pairs are,
// in order: "path" (the href up to '?'), one pair per query parameter (name
// lower-cased; a repeated name, "path" included, joins its values with the
// byte 0x1F), "coords" as written and "title". Numeric character references
// in href and title are decoded; named ones ("&amp;") are kept. Parameter
// values decode %XX escapes byte by byte as Latin-1 characters, so the
// URL-escaped UTF-8 "%C3%A9" reads back as the two characters "Ã©". All texts
// come back as UTF-8; a decoded zero, surrogate or number past U+10FFFF reads
// as U+FFFD.
#pragma once

#include <cstdint>

#include "core/runtime/live_object.h"

class ImageMapHandler : public ulm::LiveObject {
public:
    // A handler over its own copy of the map text; null reads as an empty map.
    static ImageMapHandler* create(const char* imageMap);

    virtual void destroy() = 0;

    // The 1-based number of the tag whose area holds the pixel, 0 for none.
    // Above 200 areas the area hit last is tried first, so overlapping areas
    // keep answering with the same one.
    virtual int getHotSpot(int32_t x, int32_t y) = 0;
    // The value of pair i of the area hit last; null without a current hit or
    // when i names no pair. Texts stay valid until another area's pairs are
    // read or the handler is destroyed.
    virtual const char* getValue(int32_t i) = 0;
    // The value of the first pair whose key equals key, ASCII case ignored.
    virtual const char* getValue(const char* key) = 0;
    virtual const char* getKey(int32_t i) = 0;

protected:
    ~ImageMapHandler() override = default;
};
