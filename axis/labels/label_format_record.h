// One entry of an axis's label format list: a format with the positions it
// serves, or a condition that switches the following formats on or off.
#pragma once

#include <cstdint>
#include <string>

#include "core/arrays/arrays.h"

struct LabelFormatRecord {
    std::string text;          // the format, or the condition word or operator
    int32_t filter = 0;        // packed position filter; 0 serves every position
    int32_t labelSpan = 1;     // keeps later formats this many positions - 1 away
    bool promoteFirst = false;
    double operand = NoValue;  // set only in condition records

    bool isCondition() const { return operand != NoValue; }
};
