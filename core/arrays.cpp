/*
 * Wraps vectors as the array types passed between modules, and reads elements with a fallback for
 * an index outside the range.
 */
#include "core/arrays.h"

namespace ulm {

IntArray makeIntArray(const std::vector<int32_t>& values) {
    return IntArray(values.data(), static_cast<int32_t>(values.size()));
}

// The result points into the vector, which must stay alive and keep its size meanwhile.
DoubleArray makeDoubleArray(const std::vector<double>& values) {
    return DoubleArray(values.data(), static_cast<int32_t>(values.size()));
}

double valueAt(const std::vector<double>& values, int32_t index, double fallback) {
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return fallback;
    return values[index];
}

double arrayValueAt(const DoubleArray& values, int32_t index, double fallback) {
    if (index < 0 || index >= values.len) return fallback;
    return values.data[index];
}

bool isEmptyText(const char* text) { return text == nullptr || text[0] == '\0'; }

}  // namespace ulm
