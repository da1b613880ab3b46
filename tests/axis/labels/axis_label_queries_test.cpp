// The label texts hosts, painters and image maps ask an axis for.
#include <gtest/gtest.h>

#include "core/text/label_template.h"
#include "axis/label_test_support.h"
#include "tests/chart/chart_check.h"

using labeltest::FormattedAxis;

// Checks the texts an axis returns for a value, from direct formatting, from its stored label
// entries and from templates with fields. The tests run tables of cases, each under a trace that
// names the failing row. Expected date texts come from Python rather than from the formatter under
// test, and the size of each Python result is asserted before its first element is read.
TEST(AxisLabelQueries, FormattedLabelOfDatesAndNumbers) {
    std::vector<labeltest::PythonDate> day =
        labeltest::pythonDates({"2010-01-01 00:00:00", "2010-01-01 12:00:00"}, "%b %d, %Y");
    std::vector<labeltest::PythonDate> noon = labeltest::pythonDates({"2010-01-01 12:00:00"}, "%b %d, %Y %H:%M:%S");
    ASSERT_EQ(day.size(), 2u);
    ASSERT_EQ(noon.size(), 1u);
    struct Case {
        const char* name;
        double value;
        const char* format;
        std::string text;
    };
    const Case cases[] = {
        {"whole day", day[0].chartTime, "", day[0].text},
        {"null format", day[0].chartTime, nullptr, day[0].text},
        {"noon", noon[0].chartTime, "", noon[0].text},
        {"date format", day[0].chartTime, "yyyy", "2010"},
        {"number format", 1234.5, "2", "1234.50"},
        {"small number", 12.5, "", "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new axis for each case starts without labels, so the number itself gets formatted.
        FormattedAxis a;
        EXPECT_EQ(a->getFormattedLabel(c.value, c.format), c.text);
    }
    // A text label is returned as it is, whatever the format.
    FormattedAxis a;
    const char* texts[] = {"North", "South"};
    a->setLabels(StringArray(texts, 2));
    // Value 1 is the position of "South"; formatted as a number with "2" it would read "1.00".
    EXPECT_STREQ(a->getFormattedLabel(1, "2"), "South");
}

TEST(AxisLabelQueries, FormatAxisLabelReadsTheEntry) {
    std::vector<labeltest::PythonDate> day = labeltest::pythonDates({"2010-03-04 00:00:00"}, "%b %d, %Y");
    ASSERT_EQ(day.size(), 1u);
    FormattedAxis a;
    a->addLabel(1, "text");
    std::vector<double> values = {0, 2.5, day[0].chartTime};
    // The three values take positions 0, 1 and 2 as keys, so the date entry is looked up at 2, not
    // at its chart time.
    a->setLabels2(DoubleArray(values.data(), 3), "");  // left without text
    // Position 1 got the value 2.5 from the call above; adding the text again makes it a text
    // entry for the cases below.
    a->addLabel(1, "text");
    struct Case {
        const char* name;
        double at;
        const char* format;
        const char* text;  // null: no label there
    };
    const Case cases[] = {
        {"no entry", 7, nullptr, nullptr},
        {"text entry", 1, nullptr, "text"},
        {"text entry with a format", 1, "2", "text"},
        {"value entry with a format", 0, "2", "0.00"},
        {"value entry without text", 0, nullptr, "0"},
        {"date entry without text", 2, "", day[0].text.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* got = a->formatAxisLabel(c.format, c.at);
        // A null text in the table means the call must return null, which differs from an empty
        // label.
        if (!c.text) {
            EXPECT_EQ(got, nullptr);
            continue;
        }
        ASSERT_NE(got, nullptr);
        EXPECT_STREQ(got, c.text);
        // getLabel takes no format, so it is compared only where the case passes a null one; the
        // date case passes "" and is left out.
        if (!c.format) {
            EXPECT_STREQ(a->getLabel(c.at), c.text);
        }
    }
}

TEST(AxisLabelQueries, FillLabelFields) {
    auto* chart = new chartcheck::BlockChart(100, 100, 0, 0, 0, 1, 1);
    const char* extra[] = {"zero", "one"};
    chart->addExtraField(StringArray(extra, 2));
    // The texts added first are field0 and these numbers field1; value 1 picks the second element
    // of each, "one" and 8.5.
    double numbers[] = {7.5, 8.5};
    chart->addExtraField2(DoubleArray(numbers, 2));
    ulm::ValueFormatter formatter;
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(chart, nullptr, &formatter)));
    a->addLabel(1, "Label one");
    // Used as an index, this chart time lies far beyond the two elements of either field, so the
    // field is replaced by empty text.
    double date = axistest::pythonChartTime("2010-01-01 00:00:00");
    a->addLabel(date, "New year");
    struct Case {
        const char* name;
        const char* tmpl;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"value and label", "{value|2}: {label}", 1, "1.00: Label one"},
        {"text field", "{label} is {field0}", 1, "Label one is one"},
        {"number field", "{field1|1}", 1, "8.5"},
        {"arithmetic", "{={value}*10}", 1, "10"},
        {"unknown field stays", "{label} {other}", 1, "Label one {other}"},
        {"date index past every text field", "{label}:{field0}", date, "New year:"},
        {"date index past every number field", "{label}:{field1}", date, "New year:"},
        {"no label at the value", "[{label}]", 5, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ulm::LabelTemplate t(c.tmpl, 0);
        EXPECT_STREQ(a->fillLabelFields(&t, c.value), c.text);
    }
    // A null template gives an empty string, not a null pointer.
    EXPECT_STREQ(a->fillLabelFields(nullptr, 1), "");
    // The axis was created with the chart's pointer, so it is released before the chart is
    // destroyed.
    a.reset();
    chart->destroy();
}
