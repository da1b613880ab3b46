#include "graphics/codecs/png_deflate_writer.h"

#include <libdeflate.h>
#include <zlib.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace ulm {

namespace {

// libdeflate's levels for chart pictures: 7 writes charts no larger than
// zlib's default level did, in about half its time; pictures of fewer
// pixels can afford 8 (level 6 is faster still but loses to zlib on some
// charts). Pictures of a few kilobytes also try zlib, whose smaller block
// headers win there now and then.
constexpr int kDeflateLevel = 7;
constexpr int kSmallPictureLevel = 8;
constexpr int64_t kSmallPicturePixels = 160000;
constexpr size_t kTinyPictureBytes = size_t(4) << 10;

// Buffers up to this size stay with the thread for its next picture; a
// chart's filtered rows and compressed stream fit many times over.
constexpr size_t kKeptScratchBytes = size_t(8) << 20;

constexpr uint8_t kFilterNone = 0, kFilterUp = 2;
constexpr uint8_t kColorTypeRgb = 2, kColorTypePalette = 3, kColorTypeRgba = 6;

class ByteBlock {
public:
    // At least n bytes, their content undefined; null when memory is short.
    uint8_t* get(size_t n) {
        if (n > capacity_) {
            data_.reset();
            capacity_ = 0;
            data_.reset(new (std::nothrow) uint8_t[n]);
            if (!data_) return nullptr;
            capacity_ = n;
        }
        return data_.get();
    }
    void trim(size_t keep) {
        if (capacity_ > keep) {
            data_.reset();
            capacity_ = 0;
        }
    }

private:
    std::unique_ptr<uint8_t[]> data_;
    size_t capacity_ = 0;
};

// What one thread keeps between pictures: allocating the compressor and the
// blocks afresh for every chart costs more than compressing it.
struct PngScratch {
    libdeflate_compressor* compressors[2] = {nullptr, nullptr};  // full-size, small
    ByteBlock filtered, compressed, rows;

    ~PngScratch() {
        for (libdeflate_compressor* c : compressors)
            if (c != nullptr) libdeflate_free_compressor(c);
    }
    libdeflate_compressor* compressorFor(int64_t pixels) {
        const bool small = pixels <= kSmallPicturePixels;
        libdeflate_compressor*& c = compressors[small ? 1 : 0];
        if (c == nullptr) c = libdeflate_alloc_compressor(small ? kSmallPictureLevel : kDeflateLevel);
        return c;
    }
    void trim() {
        filtered.trim(kKeptScratchBytes);
        compressed.trim(kKeptScratchBytes);
        rows.trim(kKeptScratchBytes);
    }
};

// Big blocks go back to the system when the picture is done, wherever it
// returns.
struct TrimOnExit {
    PngScratch& scratch;
    ~TrimOnExit() { scratch.trim(); }
};

PngScratch& threadScratch() {
    thread_local PngScratch scratch;
    return scratch;
}

void putBE32(uint8_t* out, uint32_t v) {
    out[0] = uint8_t(v >> 24);
    out[1] = uint8_t(v >> 16);
    out[2] = uint8_t(v >> 8);
    out[3] = uint8_t(v);
}

// reserve is how a stream says it cannot take the bytes (memory full).
bool putBytes(ostream* stream, const uint8_t* data, size_t n) {
    constexpr size_t kPiece = size_t(1) << 30;
    while (n > 0) {
        const size_t k = n < kPiece ? n : kPiece;
        if (!stream->reserve(int32_t(k))) return false;
        stream->write(reinterpret_cast<const char*>(data), int32_t(k));
        data += k;
        n -= k;
    }
    return true;
}

bool putChunk(ostream* stream, const char* type, const uint8_t* data, size_t length) {
    uint8_t head[8];
    putBE32(head, uint32_t(length));
    memcpy(head + 4, type, 4);
    uint32_t crc = libdeflate_crc32(0, head + 4, 4);
    if (length > 0) crc = libdeflate_crc32(crc, data, length);
    uint8_t tail[4];
    putBE32(tail, crc);
    return putBytes(stream, head, 8) && putBytes(stream, data, length) && putBytes(stream, tail, 4);
}

struct PngHeaderFields {
    uint32_t width, height;
    uint8_t bitDepth, colorType;
};

bool putSignatureAndHeader(ostream* stream, const PngHeaderFields& h) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t ihdr[13];
    putBE32(ihdr, h.width);
    putBE32(ihdr + 4, h.height);
    ihdr[8] = h.bitDepth;
    ihdr[9] = h.colorType;
    ihdr[10] = ihdr[11] = ihdr[12] = 0;  // deflate, adaptive filters, no interlace
    return putBytes(stream, kSignature, 8) && putChunk(stream, "IHDR", ihdr, sizeof ihdr);
}

// Deflates the filtered rows into the thread's block as a zlib stream; 0
// when memory is short.
size_t deflateRows(PngScratch& scratch, int64_t pixels, const uint8_t* filtered, size_t size,
                   const uint8_t** packed) {
    libdeflate_compressor* compressor = scratch.compressorFor(pixels);
    if (compressor == nullptr) return 0;
    const size_t bound = libdeflate_zlib_compress_bound(compressor, size);
    const bool tiny = size <= kTinyPictureBytes;
    uint8_t* out = scratch.compressed.get(tiny ? 2 * bound : bound);  // the second half for zlib's try
    if (out == nullptr) return 0;
    *packed = out;
    size_t length = libdeflate_zlib_compress(compressor, filtered, size, out, bound);
    if (length == 0 || !tiny) return length;
    uLongf zlibLength = uLongf(bound);
    if (compress2(out + bound, &zlibLength, filtered, uLong(size), Z_BEST_COMPRESSION) == Z_OK && zlibLength < length) {
        *packed = out + bound;
        length = size_t(zlibLength);
    }
    return length;
}

// The image data as one IDAT (split only past the largest chunk length),
// then the end chunk.
bool putImageData(ostream* stream, const uint8_t* packed, size_t length) {
    constexpr size_t kMaxChunk = size_t(INT32_MAX);
    for (size_t at = 0; at < length; at += kMaxChunk) {
        const size_t n = length - at < kMaxChunk ? length - at : kMaxChunk;
        if (!putChunk(stream, "IDAT", packed + at, n)) return false;
    }
    return putChunk(stream, "IEND", nullptr, 0);
}

// Index bytes packed most significant first, as PNG stores depths below 8.
void packIndexes(const uint8_t* in, int32_t width, int bitDepth, uint8_t* out) {
    if (bitDepth == 8) {
        memcpy(out, in, size_t(width));
        return;
    }
    const int perByte = 8 / bitDepth;
    for (int32_t x = 0; x < width; x += perByte) {
        uint8_t byte = 0;
        for (int i = 0; i < perByte; ++i) {
            byte = uint8_t(byte << bitDepth);
            if (x + i < width) byte = uint8_t(byte | in[x + i]);
        }
        *out++ = byte;
    }
}

}  // namespace

void packPngRow(const uint32_t* in, int32_t width, bool alpha, uint8_t* out) {
    if (alpha) {
        for (int32_t x = 0; x < width; ++x, out += 4) {
            const uint32_t w = in[x];
            const uint32_t bytes = __builtin_bswap32(w << 8 | (~w >> 24));  // transparency to opacity
            memcpy(out, &bytes, 4);
        }
        return;
    }
    for (int32_t x = 0; x < width; ++x, out += 3) {
        const uint32_t bytes = __builtin_bswap32(in[x] << 8);
        memcpy(out, &bytes, 4);
    }
}

DirectPng writePalettedPng(const uint8_t* indexes, int32_t width, int32_t height, int bitDepth,
                           const uint32_t* palette, int32_t paletteCount, const uint8_t* alphas, int32_t alphaCount,
                           ostream* stream) {
    if (width < 1 || height < 1 || paletteCount < 1 || paletteCount > 256) return DirectPng::kNotHandled;
    const size_t rowBytes = (size_t(width) * size_t(bitDepth) + 7) / 8;
    const size_t size = (rowBytes + 1) * size_t(height);
    if (size > kMaxDirectPngBytes) return DirectPng::kNotHandled;
    PngScratch& scratch = threadScratch();
    const TrimOnExit trimOnExit{scratch};
    uint8_t* filtered = scratch.filtered.get(size);
    if (filtered == nullptr) return DirectPng::kNotHandled;

    // A row equal to the one above (most rows of a chart) is copied, not
    // packed again.
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* out = filtered + size_t(y) * (rowBytes + 1);
        const uint8_t* in = indexes + size_t(y) * size_t(width);
        out[0] = kFilterNone;
        if (y > 0 && memcmp(in, in - width, size_t(width)) == 0)
            memcpy(out + 1, out - rowBytes, rowBytes);
        else
            packIndexes(in, width, bitDepth, out + 1);
    }

    const uint8_t* packed = nullptr;
    const size_t length = deflateRows(scratch, int64_t(width) * height, filtered, size, &packed);
    if (length == 0) return DirectPng::kNotHandled;

    uint8_t plte[256 * 3];
    for (int32_t i = 0; i < paletteCount; ++i) {
        plte[i * 3] = uint8_t(palette[i] >> 16);
        plte[i * 3 + 1] = uint8_t(palette[i] >> 8);
        plte[i * 3 + 2] = uint8_t(palette[i]);
    }
    const PngHeaderFields header{uint32_t(width), uint32_t(height), uint8_t(bitDepth), kColorTypePalette};
    bool ok = putSignatureAndHeader(stream, header) && putChunk(stream, "PLTE", plte, size_t(paletteCount) * 3);
    if (ok && alphas != nullptr && alphaCount > 0) ok = putChunk(stream, "tRNS", alphas, size_t(alphaCount));
    ok = ok && putImageData(stream, packed, length);
    return ok ? DirectPng::kWritten : DirectPng::kFailed;
}

DirectPng writeFlatTrueColorPng(const PixelRows& pixels, bool alpha, const uint32_t* key, ostream* stream) {
    const int32_t width = pixels.width(), height = pixels.height();
    if (width < 1 || height < 1) return DirectPng::kNotHandled;
    const size_t rowBytes = size_t(width) * (alpha ? 4 : 3);
    const size_t size = (rowBytes + 1) * size_t(height);
    if (size > kMaxDirectPngBytes) return DirectPng::kNotHandled;
    PngScratch& scratch = threadScratch();
    const TrimOnExit trimOnExit{scratch};
    uint8_t* filtered = scratch.filtered.get(size);
    uint8_t* rowPair = scratch.rows.get(2 * (rowBytes + 1));  // see packPngRow for the spare byte
    if (filtered == nullptr || rowPair == nullptr) return DirectPng::kNotHandled;

    // Up filter: each byte less the one above. A row of words equal to the
    // one above filters to zeros without being packed.
    uint8_t* above = rowPair;
    uint8_t* current = rowPair + rowBytes + 1;
    memset(above, 0, rowBytes + 1);
    const size_t wordBytes = size_t(width) * 4;
    const uint32_t* previousWords = nullptr;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* out = filtered + size_t(y) * (rowBytes + 1);
        const uint32_t* words = pixels.row(y);
        out[0] = kFilterUp;
        if (previousWords != nullptr && memcmp(words, previousWords, wordBytes) == 0) {
            memset(out + 1, 0, rowBytes);
        } else {
            packPngRow(words, width, alpha, current);
            for (size_t i = 0; i < rowBytes; ++i) out[1 + i] = uint8_t(current[i] - above[i]);
            std::swap(above, current);
        }
        previousWords = words;
    }

    const uint8_t* packed = nullptr;
    const size_t length = deflateRows(scratch, int64_t(width) * height, filtered, size, &packed);
    if (length == 0) return DirectPng::kNotHandled;

    const PngHeaderFields header{uint32_t(width), uint32_t(height), 8, alpha ? kColorTypeRgba : kColorTypeRgb};
    bool ok = putSignatureAndHeader(stream, header);
    if (ok && key != nullptr) {
        const uint8_t trns[6] = {0, uint8_t(*key >> 16), 0, uint8_t(*key >> 8), 0, uint8_t(*key)};
        ok = putChunk(stream, "tRNS", trns, sizeof trns);
    }
    ok = ok && putImageData(stream, packed, length);
    return ok ? DirectPng::kWritten : DirectPng::kFailed;
}

}  // namespace ulm
