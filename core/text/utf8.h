// Narrow text to UTF-16 for the text layout and the JSON writer. Narrow
// texts are taken as UTF-8; text that is not is read in the locale's
// multibyte code page, or failing that as Latin-1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ulm {

// Decodes UTF-8 into out (room for strlen(text) + 1 units) and terminates
// it; false when a sequence is malformed or cut off, out then holding the
// units made so far without a terminator. A stray continuation byte stands
// for itself; code points past U+10FFFF become U+FFFD. Outputs read by
// browsers clean their text with cleanUtf8 first.
bool decodeUtf8(uint16_t* out, const char* text);
// UTF-8, else the locale's multibyte text, else Latin-1; out needs room for
// strlen(text) + 1 units and is returned terminated.
uint16_t* toUtf16(uint16_t* out, const char* text);
// Well-formed UTF-8 for outputs read by browsers (image maps, the JSON
// model): every ill-formed sequence (stray or missing continuation bytes,
// overlong forms, surrogates, past U+10FFFF) becomes U+FFFD, one for each
// longest well-formed prefix, as browsers decode it.
std::string cleanUtf8(std::string_view text);
// True when text needs no cleaning.
bool isWellFormedUtf8(std::string_view text);

}  // namespace ulm
