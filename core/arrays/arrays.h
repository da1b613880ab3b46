// Read-only array views and the byte block, shared by every subsystem and by
// the host interfaces. A view never owns its elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct DoubleArray {
    int32_t len = 0;
    const double* data = nullptr;
    DoubleArray() = default;
    DoubleArray(const double* d, int32_t n) : len(d && n > 0 ? n : 0), data(len ? d : nullptr) {}
    double operator[](int32_t i) const { return data[i]; }
};

struct IntArray {
    int32_t len = 0;
    const int32_t* data = nullptr;
    IntArray() = default;
    IntArray(const int32_t* d, int32_t n) : len(d && n > 0 ? n : 0), data(len ? d : nullptr) {}
    int32_t operator[](int32_t i) const { return data[i]; }
};

struct StringArray {
    int32_t len = 0;
    const char* const* data = nullptr;
    StringArray() = default;
    StringArray(const char* const* d, int32_t n) : len(d && n > 0 ? n : 0), data(len ? d : nullptr) {}
    const char* operator[](int32_t i) const { return data[i]; }
};

struct MemBlock {
    int32_t len = 0;
    const char* data = nullptr;
    MemBlock() = default;
    MemBlock(const char* d, int32_t n) : len(d && n > 0 ? n : 0), data(len ? d : nullptr) {}
};

constexpr double NoValue = 1.7e308;

namespace ulm {

IntArray makeIntArray(const std::vector<int32_t>& values);
DoubleArray makeDoubleArray(const std::vector<double>& values);
// An owned copy of the view, for work that outlives the viewed storage.
std::vector<double> copyDoubleArray(DoubleArray values);
double valueAt(const std::vector<double>& values, int32_t index, double fallback);
double arrayValueAt(const DoubleArray& values, int32_t index, double fallback);
bool isEmptyText(const char* text);

// Frees a new[] array on every exit path.
template <typename T>
class ArrayGuard {
public:
    explicit ArrayGuard(T* array = nullptr) : array_(array) {}
    ~ArrayGuard() { delete[] array_; }
    ArrayGuard(const ArrayGuard&) = delete;
    ArrayGuard& operator=(const ArrayGuard&) = delete;
    T* get() const { return array_; }
    void reset(T* array) {
        delete[] array_;
        array_ = array;
    }

private:
    T* array_;
};

}  // namespace ulm
