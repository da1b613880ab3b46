// The text antialias setting from the environment (PLOTWR_TEXT_ANTIALIAS):
// a mode word and an optional gamma. Whatever the text, the mode word is a
// known mode with a gamma that fits its bits, and it selects a known
// render kind.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphics/text/gamma_tables.h"
#include "graphics/text/text_antialias.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int32_t mode = ulm::parseTextAntiAliasSetting(text.c_str());
    if (mode < 0 || mode > 0xFFFF || (mode & 63) > ulm::kTextAutoBySize) __builtin_trap();
    const int32_t kind = ulm::renderKindForMode(mode);
    if (kind < 0 || kind > 5) __builtin_trap();
    ulm::GammaTables tables;
    tables.update(mode);
    if (tables.gammaKey < 1 || tables.gammaKey > 1023) __builtin_trap();

    // The same text read from the environment as the process default.
    setenv(ulm::kTextAntiAliasVariable, text.c_str(), 1);
    ulm::resetDefaultTextAntiAlias();
    if (ulm::getDefaultTextAntiAlias() != mode) __builtin_trap();
    return 0;
}
