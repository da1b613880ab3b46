// Number reading for the mark-up. Mark-up numbers were always read into a
// 32-bit long, so overflow saturates at the int32 range here too, however
// wide the platform's long is; decimals use '.' whatever the locale.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "graphics/text/pwml_markup.h"

namespace ulm {

namespace {

bool isSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'z') return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
    // Above every base in use, so a character that is no digit ends the loop in readDigits.
    return 99;
}

// Reads [sign][prefix]digits; magnitude saturates at limit.
struct Digits {
    uint64_t magnitude = 0;
    bool negative = false;
    bool overflow = false;
    const char16_t* stop = nullptr;  // null when no digit was read
};

// Base 0 picks the base from the text: "0x1F" gives 31, "017" gives 15 and "17" gives 17. With
// base 16 the "0x" is optional.
Digits readDigits(const char16_t* p, const char16_t* end, int base, uint64_t limit) {
    Digits d;
    while (p < end && isSpace(*p)) ++p;
    if (p < end && (*p == u'+' || *p == u'-')) d.negative = *p++ == u'-';
    // The prefix counts only with a hex digit behind it; otherwise "0xg" reads as the number 0 and
    // stops at the "x".
    bool hexPrefix = end - p >= 3 && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && digitValue(p[2]) < 16;
    if (base == 0) {
        if (hexPrefix) base = 16;
        else if (p < end && *p == u'0') base = 8;
        else base = 10;
    }
    if (base == 16 && hexPrefix) p += 2;
    for (; p < end && digitValue(*p) < base; ++p) {
        d.stop = p + 1;
        // Digits after an overflow are still consumed, so stop ends up behind the whole number.
        // Leaving the magnitude alone from here on also keeps it from wrapping 64 bits.
        if (d.overflow) continue;
        d.magnitude = d.magnitude * uint64_t(base) + uint64_t(digitValue(*p));
        if (d.magnitude > limit) d.overflow = true;
    }
    return d;
}

// The power of ten of a decimal text's leading digit (for telling overflow
// from underflow).
int64_t decimalOrder(const std::string& text) {
    // The text comes from markupDecimal, which writes the exponent mark as a small "e" whatever
    // the source had.
    size_t e = text.find('e');
    int64_t exponent = 0;
    if (e != std::string::npos) {
        bool negative = e + 1 < text.size() && text[e + 1] == '-';
        // The bound ends the loop long before a endless run of exponent digits could overflow; the
        // sign of the order is all the caller needs.
        for (size_t i = e + 1 + (negative ? 1 : 0); i < text.size() && exponent < 100000; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    std::string mantissa = text.substr(0, e);
    size_t point = mantissa.find('.');
    if (point == std::string::npos) point = mantissa.size();
    size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) return -100000;
    // "12.5e3" has its point at 2 and first digit at 0, so order 1 plus exponent 3 gives 4; "0.05"
    // gives -2.
    int64_t order = first < point ? int64_t(point - first - 1) : -int64_t(first - point);
    return order + exponent;
}

}  // namespace

int32_t markupInt(const char16_t* text, const char16_t* end, int base, const char16_t** stop) {
    // The limit only has to lie above 2^31, the largest magnitude that an int32 can hold, so that
    // the range checks below see the excess.
    Digits d = readDigits(text, end, base, uint64_t(1) << 32);
    if (stop) *stop = d.stop ? d.stop : text;
    if (!d.stop) return 0;
    constexpr int64_t maxValue = std::numeric_limits<int32_t>::max();
    int64_t value = d.overflow ? int64_t(1) << 33 : int64_t(d.magnitude);
    // The negative side reaches one further: "-2147483648" is still exact, and anything below it
    // saturates there.
    if (d.negative) return value > maxValue + 1 ? std::numeric_limits<int32_t>::min() : int32_t(-value);
    return value > maxValue ? int32_t(maxValue) : int32_t(value);
}

uint32_t markupColor(const char16_t* text, const char16_t* end) {
    Digits d = readDigits(text, end, 16, 0xffffffffu);
    if (!d.stop) return 0;
    // Tested before the sign, so a too large colour is 0xffffffff with or without a minus, while
    // "-1" wraps to that value below.
    if (d.overflow) return 0xffffffffu;
    uint32_t value = uint32_t(d.magnitude);
    return d.negative ? uint32_t(0u - value) : value;
}

double markupDecimal(const char16_t* text, const char16_t* end, const char16_t** stop) {
    if (stop) *stop = text;
    const char16_t* p = text;
    while (p < end && isSpace(*p)) ++p;
    bool negative = false;
    // The sign is kept out of the buffer because from_chars accepts no leading plus.
    if (p < end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';
    // Copy the plain decimal syntax only: digits, one point, an exponent.
    std::string buffer;
    auto take = [&](char16_t c) { buffer += char(c); };
    int mantissaDigits = 0;
    for (; p < end && *p >= u'0' && *p <= u'9'; ++p, ++mantissaDigits) take(*p);
    if (p < end && *p == u'.') {
        take(*p++);
        for (; p < end && *p >= u'0' && *p <= u'9'; ++p, ++mantissaDigits) take(*p);
    }
    if (mantissaDigits == 0) return 0;
    if (p < end && (*p == u'e' || *p == u'E')) {
        const char16_t* q = p + 1;
        if (q < end && (*q == u'+' || *q == u'-')) ++q;
        // An "e" without digits behind it is not an exponent: "2em" reads as 2 and stop points at
        // the "e".
        if (q < end && *q >= u'0' && *q <= u'9') {
            take(u'e');
            // A plus is dropped, since decimalOrder knows only the minus and would take a plus for
            // a digit.
            if (p[1] == u'-') take(u'-');
            for (p = q; p < end && *p >= u'0' && *p <= u'9'; ++p) take(*p);
        }
    }
    if (stop) *stop = p;
    double value = 0;
    auto result = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // from_chars leaves the value untouched when out of range and does not say which way; the
    // order tells "1e-999" (0) from "1e999" (infinity).
    if (result.ec == std::errc::result_out_of_range) value = decimalOrder(buffer) < 0 ? 0.0 : HUGE_VAL;
    return negative ? -value : value;
}

}  // namespace ulm
