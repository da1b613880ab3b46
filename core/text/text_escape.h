// Cleaning and escaping of values substituted into label templates, before
// they reach HTML attributes, links, JavaScript strings or chart pictures.
#pragma once

#include <string>

namespace ulm {

// Escape flags of a label template.
constexpr int kEscapeHtml = 1;
constexpr int kEscapeUrl = 2;
constexpr int kEscapeAmpFields = 4;  // also fields between two '&'
constexpr int kEscapeJs = 8;

enum class EscapeMode { Html = 0, Url = 1, JavaScript = 2 };

// Appends text to out with every character of set replaced by its escape and
// returns true; returns false and leaves out alone when text holds none.
bool escapeChars(std::string& out, const std::string& text, const char* set, EscapeMode mode);

// Whether a link runs script: it starts with "javascript:" as a browser
// reads it (after leading blanks and control characters, with tabs and line
// breaks ignored, in any letter case).
bool isScriptUrl(const std::string& url);

// Drops PWML tags ("<*...*>"); a line-break tag becomes one blank and "<<*"
// stands for a literal "<*". A tag left open drops the rest.
std::string stripMarkup(const std::string& value);

// The whole treatment of a substituted value: mark-up removal when asked,
// then URL, JavaScript and HTML escapes by the flags, in that order.
std::string treatValue(const std::string& value, int flags, bool removeMarkup);

}  // namespace ulm
