#include "core/text/utf8.h"

#include <cstring>
#include <cwchar>

namespace ulm {

namespace {

// What the lead byte's own bits and the continuation bytes' 10 prefixes add
// to v after v = v * 64 + c for each continuation byte.
constexpr uint32_t kSequenceOffset[6] = {0, 0x3080, 0xE2080, 0x3C82080, 0xFA082080, 0x82082080};

int continuationCount(unsigned char lead) {
    if (lead < 0xC0) return 0;  // ASCII, or a stray continuation byte
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

// Writes v as one unit, a surrogate pair, or U+FFFD past the last code point.
uint16_t* putCodePoint(uint16_t* out, uint32_t v) {
    if (v <= 0xFFFF) {
        *out++ = uint16_t(v);
    } else if (v <= 0x10FFFF) {
        *out++ = uint16_t(0xD800 + ((v - 0x10000) >> 10));
        *out++ = uint16_t(0xDC00 + (v & 0x3FF));
    } else {
        *out++ = 0xFFFD;
    }
    return out;
}

// The locale's multibyte text, one unit or pair per character; false on
// a sequence the locale rejects. Never more units than bytes: a character
// of one byte is below U+10000 in every code page.
bool decodeMultibyte(uint16_t* out, const char* text, size_t n) {
    std::mbstate_t state{};
    const char* p = text;
    const char* end = text + n;
    uint16_t* const limit = out + n;
    while (p < end) {
        wchar_t c;
        size_t used = std::mbrtowc(&c, p, size_t(end - p), &state);
        if (used == size_t(-1) || used == size_t(-2) || used == 0) return false;
        uint32_t v = uint32_t(c);
        if ((v > 0xFFFF && limit - out < 2) || limit - out < 1) return false;
        out = putCodePoint(out, v);
        p += used;
    }
    *out = 0;
    return true;
}

}  // namespace

bool decodeUtf8(uint16_t* out, const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t v = *p++;
        int follow = continuationCount(uint8_t(v));
        for (int i = 0; i < follow; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) return false;  // the terminator fails here too
            v = v * 64 + *p;
        }
        out = putCodePoint(out, v - kSequenceOffset[follow]);
    }
    *out = 0;
    return true;
}

uint16_t* toUtf16(uint16_t* out, const char* text) {
    if (decodeUtf8(out, text)) return out;
    size_t n = std::strlen(text);
    if (!decodeMultibyte(out, text, n)) {
        for (size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(text[i]);
        out[n] = 0;
    }
    return out;
}

namespace {

// The length of the well-formed sequence at p (at most n bytes), or 0 when
// none starts there; bad receives the length of its longest well-formed
// prefix (at least 1), which one U+FFFD replaces.
size_t wellFormedLength(const unsigned char* p, size_t n, size_t& bad) {
    bad = 1;
    unsigned char lead = p[0];
    if (lead < 0x80) return 1;
    int follow;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) follow = 1;
    else if (lead == 0xE0) follow = 2, low = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC) follow = 2;
    else if (lead == 0xED) follow = 2, high = 0x9F;  // no surrogates
    else if (lead >= 0xEE && lead <= 0xEF) follow = 2;
    else if (lead == 0xF0) follow = 3, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3) follow = 3;
    else if (lead == 0xF4) follow = 3, high = 0x8F;  // nothing past U+10FFFF
    else return 0;
    for (int i = 1; i <= follow; ++i) {
        if (size_t(i) >= n) return 0;
        unsigned char c = p[i];
        bool ok = i == 1 ? c >= low && c <= high : (c & 0xC0) == 0x80;
        if (!ok) return 0;
        bad = size_t(i) + 1;
    }
    return size_t(follow) + 1;
}

}  // namespace

bool isWellFormedUtf8(std::string_view text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size(), bad = 0;
    for (size_t i = 0; i < n;) {
        size_t length = wellFormedLength(p + i, n - i, bad);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string cleanUtf8(std::string_view text) {
    if (isWellFormedUtf8(text)) return std::string(text);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size(), bad = 0;
    std::string out;
    out.reserve(n + 8);
    for (size_t i = 0; i < n;) {
        size_t length = wellFormedLength(p + i, n - i, bad);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            i += bad;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace ulm
