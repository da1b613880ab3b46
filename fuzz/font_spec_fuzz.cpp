// Font specifications and role names from outside.
#include <cstdint>
#include <string>

#include "graphics/text/font_spec.h"
#include "graphics/text/font_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string spec(reinterpret_cast<const char*>(data), size);
    char work[ulm::kFontNameBufferSize];
    int32_t face = 0, flags = 0;
    ulm::parseFontSpec(spec.c_str(), face, flags, work);
    ulm::FontTable table;
    // The index follows the input length and runs from 0 to 299: a 301-byte input sets entry 1, a
    // 40-byte one sets entry 40.
    table.setFontTable(int(size % 300), spec.c_str());
    table.resolveFontName(spec.c_str());
    return 0;
}
