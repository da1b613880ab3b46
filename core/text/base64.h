// Base64 text of binary data (images embedded in SVG documents).
#pragma once

#include <cstdint>

namespace ulm {

// Bytes base64Encode needs for n input bytes, the terminating NUL included:
// (n + 2) / 3 * 4 + 1. A negative n counts as 0; 0 when the size does not
// fit in 32 bits (then the data cannot be encoded).
int32_t base64EncodedSize(int32_t n);

// Writes the standard-alphabet text with '=' padding and no line breaks,
// NUL-terminated, into buffer, which holds base64EncodedSize(n) bytes.
// A negative n or null data gives the empty text. Returns buffer.
char* base64Encode(char* buffer, const uint8_t* data, int32_t n);

}  // namespace ulm
