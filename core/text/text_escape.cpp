#include "core/text/text_escape.h"

#include <cstdio>
#include <cstring>

#include "core/text/ascii_case.h"

namespace ulm {

namespace {

const char kUrlSet[] = " %?&+=#";
// '&' and '%' too: a script string inside a link or an event attribute is
// read only after the browser has decoded character references and %XX
// escapes, which must find nothing to turn into a quote or a backslash.
const char kJsSet[] = "'\"\n\r\\&%";
// '&' too: an attribute value is decoded before use, and a "&#39;" from
// the data would become a quote inside an event handler's script.
const char kHtmlSet[] = "'\">&";

void appendEscape(std::string& out, unsigned char c, EscapeMode mode) {
    char buffer[16];
    switch (mode) {
        case EscapeMode::Html:
            snprintf(buffer, sizeof buffer, "&#%d;", c);
            out += buffer;
            break;
        case EscapeMode::Url:
            snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
            break;
        case EscapeMode::JavaScript:
            if (c == '&' || c == '%') {
                snprintf(buffer, sizeof buffer, "\\x%02X", c);
                out += buffer;
                break;
            }
            out += '\\';
            out += c == '\n' ? 'n' : c == '\r' ? 'r' : static_cast<char>(c);
            break;
    }
}

// Applies one escape step in place.
void escapeInPlace(std::string& value, const char* set, EscapeMode mode) {
    std::string escaped;
    if (escapeChars(escaped, value, set, mode)) value.swap(escaped);
}

}  // namespace

bool escapeChars(std::string& out, const std::string& text, const char* set, EscapeMode mode) {
    if (text.find_first_of(set) == std::string::npos) return false;
    out.reserve(out.size() + text.size() + 16);
    for (char c : text) {
        if (c != '\0' && strchr(set, c) != nullptr)
            appendEscape(out, static_cast<unsigned char>(c), mode);
        else
            out += c;
    }
    return true;
}

bool isScriptUrl(const std::string& url) {
    // As browsers read a URL: leading blanks and control characters are
    // dropped, tabs and line breaks anywhere are ignored, case is not.
    static const char kScheme[] = "javascript:";
    size_t i = 0;
    while (i < url.size() && static_cast<unsigned char>(url[i]) <= 0x20) ++i;
    for (const char* s = kScheme; *s; ++i) {
        if (i >= url.size()) return false;
        char c = url[i];
        if (c == '\t' || c == '\n' || c == '\r') continue;
        if (asciiLower(c) != *s) return false;
        ++s;
    }
    return true;
}

std::string stripMarkup(const std::string& value) {
    if (value.find("<*") == std::string::npos) return value;
    std::string out;
    out.reserve(value.size());
    size_t i = 0;
    while (i < value.size()) {
        if (value.compare(i, 3, "<<*") == 0) {
            // The mark-up's escape for a literal "<*": write '<', go on at '*'.
            out += '<';
            i += 2;
            continue;
        }
        if (value.compare(i, 2, "<*") == 0) {
            size_t close = value.find("*>", i + 2);
            if (close == std::string::npos) break;
            if (value.compare(i + 2, close - i - 2, "br") == 0 && close - i - 2 == 2) out += ' ';
            i = close + 2;
            continue;
        }
        out += value[i++];
    }
    return out;
}

std::string treatValue(const std::string& value, int flags, bool removeMarkup) {
    std::string result = removeMarkup ? stripMarkup(value) : value;
    if (flags & kEscapeUrl) escapeInPlace(result, kUrlSet, EscapeMode::Url);
    if (flags & kEscapeJs) escapeInPlace(result, kJsSet, EscapeMode::JavaScript);
    if (flags & (kEscapeHtml | kEscapeUrl)) escapeInPlace(result, kHtmlSet, EscapeMode::Html);
    return result;
}

}  // namespace ulm
