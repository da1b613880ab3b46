// Texts written into the pages and responses of the web viewer, escaped for
// the place they land in so that the browser's HTML and script parsers
// recover them exactly and nothing in them can end the attribute, string,
// comment or element around them.
#pragma once

#include <string>
#include <string_view>

namespace ulm {

enum class ScriptEscapes {
    // Every escaped byte as \xHH.
    Hex,
    // Line feed, carriage return, double quote and backslash as \n, \r, \"
    // and \\; the rest as \xHH.
    Short,
};

// Appends text as the inside of a quoted script string: backslash, double
// quote, '<', '>' and the bytes below 0x20 escaped, so that a string inside
// an HTML comment or script element cannot end either.
void appendScriptString(std::string& out, std::string_view text, ScriptEscapes style);

// Appends text with every occurrence of the byte from replaced by the text to.
void appendReplacing(std::string& out, std::string_view text, char from, std::string_view to);

// Appends text as the inside of a quoted HTML attribute value: '&' as
// "&amp;" and the quote as its character reference.
void appendAttributeValue(std::string& out, std::string_view text, char quote);

// A JSON model inside a script element: '<' and '>' as \u003c and \u003e,
// which JSON and script strings read back unchanged.
void appendScriptJson(std::string& out, std::string_view json);

}  // namespace ulm
