/*
 * Tests the settings and name tables of ValueFormatter, the choice between number and date
 * formatting, and the range of valid dates. Formatters are linked by setParent, and a setting that
 * is not set is looked up in the parent and finally in the built-in defaults. Name tables are
 * inherited as a whole, so one missing name does not send the lookup to the parent.
 */
#include "core/text/value_formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/time/chart_time.h"

namespace {

using ulm::ValueFormatter;

TEST(ValueFormatter, SettingsFallBackAlongTheChain) {
    ValueFormatter root, middle, leaf;
    middle.setParent(&root);
    leaf.setParent(&middle);
    EXPECT_EQ(leaf.getThousandSeparator(), 0);
    EXPECT_EQ(leaf.getDecimalPoint(), '.');
    EXPECT_EQ(leaf.getNegativeSign(), '-');
    EXPECT_STREQ(leaf.getMonthNames()[11], "Dec");
    EXPECT_STREQ(leaf.getWeekDayNames()[0], "Sun");
    EXPECT_STREQ(leaf.getAMPMNames()[1], "pm");

    root.setThousandSeparator('\'');
    middle.setDecimalPoint(',');
    // Zero is a real setting, meaning no sign character, and so it stops the lookup; kInherit is
    // the value that passes it on.
    leaf.setNegativeSign(0);
    const char* am[] = {"vorm.", "nachm."};
    root.setNames(ValueFormatter::AmPmNames, StringArray(am, 2));
    EXPECT_EQ(leaf.getThousandSeparator(), '\'');
    EXPECT_EQ(leaf.getDecimalPoint(), ',');
    EXPECT_EQ(leaf.getNegativeSign(), 0);
    EXPECT_STREQ(leaf.getAMPMNames()[1], "nachm.");

    // With its own setting gone, middle asks root, which never had a decimal point set, and the
    // default comes back.
    middle.setDecimalPoint(ValueFormatter::kInherit);
    EXPECT_EQ(leaf.getDecimalPoint(), '.');
}

TEST(ValueFormatter, NameTablesCopyAndNeverFallBackPerEntry) {
    ValueFormatter parent, f;
    f.setParent(&parent);
    std::string first = "Ianuarius";
    const char* given[] = {first.c_str(), nullptr};
    f.setMonthNames(StringArray(given, 2));
    first = "changed";  // the formatter keeps its own copy
    EXPECT_STREQ(f.getMonthNames()[0], "Ianuarius");
    EXPECT_STREQ(f.getMonthNames()[1], "");  // a null name is empty text
    EXPECT_STREQ(f.getMonthNames()[2], "");  // not given: empty, not "Mar"

    // Replacing a table drops the old names entirely.
    const char* more[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "extra"};
    // Thirteen names are given for twelve months; the surplus one must not disturb the last month.
    f.setMonthNames(StringArray(more, 13));
    EXPECT_STREQ(f.getMonthNames()[0], "a");
    EXPECT_STREQ(f.getMonthNames()[11], "l");

    f.freeNames(ValueFormatter::MonthNames);
    EXPECT_STREQ(f.getMonthNames()[0], "");  // still set, so the parent is not asked
    f.freeNames(ValueFormatter::WeekDayNames);  // never set: still inherits
    EXPECT_STREQ(f.getWeekDayNames()[1], "Mon");

    f.setAMPM(nullptr, "PM");
    EXPECT_STREQ(f.getAMPMNames()[0], "");
    EXPECT_STREQ(f.getAMPMNames()[1], "PM");
    const char* days[] = {"So", "Mo", "Di"};
    // The count of 2 wins over the array's length of 3, so "Di" is not taken.
    f.setNames(ValueFormatter::WeekDayNames, StringArray(days, 3), 2);
    EXPECT_STREQ(f.getWeekDayNames()[1], "Mo");
    EXPECT_STREQ(f.getWeekDayNames()[2], "");
    // A null array counts as having no names whatever its length says, yet the table is set and
    // hides the inherited one.
    f.setWeekDayNames(StringArray(nullptr, 5));
    EXPECT_STREQ(f.getWeekDayNames()[6], "");
}

TEST(ValueFormatter, SpecificationChoosesNumberOrDate) {
    ValueFormatter f;
    const double date = ulm::chartTime(2024, 3, 5, 14, 7, 9);
    struct Case {
        const char* spec;
        double value;
        const char* text;
    };
    // The first letter decides: d and y lead to a date, while E, G and p stay with numbers. A
    // leading \x01 alone asks for full precision, so 0.1 shows eighteen decimals but 3 stays "3";
    // with more text behind it the rest is used as if the mark were absent. In the last case the
    // second byte, A9, ends up as the decimal point.
    const Case cases[] = {
        {nullptr, 2.5, "2.5"},
        {"", 2.5, "2.5"},
        {"2", 2.5, "2.50"},
        {"$", 2.5, "2.5"},  // a non-letter starts the number options
        {"E", 2.5, "2.500E+0"},
        {"p", 2.5, "2.5"},
        {"G", 12345.6, "1.235E4"},
        {"yyyy", date, "2024"},
        {"d/m", date, "5/3"},
        {"\x01", 0.1, "1.000000000000000000E-1"},
        {"\x01" "2", 2.5, "2.50"},
        {"\x01" "yyyy", date, "2024"},
        {"\x01", 3, "3"},
        {"\xC3\xA9", 2.5, "2\xA9" "5"},  // not an ASCII letter: number options, byte by byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec ? c.spec : "(null)");
        EXPECT_STREQ(ulm::formatValueSpec(&f, c.spec, c.value), c.text);
        // The returned text must be the formatter's own output, also when the same value is
        // formatted again.
        EXPECT_EQ(f.getOutput(), ulm::formatValueSpec(&f, c.spec, c.value));
    }
    EXPECT_STREQ(ulm::formatValueSpec(nullptr, "2", 1.125), "");
}

TEST(ValueFormatter, DateRangeIncludesItsBounds) {
    // One second beyond either bound is already outside, and neither NoValue nor NaN counts as a
    // date.
    const double low = ulm::chartTime(1800, 1, 1, 0, 0, 0), high = ulm::chartTime(2200, 1, 1, 0, 0, 0);
    EXPECT_TRUE(ulm::isInDateRange(low));
    EXPECT_TRUE(ulm::isInDateRange(high));
    EXPECT_TRUE(ulm::isInDateRange(ulm::chartTime(2024, 1, 1, 0, 0, 0)));
    EXPECT_FALSE(ulm::isInDateRange(low - 1));
    EXPECT_FALSE(ulm::isInDateRange(high + 1));
    EXPECT_FALSE(ulm::isInDateRange(NoValue));
    EXPECT_FALSE(ulm::isInDateRange(NAN));
}

}  // namespace
