// A picture decoded from a file or bytes, held apart from any canvas until
// the decoder has finished, so a failed decode changes nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace ulm {

// Decoders refuse larger images before allocating for them.
struct DecodeLimits {
    int32_t maxSide = 65535;                  // width and height each
    int64_t maxPixels = int64_t(1) << 25;     // width x height (128 MiB of words)
    int64_t maxLibraryMemory = int64_t(768) << 20;  // working memory of the JPEG library
};

struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;  // width x height words 0xAARRGGBB, top byte transparency
    bool progressive = false;      // JPEG written in several scans
};

}  // namespace ulm
