// Font specifications: "file|face bold italic" split into file name, face
// index and synthetic style flags.
#pragma once

#include <cstdint>

namespace ulm {

constexpr int kFontNameBufferSize = 1024;  // names are cut to 1023 characters

// Splits one font name (leading blanks already removed). Trailing
// blanks, then " bold" / " italic" words, then the last "|face" are taken
// off the end. faceIndex keeps the caller's value unless a bar gives one.
// Returns spec itself when nothing was removed, else the kept name copied
// into work, which holds kFontNameBufferSize characters.
const char* parseFontSpec(const char* spec, int32_t& faceIndex, int32_t& styleFlags, char* work);

}  // namespace ulm
