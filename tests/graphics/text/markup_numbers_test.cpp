/*
 * Checks how mark-up text is turned into integers, colours and decimal numbers. The readers take a
 * pair of UTF-16 pointers instead of a terminated string, so small wrappers pass them whole
 * strings, and tables pair each text with its expected value. Bad input gives zero or a limit
 * value, not an error, and the decimal table is run again under a locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "graphics/text/pwml_markup.h"
#include "tests/core/text/comma_locale.h"

using namespace ulm;

namespace {

int32_t readInt(const std::u16string& s, int base) { return markupInt(s.data(), s.data() + s.size(), base); }
uint32_t readColor(const std::u16string& s) { return markupColor(s.data(), s.data() + s.size()); }
// Turns the stop pointer into a count of characters used. Zero used characters is what tells text
// without a number from a real 0.
double readDecimal(const std::u16string& s, size_t* used = nullptr) {
    const char16_t* stop;
    double v = markupDecimal(s.data(), s.data() + s.size(), &stop);
    if (used) *used = size_t(stop - s.data());
    return v;
}

}  // namespace

// Mark-up integers behave as a 32-bit long does: saturating, never wider.
TEST(MarkupNumbers, IntegersAreThirtyTwoBit) {
    struct Case {
        std::u16string text;
        int base;
        int32_t value;
    };
    // Base 0 takes the base from the prefix, so 017 is octal 15 there but 17 in base 10. The hex
    // value ffffffff saturates and does not wrap to -1. The smallest value is written as a
    // subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {u"12", 0, 12},
        {u"  -7", 0, -7},
        {u"+9", 10, 9},
        {u"0x1F", 0, 31},
        {u"017", 0, 15},
        {u"017", 10, 17},
        {u"0x", 0, 0},
        {u"2147483647", 0, 2147483647},
        {u"2147483648", 0, 2147483647},
        {u"99999999999999999999", 0, 2147483647},
        {u"-2147483648", 0, -2147483647 - 1},
        {u"-2147483649", 0, -2147483647 - 1},
        {u"0xffffffff", 0, 2147483647},
        {u"4294967296", 10, 2147483647},
        {u"abc", 10, 0},
        {u"", 10, 0},
        {u"12px", 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(readInt(c.text, c.base), c.value);
    }
}

TEST(MarkupNumbers, ColoursAreThirtyTwoBitHex) {
    struct Case {
        std::u16string text;
        uint32_t value;
    };
    // Too many digits saturate, but a minus sign wraps modulo 2^32: 0x100000000 - 0xff0000 is
    // 0xff010000. Reading ends at the first character that is not a hex digit, such as the comma.
    const Case cases[] = {
        {u"FF0000", 0xff0000u},      {u"0xff0000", 0xff0000u},     {u" 0X80ff0000", 0x80ff0000u},
        {u"ffffffff", 0xffffffffu},  {u"1ffffffff", 0xffffffffu},  {u"-1", 0xffffffffu},
        {u"-ff0000", 0xff010000u},   {u"xyz", 0u},                 {u"", 0u},
        {u"00ff00,", 0x00ff00u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(readColor(c.text), c.value);
    }
}

TEST(MarkupNumbers, DecimalsUseAPointInAnyLocale) {
    struct Case {
        std::u16string text;
        double value;
        size_t used;
    };
    // The count includes leading spaces. An exponent without digits is left unread, so 7e uses one
    // character, and 0x10 is just the zero before the x.
    const Case cases[] = {
        {u"12.5", 12.5, 4}, {u" -3", -3, 3},      {u".5", 0.5, 2},   {u"5.", 5, 2},
        {u"1e3x", 1000, 3}, {u"2E-2", 0.02, 4},  {u"7e", 7, 1},     {u"x", 0, 0},
        {u"-", 0, 0},       {u"1,5", 1, 1},      {u"inf", 0, 0},    {u"nan", 0, 0},
        {u"0x10", 0, 1},
    };
    auto check = [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
            size_t used;
            EXPECT_DOUBLE_EQ(readDecimal(c.text, &used), c.value);
            EXPECT_EQ(used, c.used);
        }
    };
    check();
    {
        // The locale lasts for this block only, so the checks after it do not depend on it.
        plotwr_test::CommaLocale comma;
        if (comma.active()) check();
    }
    EXPECT_TRUE(std::isinf(readDecimal(u"1e999")));
    EXPECT_EQ(readDecimal(u"1e-999"), 0.0);
    // The digit stands for 10^-401, below the smallest double, and underflows to zero. The next
    // line's 10^400 is beyond the largest and becomes infinity.
    EXPECT_EQ(readDecimal(u"0." + std::u16string(400, u'0') + u"1"), 0.0);
    EXPECT_TRUE(std::isinf(readDecimal(u"1" + std::u16string(400, u'0'))));
}
