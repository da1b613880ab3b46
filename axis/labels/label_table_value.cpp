// Reads the value tag of a label-table column or row style.
#include "axis/labels/label_table_value.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chart/text_box.h"
#include "core/text/number_text.h"

bool labelTableMarked(TextBox* style) {
    const char* s = style ? style->getText() : nullptr;
    return s != nullptr && std::strncmp(s, "*!", 2) == 0;
}

bool labelTableValue(TextBox* style, double* value) {
    if (!labelTableMarked(style)) return false;
    const char* s = style->getText();
    // Tags are written with '.', strtod reads the locale's decimal point.
    std::string text(s + 2);
    for (char& c : text)
        if (c == '.') c = ulm::localeDecimalPoint();
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    // A tag such as "*!nan" marks no place on the axis.
    return end != text.c_str() && std::isfinite(*value);
}
