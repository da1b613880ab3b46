// The process-wide font driver, made lazily under fontLock(), and the entry
// points the text layout and the font test go through.
#pragma once

#include <cstdint>

#include "graphics/text/font_face.h"

namespace ulm {

class ProcessLock;

// Guards the shared driver, its caches and reference counts, and every
// text layout that looks fonts up.
ProcessLock& fontLock();

// The shared driver, made on first use from the default font folder and the
// host's search path as they are at that moment. Call under fontLock().
FontDriver* sharedFontDriver();

// A counted face for a font name (already resolved by the canvas): a
// semicolon list becomes a fallback chain. Null when no font file exists.
// Call under fontLock(); release the face under it too.
FontFace* acquireFontFace(const char* fontName, int32_t faceIndex, double height, double width);

// Bytes of the report buffer testFont writes: at most 2047 characters.
constexpr int kFontTestReportSize = 2048;

// Tries to open a font and writes one report line per file tried into
// buffer (kFontTestReportSize bytes). True when a file opened.
bool testFont(const char* font, int32_t faceIndex, double height, double width, double angle, char* buffer);

}  // namespace ulm
