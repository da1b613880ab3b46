// The flag prefixes of a label text: "-" draws a minor tick, "~" no tick
// mark, "-~" and "~~" also hide the label; a backslash keeps a leading "-"
// or "~" as text.
#pragma once

#include <cstdint>
#include <string>

struct PrefixedLabel {
    std::string text;   // the text without its prefix
    int32_t flags = 0;  // AxisLabelEntry flag bits set by the prefix
};

// Null reads as empty text.
PrefixedLabel readLabelPrefix(const char* text);
