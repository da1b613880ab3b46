/*
 * Appends text to a caller's buffer in one pass, byte by byte, replacing just the bytes that
 * matter where the text will stand.
 */
#include "viewer/webviewer/script_escape.h"

namespace ulm {

namespace {

// Two digits are written even for small values, so line feed becomes \x0a.
void appendHex(std::string& out, unsigned char c) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 15];
}

}  // namespace

void appendScriptString(std::string& out, std::string_view text, ScriptEscapes style) {
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; unsigned, they pass through unchanged.
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool special = c < 0x20 || c == '\\' || c == '"' || c == '<' || c == '>';
        if (!special) {
            out += ch;
            continue;
        }
        if (style == ScriptEscapes::Short) {
            if (c == '\n') { out += "\\n"; continue; }
            if (c == '\r') { out += "\\r"; continue; }
            if (c == '"' || c == '\\') { out += '\\'; out += ch; continue; }
        }
        appendHex(out, c);
    }
}

// Inserted text is not searched again, so it may itself contain the replaced byte.
void appendReplacing(std::string& out, std::string_view text, char from, std::string_view to) {
    for (char c : text) {
        if (c == from)
            out += to;
        else
            out += c;
    }
}

void appendAttributeValue(std::string& out, std::string_view text, char quote) {
    for (char c : text) {
        // Existing references are escaped too: "&lt;" becomes "&amp;lt;" and reads back as "&lt;".
        if (c == '&')
            out += "&amp;";
        else if (c == quote)
            out += quote == '"' ? "&quot;" : "&#39;";
        else
            out += c;
    }
}

// Valid JSON has angle brackets only inside strings, where these escapes are allowed.
void appendScriptJson(std::string& out, std::string_view json) {
    for (char c : json) {
        if (c == '<')
            out += "\\u003c";
        else if (c == '>')
            out += "\\u003e";
        else
            out += c;
    }
}

}  // namespace ulm
