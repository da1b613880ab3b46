#include "core/text/fixed_point_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ulm {

namespace {

constexpr int kKeptDigits = 17;
// Digits printed to find the cut: enough that rounding in the last place
// reaches the first 17 only through eight 9s in a row.
constexpr int kProbeDigits = 25;
// A double's exact expansion has at most 767 significant digits.
constexpr int kExactDigits = 780;

// Significant digits (a leading digit and up to 16 more) and the decimal
// exponent of the leading one.
struct Digits {
    char d[kKeptDigits];
    int exponent;
};

// Reads "d.ddde+XX" written by to_chars.
int readScientific(const char* text, const char* end, char* digits, int count) {
    int n = 0;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && n < count) digits[n++] = *p;
    while (n < count) digits[n++] = '0';
    int exponent = 0;
    if (p < end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    return exponent;
}

// True when x's exact decimal expansion has at most `count` significant
// digits, so a print to that many digits did not round.
bool expansionFits(double x, int leadExponent, int count) {
    int binaryExponent;
    double mantissa = std::frexp(x, &binaryExponent);
    uint64_t m = uint64_t(std::ldexp(mantissa, 53));
    int e = binaryExponent - 53;  // x = m * 2^e
    if (m == 0) return true;
    while (!(m & 1)) m >>= 1, ++e;
    if (e >= 0) return leadExponent + 1 <= count;  // an integer of that many digits
    // m odd: m / 2^-e has exactly -e decimals, the last one non-zero.
    return leadExponent + 1 - e <= count;
}

Digits cutDigits(double x) {
    Digits out;
    if (x == 0) {
        std::memset(out.d, '0', kKeptDigits);
        out.exponent = 0;
        return out;
    }
    char probe[64];
    char digits[kProbeDigits];
    auto r = std::to_chars(probe, probe + sizeof probe, x, std::chars_format::scientific, kProbeDigits - 1);
    out.exponent = readScientific(probe, r.ptr, digits, kProbeDigits);
    bool zerosAfterCut = std::all_of(digits + kKeptDigits, digits + kProbeDigits, [](char c) { return c == '0'; });
    if (zerosAfterCut && !expansionFits(x, out.exponent, kProbeDigits)) {
        // Either true zeros or 9s that rounded up: only the exact text tells.
        char exact[kExactDigits + 16];
        r = std::to_chars(exact, exact + sizeof exact, x, std::chars_format::scientific, kExactDigits);
        out.exponent = readScientific(exact, r.ptr, digits, kKeptDigits);
    }
    std::memcpy(out.d, digits, kKeptDigits);
    return out;
}

}  // namespace

size_t printFixed(char* out, size_t cap, double x, int decimals) {
    decimals = std::clamp(decimals, 0, 400);
    // Whole numbers below 10^17 are their own 17 digits: the integer part of
    // every label takes this path.
    if (decimals == 0 && x < 1e17 && x == std::floor(x)) {
        // (Not std::to_chars: its digit table would be exported from the library.)
        char digits[24];
        size_t n = 0;
        for (uint64_t v = uint64_t(x); n == 0 || v > 0; v /= 10) digits[n++] = char('0' + v % 10);
        size_t len = std::min(n, cap - 1);
        for (size_t i = 0; i < len; ++i) out[i] = digits[n - 1 - i];
        out[len] = 0;
        return len;
    }
    Digits cut = cutDigits(x);
    // Digits from the highest of the integer part (or its single 0) down to
    // the last decimal, plus one spare place in front for a carry.
    int top = std::max(cut.exponent, 0);
    int count = top + 1 + decimals;
    char text[1 + 310 + 1 + 400];
    char* digits = text + 1;
    for (int i = 0; i < count; ++i) {
        int j = cut.exponent - (top - i);  // index into the cut digits
        digits[i] = j >= 0 && j < kKeptDigits ? cut.d[j] : '0';
    }
    int dropped = cut.exponent + 1 + decimals;  // index of the first digit left out
    if (dropped >= 0 && dropped < kKeptDigits && cut.d[dropped] >= '5') {
        int i = count - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            *--digits = '1';
            ++count;
        }
    }
    int integerDigits = count - decimals;
    size_t len = 0;
    auto put = [&](char c) {
        if (len + 1 < cap) out[len++] = c;
    };
    for (int i = 0; i < integerDigits; ++i) put(digits[i]);
    if (decimals > 0) {
        put('.');
        for (int i = integerDigits; i < count; ++i) put(digits[i]);
    }
    out[len] = 0;
    return len;
}

}  // namespace ulm
