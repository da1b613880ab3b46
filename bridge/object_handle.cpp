/*
 * Turns object addresses into text for scripts and back. Writing records the address and type with
 * the handle registry; reading takes the text apart, asks the registry whether that very pair is
 * still known, and only then lets the cast table convert the pointer. A number made up by a script
 * is therefore refused before it is used as an object.
 */
#include "bridge/object_handle.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "bridge/cast_table.h"
#include "bridge/handle_registry.h"

namespace ulm {

namespace {

// formatObjectHandle spells this prefix out in its own format string; the two must change
// together.
constexpr std::string_view kPrefix = "$$pointer$$";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Leading blanks, an optional sign (minus negates modulo 2^64), an optional
// 0x, then hexadecimal digits to the very end; too large reads as all ones.
bool parseAddress(std::string_view text, uint64_t& address) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hexDigit(text[i + 2]) >= 0)
        i += 2;
    if (i >= text.size()) return false;
    uint64_t value = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        int d = hexDigit(text[i]);
        if (d < 0) return false;
        // A set top digit would be lost by the shift: 16 digits fit, a 17th after a nonzero first
        // one overflows. The loop goes on, so a bad character later still refuses the text.
        if (value > (UINT64_MAX >> 4)) overflow = true;
        value = (value << 4) | uint64_t(d);
    }
    if (overflow) value = UINT64_MAX;
    address = negative && !overflow ? uint64_t(0) - value : value;
    return true;
}

// refusedType is set to the handle's own type when the handle is alive but
// of a class that does not lead to the expected one.
bool decodeText(std::string_view text, const char* expected, void*& address, std::string& refusedType) {
    if (text.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view rest = text.substr(kPrefix.size());
    size_t at = rest.rfind('@');
    if (at == std::string_view::npos) {
        if (rest != "null") return false;
        address = nullptr;
        return true;
    }
    std::string_view type = rest.substr(0, at);
    uint64_t number = 0;
    if (!parseAddress(rest.substr(at + 1), number)) return false;
    // All ones is what an overflow gives, and also what "-1" reads as.
    if (number == 0 || number == UINT64_MAX) return false;
    // Must come before castPointer, since converting to a virtual base reads the object itself.
    if (!handle_registry::contains(uintptr_t(number), type)) return false;
    void* found = reinterpret_cast<void*>(uintptr_t(number));
    if (type == expected) {
        address = found;
        return true;
    }
    address = castPointer(expected, type, found);
    if (!address) refusedType.assign(type);
    return address != nullptr;
}

}  // namespace

void formatObjectHandle(char* buffer, const char* typeText, const void* address, const LiveObject* object) {
    std::snprintf(buffer, kHandleTextSize, "$$pointer$$%s@%" PRIx64, typeText,
                  uint64_t(reinterpret_cast<uintptr_t>(address)));
    if (address) handle_registry::record(address, typeText, object);
}

bool decodeObjectHandle(CallContext& context, const char* expectedTypeText, void* value, void*& address) {
    // Cleared on each read, so an error report cannot name a type refused for an earlier argument.
    context.refusedHandleType.clear();
    char* text = nullptr;
    if (!context.converters.toString(value, &text)) return false;
    if (!text) return false;
    bool ok = false;
    try {
        ok = decodeText(text, expectedTypeText, address, context.refusedHandleType);
    } catch (...) {
        // Storing the refused type can throw; the converted string is released on this path too.
        context.converters.freeString(text);
        throw;
    }
    context.converters.freeString(text);
    return ok;
}

}  // namespace ulm
