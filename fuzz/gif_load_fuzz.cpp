// GIF bytes from outside: the reader must refuse or decode, never crash,
// hang or step outside its tables; what it decodes must encode again.
#include <cstddef>
#include <cstdint>

#include "core/io/ostream.h"
#include "graphics/codecs/gif_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ulm::DecodeLimits limits;  // smaller than the defaults, to keep runs fast
    limits.maxSide = 4096;
    limits.maxPixels = 1 << 20;
    ulm::DecodedImage image;
    if (!ulm::decodeGIF(data, size, image, limits)) return 0;
    if (image.width < 1 || image.height < 1) __builtin_trap();
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
    if (image.pixels.size() <= 65536) {
        ulm::PixelRows rows(image.pixels.data(), image.width, image.height);
        ulm::ImageSettings settings;
        settings.transparentColor = size & 1 ? 0xff000000u : image.pixels[0] & 0xffffff;
        settings.ditherMethod = int32_t(size % 4);
        settings.interlace = (size & 4) != 0;
        ulm::ostrstream out;
        if (!ulm::encodeGIF(rows, settings, &out)) __builtin_trap();
        ulm::DecodedImage again;
        if (!ulm::decodeGIF(reinterpret_cast<const uint8_t*>(out.data()), size_t(out.length()), again, limits))
            __builtin_trap();
        if (again.width != image.width || again.height != image.height) __builtin_trap();
    }
    return 0;
}
