// How a byte block leaves through the C surface: a data pointer and a length
// out-parameter. One rule for every in-memory output: success is a block
// with bytes, and a failure writes a null pointer and 0.
#pragma once

#include "core/arrays/arrays.h"

namespace ulm {

// Either out-parameter may be null.
inline bool blockToOutParameters(MemBlock block, const char** data, int* length) {
    const bool hasBytes = block.data != nullptr && block.len > 0;
    if (data != nullptr) *data = hasBytes ? block.data : nullptr;
    if (length != nullptr) *length = hasBytes ? block.len : 0;
    return hasBytes;
}

}  // namespace ulm
