// The web viewer's attributes: keys ordered byte by byte ("10" before "2"),
// each holding a number (NoValue when it has none) and a text (empty when it
// has none).
#pragma once

#include <map>
#include <string>

#include "core/arrays/arrays.h"

namespace ulm {

struct AttributeValue {
    double number = NoValue;
    std::string text;
};

// std::string compares through char_traits<char>, which orders bytes as
// unsigned values.
using AttributeMap = std::map<std::string, AttributeValue>;

enum class KeyClass { Control, Numeric, Named };

inline KeyClass keyClass(const std::string& key) {
    if (!key.empty() && key[0] == ':') return KeyClass::Control;
    if (!key.empty() && key[0] >= '0' && key[0] <= '9') return KeyClass::Numeric;
    return KeyClass::Named;
}

// A number as attribute text: "%.20g" with '.' as the decimal point.
std::string attributeNumberText(double number);

}  // namespace ulm
