// PNG bytes from outside: the decoder must refuse or decode, never crash,
// hang or read out of bounds; what it decodes must encode again.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/io/ostream.h"
#include "graphics/codecs/png_codec.h"

namespace {

// Mutations almost always break a chunk's CRC, and libpng stops there; put
// the CRCs right so the fuzzer reaches the chunk contents.
void repairChunkCrcs(std::vector<uint8_t>& png) {
    size_t at = 8;
    while (at + 12 <= png.size()) {
        uint32_t length = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        if (length > png.size() - at - 12) return;
        uint32_t crc = uint32_t(crc32(0, png.data() + at + 4, uInt(length + 4)));
        for (int i = 0; i < 4; ++i) png[at + 8 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ulm::DecodeLimits limits;  // smaller than the defaults, to keep runs fast
    limits.maxSide = 4096;
    limits.maxPixels = 1 << 20;
    std::vector<uint8_t> bytes(data, data + size);
    // The last byte decides whether CRCs are repaired, so broken CRCs are fuzzed too.
    if (size > 0 && (data[size - 1] & 1) == 0) repairChunkCrcs(bytes);
    ulm::DecodedImage image;
    if (!ulm::decodePNG(bytes.data(), bytes.size(), image, limits)) return 0;
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
    if (image.pixels.size() <= 65536) {
        ulm::PixelRows rows(image.pixels.data(), image.width, image.height);
        ulm::ImageSettings settings;
        settings.paletteMode = size & 1 ? 1 : 0;
        settings.ditherMethod = int32_t(size % 4);
        settings.interlace = (size & 4) != 0;
        ulm::ostrstream out;
        if (!ulm::encodePNG(rows, settings, &out)) __builtin_trap();
    }
    return 0;
}
