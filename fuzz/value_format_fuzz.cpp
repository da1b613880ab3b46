// Number and date format strings from hosts: the first 8 bytes are the
// value, the rest the format.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/text/value_formatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    double value;
    std::memcpy(&value, data, 8);
    std::string spec(reinterpret_cast<const char*>(data + 8), size - 8);
    static ulm::ValueFormatter parent;
    ulm::ValueFormatter f;
    f.setParent(&parent);
    f.setAutoPrecision(int(size % 40) - 1);
    const char* text = ulm::formatValueSpec(&f, spec.c_str(), value);
    if (std::strlen(text) >= ulm::ValueFormatter::kOutputSize) __builtin_trap();
    f.formatDate(spec.c_str(), value);
    f.formatNumber(spec.c_str(), value, true);
    return 0;
}
