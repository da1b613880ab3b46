/*
 * Pins the text that ValueFormatter gives for a specification and a double. Tables of cases run
 * through expectNumbers, and the table for default settings is used again under a comma locale,
 * where the same texts must come out. Other tests cover settings inherited from a parent, the
 * plain form that strtod can read back, missing and non-finite values, and the length limit of the
 * result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/arrays/arrays.h"
#include "core/text/value_formatter.h"
#include "tests/core/text/comma_locale.h"

namespace {

using ulm::ValueFormatter;

struct Case {
    const char* spec;
    double value;
    const char* text;
};

void expectNumbers(ValueFormatter& f, const Case* cases, size_t count, bool plain = false) {
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        // A null specification is a valid case, so it is replaced here before it is streamed as
        // text.
        SCOPED_TRACE(testing::Message() << "spec \"" << (c.spec ? c.spec : "(null)") << "\" value " << c.value);
        EXPECT_STREQ(f.formatNumber(c.spec, c.value, plain), c.text);
    }
}

const Case kDefaultCases[] = {
    {nullptr, 1234567.891, "1234567.891"},
    {"", 1234567.891, "1234567.891"},
    {"", 1.0 / 3, "0.333333"},
    {"", 123456789.5, "123456790"},
    {"", 2.9999999, "3"},
    {"", 1e-13, "0"},
    {"2", 1234567.891, "1234567.89"},
    {"2,", 1234567.891, "1,234,567.89"},
    {"0,", 1234567.891, "1,234,568"},
    {"2.,", 1234567.891, "1.234.567,89"},
    {"2?,", 1234.5, "1234,50"},
    {"2", -0.001, "0.00"},
    {"2,.-$", -1234.5, "-$1,234.50"},
    {"2??~$", -1.5, "$1.50"},
    {"E", 1234.5, "1.234E+3"},
    {"E2", 1234.5, "1.23E+3"},
    {"e1", 0.000123, "1.2e-4"},
    {"e", 9.9996, "1.000e+1"},
    {"E", 0, "0.000E+0"},
    {"g", 1234.5, "1235"},
    {"g", 12345.6, "1.235e4"},
    {"g", 0.0012345, "0.0012"},
    {"g", 0.00012345, "1.234e-4"},
    {"g6", 3.14159265, "3.14159"},
    {"p", 1234.5, "1235"},
    {"p", 0.012345, "0.012"},
    {"p4", 3.14159265, "3.1416"},
    {"2", 9.999, "10.00"},
    // Halves round up after the cut to 17 digits, unlike printf.
    {"2", 1.125, "1.13"},
    {"1", 0.25, "0.3"},
    {"3", -0.0001, "0.000"},
    {"p", -0.0004, "0"},
    {"p", -0.0016, "-0.002"},
    {".2", 1234.5, "1.23425"},
    {",", 1234567, "1,234,567"},
    {"0??~", -5, "5"},
    {"0~", 1234567, "1234567"},
    {"@", 2.5, "2.5"},  // autoPrecision -1: automatic
    {"2,.-\xE2\x82\xAC" "ignored", -1234.5, "-\xE2\x82\xAC" "1,234.50"},
    {"2,.-\xE2\x82", 7, "\xE2\x82" "7.00"},  // a prefix cut short by the end
    {"0,.-~", 7, "7"},
    {"", 0.0, "0"},
    {"", -0.0, "0"},
    {"2", 1e300 * 0, "0.00"},
};

TEST(NumberFormat, DefaultSettings) {
    ValueFormatter f;
    expectNumbers(f, kDefaultCases, std::size(kDefaultCases));
}

TEST(NumberFormat, NoValueIsEmptyWhateverTheSpecification) {
    ValueFormatter f;
    // The cast gives all list elements the type const char*; with a bare nullptr the type could
    // not be deduced. The list includes the plain form and a date pattern, since NoValue has to be
    // caught before the specification is looked at.
    for (const char* spec : {(const char*)nullptr, "", "2", "E", "g", "\x01", "yyyy"}) {
        EXPECT_STREQ(ulm::formatValueSpec(&f, spec, NoValue), "") << (spec ? spec : "(null)");
    }
}

TEST(NumberFormat, ChartSettingsAndAutoPrecision) {
    ValueFormatter parent, f;
    f.setParent(&parent);
    // These are set after setParent and still reach f, which has no separators of its own. The
    // parent is declared first and so is destroyed after f, which was given its address.
    parent.setThousandSeparator(' ');
    parent.setDecimalPoint(',');
    f.setNegativeSign('~');  // a sign byte of its own, printed as it is
    const Case cases[] = {
        {"", -1234567.25, "~1 234 567,25"},
        {"2", 1234.5, "1 234,50"},
        {"2~", 1234.5, "1234,50"},  // '~' right after the precision drops the separator
        {"2??~", -1234.5, "1 234,50"},
        {"2?.", 1234.5, "1 234.50"},
        {"2?~", 1234.5, "1 234.50"},  // no decimal point keeps '.'
    };
    expectNumbers(f, cases, std::size(cases));

    f.setNegativeSign(0);
    EXPECT_STREQ(f.formatNumber("", -3, false), "3");
    // The setter returns the previous value, -1 at first, which stands for automatic precision.
    // The @ in a specification takes its precision from here, so 2.5 becomes 2,500.
    EXPECT_EQ(f.setAutoPrecision(3), -1);
    EXPECT_STREQ(f.formatNumber("@", 2.5, false), "2,500");
    EXPECT_STREQ(f.formatNumber("E@", 1234.5, false), "1,234E+3");
    // A huge automatic precision is cut to the largest one, whatever the exponent.
    f.setAutoPrecision(INT_MAX);
    EXPECT_STREQ(f.formatNumber("p@", 0.00125, false), f.formatNumber("p400", 0.00125, false));
    EXPECT_STREQ(f.formatNumber("P@", 1e-300, false), f.formatNumber("P400", 1e-300, false));
    // The value comes back uncut: the limit applies when a number is formatted, not when the
    // setting is stored.
    EXPECT_EQ(f.setAutoPrecision(3), INT_MAX);
    EXPECT_EQ(f.setAutoPrecision(-1), 3);
    // autoPrecision is the formatter's own, not inherited.
    parent.setAutoPrecision(4);
    EXPECT_STREQ(f.formatNumber("@", 2.5, false), "2,5");
}

TEST(NumberFormat, PlainModeReadsBack) {
    ValueFormatter f;
    // These settings would make the text unreadable for strtod, so the plain form must ignore
    // them, and also a ~ that asks for no sign. Small whole numbers are printed as they are;
    // others get 19 significant digits, more than the 17 that bring back the same double.
    f.setThousandSeparator(',');
    f.setDecimalPoint(',');
    f.setNegativeSign('~');
    const Case cases[] = {
        {"", 3, "3"},
        {"", 0.1, "1.000000000000000000E-1"},
        {"", -2.5, "-2.500000000000000000E+0"},
        {"", 1e26, "1.000000000000000000E+26"},
        {"", 1234567, "1234567"},
        {"", -5, "-5"},
        {"2", -1234.5, "-1234.50"},
        {"2??~", -1.5, "-1.50"},
    };
    expectNumbers(f, cases, std::size(cases), true);
    for (double v : {0.1, -2.5, 1.0 / 3, 6.02214076e23, -1e-300, 123456.789}) {
        std::string text = ulm::formatValueSpec(&f, "\x01", v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
}

TEST(NumberFormat, NeverWritesPastTheBuffer) {
    ValueFormatter f;
    f.setThousandSeparator(',');
    const char* specs[] = {"", "400", "999999999999", "e400", "g400", "p400", "400,.-$", "\xF0\x9F\x98\x80"};
    // Near 1.7e308 neighbouring doubles lie about 2e292 apart. Adding 1e292 is just over half of
    // that and gives the next value, which must not be mistaken for a special one.
    const double values[] = {1e300, -1.7e308, 1.79e308, -1.7e-308, 5e-324, 1.5e308, 1.6e308, -1.7e308 + 1e292};
    for (const char* spec : specs) {
        for (double v : values) {
            for (bool plain : {false, true}) {
                const char* text = f.formatNumber(spec, v, plain);
                ASSERT_LE(std::strlen(text), 255u) << spec << " " << v;
            }
        }
    }
    // With separators 1e300 needs 301 digits and 100 commas, 401 characters. The text is cut at
    // 255 and keeps its beginning.
    std::string big = f.formatNumber("", 1e300, false);
    EXPECT_EQ(big.size(), 255u);
    EXPECT_EQ(big.substr(0, 6), "1,000,");
}

TEST(NumberFormat, NotANumberAndInfinityAreReadable) {
    ValueFormatter f;
    EXPECT_STREQ(f.formatNumber("2", NAN, false), "nan");
    EXPECT_STREQ(f.formatNumber("", INFINITY, false), "inf");
    EXPECT_STREQ(f.formatNumber("", -INFINITY, false), "-inf");
}

TEST(NumberFormat, IndependentOfTheProcessLocale) {
    plotwr_test::CommaLocale locale;
    PLOTWR_REQUIRE_COMMA_LOCALE(locale);
    ValueFormatter f;
    expectNumbers(f, kDefaultCases, std::size(kDefaultCases));
    EXPECT_STREQ(f.formatNumber("", 0.1, true), "1.000000000000000000E-1");
}

}  // namespace
