// The text rules of image-map reading: attributes of one tag, the numbers of
// a coords list, numeric character references and %XX escapes. Decoded text
// is always valid UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ulm {

// The value of the attribute called name (letter case ignored) in one tag's
// text, or an empty view when the tag has none. Attributes are read as HTML
// reads them, so a name inside another attribute's value never matches.
std::string_view readMapAttribute(std::string_view tag, std::string_view name);

// Decimal digits read one by one, value * 10 + (c - '0') for every byte,
// wrapping in unsigned 32 bits: no sign, blanks or other bytes are skipped.
uint32_t readMapDigits(std::string_view digits);

// The numbers of a coords value; empty when it has fewer than 3 parts.
std::vector<int32_t> readMapCoords(std::string_view coords);

// Appends a code point as UTF-8; zero, surrogates and values past U+10FFFF
// become U+FFFD so that no decoded text is cut or malformed.
void appendMapCodePoint(std::string& out, uint32_t codePoint);

// Replaces every "&#digits;" by its code point; named references stay.
std::string decodeCharacterReferences(std::string_view text);

// Replaces every %XX (two hex digits) by the character of that byte read as
// Latin-1, so "%C3%A9" gives two characters; other '%' stay as they are.
std::string decodePercentEscapes(std::string_view text);

}  // namespace ulm
