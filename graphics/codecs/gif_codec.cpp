/*
 * Writes a picture as a single-image GIF. encodeGIF has a palette and one index per pixel made,
 * writeGifStream sends the headers and colour table in one write, and the encoder packs the
 * indexes into variable-width LZW codes cut into sub-blocks. An encoder object serves one image:
 * code table, code width and pending bits carry over from code to code until the end code flushes
 * them. The reader takes its row order from gifRowOrder too, so both sides agree on interlacing.
 */
#include "graphics/codecs/gif_codec.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "graphics/codecs/palette_builder.h"

namespace ulm {

namespace {

// Hashed LZW of at most 12-bit codes. The (prefix, pixel) pairs hash into
// 5003 slots with a secondary probe; the table is cleared in full once code
// 4095 is given out. Data goes out in sub-blocks of 254 bytes.
class GifLzwEncoder {
public:
    // initBits is one more than the code size written in the file, leaving room for the clear and
    // end codes. With 9 the clear code is 256, the end code 257, the first free code 258 and the
    // largest 9-bit code 511.
    GifLzwEncoder(ostream* stream, int32_t initBits)
        : stream_(stream), initBits_(initBits), nBits_(initBits), maxCode_((1 << initBits) - 1),
          clearCode_(1 << (initBits - 1)), eofCode_(clearCode_ + 1), freeEnt_(clearCode_ + 2) {}

    // ent is the code of the string matched so far. A pixel that extends it to a known string just
    // replaces ent; otherwise ent is sent, the longer string gets the next free code and the pixel
    // starts a new string.
    void compress(const uint8_t* pixels, size_t n) {
        int32_t ent = n > 0 ? pixels[0] : 0;
        clearHashes();
        output(clearCode_);
        for (size_t k = 1; k < n; ++k) {
            const int32_t c = pixels[k];
            // ent stays below 4096, so the pair packs into one unique, non-negative key that
            // cannot be mistaken for the -1 of an empty slot. The slot computed next is at most
            // 4095, inside the table.
            const int32_t fcode = (c << 12) + ent;
            int32_t i = (c << 4) ^ ent;
            if (hashes_[i] == fcode) {
                ent = codes_[i];
                continue;
            }
            if (hashes_[i] >= 0) {
                // 5003 is prime, so stepping by disp reaches every slot before repeating; from
                // slot 100 the step is 4903 and the next slot 200. Slot 0 needs its own step, as
                // 5003 would lead back to itself. The table never fills, so the search ends.
                const int32_t disp = i == 0 ? 1 : kSlots - i;
                bool found = false;
                do {
                    i -= disp;
                    if (i < 0) i += kSlots;
                    if (hashes_[i] == fcode) {
                        found = true;
                        break;
                    }
                } while (hashes_[i] >= 0);
                if (found) {
                    ent = codes_[i];
                    continue;
                }
            }
            output(ent);
            ent = c;
            if (freeEnt_ < kMaxCodes) {
                codes_[i] = freeEnt_++;
                hashes_[i] = fcode;
            } else {
                clearHashes();
                freeEnt_ = clearCode_ + 2;
                // Set before the call because output writes the clear code at the old width and
                // only then goes back to the initial one, as a decoder does.
                clearFlag_ = true;
                output(clearCode_);
            }
        }
        if (n > 0) output(ent);
        output(eofCode_);
    }

private:
    static constexpr int32_t kSlots = 5003;
    static constexpr int32_t kMaxCodes = 4096;
    static constexpr int32_t kBlockBytes = 254;

    void clearHashes() { std::fill(std::begin(hashes_), std::end(hashes_), -1); }

    void appendByte(uint32_t byte) {
        block_[blockCount_++] = static_cast<uint8_t>(byte);
        if (blockCount_ == kBlockBytes) flushBlock();
    }

    void flushBlock() {
        // A zero length byte would end the image data for a reader, so an empty block must not be
        // written.
        if (blockCount_ == 0) return;
        stream_->put(static_cast<char>(blockCount_));
        stream_->write(reinterpret_cast<const char*>(block_), blockCount_);
        blockCount_ = 0;
    }

    void output(int32_t code) {
        // At most 7 bits are pending here, so with a 12-bit code the accumulator holds 19 at most.
        accumulator_ &= (1u << bitCount_) - 1;
        accumulator_ |= static_cast<uint32_t>(code) << bitCount_;
        bitCount_ += nBits_;
        while (bitCount_ >= 8) {
            appendByte(accumulator_ & 0xff);
            accumulator_ >>= 8;
            bitCount_ -= 8;
        }
        // The width changes only after the code has gone out, because a decoder makes each table
        // entry one code later. Once code 511 is assigned, one more 9-bit code is sent before 10
        // bits begin.
        if (freeEnt_ > maxCode_ || clearFlag_) {
            if (clearFlag_) {
                nBits_ = initBits_;
                maxCode_ = (1 << nBits_) - 1;
                clearFlag_ = false;
            } else {
                ++nBits_;
                // At 12 bits the limit becomes 4096, which freeEnt_ never passes, so the width
                // cannot reach 13.
                maxCode_ = nBits_ == 12 ? kMaxCodes : (1 << nBits_) - 1;
            }
        }
        if (code == eofCode_) {
            // The last bits, fewer than 8, go out as one byte filled up with zeros.
            while (bitCount_ > 0) {
                appendByte(accumulator_ & 0xff);
                accumulator_ >>= 8;
                bitCount_ -= 8;
            }
            bitCount_ = 0;
            flushBlock();
        }
    }

    ostream* stream_;
    const int32_t initBits_;
    int32_t nBits_;
    int32_t maxCode_;
    const int32_t clearCode_;
    const int32_t eofCode_;
    int32_t freeEnt_;
    bool clearFlag_ = false;
    uint32_t accumulator_ = 0;
    int32_t bitCount_ = 0;
    int32_t blockCount_ = 0;
    int32_t hashes_[kSlots];
    // Meaningful only where hashes_ has a key in the same slot; clearing leaves old values here.
    int32_t codes_[kSlots];
    uint8_t block_[256];
};

void putLe16(uint8_t* at, int32_t v) {
    at[0] = static_cast<uint8_t>(v & 0xff);
    at[1] = static_cast<uint8_t>((v >> 8) & 0xff);
}

}  // namespace

std::vector<int32_t> gifRowOrder(int32_t height, bool interlaced) {
    std::vector<int32_t> rows;
    rows.reserve(static_cast<size_t>(height));
    if (!interlaced) {
        for (int32_t y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    // Ten rows come out as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9, each row once.
    static constexpr int32_t kPassStart[4] = {0, 4, 2, 1}, kPassStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int32_t y = kPassStart[pass]; y < height; y += kPassStep[pass]) rows.push_back(y);
    return rows;
}

void writeGifStream(ostream* stream, const uint8_t* indexes, int32_t width, int32_t height,
                    const uint32_t* palette, int32_t count, bool interlace, int32_t background,
                    int32_t transparentIndex) {
    // The table size must be a power of two: 5 colours need 3 bits, so 8 entries are written and
    // the last 3 are black.
    int32_t bits = 1;
    while ((1 << bits) < count && bits < 8) ++bits;
    const int32_t tableSize = 1 << bits;

    // Header, screen descriptor, colour table, control extension and image
    // descriptor: at most 6 + 7 + 768 + 8 + 10 + 1 bytes.
    uint8_t head[800];
    size_t n = 0;
    const char* version = transparentIndex >= 0 ? "GIF89a" : "GIF87a";
    for (int i = 0; i < 6; ++i) head[n++] = static_cast<uint8_t>(version[i]);
    putLe16(head + n, width);
    putLe16(head + n + 2, height);
    n += 4;
    head[n++] = static_cast<uint8_t>(0x80 | (bits - 1) << 4 | (bits - 1));
    head[n++] = static_cast<uint8_t>(background);
    head[n++] = 0;
    for (int32_t i = 0; i < tableSize; ++i) {
        const uint32_t c = i < count ? palette[i] : 0;
        head[n++] = static_cast<uint8_t>(c >> 16);
        head[n++] = static_cast<uint8_t>(c >> 8);
        head[n++] = static_cast<uint8_t>(c);
    }
    if (transparentIndex >= 0) {
        // The fourth byte has the flag bit that makes the index near the end count as transparent;
        // decodeGIF tests the same bit.
        const uint8_t control[8] = {0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, static_cast<uint8_t>(transparentIndex), 0x00};
        std::copy(control, control + 8, head + n);
        n += 8;
    }
    const bool interlaced = interlace && height > 8;
    head[n++] = 0x2c;
    putLe16(head + n, 0);
    putLe16(head + n + 2, 0);
    putLe16(head + n + 4, width);
    putLe16(head + n + 6, height);
    n += 8;
    head[n++] = interlaced ? 0x40 : 0x00;
    // GIF wants a code size of at least 2, even for a two-colour table.
    const int32_t codeSize = std::max(bits, 2);
    head[n++] = static_cast<uint8_t>(codeSize);
    stream->write(reinterpret_cast<const char*>(head), static_cast<int32_t>(n));

    const size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Kept on the heap because its two hash arrays alone take about 40 KB.
    auto encoder = std::make_unique<GifLzwEncoder>(stream, codeSize + 1);
    if (interlaced) {
        std::vector<uint8_t> ordered(pixelCount);
        uint8_t* out = ordered.data();
        for (int32_t y : gifRowOrder(height, true)) {
            std::copy_n(indexes + static_cast<size_t>(y) * width, width, out);
            out += width;
        }
        encoder->compress(ordered.data(), pixelCount);
    } else {
        encoder->compress(indexes, pixelCount);
    }
    // The zero-length block closes the image data, and 0x3b is the trailer that ends the file.
    const char tail[2] = {0x00, 0x3b};
    stream->write(tail, 2);
}

bool encodeGIF(const PixelRows& pixels, const ImageSettings& settings, ostream* stream) {
    try {
        std::vector<uint8_t> indexes(static_cast<size_t>(pixels.width()) * static_cast<size_t>(pixels.height()));
        uint32_t palette[256];
        int32_t transparentIndex = -1;
        // The palette is forced because GIF has no direct-colour form to fall back on, unlike the
        // BMP path.
        const int32_t count = buildPalette(pixels, settings, palette, indexes.data(), transparentIndex, true);
        writeGifStream(stream, indexes.data(), pixels.width(), pixels.height(), palette, count, settings.interlace, 0,
                       transparentIndex);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace ulm
