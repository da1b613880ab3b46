/*
 * Converts between rows of colour words and one-bit WBMP data. The encoder writes the header, then
 * turns each row into black or white decisions packed into one reused line buffer; in error
 * diffusion, two error rows carry state from row to row. The decoder pulls bytes through a small
 * bounded reader, checks the header before allocating, and fills the caller's image last. Both
 * directions store sizes as groups of seven bits.
 */
#include "graphics/codecs/wbmp_codec.h"

#include <algorithm>
#include <new>
#include <vector>

#include "graphics/codecs/dither.h"

namespace ulm {

namespace {

// The comparison is strict, so 382 is black and 383 white, which splits the 766 possible sums into
// two halves of 383.
constexpr int32_t kThreshold = 382;  // of red + green + blue, 0..765

// The ordered matrix spans the threshold, the sum's middle.
constexpr OrderedOffsets kOffsets = orderedOffsets(kThreshold);

// The transparency byte is left out, so a transparent pixel is judged by the colour beneath it.
int32_t channelSum(uint32_t w) { return int32_t((w >> 16) & 0xff) + int32_t((w >> 8) & 0xff) + int32_t(w & 0xff); }

// Groups are cut lowest first and emitted highest first, with the top bit set on all but the last:
// 300 becomes 0x82 0x2c. Five groups hold any 32-bit value, and zero still yields one byte.
void putMultiByte(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<uint8_t>(v & 0x7f);
        v >>= 7;
    } while (v != 0);
    while (n > 1) out.push_back(static_cast<uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}
    // The end is -1, which no data byte can equal, and repeated calls there keep returning it.
    int32_t get() { return at_ < end_ ? *at_++ : -1; }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

// A multi-byte integer no larger than limit; false at the end of the data
// or past the limit (checked before each shift, so it never overflows).
bool readMultiByte(ByteReader& in, int32_t limit, int32_t& value) {
    int64_t v = 0;
    // Leading 0x80 bytes keep v at zero, so such a run ends only with the data.
    for (;;) {
        const int32_t b = in.get();
        if (b < 0) return false;
        v = v << 7 | (b & 0x7f);
        if (v > limit) return false;
        if ((b & 0x80) == 0) break;
    }
    value = int32_t(v);
    return true;
}

}  // namespace

bool encodeWBMP(const PixelRows& pixels, int32_t ditherMethod, ostream* stream) {
    const int32_t width = pixels.width(), height = pixels.height();
    const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
    try {
        std::vector<uint8_t> head = {0, 0};
        putMultiByte(head, uint32_t(width));
        putMultiByte(head, uint32_t(height));
        stream->write(reinterpret_cast<const char*>(head.data()), int32_t(head.size()));

        std::vector<uint8_t> line(rowBytes);
        std::vector<int32_t> errors, nextErrors;
        if (ditherMethod == 2) {
            errors.assign(static_cast<size_t>(width), 0);
            nextErrors.assign(static_cast<size_t>(width), 0);
        }
        for (int32_t y = 0; y < height; ++y) {
            const uint32_t* in = pixels.row(y);
            std::fill(line.begin(), line.end(), 0);
            if (ditherMethod == 2) {
                // After the swap errors holds what the row above pushed down; the other buffer
                // must be cleared or old shares would count again.
                errors.swap(nextErrors);
                std::fill(nextErrors.begin(), nextErrors.end(), 0);
            }
            for (int32_t x = 0; x < width; ++x) {
                const int32_t s = channelSum(in[x]);
                bool white;
                if (ditherMethod == 1) {
                    white = s + kOffsets.at[y & 3][x & 3] > kThreshold;
                } else if (ditherMethod == 2) {
                    const int32_t v = std::clamp(s + errors[size_t(x)], 0, 765);
                    white = v > kThreshold;
                    // The error is measured from the value written, 765 or 0: v = 500 turns white
                    // and passes on -265, darkening its neighbours. The right-hand share goes into
                    // errors because the next pixel reads it in this same row.
                    const int32_t e = white ? v - 765 : v;
                    nextErrors[size_t(x)] += diffusionShare(e, 5);
                    if (x > 0) nextErrors[size_t(x) - 1] += diffusionShare(e, 3);
                    if (x + 1 < width) {
                        errors[size_t(x) + 1] += diffusionShare(e, 7);
                        nextErrors[size_t(x) + 1] += diffusionShare(e, 1);
                    }
                } else {
                    white = s > kThreshold;
                }
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                if (white) line[size_t(x) >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
            }
            stream->write(reinterpret_cast<const char*>(line.data()), int32_t(rowBytes));
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool decodeWBMP(const uint8_t* data, size_t size, DecodedImage& image, const DecodeLimits& limits) {
    ByteReader in(data, size);
    if (in.get() != 0) return false;  // type 0 only
    int32_t b;
    do {
        b = in.get();
        if (b < 0) return false;
    } while (b & 0x80);
    int32_t width = 0, height = 0;
    if (!readMultiByte(in, limits.maxSide, width) || !readMultiByte(in, limits.maxSide, height)) return false;
    // A canvas cannot be smaller than 1 x 1, and a 0-sized file holds no pixel to show.
    if (width < 1 || height < 1 || int64_t(width) * height > limits.maxPixels) return false;
    try {
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
        for (int32_t y = 0; y < height; ++y) {
            uint32_t* out = pixels.data() + static_cast<size_t>(y) * width;
            for (size_t k = 0; k < rowBytes; ++k) {
                int32_t byte = in.get();
                if (byte < 0) byte = 0xff;  // missing data reads as white
                const int32_t first = int32_t(k * 8);
                // Padding bits are skipped: at width 10 the second byte supplies only pixels 8 and
                // 9.
                const int32_t last = std::min(width, first + 8);
                for (int32_t x = first; x < last; ++x)
                    out[x] = (byte & (0x80 >> (x - first))) ? 0x00ffffffu : 0x00000000u;
            }
        }
        // The image is touched only here, so a failed decode leaves it as it was.
        image.width = width;
        image.height = height;
        image.pixels.swap(pixels);
        image.progressive = false;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace ulm
