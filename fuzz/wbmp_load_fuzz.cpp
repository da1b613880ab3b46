// WBMP bytes from outside: the reader must refuse or decode, never crash or
// overflow its size fields; what it decodes must encode to the same pixels.
#include <cstddef>
#include <cstdint>

#include "core/io/ostream.h"
#include "graphics/codecs/wbmp_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ulm::DecodeLimits limits;  // smaller than the defaults, to keep runs fast
    limits.maxSide = 4096;
    limits.maxPixels = 1 << 20;
    ulm::DecodedImage image;
    if (!ulm::decodeWBMP(data, size, image, limits)) return 0;
    if (image.width < 1 || image.height < 1) __builtin_trap();
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
    ulm::PixelRows rows(image.pixels.data(), image.width, image.height);
    ulm::ostrstream out;
    if (!ulm::encodeWBMP(rows, 0, &out)) __builtin_trap();
    ulm::DecodedImage again;
    if (!ulm::decodeWBMP(reinterpret_cast<const uint8_t*>(out.data()), size_t(out.length()), again, limits))
        __builtin_trap();
    if (again.pixels != image.pixels) __builtin_trap();
    return 0;
}
