// Reads the value tag of a label-table column or row style.
#include "axis/label_table_value.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "chart/text_box.h"
#include "core/number_text.h"

bool labelTableValue(TextBox* style, double* value) {
    const char* s = style ? style->getText() : nullptr;
    if (s == nullptr || std::strncmp(s, "*!", 2) != 0) return false;
    // Tags are written with '.', strtod reads the locale's decimal point.
    std::string text(s + 2);
    for (char& c : text)
        if (c == '.') c = ulm::localeDecimalPoint();
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return end != text.c_str();
}
