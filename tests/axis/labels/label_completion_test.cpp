// Completing labels: texts for tick entries through the automatic number
// precision, the automatic date format and the format list.
#include <gtest/gtest.h>

#include "axis/labels/label_auto_format.h"
#include "axis/label_test_support.h"

using labeltest::FormattedAxis;
using labeltest::shownTexts;

// Checks how tick entries that have no text yet get one. autoLabelPrecision is tried alone first;
// the tests after it set up a scale or values, add their formats, call setDataRange last and then
// read the finished entries. Without a format, the number of decimals or the date pattern is
// picked from the values; with a format list, conditions and filters decide which format a label
// gets.
TEST(LabelCompletion, AutomaticPrecision) {
    struct Case {
        const char* name;
        std::vector<double> values;
        bool log;
        int precision;
    };
    // The decimals must show both the gaps and the values: 0.125 and 1.125 are 1 apart but need 3.
    // Fractions that would take more than four digits are ignored, so 0.00001 and 1.00001 give 0.
    // The result is -1 when there is nothing to go by: fewer than two values, or a log scale with
    // uneven gaps. The two extreme gaps still give a finite count.
    const Case cases[] = {
        {"quarters", {0, 0.25, 0.5, 0.75, 1}, false, 2},
        {"tens", {10, 20, 30}, false, 0},
        {"tenths", {0, 0.1, 0.2, 0.3}, false, 1},
        {"fifths", {0, 0.2, 0.4}, false, 1},
        {"units", {1, 2, 3}, false, 0},
        {"thousandths", {0.001, 0.002}, false, 3},
        {"odd fraction", {0.125, 1.125}, false, 3},
        {"fraction beyond four digits", {0.00001, 1.00001}, false, 0},
        {"one value", {0.25}, false, -1},
        {"no values", {}, false, -1},
        {"log decades", {1, 10, 100}, true, -1},
        {"log even gaps", {1, 2, 3}, true, 0},
        {"tiny gap is capped", {0, 5e-324}, false, 400},
        {"infinite gap", {0, HUGE_VAL}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(autoLabelPrecision(c.values, c.log), c.precision);
    }
}

TEST(LabelCompletion, NumericTicksGetAutomaticPrecision) {
    struct Case {
        const char* name;
        double lower, upper, step;
        bool log;
        std::vector<std::string> texts;
    };
    // One precision holds for all labels of an axis, so with a step of 0.25 even zero is written
    // "0.00". The log decades have no common precision and show their plain values.
    const Case cases[] = {
        {"quarters", 0, 1, 0.25, false, {"0.00", "0.25", "0.50", "0.75", "1.00"}},
        {"tens", 10, 30, 10, false, {"10", "20", "30"}},
        {"negative values keep their minus", -1, 1, 0.5, false, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
        {"log decades", 1, 1000, 10, true, {"1", "10", "100", "1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormattedAxis a;
        if (c.log)
            a->setLogScale(c.lower, c.upper, c.step, 0);
        else
            a->setLinearScale(c.lower, c.upper, c.step, 0);
        a->setDataRange(c.lower, c.upper);
        EXPECT_EQ(shownTexts(*a.axis), c.texts);
        for (const auto& [key, e] : a->getLabelEntries()) {
            // The minus of a generated "-1.0" must not be taken for the minor tick prefix, which
            // would leave "1.0" on a minor tick.
            EXPECT_FALSE(e.has(AxisLabelEntry::MinorTick)) << key;
            EXPECT_TRUE(e.has(AxisLabelEntry::TextFinal)) << key;
        }
        // The formatter's own precision is put back.
        EXPECT_EQ(a.formatter->getAutoPrecision(), -1);
    }
}

TEST(LabelCompletion, GivenTextsAndLabelsOutsideTheAxisAreLeft) {
    FormattedAxis a;
    a->setLinearScale(0, 10, 5, 0);
    a->addLabel(5, "mid");
    std::vector<double> v = {20};
    a->setLabels2(DoubleArray(v.data(), 1), "");  // value 20 at position 0
    // setLabels2 has shrunk the range to its single position, so the scale is set again. The
    // missing step leaves the entries already stored in place.
    a->setLinearScale(0, 10, NoValue, 0);
    a->addLabel(50, "far");
    a->setDataRange(0, 10);
    EXPECT_EQ(a->getLabelAt(5)->text, "mid");
    // The entry carries its own value 20, and the text is made from that, not from its position 0.
    EXPECT_EQ(a->getLabelAt(0)->text, "20");
    // This tick was given no value of its own, so its text comes from its position.
    EXPECT_EQ(a->getLabelAt(10)->text, "10");
    EXPECT_EQ(a->getLabelAt(50)->text, "far");
}

TEST(LabelCompletion, AutomaticDateFormat) {
    // The two patterns differ just in what parts the date from the time: a line break or a blank.
    const char* twoLines = "%m/%d/%y\\n%H:%M:%S";
    const char* oneLine = "%m/%d/%y %H:%M:%S";
    std::vector<std::string> noon = {"2010-01-01 00:00:00", "2010-01-01 12:00:00", "2010-01-02 00:00:00"};
    struct Case {
        const char* name;
        std::vector<std::string> times;
        int alignment;
        double axisAngle, fontAngle;
        const char* pythonFormat;
    };
    // The pattern shows no more than the times need: years if all fall on 1 January, then months,
    // then days, and the time of day once one is not midnight. The two-line form is for text
    // running along the axis: level on a horizontal axis, upright on a vertical one. -170 is close
    // enough to level to count, 45 is not. For alignment 5 the axis angle decides, and 90 gives
    // the same result as a bottom axis.
    const Case cases[] = {
        {"years", {"2010-01-01 00:00:00", "2011-01-01 00:00:00", "2012-01-01 00:00:00"}, 2, 0, 0, "%Y"},
        {"months", {"2010-01-01 00:00:00", "2010-02-01 00:00:00", "2010-03-01 00:00:00"}, 2, 0, 0, "%m/%Y"},
        {"days", {"2010-01-01 00:00:00", "2010-01-02 00:00:00", "2010-01-03 00:00:00"}, 2, 0, 0, "%m/%d/%Y"},
        {"noon, bottom axis, level labels", noon, 2, 0, 0, twoLines},
        {"noon, bottom axis, labels at 45", noon, 2, 0, 45, oneLine},
        {"noon, bottom axis, labels at -170", noon, 2, 0, -170, twoLines},
        {"noon, left axis, level labels", noon, 4, 0, 0, oneLine},
        {"noon, right axis, upright labels", noon, 6, 0, 90, twoLines},
        {"noon, axis angled at 30", noon, 5, 30, 0, oneLine},
        {"noon, axis angled at 90", noon, 5, 90, 0, twoLines},
        {"half past midnight", {"2010-01-01 00:00:00", "2010-01-01 00:30:00"}, 2, 0, 0, twoLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Python supplies both the chart times fed to the axis and the texts expected back, so the
        // two belong to the same dates.
        std::vector<labeltest::PythonDate> want = labeltest::pythonDates(c.times, c.pythonFormat);
        // Without this check a failed Python run would leave no values and no texts, and comparing
        // two empty lists could pass.
        ASSERT_EQ(want.size(), c.times.size());
        FormattedAxis a(300, c.alignment);
        a->setAngle(c.axisAngle);
        a->setLabelStyle("", 8, -1, c.fontAngle);
        std::vector<double> values;
        for (const auto& d : want) values.push_back(d.chartTime);
        // The empty format leaves the entries without a text, so the automatic date format has to
        // fill them in.
        a->setLabels2(DoubleArray(values.data(), int(values.size())), "");
        a->setDataRange(0, 1);
        std::vector<std::string> texts;
        for (const auto& d : want) texts.push_back(d.text);
        EXPECT_EQ(shownTexts(*a.axis), texts);
    }
}

TEST(LabelCompletion, MultiLevelDateLabels) {
    std::vector<std::string> times;
    for (int day = 25; day <= 31; ++day) times.push_back("2010-01-" + std::to_string(day) + " 00:00:00");
    // The zero is written into the string, so this loop must stop at day 9.
    for (int day = 1; day <= 9; ++day) times.push_back("2010-02-0" + std::to_string(day) + " 00:00:00");
    std::vector<labeltest::PythonDate> days = labeltest::pythonDates(times, "%d");
    std::vector<labeltest::PythonDate> months = labeltest::pythonDates(times, "%b");
    ASSERT_EQ(days.size(), times.size());
    ASSERT_EQ(months.size(), times.size());

    FormattedAxis a;
    a->setDateScale(days.front().chartTime, days.back().chartTime, 86400, 0);
    // The formats compete for the same ticks: the checks below expect the month name on 1
    // February, although the day format would fit that tick as well.
    a->setMultiFormat2(int32_t(4u << 28 | 1), "{value|mmm}", 2, false);
    a->setMultiFormat2(int32_t(7u << 28), "{value|dd}", 1, false);
    a->setDataRange(days.front().chartTime, days.back().chartTime);
    for (size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(times[i]);
        const AxisLabelEntry* e = a->getLabelAt(days[i].chartTime);
        ASSERT_NE(e, nullptr);
        bool monthStart = days[i].text == "01";
        // Picks out 31 January and 2 February. The tests on i come first, so that neither end of
        // the list is overrun.
        bool besideMonthStart = (i + 1 < days.size() && days[i + 1].text == "01") || (i > 0 && days[i - 1].text == "01");
        if (monthStart) {
            EXPECT_EQ(e->text, months[i].text);
            EXPECT_FALSE(e->has(AxisLabelEntry::MinorTick));
            // The level does not follow the order of the calls: the month format was set first and
            // has level 1, the day format has level 0.
            EXPECT_EQ(e->level, 1);
        } else if (besideMonthStart) {
            EXPECT_EQ(e->text, "");
            // The neighbours give up their text to leave room for the month name but keep a tick,
            // now a minor one.
            EXPECT_TRUE(e->has(AxisLabelEntry::MinorTick));
        } else {
            EXPECT_EQ(e->text, days[i].text);
            EXPECT_FALSE(e->has(AxisLabelEntry::MinorTick));
            EXPECT_EQ(e->level, 0);
        }
    }
}

TEST(LabelCompletion, ConditionPicksTheFormat) {
    struct Case {
        const char* name;
        double upper;
        std::vector<std::string> texts;
    };
    // The comparison is strict: a largest value of 1000 is not above 1000 and falls to the "else"
    // format, which has one decimal and no thousands comma.
    const Case cases[] = {
        {"largest value above 1000", 2000, {"0", "1,000", "2,000"}},
        {"largest value 1000", 1000, {"0.0", "500.0", "1000.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormattedAxis a;
        a->setLinearScale(0, c.upper, c.upper / 2, 0);
        // A condition applies to the formats set after it, until the next condition, so it has to
        // come before its setLabelFormat. The blanks around the sign do no harm.
        a->setFormatCondition(" > ", 1000);
        a->setLabelFormat("{value|0,}");
        a->setFormatCondition("else", 0);
        a->setLabelFormat("{value|1}");
        a->setDataRange(0, c.upper);
        EXPECT_EQ(shownTexts(*a.axis), c.texts);
    }
}

TEST(LabelCompletion, LabelFormatReplacesUntilMultiFormat) {
    FormattedAxis a;
    EXPECT_EQ(a->getFirstLabel(), nullptr);
    a->setLabelFormat("{value|1}");
    // With plain formats alone the list holds one entry, and the later call replaces the earlier
    // one.
    a->setLabelFormat("<{value}>");
    EXPECT_STREQ(a->getFirstLabel(), "<{value}>");
    a->setLinearScale(0, 2, 1, 0);
    a->setDataRange(0, 2);
    EXPECT_EQ(shownTexts(*a.axis), (std::vector<std::string>{"<0>", "<1>", "<2>"}));

    // After a multi-format call a plain format appends a catch-all.
    FormattedAxis b;
    b->setMultiFormat2(int32_t(9u << 28 | 1), "[{value}]", 1, false);
    // Had this replaced the multi-format, "[1]" would be lost. It goes behind it instead and
    // serves the ticks the filter passes over, so 0 and 2 read "0.0" and "2.0".
    b->setLabelFormat("{value|1}");
    EXPECT_STREQ(b->getFirstLabel(), "[{value}]");
    b->setLinearScale(0, 2, 1, 0);
    b->setDataRange(0, 2);
    EXPECT_EQ(shownTexts(*b.axis), (std::vector<std::string>{"0.0", "[1]", "2.0"}));
}
