// JPEG bytes from outside: the decoder must refuse or decode, never crash,
// hang or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "graphics/codecs/jpeg_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ulm::DecodeLimits limits;  // smaller than the defaults, to keep runs fast
    limits.maxSide = 4096;
    limits.maxPixels = 1 << 20;
    limits.maxLibraryMemory = 64 << 20;
    ulm::DecodedImage image;
    if (!ulm::decodeJPEG(data, size, image, limits)) return 0;
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
    for (uint32_t p : image.pixels)
        if (p >> 24) __builtin_trap();  // JPEG pixels are opaque
    return 0;
}
