/*
 * Tests how numbers written with a decimal point are read and repaired when the C library may
 * expect a comma. The first test runs in the plain C locale, where nothing has to be converted.
 * The other two hold a CommaLocale object until the end of the test and check that the locale is
 * available before they expect anything of it.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "tests/core/text/comma_locale.h"

namespace {

using plotwr_test::CommaLocale;

TEST(NumberText, CLocaleLeavesTextAlone) {
    EXPECT_EQ(ulm::localeDecimalPoint(), '.');
    char text[] = "3.25,7";
    EXPECT_EQ(ulm::normalizeDecimalPoint(text), text);
    EXPECT_STREQ(text, "3.25,7");
    EXPECT_EQ(ulm::normalizeDecimalPoint(nullptr), nullptr);
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"3.25", 3.25}, {"  -1.5e3xyz", -1500}, {"abc", 0}, {"", 0}, {"0x10", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ulm::parseDouble(c.text), c.value);
    }
    EXPECT_EQ(ulm::parseDouble(nullptr), 0);
}

TEST(NumberText, CommaLocaleReadsAndWritesPointNumbers) {
    CommaLocale locale;
    PLOTWR_REQUIRE_COMMA_LOCALE(locale);
    EXPECT_EQ(ulm::localeDecimalPoint(), ',');

    char printed[64];
    std::snprintf(printed, sizeof printed, "%.2f %.1f", 3.25, -0.5);
    EXPECT_STREQ(printed, "3,25 -0,5");  // the locale really is in force
    EXPECT_STREQ(ulm::normalizeDecimalPoint(printed), "3.25 -0.5");

    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"3.25", 3.25}, {"-0.125e2", -12.5}, {"7", 7}, {" 1.5 2.5", 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ulm::parseDouble(c.text), c.value);
    }
}

TEST(NumberText, LongTextIsCutUnderACommaLocale) {
    CommaLocale locale;
    PLOTWR_REQUIRE_COMMA_LOCALE(locale);
    // Only the first 1023 characters are read.
    std::string cut = std::string(1022, '0') + "1.5";
    // With 1022 zeros the cut falls right after the 1, so the fraction is lost; with 1020 the text
    // is exactly 1023 characters long and 1.5 survives.
    EXPECT_EQ(ulm::parseDouble(cut.c_str()), 1);
    std::string whole = std::string(1020, '0') + "1.5";
    EXPECT_EQ(ulm::parseDouble(whole.c_str()), 1.5);
}

}  // namespace
