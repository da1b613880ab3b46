/*
 * Wraps one raw deflate stream as a gzip file. gzipCompress leaves room for the header, deflates
 * directly behind it, and adds header and trailer once the compressed length is known. gzipBound
 * tells beforehand how large the buffer should be.
 */
#include "core/io/gzip_writer.h"

#include <zlib.h>

#include <cstring>
#include <ctime>

namespace ulm {

namespace {

constexpr int32_t kHeaderBytes = 10;
constexpr int32_t kTrailerBytes = 8;
constexpr int kRawDeflateWindowBits = -15;  // 32 KB window, no zlib header
constexpr int kMemoryLevel = 8;

// Least significant byte first whatever the host's order: 0x01020304 is stored as 04 03 02 01.
void putLittleEndian32(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

int32_t gzipBound(int32_t n) {
    if (n < 0) return 0;
    // One percent and a few bytes over the input covers deflate's stored
    // blocks; header and trailer on top.
    double bound = (static_cast<double>(n) * 101 + 99) / 100 + 12 + 18 + 0.49;
    // The sum is made in double so that a large n cannot overflow before this test. n = 1000 gives
    // 1041.
    if (bound > INT32_MAX) return 0;
    return static_cast<int32_t>(bound);
}

int32_t gzipCompress(char* buffer, int32_t capacity, const char* data, int32_t n, int32_t level) {
    if (buffer == nullptr || n < 0 || (data == nullptr && n > 0)) return 0;
    if (capacity < kHeaderBytes + kTrailerBytes) return 0;

    z_stream stream;
    memset(&stream, 0, sizeof stream);
    static const Bytef kNoInput = 0;
    stream.next_in = data ? reinterpret_cast<Bytef*>(const_cast<char*>(data)) : const_cast<Bytef*>(&kNoInput);
    stream.avail_in = static_cast<uInt>(n);
    stream.next_out = reinterpret_cast<Bytef*>(buffer + kHeaderBytes);
    // Holding back the trailer's bytes here means writing it later cannot pass the capacity.
    stream.avail_out = static_cast<uInt>(capacity - kHeaderBytes - kTrailerBytes);
    if (deflateInit2(&stream, level, Z_DEFLATED, kRawDeflateWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return 0;
    // The whole input goes through in one call, so any result but Z_STREAM_END means it did not
    // finish; the buffer may then hold partial data.
    int result = deflate(&stream, Z_FINISH);
    int32_t deflated = static_cast<int32_t>(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return 0;

    auto* header = reinterpret_cast<unsigned char*>(buffer);
    header[0] = 0x1f;
    header[1] = 0x8b;
    header[2] = 0x08;  // deflate
    header[3] = 0x00;  // no name, comment, extra field or header CRC
    putLittleEndian32(header + 4, static_cast<uint32_t>(time(nullptr)));
    header[8] = 0x02;  // extra flags
    header[9] = 0xff;  // no operating system named

    unsigned char* trailer = header + kHeaderBytes + deflated;
    // Checksum and length in the trailer describe the uncompressed input, not the deflate data.
    uLong crc = crc32(0L, data ? reinterpret_cast<const Bytef*>(data) : Z_NULL, static_cast<uInt>(n));
    putLittleEndian32(trailer, static_cast<uint32_t>(crc));
    putLittleEndian32(trailer + 4, static_cast<uint32_t>(n));
    return deflated + kHeaderBytes + kTrailerBytes;
}

}  // namespace ulm
