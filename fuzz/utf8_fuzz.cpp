// Narrow text from hosts and fonts through the UTF-16 conversion.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();  // up to the first NUL, as a C string
    std::vector<uint16_t> out(text.size() + 1);
    ulm::decodeUtf8(out.data(), text.c_str());
    ulm::toUtf16(out.data(), text.c_str());
    return 0;
}
