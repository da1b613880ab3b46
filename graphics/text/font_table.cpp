#include "graphics/text/font_table.h"

#include <cstdlib>
#include <cstring>

namespace ulm {

FontTable::FontTable() : names_{"arial.ttf", "arialbd.ttf", "ariali.ttf", "arialbi.ttf"} {}

void FontTable::setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                const char* boldItalic) {
    const char* given[] = {normal, bold, italic, boldItalic};
    for (int i = 0; i < 4; ++i)
        if (given[i] && *given[i]) names_[i] = given[i];
}

void FontTable::setFontTable(int index, const char* font) {
    if (index < 0 || index >= kMaxEntries) return;
    if (size_t(index) >= names_.size()) names_.resize(size_t(index) + 1);
    names_[size_t(index)] = font ? font : "";
}

const char* FontTable::entry(long index) const {
    if (index < 0 || size_t(index) >= names_.size()) index = 0;
    return names_[size_t(index)].c_str();
}

const char* FontTable::resolveFontName(const char* name) const {
    if (!name || !*name) return entry(0);
    if (strchr(name, '.')) return name;  // a file name
    if (strcmp(name, "normal") == 0) return entry(0);
    // Each step sees the name as the step before left it, so a table entry
    // holding a later role word is resolved once more.
    const char* current = name;
    if (strcmp(current, "bold") == 0) current = entry(1);
    if (strcmp(current, "italic") == 0) current = entry(2);
    if (strcmp(current, "boldItalic") == 0) current = entry(3);
    if (strncmp(current, "font", 4) == 0) {
        const char* digits = current + 4;
        long n = strtol(digits, nullptr, 10);  // saturates where atoi would overflow
        if (n != 0 || digits[0] == '0') return entry(n);
    }
    return current;
}

}  // namespace ulm
