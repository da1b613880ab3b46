// The text of a tick under a label format.
#include <gtest/gtest.h>

#include "axis/labels/tick_label_text.h"
#include "core/arrays/arrays.h"
#include "core/text/value_formatter.h"
#include "tests/core/text/comma_locale.h"

TEST(TickLabelText, FormatsAndTheBackslashBeforeAMinus) {
    struct Case {
        const char* name;
        const char* format;
        double value;
        int autoPrecision;
        const char* text;
    };
    // The backslash appears when the text begins with the value or the arithmetic field and that
    // field comes out negative. A minus typed in the template, or one after leading text as in
    // "x-5", stays bare. The date value counts seconds from the start of year 1: 733772 days of
    // 86400 s reach 2010-01-01.
    const Case cases[] = {
        {"default format", nullptr, 2.5, -1, "2.5"},
        {"empty format", "", 2.5, -1, "2.5"},
        {"value field alone", "{value}", -5, -1, "\\-5"},
        {"automatic precision", "@", 5, 2, "5.00"},
        {"automatic precision, negative", "@", -5, 1, "\\-5.0"},
        {"text after the value", "{value} kg", -5, -1, "\\-5 kg"},
        {"text before the value", "x{value}", -5, -1, "x-5"},
        {"template starting with minus", "-{value}", 5, -1, "-5"},
        {"field format and step", "{value|1} by {tickInc|2}", 5, -1, "5.0 by 2.50"},
        {"ampersand fields", "&value|1&", 5, -1, "5.0"},
        {"arithmetic", "{={value}*2}", 5, -1, "10"},
        {"arithmetic going negative", "{=0-{value}}", 5, -1, "\\-5"},
        {"date field", "{value|yyyy}", 63397900800.0, -1, "2010"},
        {"NoValue", "{value}", NoValue, -1, ""},
        {"unlabelled tick", "{value}", -1.7e308, -1, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new formatter per case keeps one case's automatic precision from leaking into the
        // next.
        ulm::ValueFormatter f;
        f.setAutoPrecision(c.autoPrecision);
        // The last argument is the tick step that {tickInc} prints, hence "2.50" with two
        // decimals.
        EXPECT_EQ(tickLabelText(&f, c.format, c.value, 2.5), c.text);
    }
}

TEST(TickLabelText, IgnoresTheProcessLocale) {
    // The object stays in scope to the end of the test, so both formatting calls run under its
    // locale.
    plotwr_test::CommaLocale locale;
    PLOTWR_REQUIRE_COMMA_LOCALE(locale);
    ulm::ValueFormatter f;
    f.setAutoPrecision(2);
    EXPECT_EQ(tickLabelText(&f, "@", 0.25, 0.25), "0.25");
    // Arithmetic fields have to turn text into numbers as well as print them, so this covers a
    // second route on which a decimal comma could slip in: 0.25 / 2 is 0.125.
    EXPECT_EQ(tickLabelText(&f, "{={value}/2|3}", 0.25, 0.25), "0.125");
}
