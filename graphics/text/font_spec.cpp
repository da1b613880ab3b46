/*
 * Peels a font specification from its end: blanks, style words, then the face index, leaving the
 * file name. Only an end position moves during the peeling; the input is never written to, and the
 * work buffer is filled only when something was removed.
 */
#include "graphics/text/font_spec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "graphics/text/font_face.h"

namespace ulm {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// True when text[0, end) ends with one blank or tab and then word.
bool endsWithStyleWord(const char* text, size_t end, const char* word) {
    size_t n = strlen(word);
    if (end < n + 1) return false;
    return isBlank(text[end - n - 1]) && strncasecmp(text + end - n, word, n) == 0;
}

}  // namespace

const char* parseFontSpec(const char* spec, int32_t& faceIndex, int32_t& styleFlags, char* work) {
    styleFlags = 0;
    size_t length = strlen(spec);
    size_t end = length;
    while (end > 0 && isBlank(spec[end - 1])) --end;

    for (;;) {
        if (endsWithStyleWord(spec, end, "bold")) {
            styleFlags |= kStyleBold;
            // Five is the word plus the one blank before it. The loop takes the words in either
            // order, so "x italic bold" sets both flags.
            end -= 5;
        } else if (endsWithStyleWord(spec, end, "italic")) {
            styleFlags |= kStyleItalic;
            end -= 7;
        } else {
            break;
        }
    }

    // A bar in the first position is part of the name.
    size_t cut = end;
    for (size_t i = end; i-- > 1;) {
        if (spec[i] == '|') {
            cut = i;
            break;
        }
    }
    if (cut < end) {
        // Seven characters keep the number within int32_t. For "a.ttc|1 bold" end is 7 and cut is
        // 5, leaving one digit. Base 0 also reads 0x and octal forms, and a bar with nothing after
        // it gives face 0.
        size_t digits = std::min<size_t>(end - cut - 1, 7);
        memcpy(work, spec + cut + 1, digits);
        work[digits] = 0;
        faceIndex = static_cast<int32_t>(strtol(work, nullptr, 0));
    }

    if (cut == length) return spec;
    size_t kept = std::min<size_t>(cut, kFontNameBufferSize - 1);
    // Overwrites the digits held in work until now, which is why the index is converted first.
    memcpy(work, spec, kept);
    work[kept] = 0;
    return work;
}

}  // namespace ulm
