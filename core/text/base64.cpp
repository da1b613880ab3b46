/*
 * Turns bytes into Base64 text in a buffer sized with base64EncodedSize: whole groups of three
 * bytes first, then a tail of one or two with padding.
 */
#include "core/text/base64.h"

namespace ulm {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

int32_t base64EncodedSize(int32_t n) {
    if (n < 0) n = 0;
    // Taken in 64 bits because n + 2 and the result can both pass INT32_MAX; 4 input bytes give 6
    // / 3 * 4 + 1 = 9.
    int64_t size = (static_cast<int64_t>(n) + 2) / 3 * 4 + 1;
    return size > INT32_MAX ? 0 : static_cast<int32_t>(size);
}

char* base64Encode(char* buffer, const uint8_t* data, int32_t n) {
    if (buffer == nullptr) return buffer;
    char* out = buffer;
    if (data != nullptr && n > 0) {
        int32_t i = 0;
        for (; n - i >= 3; i += 3) {
            uint32_t group = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
            *out++ = kAlphabet[group >> 18];
            *out++ = kAlphabet[(group >> 12) & 63];
            *out++ = kAlphabet[(group >> 6) & 63];
            *out++ = kAlphabet[group & 63];
        }
        // The 2 bits left over go to the top of a 6-bit digit, so a lone byte 0xFF gives "/w==".
        if (n - i == 1) {
            *out++ = kAlphabet[data[i] >> 2];
            *out++ = kAlphabet[(data[i] & 3) << 4];
            *out++ = '=';
            *out++ = '=';
        } else if (n - i == 2) {
            *out++ = kAlphabet[data[i] >> 2];
            *out++ = kAlphabet[(data[i] & 3) << 4 | data[i + 1] >> 4];
            *out++ = kAlphabet[(data[i + 1] & 15) << 2];
            *out++ = '=';
        }
    }
    *out = '\0';
    return buffer;
}

}  // namespace ulm
