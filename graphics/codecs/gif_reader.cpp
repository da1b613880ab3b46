// Reading of the first image of a GIF file. Everything read from the file
// is checked before use: sizes against the limits before allocating, codes
// against the table before following them, so no input reads or writes
// outside a table and every prefix chain is shorter than the table.
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "graphics/codecs/gif_codec.h"

namespace ulm {

namespace {

constexpr uint32_t kTransparentWord = 0xff000000u;
constexpr int32_t kMaxCodes = 4096;

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}
    // The next byte, or -1 at the end.
    int32_t get() { return at_ < end_ ? *at_++ : -1; }
    bool read(uint8_t* out, size_t n) {
        if (static_cast<size_t>(end_ - at_) < n) return false;
        memcpy(out, at_, n);
        at_ += n;
        return true;
    }
    bool skip(size_t n) {
        if (static_cast<size_t>(end_ - at_) < n) return false;
        at_ += n;
        return true;
    }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

// Skips data sub-blocks up to the zero-length one; false when the file ends first.
bool skipSubBlocks(ByteReader& in) {
    for (;;) {
        const int32_t length = in.get();
        if (length < 0) return false;
        if (length == 0) return true;
        if (!in.skip(static_cast<size_t>(length))) return false;
    }
}

// The image's data sub-blocks joined; false when the file ends before the
// zero-length block (the bytes read so far are kept).
bool readSubBlocks(ByteReader& in, std::vector<uint8_t>& data) {
    uint8_t block[255];
    for (;;) {
        const int32_t length = in.get();
        if (length < 0) return false;
        if (length == 0) return true;
        if (!in.read(block, static_cast<size_t>(length))) return false;
        data.insert(data.end(), block, block + length);
    }
}

// LZW decoder over the joined data. A code may name only an entry that
// exists or the one about to be made, so each entry's prefix is a smaller
// code and a string never outgrows the stack.
class GifLzwDecoder {
public:
    static constexpr int32_t kEnd = -1;      // end code, or the data ran out
    static constexpr int32_t kCorrupt = -2;  // a code the table cannot hold

    GifLzwDecoder(int32_t minCodeSize, const std::vector<uint8_t>& data)
        : data_(data), bitEnd_(data.size() * 8), clearCode_(1 << minCodeSize), endCode_(clearCode_ + 1),
          minCodeSize_(minCodeSize) {
        for (int32_t i = 0; i < clearCode_; ++i) suffix_[i] = static_cast<uint16_t>(i);
        restart();
    }

    bool ranOut() const { return ranOut_; }

    // The next pixel value (below the clear code), or kEnd or kCorrupt.
    int32_t next() {
        if (top_ > 0) return stack_[--top_];
        for (;;) {
            int32_t code = readCode();
            if (code < 0) return kEnd;
            if (code == clearCode_) {
                restart();
                continue;
            }
            if (code == endCode_) return kEnd;
            if (oldCode_ < 0) {
                if (code > clearCode_) return kCorrupt;  // an entry, but none exists yet
                oldCode_ = firstValue_ = code;
                return code;
            }
            const int32_t incode = code;
            if (code > nextCode_) return kCorrupt;
            if (code == nextCode_) {
                stack_[top_++] = static_cast<uint16_t>(firstValue_);
                code = oldCode_;
            }
            while (code > endCode_) {
                stack_[top_++] = suffix_[code];
                code = prefix_[code];
            }
            firstValue_ = code;
            stack_[top_++] = static_cast<uint16_t>(code);
            if (nextCode_ < kMaxCodes) {
                prefix_[nextCode_] = static_cast<uint16_t>(oldCode_);
                suffix_[nextCode_] = static_cast<uint16_t>(firstValue_);
                ++nextCode_;
                if (nextCode_ >= codeLimit_ && codeSize_ < 12) {
                    ++codeSize_;
                    codeLimit_ <<= 1;
                }
            }
            oldCode_ = incode;
            return stack_[--top_];
        }
    }

private:
    void restart() {
        codeSize_ = minCodeSize_ + 1;
        codeLimit_ = 1 << codeSize_;
        nextCode_ = clearCode_ + 2;
        oldCode_ = -1;
        top_ = 0;
    }

    int32_t readCode() {
        if (bitPos_ + static_cast<size_t>(codeSize_) > bitEnd_) {
            ranOut_ = true;
            return -1;
        }
        const size_t byte = bitPos_ >> 3;
        uint32_t v = data_[byte];
        if (byte + 1 < data_.size()) v |= uint32_t(data_[byte + 1]) << 8;
        if (byte + 2 < data_.size()) v |= uint32_t(data_[byte + 2]) << 16;
        const int32_t code = static_cast<int32_t>((v >> (bitPos_ & 7)) & ((1u << codeSize_) - 1));
        bitPos_ += static_cast<size_t>(codeSize_);
        return code;
    }

    const std::vector<uint8_t>& data_;
    size_t bitPos_ = 0;
    const size_t bitEnd_;
    const int32_t clearCode_;
    const int32_t endCode_;
    const int32_t minCodeSize_;
    int32_t codeSize_ = 0;
    int32_t codeLimit_ = 0;
    int32_t nextCode_ = 0;
    int32_t oldCode_ = -1;
    int32_t firstValue_ = 0;
    bool ranOut_ = false;
    int32_t top_ = 0;
    uint16_t prefix_[kMaxCodes] = {};
    uint16_t suffix_[kMaxCodes] = {};
    uint16_t stack_[kMaxCodes + 2];
};

struct ColorMap {
    uint32_t entries[256] = {};
    int32_t size = 0;

    bool read(ByteReader& in, int32_t count) {
        uint8_t rgb[768];
        if (!in.read(rgb, static_cast<size_t>(count) * 3)) return false;
        for (int32_t i = 0; i < count; ++i)
            entries[i] = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
        size = count;
        return true;
    }
};

bool decodeImage(ByteReader& in, const uint8_t descriptor[9], const ColorMap& globalMap, int32_t transparentIndex,
                 DecodedImage& image, const DecodeLimits& limits) {
    const int32_t width = descriptor[4] | descriptor[5] << 8;
    const int32_t height = descriptor[6] | descriptor[7] << 8;
    const uint8_t packed = descriptor[8];
    if (width < 1 || height < 1 || width > limits.maxSide || height > limits.maxSide ||
        int64_t(width) * height > limits.maxPixels)
        return false;
    ColorMap localMap;
    if ((packed & 0x80) && !localMap.read(in, 1 << ((packed & 7) + 1))) return false;
    const ColorMap& map = (packed & 0x80) ? localMap : globalMap;
    if (map.size == 0) return false;  // no colours to show

    const int32_t minCodeSize = in.get();
    if (minCodeSize < 0 || minCodeSize > 11) return false;
    std::vector<uint8_t> data;
    const bool terminated = readSubBlocks(in, data);

    // Every value a code can carry, mapped once: values past the map read as entry 0.
    std::vector<uint32_t> colorOf(size_t(1) << minCodeSize);
    for (size_t v = 0; v < colorOf.size(); ++v)
        colorOf[v] = int32_t(v) == transparentIndex ? kTransparentWord
                                                    : map.entries[v < size_t(map.size) ? v : 0];

    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), kTransparentWord);
    auto decoder = std::make_unique<GifLzwDecoder>(minCodeSize, data);
    bool stopped = false;
    for (int32_t y : gifRowOrder(height, (packed & 0x40) != 0)) {
        uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
        for (int32_t x = 0; x < width && !stopped; ++x) {
            const int32_t v = decoder->next();
            if (v == GifLzwDecoder::kCorrupt) return false;
            stopped = v < 0;
            if (!stopped) row[x] = colorOf[static_cast<size_t>(v)];
        }
        if (stopped) break;
    }
    // Data that stops early is fine when it ended properly, a failure when
    // the file was cut inside it.
    if (stopped && decoder->ranOut() && !terminated) return false;
    image.width = width;
    image.height = height;
    image.pixels.swap(pixels);
    image.progressive = false;
    return true;
}

}  // namespace

bool decodeGIF(const uint8_t* data, size_t size, DecodedImage& image, const DecodeLimits& limits) {
    try {
        ByteReader in(data, size);
        uint8_t header[6];
        if (!in.read(header, 6) || memcmp(header, "GIF", 3) != 0) return false;
        if (memcmp(header + 3, "87a", 3) != 0 && memcmp(header + 3, "89a", 3) != 0) return false;
        uint8_t screen[7];
        if (!in.read(screen, 7)) return false;
        ColorMap globalMap;
        if ((screen[4] & 0x80) && !globalMap.read(in, 2 << (screen[4] & 7))) return false;

        int32_t transparentIndex = -1;
        for (;;) {
            const int32_t b = in.get();
            if (b < 0 || b == ';') return false;  // no image
            if (b == '!') {
                const int32_t label = in.get();
                if (label < 0) return false;
                if (label == 0xf9) {
                    const int32_t length = in.get();
                    uint8_t block[255];
                    if (length < 0 || !in.read(block, static_cast<size_t>(length))) return false;
                    if (length >= 4 && (block[0] & 1)) transparentIndex = block[3];
                    if (length == 0) continue;
                }
                skipSubBlocks(in);
            } else if (b == ',') {
                uint8_t descriptor[9];
                if (!in.read(descriptor, 9)) return false;
                return decodeImage(in, descriptor, globalMap, transparentIndex, image, limits);
            }
            // Any other byte between blocks is passed over.
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace ulm
