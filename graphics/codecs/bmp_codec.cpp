/*
 * Turns a picture's pixel rows into a BMP byte stream, as palette indexes when a palette can be
 * made and as three bytes per pixel otherwise. encodeBMP tries the palette first; rowBytes then
 * settles the padded row length and refuses oversized files before a byte is written. The 32-bit
 * sums in writeHeaders and encodeBMP rely on that check.
 */
#include "graphics/codecs/bmp_codec.h"

#include <climits>
#include <new>
#include <vector>

#include "graphics/codecs/palette_builder.h"

namespace ulm {

namespace {

constexpr int32_t kHeadersBytes = 54;  // file header 14, info header 40

void putLe32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

void writeHeaders(ostream* stream, int32_t width, int32_t height, int32_t bitsPerPixel, int32_t colors,
                  uint32_t imageBytes) {
    // The pixels start after the headers and the four-byte colour entries: 16 colours give 54 + 64
    // = 118, 24-bit output gives 54.
    const uint32_t dataOffset = uint32_t(kHeadersBytes + 4 * colors);
    uint8_t h[kHeadersBytes] = {'B', 'M'};
    putLe32(h + 2, dataOffset + imageBytes);
    putLe32(h + 10, dataOffset);
    putLe32(h + 14, 40);
    putLe32(h + 18, uint32_t(width));
    // A positive height tells readers that the rows run bottom-up, so both row loops must count y
    // down.
    putLe32(h + 22, uint32_t(height));
    h[26] = 1;  // planes
    h[28] = static_cast<uint8_t>(bitsPerPixel);
    putLe32(h + 34, imageBytes);
    putLe32(h + 46, uint32_t(colors));
    putLe32(h + 50, uint32_t(colors));
    stream->write(reinterpret_cast<const char*>(h), kHeadersBytes);
}

// Row bytes padded to four; false when the file would pass 32-bit sizes.
bool rowBytes(int32_t width, int32_t height, int32_t bytesPerPixel, int32_t colors, int32_t& row) {
    // Computed in 64 bits so that a wide row cannot overflow before the check; a width of 5 at
    // three bytes gives (15 + 3) / 4 * 4 = 16.
    const int64_t r = (int64_t(bytesPerPixel) * width + 3) / 4 * 4;
    if (kHeadersBytes + 4 * colors + r * height > INT32_MAX) return false;
    row = int32_t(r);
    return true;
}

}  // namespace

bool encodeBMP(const PixelRows& pixels, const ImageSettings& settings, ostream* stream) {
    const int32_t width = pixels.width(), height = pixels.height();
    try {
        if (settings.paletteMode != 2) {
            std::vector<uint8_t> indexes(static_cast<size_t>(width) * static_cast<size_t>(height));
            uint32_t palette[256];
            int32_t transparentIndex = -1;
            const int32_t n =
                buildPalette(pixels, settings, palette, indexes.data(), transparentIndex, settings.paletteMode == 1);
            // Getting no palette is not a failure: control falls through to the 24-bit path below.
            if (n > 0) {
                int32_t row = 0;
                if (!rowBytes(width, height, 1, n, row)) return false;
                const uint32_t imageBytes = uint32_t(row) * uint32_t(height);
                stream->reserve(int32_t(kHeadersBytes + 4 * n + imageBytes));
                writeHeaders(stream, width, height, 8, n, imageBytes);
                uint8_t table[1024];
                // The low byte goes first, so a 0xRRGGBB word lands as blue, green, red, the order
                // a BMP colour table has.
                for (int32_t i = 0; i < n; ++i) putLe32(table + 4 * i, palette[i]);
                stream->write(reinterpret_cast<const char*>(table), 4 * n);
                const char padding[4] = {};
                for (int32_t y = height - 1; y >= 0; --y) {
                    stream->write(reinterpret_cast<const char*>(indexes.data()) + static_cast<size_t>(y) * width, width);
                    if (row > width) stream->write(padding, row - width);
                }
                return true;
            }
        }
        int32_t row = 0;
        if (!rowBytes(width, height, 3, 0, row)) return false;
        const uint32_t imageBytes = uint32_t(row) * uint32_t(height);
        stream->reserve(int32_t(kHeadersBytes + imageBytes));
        writeHeaders(stream, width, height, 24, 0, imageBytes);
        // Zeroed once and reused for every row: the pixel loop writes just 3 * width bytes, so the
        // padding at the end stays zero.
        std::vector<uint8_t> line(static_cast<size_t>(row), 0);
        for (int32_t y = height - 1; y >= 0; --y) {
            const uint32_t* in = pixels.row(y);
            uint8_t* out = line.data();
            for (int32_t x = 0; x < width; ++x, out += 3) {
                out[0] = static_cast<uint8_t>(in[x]);
                out[1] = static_cast<uint8_t>(in[x] >> 8);
                out[2] = static_cast<uint8_t>(in[x] >> 16);
            }
            stream->write(reinterpret_cast<const char*>(line.data()), row);
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace ulm
