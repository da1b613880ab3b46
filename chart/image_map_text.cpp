/*
 * Reads tag text in single forward passes and keeps no state. Attribute values come back as views
 * into the caller's tag, so that text must outlive them, while decoded text is a new string.
 * readMapCoords and decodeCharacterReferences both get their numbers from readMapDigits, and both
 * decoders write the characters they decode through appendMapCodePoint.
 */
#include "chart/image_map_text.h"

#include "core/text/ascii_case.h"

namespace ulm {

namespace {

bool isHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// -1 marks a byte that is no hex digit; decodePercentEscapes then keeps the '%' as text.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string_view readMapAttribute(std::string_view tag, std::string_view name) {
    size_t i = 0;
    const size_t n = tag.size();
    while (i < n) {
        while (i < n && isHtmlSpace(tag[i])) ++i;
        size_t nameStart = i;
        while (i < n && !isHtmlSpace(tag[i]) && tag[i] != '=') ++i;
        std::string_view attrName = tag.substr(nameStart, i - nameStart);
        while (i < n && isHtmlSpace(tag[i])) ++i;
        // i already stands at the next name or the end, so the loop goes on from there.
        if (i >= n || tag[i] != '=') continue;  // a name without a value
        ++i;
        while (i < n && isHtmlSpace(tag[i])) ++i;
        size_t valueStart = i, valueEnd;
        if (i < n && (tag[i] == '"' || tag[i] == '\'')) {
            char quote = tag[i];
            valueStart = ++i;
            while (i < n && tag[i] != quote) ++i;
            valueEnd = i;
            // Steps over the closing quote; without one the value runs to the end of the tag.
            if (i < n) ++i;
        } else {
            while (i < n && !isHtmlSpace(tag[i])) ++i;
            valueEnd = i;
        }
        // A stray '=' gives an empty name; its value has been consumed, so the scan still moves
        // on.
        if (!attrName.empty() && asciiEqualNoCase(attrName, name))
            return tag.substr(valueStart, valueEnd - valueStart);
    }
    return {};
}

// "12" gives 12, "1a" gives 10 + 49 = 59, and empty text gives 0.
uint32_t readMapDigits(std::string_view digits) {
    uint32_t value = 0;
    for (char c : digits) value = value * 10u + (static_cast<uint32_t>(static_cast<unsigned char>(c)) - '0');
    return value;
}

std::vector<int32_t> readMapCoords(std::string_view coords) {
    std::vector<int32_t> numbers;
    // Parts are commas plus one, so "1,2" is rejected. An empty part counts as 0: "5,,7" gives 5,
    // 0, 7.
    size_t parts = 1;
    for (char c : coords) parts += c == ',';
    if (parts < 3) return numbers;
    numbers.reserve(parts);
    size_t start = 0;
    for (;;) {
        size_t comma = coords.find(',', start);
        std::string_view part = coords.substr(start, comma == std::string_view::npos ? coords.npos : comma - start);
        numbers.push_back(static_cast<int32_t>(readMapDigits(part)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return numbers;
}

void appendMapCodePoint(std::string& out, uint32_t cp) {
    // Replacing zero also keeps a decoded string from ending early when read through c_str().
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string decodeCharacterReferences(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (;;) {
        size_t amp = text.find("&#", at);
        size_t semi = amp == text.npos ? text.npos : text.find(';', amp + 2);
        // Without a closing ';' the rest is copied unchanged below. "a&#65;b" gives "aAb", and
        // "&#;" reads as 0 and so gives U+FFFD.
        if (semi == text.npos) break;
        out.append(text.substr(at, amp - at));
        appendMapCodePoint(out, readMapDigits(text.substr(amp + 2, semi - amp - 2)));
        at = semi + 1;
    }
    out.append(text.substr(at));
    return out;
}

std::string decodePercentEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        int hi = -1, lo = -1;
        // Two more characters must follow, so a trailing "%4" is copied as it stands.
        if (text[i] == '%' && text.size() - i > 2) {
            hi = hexDigitValue(text[i + 1]);
            lo = hexDigitValue(text[i + 2]);
        }
        if (hi < 0 || lo < 0) {
            out += text[i];
            continue;
        }
        appendMapCodePoint(out, static_cast<uint32_t>(hi * 16 + lo));
        // Skips the two digits; the loop itself steps over the '%'.
        i += 2;
    }
    return out;
}

}  // namespace ulm
