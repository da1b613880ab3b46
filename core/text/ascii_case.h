// Letter case by ASCII rules alone: markup names, schemes and keys compare the
// same whatever locale the host process has set.
#pragma once

#include <cstddef>
#include <string_view>

namespace ulm {

constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool asciiEqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

}  // namespace ulm
