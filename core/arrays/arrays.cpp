/*
 * Converts between owned vectors and non-owning views, and reads single elements with a fallback
 * for indexes out of range.
 */
#include "core/arrays/arrays.h"

namespace ulm {

IntArray makeIntArray(const std::vector<int32_t>& values) {
    // The view borrows the vector's storage, so it is valid only until the vector reallocates or
    // dies; an empty vector gives len 0 and null data.
    return IntArray(values.data(), static_cast<int32_t>(values.size()));
}

std::vector<double> copyDoubleArray(DoubleArray values) {
    // Element by element: GCC 12 misreads a range construction here as
    // freeing a non-heap object.
    std::vector<double> copy;
    copy.reserve(size_t(values.len));
    for (int32_t i = 0; i < values.len; ++i) copy.push_back(values[i]);
    return copy;
}

DoubleArray makeDoubleArray(const std::vector<double>& values) {
    return DoubleArray(values.data(), static_cast<int32_t>(values.size()));
}

double valueAt(const std::vector<double>& values, int32_t index, double fallback) {
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return fallback;
    return values[index];
}

double arrayValueAt(const DoubleArray& values, int32_t index, double fallback) {
    // A default-constructed view has len 0, so every index returns fallback before the null data
    // is read.
    if (index < 0 || index >= values.len) return fallback;
    return values.data[index];
}

bool isEmptyText(const char* text) { return text == nullptr || text[0] == '\0'; }

}  // namespace ulm
