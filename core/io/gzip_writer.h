// A single-member gzip file written into a caller's buffer from one raw
// deflate stream (compressed SVG output, compressed image maps).
#pragma once

#include <cstdint>

namespace ulm {

// The capacity gzipCompress needs for n input bytes, incompressible data
// included; 0 for a negative n or one whose bound does not fit in 32 bits.
int32_t gzipBound(int32_t n);

// Writes header, deflate data and trailer into buffer and returns the bytes
// written, or 0 on failure: bad arguments (null pointers, a negative n, a
// capacity below the 18 bytes of header and trailer), a level zlib refuses,
// or data that do not fit. Callers then fall back to the plain bytes.
int32_t gzipCompress(char* buffer, int32_t capacity, const char* data, int32_t n, int32_t level);

}  // namespace ulm
