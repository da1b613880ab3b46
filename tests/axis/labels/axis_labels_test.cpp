// Label entries given by the caller: prefixes, texts, values with a
// format, scales with text labels and label thinning.
#include <gtest/gtest.h>

#include "axis/labels/label_text_prefix.h"
#include "axis/label_test_support.h"

using labeltest::FormattedAxis;
using labeltest::Label;
using labeltest::labelsOf;

namespace {

// Checks how texts and values from the caller become label entries, each with a key on the axis, a
// text and flags. readLabelPrefix splits the leading marks from the text; addLabel, the setLabels
// calls and the scale setters then store entries, which labelsOf reads back for comparison.
// setLabelStep works on entries that already exist and changes which of them show a label or a
// tick.
constexpr int kMinor = AxisLabelEntry::MinorTick, kNoTick = AxisLabelEntry::NoTick,
              kNoLabel = AxisLabelEntry::NoLabel, kFinal = AxisLabelEntry::TextFinal;

}  // namespace

TEST(AxisLabels, PrefixesSetFlags) {
    struct Case {
        const char* text;
        const char* shown;
        int flags;
    };
    // The first mark picks the tick: "-" for minor, "~" for none. A "~" after it also hides the
    // label. A backslash ends the marks and is dropped when "-" or "~" follows, so "-\~abc" is a
    // minor tick showing "~abc", while "\x" stays whole. A "-" in second place is plain text, as
    // in "~-x".
    const Case cases[] = {
        {"abc", "abc", 0},
        {"-", "", kMinor},
        {"~", "", kNoTick},
        {"-abc", "abc", kMinor},
        {"~abc", "abc", kNoTick},
        {"-~abc", "abc", kMinor | kNoLabel},
        {"~~abc", "abc", kNoTick | kNoLabel},
        {"-\\~abc", "~abc", kMinor},
        {"~\\~", "~", kNoTick},
        {"\\-5", "-5", 0},
        {"\\~x", "~x", 0},
        {"\\x", "\\x", 0},
        {"~-x", "-x", kNoTick},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PrefixedLabel p = readLabelPrefix(c.text);
        EXPECT_EQ(p.text, c.shown);
        EXPECT_EQ(p.flags, c.flags);
    }
    EXPECT_EQ(readLabelPrefix(nullptr).text, "");
}

TEST(AxisLabels, AddLabelStoresOrErases) {
    struct Case {
        const char* text;
        std::vector<Label> after;  // starting from a label "x" at 3
    };
    // An entry left with neither a text nor the minor flag is erased, so "~" and "~~" act like an
    // empty or null text. "-" alone survives because a minor tick needs no text.
    const Case cases[] = {
        {"-", {{3, "", kMinor | kFinal}}},
        {"", {}},
        {nullptr, {}},
        {"\\-5", {{3, "-5", kFinal}}},
        {"~", {}},
        {"~~", {}},
        {"~~hidden", {{3, "hidden", kNoTick | kNoLabel | kFinal}}},
        {"Q3", {{3, "Q3", kFinal}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        FormattedAxis a;
        a->addLabel(3, "x");
        // This uses the key of the first call, so it must replace or remove "x" and not add a
        // second entry.
        a->addLabel(3, c.text);
        EXPECT_EQ(labelsOf(*a.axis), c.after);
    }
    FormattedAxis a;
    a->addLabel(std::nan(""), "x");  // no key to store it under
    EXPECT_TRUE(labelsOf(*a.axis).empty());
}

TEST(AxisLabels, SetLabelsSpreadsTextsOverTheRange) {
    FormattedAxis a;
    a->addLabel(7, "kept");
    const char* texts[] = {"A", "B", "C", "D", "E"};
    // Five texts take the keys 0 to 4, and these also become the fixed range. The entry at 7
    // shares no key with them and stays, though it is now outside the range; nothing was stored at
    // 5, so it reads as null.
    EXPECT_EQ(a->setLabels(StringArray(texts, 5)), &a->getPainter().labelStyle);
    EXPECT_EQ(a->getScaleType(), AxisImpl::FixedRange);
    EXPECT_EQ(a->getMinValue(), 0);
    EXPECT_EQ(a->getMaxValue(), 4);
    EXPECT_STREQ(a->getLabel(2), "C");
    EXPECT_STREQ(a->getLabel(7), "kept");
    EXPECT_EQ(a->getLabel(5), nullptr);
    // Nothing to show leaves the scale alone.
    a->setLinearScale(0, 50, NoValue, 0);
    a->setLabels(StringArray());
    EXPECT_EQ(a->getMaxValue(), 50);
}

TEST(AxisLabels, ScalesWithTextLabels) {
    const char* texts[] = {"A", "B", "C"};
    struct Case {
        const char* name;
        // A pointer to member lets one loop drive the three setters, which share this signature.
        void (AxisImpl::*set)(double, double, StringArray);
        double lower, upper;
        int scaleType;
        std::vector<Label> labels;
    };
    // Texts are spread evenly on linear and date scales, so the middle one is at 5 or at 43200,
    // half of 86400. On a log scale they are spread by equal ratios: 1, 10, 100. A valid scale
    // also clears the earlier label at 55; bounds that are refused leave both that label and the
    // scale type as they were.
    const Case cases[] = {
        {"linear", &AxisImpl::setLinearScale2, 0, 10, AxisImpl::FixedLinear,
         {{0, "A", kFinal}, {5, "B", kFinal}, {10, "C", kFinal}}},
        {"log", &AxisImpl::setLogScale2, 1, 100, AxisImpl::FixedLog,
         {{1, "A", kFinal}, {10, "B", kFinal}, {100, "C", kFinal}}},
        {"date", &AxisImpl::setDateScale2, 0, 86400, AxisImpl::FixedDate,
         {{0, "A", kFinal}, {43200, "B", kFinal}, {86400, "C", kFinal}}},
        {"log through zero does nothing", &AxisImpl::setLogScale2, -1, 100, AxisImpl::NeverSet,
         {{55, "old", kFinal}}},
        {"missing bound does nothing", &AxisImpl::setLinearScale2, NoValue, 10, AxisImpl::NeverSet,
         {{55, "old", kFinal}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormattedAxis a;
        a->addLabel(55, "old");
        (a.axis.get()->*c.set)(c.lower, c.upper, StringArray(texts, 3));
        EXPECT_EQ(a->getScaleType(), c.scaleType);
        std::vector<Label> got = labelsOf(*a.axis);
        ASSERT_EQ(got.size(), c.labels.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // Log positions are computed, so the tolerance is relative to the key. For a key of 0
            // it is zero, and the match must be exact.
            EXPECT_NEAR(got[i].key, c.labels[i].key, 1e-9 * std::fabs(c.labels[i].key));
            EXPECT_EQ(got[i].text, c.labels[i].text);
            EXPECT_EQ(got[i].flags, c.labels[i].flags);
        }
    }
    // A single text has no gap to be spread over and lands on the lower bound.
    FormattedAxis one;
    one->setLinearScale2(2, 8, StringArray(texts, 1));
    EXPECT_EQ(labelsOf(*one.axis), (std::vector<Label>{{2, "A", kFinal}}));
}

TEST(AxisLabels, SetLabels2FormatsValues) {
    struct Case {
        const char* name;
        std::vector<double> values;
        const char* format;
        std::vector<Label> labels;
    };
    // Unlike NoValue, this value does leave an entry: a minor tick with an empty text.
    const double kUnlabelled = -1.7e308;
    // The key is the index of the value, and the text is the formatted value. Prefix marks count
    // when they stand in the format, not when they come from the value: -5 through "{value}" stays
    // "-5", but 5 through "-{value}" is a minor tick showing "5". NoValue still uses up its index,
    // so {1, NoValue, 3} gives the keys 0 and 2. With an empty format the entry lacks TextFinal,
    // which leaves the text to be filled in later.
    const Case cases[] = {
        {"minus of a value stays text", {-5}, "{value}", {{0, "-5", kFinal}}},
        {"template after the value", {-5, 2.5}, "{value} kg", {{0, "-5 kg", kFinal}, {1, "2.5 kg", kFinal}}},
        {"template starting with minus", {5}, "-{value}", {{0, "5", kMinor | kFinal}}},
        {"field format", {3.14159}, "{value|2}", {{0, "3.14", kFinal}}},
        {"NoValue leaves no entry", {1, NoValue, 3}, "{value}", {{0, "1", kFinal}, {2, "3", kFinal}}},
        {"unlabelled tick", {kUnlabelled}, "{value}", {{0, "", kMinor | kFinal}}},
        {"empty text hides the tick", {1}, "{escape_html}", {{0, "", kNoTick | kFinal}}},
        {"no format waits for completion", {1, 2}, "", {{0, "", 0}, {1, "", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormattedAxis a;
        a->setLabels2(DoubleArray(c.values.data(), int(c.values.size())), c.format);
        EXPECT_EQ(labelsOf(*a.axis), c.labels);
        // The range ends at the last index, with NoValue counted in. A case needs at least one
        // value, because the subtraction is unsigned.
        EXPECT_NEAR(a->getMaxValue(), double(c.values.size() - 1), 1e-4);
    }
}

TEST(AxisLabels, LabelStepThinsLabels) {
    struct Case {
        const char* name;
        int step, minorStep, offset, minorOffset;
        std::vector<double> shown, minor, noTick;
    };
    // Used where a case sets no minor offset. 0 cannot serve for that, since it is a real offset
    // in the "from 0" case.
    const int notGiven = int(0x80000001);
    // A label is kept where its index less the offset is a multiple of the step. With step 3, the
    // offsets 1 and -2 therefore both keep 1, 4 and 7. The remaining entries become minor ticks if
    // they fit the minor step, and otherwise lose their tick: with steps 4 and 2, entries 2 and 6
    // are minor and the odd ones have none.
    const Case cases[] = {
        {"every third", 3, 0, 0, notGiven, {0, 3, 6, 9}, {}, {1, 2, 4, 5, 7, 8}},
        {"others as minor ticks", 3, 1, 0, notGiven, {0, 3, 6, 9}, {1, 2, 4, 5, 7, 8}, {}},
        {"offset 1", 3, 0, 1, notGiven, {1, 4, 7}, {}, {0, 2, 3, 5, 6, 8, 9}},
        {"negative offset", 3, 0, -2, notGiven, {1, 4, 7}, {}, {0, 2, 3, 5, 6, 8, 9}},
        {"minor every second from 0", 4, 2, 0, 0, {0, 4, 8}, {2, 6}, {1, 3, 5, 7, 9}},
        {"step below 2 keeps all", 0, 0, 0, notGiven, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormattedAxis a;
        std::vector<double> values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        a->setLabels2(DoubleArray(values.data(), 10), "{value}");
        a->setLabelStep(c.step, c.minorStep, c.offset, c.minorOffset);
        std::vector<double> shown, minor, noTick;
        // Thinned entries stay in the list and are only flagged, so all ten keys can be sorted
        // into the three groups by their flags.
        for (const auto& [key, e] : a->getLabelEntries()) {
            if (!e.has(kNoLabel)) shown.push_back(key);
            if (e.has(kNoLabel) && e.has(kMinor)) minor.push_back(key);
            if (e.has(kNoLabel) && e.has(kNoTick)) noTick.push_back(key);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(noTick, c.noTick);
    }
}
