// Label texts: the fields a pie's templates understand, the formats the two
// label layouts default to, the styles sectors take from the chart, and the
// legend keys.
#include <gtest/gtest.h>

#include <string>

#include "chart/legend_box_impl.h"
#include "core/text/label_template.h"
#include "pie_test_support.h"

namespace {

using pietest::Pie;

// Sector 1 holds 3 of a total of 4, which is where the 75.00 in the rows comes from. The pie is
// laid out once and each row fills a fresh template from it, so a row depends only on its own
// format, flags and sector.
TEST(PieLabelFields, FieldsOfOneSector) {
    struct Case {
        const char* format;
        int flags;
        int sector;
        const char* expected;
    };
    // Flag 1 escapes a field's value for HTML, 2 encodes it for a URL and 4 takes & in place of
    // braces; the text around the fields keeps its quotes. A name that matches no field stays as
    // written, and a leading = inside the braces evaluates the rest, so {={percent}*2|1} turns 75
    // into 150.0.
    const Case cases[] = {
        {"{label}|{dataSetName}", 0, 1, "b & c|b & c"},
        {"{value}", 0, 1, "3"},
        {"{value|2}", 0, 1, "3.00"},
        {"{percent}", 0, 1, "75.00"},
        {"{percent|1}", 0, 0, "25.0"},
        {"{sector} {dataSet}", 0, 1, "1 1"},
        {"{field0} {dsdiField0}", 0, 1, "y {dsdiField0}"},
        {"{unknown} stays", 0, 1, "{unknown} stays"},
        {"{={value}*2}", 0, 1, "6"},
        {"{={percent}*2|1}", 0, 1, "150.0"},
        {"&label& is &percent|0&%", 4, 1, "b & c is 75%"},
        {"title='{label}'", 1, 0, "title='O&#39;Brien'"},
        {"?q={label}", 2, 1, "?q=b%20%26%20c"},
    };
    Pie pie;
    pie.setData({1, 3}, {"O'Brien", "b & c"});
    const char* extra[] = {"x", "y"};
    pie->addExtraField(StringArray(extra, 2));
    pie->layout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ulm::LabelTemplate t(c.format, c.flags);
        const char* text = pie->fillLabelFields(&t, c.sector);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), c.expected);
    }
    ulm::LabelTemplate outside("{label}", 0);
    EXPECT_EQ(std::string(pie->fillLabelFields(&outside, 5)), "{label}") << "no sector 5: fields stay";
    EXPECT_EQ(pie->fillLabelFields(nullptr, 0), nullptr);
}

// A sector's own format wins over the chart's, and the chart's over the layout's default. Values 1
// and 4 give sector 0 a share of 1/5, hence 20.00 by default and 20 with |0.
TEST(PieLabelFields, LayoutsFormatTheirLabels) {
    struct Case {
        const char* name;
        int layout;
        const char* chartFormat;
        const char* sectorFormat;
        const char* expected;
    };
    const Case cases[] = {
        {"ring default", 1, nullptr, nullptr, "Tea\n20.00%"},
        {"column default", 0, nullptr, nullptr, "Tea (20.00%)"},
        {"chart format", 1, "{label}: {value}", nullptr, "Tea: 1"},
        {"sector format wins", 0, "{label}", "#{sector} {percent|0}%", "#0 20%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pie pie;
        pie.setData({1, 4}, {"Tea", "Coffee"});
        pie->setLabelLayout(c.layout, -1, -1, -1);
        // A null format makes no call at all, so the default of the layout stays in force.
        if (c.chartFormat) pie->setLabelFormat(c.chartFormat);
        if (c.sectorFormat) pie->sector(0)->setLabelFormat(c.sectorFormat);
        pie->layout();
        EXPECT_STREQ(pie.sector(0).labelBox.getText(), c.expected);
    }
}

TEST(PieLabelFields, SectorsTakeTheChartStyleUnlessTheyHaveTheirOwn) {
    Pie pie;
    pie.setData({1, 4, 2}, {"Tea", "Coffee", "Milk"});
    TextBox* style = pie->setLabelStyle(test_fonts::kSans.c_str(), 11, 0x102030);
    // The background is set on the box returned for the chart style; sector 0 must show it after
    // layout() along with the font colour.
    style->setBackground(0xeeeeee, 0x111111, 0);
    pie->sector(1)->setLabelStyle(test_fonts::kSans.c_str(), 0, 0x405060);
    pie->sector(2)->setLabelStyle(test_fonts::kSans.c_str(), -1, 0x708090);
    pie->layout();
    EXPECT_EQ(pie.sector(0).labelBox.getFontColor(), 0x102030);
    EXPECT_EQ(pie.sector(0).labelBox.getBgColor(), 0xeeeeee);
    EXPECT_EQ(pie.sector(1).labelBox.getFontColor(), 0x405060) << "size 0 is a style of its own";
    // With a style of its own the sector does not inherit the chart's background either: it is
    // transparent, not 0xeeeeee.
    EXPECT_EQ(pie.sector(1).labelBox.getBgColor(), int(0xff000000u));
    EXPECT_EQ(pie.sector(2).labelBox.getFontColor(), 0x102030) << "a negative size is none";
}

TEST(PieLabelFields, AutomaticStylesFollowTheLayout) {
    struct Case {
        int layout;
        int joinColor, background, labelPos;
    };
    for (const Case& c : {Case{1, int(0xff000000u), int(0xff000000u), 8}, Case{0, int(0xffff0001u), int(0xffff0007u), 28}}) {
        SCOPED_TRACE(c.layout);
        Pie pie;
        pie.setData({1, 1});
        pie->setPieSize(150, 150, 80);
        pie->setLabelLayout(c.layout, -1, -1, -1);
        // Only sector 1 gets a line of its own, so sector 0 still shows what the layout chose.
        pie->sector(1)->setJoinLine(0x00ff00, 3);
        pie->layout();
        EXPECT_EQ(pie.sector(0).joinLineColor, c.joinColor);
        EXPECT_EQ(pie.sector(0).joinLineWidth, 1);
        EXPECT_EQ(pie.sector(1).joinLineColor, 0x00ff00);
        EXPECT_EQ(pie.sector(0).labelBox.getBgColor(), c.background);
        EXPECT_EQ(pie.sector(0).labelPos, c.labelPos);
        EXPECT_EQ(pie.sector(0).edgeColor, int(0xffff0007u));
    }
}

TEST(PieLabelFields, LegendKeysForLabelledSectorsWithValues) {
    Pie pie;
    // Sector 1 has no value and sector 2 an empty label, so neither gets a key. Sector 2 still
    // counts towards the total of 6, which makes Tea 1/6 or 17% and Milk 3/6 or 50%.
    pie.setData({1, NoValue, 2, 3}, {"Tea", "Juice", "", "Milk"});
    pie->sector(3)->setColor(0x336699, -1, -1);
    auto* legend = dynamic_cast<LegendBoxImpl*>(pie->addLegend(10, 10, true, test_fonts::kSans.c_str(), 8));
    ASSERT_NE(legend, nullptr);
    legend->setText("{label} {percent|0}%");
    pie->layout();
    ASSERT_EQ(legend->keyCount(), 2);
    EXPECT_STREQ(legend->keyText(0), "Tea 17%");
    EXPECT_STREQ(legend->keyText(1), "Milk 50%");
}

}  // namespace
