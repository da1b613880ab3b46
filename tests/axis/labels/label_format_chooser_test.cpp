// Position filters, the alignment test and the choice of a format per label
// in a format list.
#include <gtest/gtest.h>

#include "axis/labels/label_format_chooser.h"
#include "axis/labels/label_position_filter.h"
#include "axis/axis_test_support.h"

using axistest::pythonChartTime;

namespace {

// Type goes in the top four bits, field in the twelve bits from bit 16, count in the low sixteen:
// packFilter(6, 1, 2) gives 0x60010002. Nothing is masked, so a field above 4095 would spill into
// the type and a count above 65535 into the field. Types from 8 up set the sign bit and make the
// packed value negative, which is why the operands stay unsigned until the final cast.
int32_t packFilter(uint32_t type, uint32_t field, uint32_t count) {
    return int32_t(type << 28 | field << 16 | count);
}

// Indexes the filter selects.
std::vector<int> selected(int32_t filter, const std::vector<double>& values) {
    std::optional<std::vector<bool>> sel = selectLabelPositions(filter, values);
    std::vector<int> out;
    // Real indexes start at 0, so -1 keeps "no restriction at all" apart both from a filter that
    // selected the whole list position by position and from one that selected nothing.
    if (!sel) return {-1};  // marks "every position"
    for (size_t i = 0; i < sel->size(); ++i)
        if ((*sel)[i]) out.push_back(int(i));
    return out;
}

// The operand stays at the record's default; condition() below is the helper that sets it. With
// the default arguments a label takes one position and the first label is not promoted.
LabelFormatRecord format(const char* text, int32_t filter, int span = 1, bool promote = false) {
    LabelFormatRecord r;
    r.text = text;
    r.filter = filter;
    r.labelSpan = span;
    r.promoteFirst = promote;
    return r;
}

// The operator goes into the text and its right-hand side into the operand. Filter and span keep
// the record's defaults.
LabelFormatRecord condition(const char* text, double operand) {
    LabelFormatRecord r;
    r.text = text;
    r.promoteFirst = true;
    r.operand = operand;
    return r;
}

}  // namespace

TEST(LabelPositionFilter, PositionsAndPeriodStarts) {
    // Values equal their own indexes here, so the purely positional filters (types 6 to 9) can be
    // read straight off the expected picks.
    std::vector<double> idx = {0, 1, 2, 3, 4, 5, 6};
    double hour = 3600;
    // 2010-01-30 18:00 onward in steps of 6 hours.
    double t0 = pythonChartTime("2010-01-30 18:00:00");
    // A start that is not a positive time would make all the values derived from it meaningless,
    // so the test stops here.
    ASSERT_GT(t0, 0);
    std::vector<double> sixHourly;
    // Twelve values cover 66 hours. Index 0 is at 18:00 and index 1 at midnight, so odd indexes
    // fall on 00:00 or 12:00 and even ones on 06:00 or 18:00; the 12-hour case picks exactly the
    // odd ones.
    for (int i = 0; i < 12; ++i) sixHourly.push_back(t0 + i * 6 * hour);
    // The first of January to December 2010, and half a month on.
    std::vector<double> months;
    // The eighth value lies in mid-July and starts no period, so no case may pick index 7. Quarter
    // starts are January, April and July, at indexes 0, 3 and 6.
    for (const char* d : {"2010-01-01", "2010-02-01", "2010-03-01", "2010-04-01", "2010-05-01", "2010-06-01",
                          "2010-07-01", "2010-07-16"})
        months.push_back(pythonChartTime(std::string(d) + " 00:00:00"));
    struct Case {
        const char* name;
        int32_t filter;
        // A reference, so the value lists must outlive the table; they are locals declared above
        // it.
        const std::vector<double>& values;
        std::vector<int> picks;
    };
    const Case cases[] = {
        {"every second from index 1", packFilter(6, 1, 2), idx, {1, 3, 5}},
        {"every position", packFilter(7, 0, 0), idx, {0, 1, 2, 3, 4, 5, 6}},
        {"no position", packFilter(8, 0, 0), idx, {}},
        {"one position", packFilter(9, 0, 4), idx, {4}},
        {"one position past the end", packFilter(9, 0, 40), idx, {}},
        {"count 0 counts as 1", packFilter(6, 0, 0), idx, {0, 1, 2, 3, 4, 5, 6}},
        {"unknown type means every position", packFilter(0, 0, 0), idx, {-1}},
        {"type 12 too", packFilter(12, 0, 0), idx, {-1}},
        // Jan 31, Feb 1, Feb 2 start days at indexes 1, 5, 9.
        {"day starts", packFilter(2, 0, 1), sixHourly, {1, 5, 9}},
        // A skipped start still counts.
        {"day starts, step 2", packFilter(2, 0, 2), sixHourly, {1, 5, 9}},
        {"hour starts at multiples of 12", packFilter(1, 0, 12), sixHourly, {1, 3, 5, 7, 9, 11}},
        // A margin of 3500/4095 of a day (over 20 hours) reaches back from
        // 18:00 into the day before: the first value starts its day.
        {"day starts with a margin", packFilter(2, 3500, 1), sixHourly, {0, 1, 5, 9}},
        {"month starts", packFilter(4, 0, 1), months, {0, 1, 2, 3, 4, 5, 6}},
        {"quarter starts", packFilter(4, 0, 3), months, {0, 3, 6}},
        {"year starts", packFilter(5, 0, 1), months, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selected(c.filter, c.values), c.picks);
    }
}

TEST(LabelPositionFilter, AlignmentTest) {
    double feb1 = pythonChartTime("2010-02-01 00:00:00"), feb2 = pythonChartTime("2010-02-02 00:00:00");
    double jan1 = pythonChartTime("2010-01-01 00:00:00");
    struct Case {
        const char* name;
        double v, step;
        bool aligned;
    };
    // A step of 30 days (2592000 s) is matched against calendar month starts and one of 360 days
    // (31104000 s) against year starts, not by plain division. The tolerance matters for 0.3 and
    // 0.1, whose quotient in doubles is just below 3, while 0.35 lies midway between two
    // multiples. Step 0 aligns nothing, and NoValue aligns with its step of 3.
    const Case cases[] = {
        {"multiple", 10, 5, true},         {"not a multiple", 10, 3, false},
        {"negative multiple", -10, 5, true}, {"step 0", 10, 0, false},
        {"NoValue", NoValue, 3, true},     {"fraction near a multiple", 0.3, 0.1, true},
        {"fraction off", 0.35, 0.1, false}, {"month start", feb1, 2592000, true},
        {"not a month start", feb2, 2592000, false}, {"year start", jan1, 31104000, true},
        {"month start is no year start", feb1, 31104000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAlignedTo(c.v, c.step), c.aligned);
    }
}

TEST(LabelFormatChooser, SpansKeepNeighboursFree) {
    // Daily values from Jan 29 to Feb 4, 2010: Feb 1 is at index 3.
    double t0 = pythonChartTime("2010-01-29 00:00:00");
    ASSERT_GT(t0, 0);
    std::vector<double> days;
    for (int i = 0; i < 7; ++i) days.push_back(t0 + i * 86400.0);
    // A short name keeps the expected rows below aligned and readable.
    const int32_t B = kBlockedByNeighbour;
    struct Case {
        const char* name;
        std::vector<LabelFormatRecord> records;
        // One entry per value: the index of the record that serves it, -1 where no record does, or
        // B where a neighbour's label needs the room.
        std::vector<int32_t> out;
    };
    // In the first case record 0 takes index 3 and its span of 2 blocks indexes 2 and 4; record 1,
    // with span 1, fills the rest. With span 2 on both, record 1 takes 0, which blocks 1, and then
    // 5, which blocks 6. In the promoted case record 1's first label, at index 0, is drawn in the
    // format before it, so the row starts with 0 instead of 1.
    const Case cases[] = {
        {"month starts span 2, then every day",
         {format("M", packFilter(4, 0, 1), 2), format("D", packFilter(7, 0, 0), 1)},
         {1, 1, B, 0, B, 1, 1}},
        {"both span 2", {format("M", packFilter(4, 0, 1), 2), format("D", packFilter(7, 0, 0), 2)},
         {1, B, B, 0, B, 1, B}},
        {"catch-all ends the walk", {format("A", 0), format("B", packFilter(7, 0, 0))}, {0, 0, 0, 0, 0, 0, 0}},
        {"filter without positions", {format("N", packFilter(8, 0, 0))}, {-1, -1, -1, -1, -1, -1, -1}},
        {"empty format serves nothing", {format("", 0), format("B", packFilter(9, 0, 2))},
         {-1, -1, 1, -1, -1, -1, -1}},
        {"first label promoted", {format("M", packFilter(4, 0, 1)), format("D", packFilter(7, 0, 0), 1, true)},
         {0, 1, 1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseLabelFormats(c.records, days), c.out);
    }
}

TEST(LabelFormatChooser, ConditionsSwitchFormats) {
    // The comparisons look at the largest magnitude, 1000 here, which is why "> 999" holds and ">
    // 1000" does not. The alignment test needs the whole list to fit: 500 divides all three
    // values, but 300 already fails at 500.
    std::vector<double> values = {0, 500, 1000};
    struct Case {
        const char* name;
        LabelFormatRecord cond;
        bool firstServes;
    };
    const Case cases[] = {
        {"> true", condition(">", 999), true},     {"> false", condition(">", 1000), false},
        {"< true", condition("<", 1001), true},    {"<= equal", condition("<=", 1000), true},
        {">= equal", condition(">=", 1000), true}, {"= equal", condition("=", 1000), true},
        {"== differs", condition("==", 10), false}, {"<> differs", condition("<>", 10), true},
        {"!= equal", condition("!=", 1000), false}, {"true", condition("true", 0), true},
        {"false", condition("false", 0), false},    {"unknown operator", condition("~", 0), true},
        {"aligned to 500", condition("align", 500), true},
        {"not aligned to 300", condition("align", 300), false},
        {"align step 0", condition("align", 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four records make an if/else: the condition at 0, its format at 1, "else" at 2 and the
        // other format at 3. Both formats are catch-alls, so whichever is reached first serves all
        // the values.
        std::vector<LabelFormatRecord> records = {c.cond, format("first", 0), condition("else", 0),
                                                  format("second", 0)};
        // Records are counted with the conditions included, so the two formats have the indexes 1
        // and 3, not 0 and 1.
        std::vector<int32_t> want(3, c.firstServes ? 1 : 3);
        EXPECT_EQ(chooseLabelFormats(records, values), want);
    }
    // With no values, "align" holds and the largest magnitude is 0.
    std::vector<LabelFormatRecord> records = {condition("align", 7), format("a", 0)};
    // The result has one entry per value, so an empty list must give an empty result rather than
    // an entry for the format that was chosen.
    EXPECT_TRUE(chooseLabelFormats(records, {}).empty());
}
