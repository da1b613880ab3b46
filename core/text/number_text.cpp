/*
 * Printing and atof follow the C locale's decimal point, so both conversions first probe for that
 * character and swap it with '.' only where the two differ.
 */
#include "core/text/number_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ulm {

char localeDecimalPoint() {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.0);
    // Zero prints as one digit, the point and one digit, so index 1 holds the point.
    return buffer[1];
}

char* normalizeDecimalPoint(char* text) {
    if (!text) return text;
    char point = localeDecimalPoint();
    if (point == '.') return text;
    for (char* p = text; *p; ++p)
        if (*p == point) *p = '.';
    return text;
}

double parseDouble(const char* text) {
    if (!text) return 0;
    char point = localeDecimalPoint();
    if (point == '.' || !std::strchr(text, '.')) return std::atof(text);
    // Longer texts are cut: no number needs more than a thousand characters.
    char copy[1024];
    size_t n = strnlen(text, sizeof copy - 1);
    std::memcpy(copy, text, n);
    copy[n] = 0;
    for (size_t i = 0; i < n; ++i)
        if (copy[i] == '.') copy[i] = point;
    return std::atof(copy);
}

}  // namespace ulm
