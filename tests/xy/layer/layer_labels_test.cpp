// Data labels of the layer base: which style a point gets, the label fields
// a template is filled with, and the shared label painter read back from
// the rendered chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "chart/text_box_impl.h"
#include "core/text/label_template.h"
#include "graphics/draw_area.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using xytest::addTestLayer;
using xytest::arr;
using xytest::newChart;
using xytest::TestLayer;

// The top byte holds transparency, so 0xff there is fully transparent. The cast is needed because
// the value exceeds the largest int.
constexpr int kTransparent = int(0xff000000u);
// The colour a label style has when only its format was set, as FormatColourAndAlignment checks.
constexpr int kDefaultTextColor = int(0xffff0002u);

// Which style a point is given, named so that a table can say it.
enum class Style { None, Layer, DataSet1, Custom13, Aggregate, CustomAggregate3, CustomGroup0At3 };

// Styles are told apart by address, not by content. Repeating a setter returns the text box it
// made before, so the expected box is found by calling the setter for that style again and
// comparing pointers.
TEST(LayerLabels, StyleOfAPoint) {
    struct Case {
        const char* name;
        void (*setUp)(TestLayer*);
        // Zero and above name a data set, -1 the aggregate label, and -2 - g the label of group g,
        // so -3 is group 1. By that rule group -1 would turn into -1, the aggregate label, and
        // group -2 into 0, the first data set; two rows near the end of the table check that
        // neither happens.
        int dataSet, i;
        Style expected;
    } cases[] = {
        {"no label settings: no data label", [](TestLayer*) {}, 0, 0, Style::None},
        {"no label settings: no aggregate label", [](TestLayer*) {}, -1, 0, Style::None},
        {"a layer format turns data labels on",
         [](TestLayer* l) { l->setDataLabelFormat("{value}"); }, 1, 2, Style::Layer},
        {"a data set style with a colour overrides the layer's",
         [](TestLayer* l) {
             l->setDataLabelFormat("{value}");
             // The colour is what makes this style count: the next row has the same call with a
             // transparent colour and gets the layer's style.
             l->getDataSet(1)->setDataLabelStyle("", 9, 0x00ff00, 0);
         },
         1, 2, Style::DataSet1},
        {"a transparent data set style leaves the layer's",
         [](TestLayer* l) {
             l->setDataLabelFormat("{value}");
             l->getDataSet(1)->setDataLabelStyle("", 9, kTransparent, 0);
         },
         1, 2, Style::Layer},
        {"custom label at (1, 3)",
         [](TestLayer* l) {
             l->setDataLabelFormat("{value}");
             l->addCustomDataLabel(1, 3, "c", "", 8, 0x0000ff, 0);
         },
         1, 3, Style::Custom13},
        {"custom label at (1, 3) leaves (1, 2)",
         [](TestLayer* l) {
             // The same label as in the row before, but asked for one index lower; the row after
             // this one changes the data set instead. Together they show that both parts of the
             // position must match.
             l->setDataLabelFormat("{value}");
             l->addCustomDataLabel(1, 3, "c", "", 8, 0x0000ff, 0);
         },
         1, 2, Style::Layer},
        {"custom label at (1, 3) leaves (0, 3)",
         [](TestLayer* l) {
             l->setDataLabelFormat("{value}");
             l->addCustomDataLabel(1, 3, "c", "", 8, 0x0000ff, 0);
         },
         0, 3, Style::Layer},
        {"a custom label alone shows without a layer format",
         [](TestLayer* l) { l->addCustomDataLabel(1, 3, "c", "", 8, 0x0000ff, 0); }, 1, 3,
         Style::Custom13},
        {"aggregate format", [](TestLayer* l) { l->setAggregateLabelFormat("{totalValue}"); }, -1, 3,
         Style::Aggregate},
        {"group label falls back on the aggregate style",
         [](TestLayer* l) { l->setAggregateLabelFormat("{totalValue}"); }, -2, 3, Style::Aggregate},
        {"custom aggregate label at 3",
         [](TestLayer* l) { l->addCustomAggregateLabel(3, "a", "", 8, 0xff0000, 0); }, -1, 3,
         Style::CustomAggregate3},
        {"custom aggregate label backs group 0 at 3",
         [](TestLayer* l) { l->addCustomAggregateLabel(3, "a", "", 8, 0xff0000, 0); }, -2, 3,
         Style::CustomAggregate3},
        {"custom aggregate label backs group 1 at 3",
         [](TestLayer* l) { l->addCustomAggregateLabel(3, "a", "", 8, 0xff0000, 0); }, -3, 3,
         Style::CustomAggregate3},
        {"custom aggregate label at 3 leaves 2",
         [](TestLayer* l) { l->addCustomAggregateLabel(3, "a", "", 8, 0xff0000, 0); }, -2, 2,
         Style::None},
        {"a group's own custom label wins over the aggregate one",
         [](TestLayer* l) {
             // Both labels exist at index 3, so this row settles the order of the search: the
             // group's own label first, then the aggregate one.
             l->addCustomAggregateLabel(3, "a", "", 8, 0xff0000, 0);
             l->addCustomGroupLabel(0, 3, "g", "", 8, 0xff0000, 0);
         },
         -2, 3, Style::CustomGroup0At3},
        {"an index 2^20 above never lands on the point",
         [](TestLayer* l) {
             // 3 + 2^20 is 1048579, whose low 20 bits are 3. A lookup key that kept just those
             // bits would confuse it with the point asked for.
             l->setDataLabelFormat("{value}");
             l->addCustomDataLabel(1, 3 + (1 << 20), "c", "", 8, 0x0000ff, 0);
         },
         1, 3, Style::Layer},
        {"a negative index never lands on the last 20-bit index",
         [](TestLayer* l) {
             // The low 20 bits of -1 are all ones, which is 1048575, the very index asked for in
             // this row.
             l->setDataLabelFormat("{value}");
             l->addCustomDataLabel(0, -1, "c", "", 8, 0x0000ff, 0);
         },
         0, (1 << 20) - 1, Style::Layer},
        {"data set 4096 never lands on data set 0",
         [](TestLayer* l) {
             // 4096 is 2^12. In a 32-bit key with 20 bits for the index, 12 remain for the data
             // set, and 4096 would wrap round to 0.
             l->setDataLabelFormat("{value}");
             l->addCustomDataLabel(4096, 3, "c", "", 8, 0x0000ff, 0);
         },
         0, 3, Style::Layer},
        {"group -1 is not the aggregate label",
         [](TestLayer* l) { l->addCustomGroupLabel(-1, 3, "g", "", 8, 0xff0000, 0); }, -1, 3,
         Style::None},
        {"group -2 is not data set 0",
         [](TestLayer* l) { l->addCustomGroupLabel(-2, 3, "g", "", 8, 0xff0000, 0); }, 0, 3,
         Style::None},
        {"an unknown data set gets the layer style",
         [](TestLayer* l) { l->setDataLabelFormat("{value}"); }, 7, 0, Style::Layer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Label settings stay with a layer once made, so each row gets a new chart.
        auto chart = newChart();
        TestLayer* layer = addTestLayer(chart.get());
        // Data set 0 is in group 0 and data set 1 in group 1, four points each. Data set 7 and the
        // very large indices in the table therefore lie outside the data.
        layer->addDataSet(arr({1, 2, 3, 4}), -1, "a");
        layer->addDataGroup("second");
        layer->addDataSet(arr({5, 6, 7, 8}), -1, "b");
        c.setUp(layer);
        // The box must be fetched before the switch, because the setters called there create a
        // style that does not exist yet and would hide a wrong null.
        TextBoxImpl* got = layer->getDataLabelBox(c.dataSet, c.i);
        switch (c.expected) {
            case Style::None: EXPECT_EQ(got, nullptr); break;
            // The arguments differ from what the row set up, which does not matter: the call
            // changes the layer's one box and returns it.
            case Style::Layer: EXPECT_EQ(got, layer->setDataLabelStyle("", 8, kDefaultTextColor, 0)); break;
            case Style::DataSet1:
                EXPECT_EQ(got, layer->getDataSet(1)->setDataLabelStyle("", 9, 0x00ff00, 0));
                break;
            case Style::Custom13:
                // The position (1, 3) already has a label in these rows, so this returns the
                // existing box and does not add a second one.
                EXPECT_EQ(got, layer->addCustomDataLabel(1, 3, "c", "", 8, 0x0000ff, 0));
                break;
            case Style::Aggregate:
                EXPECT_EQ(got, layer->setAggregateLabelStyle("", 8, kDefaultTextColor, 0));
                break;
            case Style::CustomAggregate3:
                EXPECT_EQ(got, layer->addCustomAggregateLabel(3, "a", "", 8, 0xff0000, 0));
                break;
            case Style::CustomGroup0At3:
                EXPECT_EQ(got, layer->addCustomGroupLabel(0, 3, "g", "", 8, 0xff0000, 0));
                break;
        }
    }
}

TEST(LayerLabels, FormatColourAndAlignment) {
    auto chart = newChart();
    TestLayer* layer = addTestLayer(chart.get());
    DataSet* ds = layer->addDataSet(arr({1, 2}), -1, "a");

    // A colour chosen before the format stays; the format alone picks the
    // default text colour.
    layer->setDataLabelStyle("", 8, 0x123456, 0);
    layer->setDataLabelFormat("{value}");
    // No aggregate style was chosen before this call, so this is the case where the format alone
    // has to supply a colour.
    layer->setAggregateLabelFormat("{totalValue}");
    TextBoxImpl* data = layer->getDataLabelBox(0, 0);
    TextBoxImpl* aggregate = layer->getDataLabelBox(-1, 0);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(aggregate, nullptr);
    EXPECT_EQ(data->getFontColor(), 0x123456);
    EXPECT_EQ(aggregate->getFontColor(), kDefaultTextColor);
    // An automatic alignment puts the label above the anchor.
    EXPECT_EQ(data->getAlignment(), 2);

    // A data set style with a colour but no text takes the layer's format.
    ds->setDataLabelStyle("", 10, 0x00ff00, 0);
    // setDataLabelStyle takes no text, so the "{value}" read here can come only from the layer's
    // format.
    TextBoxImpl* own = layer->getDataLabelBox(0, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own->getText(), "{value}");
    EXPECT_EQ(own->getFontColor(), 0x00ff00);

    // A custom label starts from the default text box and aligns itself.
    TextBox* custom = layer->addCustomDataLabel(0, 1, "c", "", 8, 0x0000ff, 0);
    // Set by hand to show what the next call does: the repeat at (0, 1) puts the alignment back to
    // automatic, which reads as 2 below and not 7.
    custom->setAlignment(7);
    layer->addCustomDataLabel(0, 1, "d", "", 8, 0x0000ff, 0);
    TextBoxImpl* back = layer->getDataLabelBox(0, 1);
    EXPECT_STREQ(back->getText(), "d") << "a second call changes the same style";
    EXPECT_EQ(back->getAlignment(), 2);
}

TEST(LayerLabels, AlignmentRightOfTheAnchorWhenSwapped) {
    auto chart = newChart();
    TestLayer* layer = addTestLayer(chart.get());
    layer->addDataSet(arr({1}), -1, "a");
    layer->setDataLabelFormat("{value}");
    // The last argument swaps the axes. It comes after the format, so the automatic alignment has
    // to follow the plot area as it is now, not as it was when the label was switched on.
    layer->setPlotAreaBox(10, 10, 200, 100, true);
    EXPECT_EQ(layer->getDataLabelBox(0, 0)->getAlignment(), 4);
}

// Four data sets in two named groups; x values 100..400.
//   group "first":  A = 10, 0, 3, 0      B (unnamed) = 30, 0, -3, missing
//   group "second": C = 60, 5, 1, 0      D = 7, 8, 9, 10
// Grand total 10+0+3+0 + 30+0-3 + 60+5+1+0 + 7+8+9+10 = 140.
TestLayer* addFieldData(XYChart* chart, int method) {
    TestLayer* layer = addTestLayer(chart, method);
    // Called before any data set exists, this names group 0 and does not open a second group; the
    // later call opens group 1.
    layer->addDataGroup("first");
    // The quote in the name is there for the HTML escaping case.
    layer->addDataSet(arr({10, 0, 3, 0}), -1, "Al\"pha");
    layer->addDataSet(arr({30, 0, -3, NoValue}), -1, nullptr);
    layer->addDataGroup("second");
    layer->addDataSet(arr({60, 5, 1, 0}), -1, "Gamma");
    layer->addDataSet(arr({7, 8, 9, 10}), -1, "Delta");
    layer->setXData(arr({100, 200, 300, 400}));
    return layer;
}

struct FieldCase {
    const char* name;
    const char* text;
    int dataSet, i;
    // Passed in by the caller and not read from the data, so a row can ask about a value that the
    // data set does not hold at that index.
    double value;
    const char* expected;
    // The test tables use 1 for HTML escaping and 4 for fields written between ampersands. Being
    // last with a default, it can be left out of a row.
    int flags = 0;
};

// The rows share one layer, so formatting a field must not change what a later row gets. A failed
// row does not stop the others.
void checkFields(TestLayer* layer, const std::vector<FieldCase>& cases) {
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layer->formatLabelField(c.text, c.dataSet, c.i, c.value, c.flags), c.expected)
            << c.text << " data set " << c.dataSet << " index " << c.i;
    }
}

TEST(LayerLabels, ValueAndIdentityFields) {
    auto chart = newChart();
    TestLayer* layer = addFieldData(chart.get(), 1);
    // A known field without a value becomes empty, while an unknown one, or one that needs an
    // index it lacks, keeps its braces; the square brackets make an empty result visible.
    // "{value3}" reads data set 3 at the same index, which is 9 at index 2, whatever value was
    // passed in.
    checkFields(layer, {
        {"value", "{value}", 0, 0, 10, "10"},
        {"value with a format", "{value|2}", 0, 0, 10, "10.00"},
        {"missing value", "[{value}]", 1, 3, NoValue, "[]"},
        {"another data set's value", "{value3}", 0, 2, 3, "9"},
        {"value of a data set past the end", "[{value9}]", 0, 2, 3, "[]"},
        {"data set", "{dataSet}", 2, 0, 60, "2"},
        {"data set name, HTML-escaped", "{dataSetName}", 0, 0, 10, "Al&#34;pha", 1},
        {"data set name, plain", "{dataSetName}", 0, 0, 10, "Al\"pha"},
        {"unnamed data set", "[{dataSetName}]", 1, 0, 30, "[]"},
        {"aggregate: first named data set", "{dataSetName}", -1, 0, 0, "Al\"pha"},
        {"x", "{x}", 0, 1, 0, "200"},
        {"data item", "{dataItem}", 3, 2, 9, "2"},
        {"no x without an index", "{x}", 0, -1, 0, "{x}"},
        {"data group", "{dataGroup}", 3, 0, 7, "1"},
        {"data group name", "{dataGroupName}", 2, 0, 60, "second"},
        {"group label's group name", "{dataGroupName}", -2, 0, 0, "first"},
        {"layer id", "{layerId}", 0, 0, 10, "0"},
        {"unknown field stays", "{nothing} {value}", 0, 0, 10, "{nothing} 10"},
        {"arithmetic field", "{={value}*3+1}", 0, 0, 10, "31"},
        {"ampersand field", "&value&", 0, 0, 10, "10", 4},
        {"ampersand not a field without its flag", "&value&", 0, 0, 10, "&value&"},
    });
}

TEST(LayerLabels, SumsAndPercentages) {
    auto chart = newChart();
    TestLayer* layer = addFieldData(chart.get(), 1);
    // A percentage is the value over the total of its group: 10 of 40 is 25.00, and 60 of 67 is
    // 89.55, shown as 90. A total of zero has two outcomes. If the values present are all zero
    // they share equally, 50.00 each for two, and a missing value takes no share. If nonzero
    // values cancel out, the result is "[undef]", even when the value asked about is zero.
    checkFields(layer, {
        // Index 0: group "first" 10 + 30 = 40, group "second" 60 + 7 = 67.
        {"accumulated value", "{accValue}", 1, 0, 30, "40"},
        {"accumulated percent", "{accPercent}", 0, 0, 10, "25.00"},
        {"accumulated percent, last of group", "{accPercent|1}", 1, 0, 30, "100.0"},
        {"group total", "{totalValue}", 3, 0, 7, "67"},
        {"aggregate total of every data set", "{totalValue}", -1, 0, 0, "107"},
        {"group label total", "{totalValue}", -3, 0, 0, "67"},
        {"percent, two decimals by default", "{percent}", 0, 0, 10, "25.00"},
        {"percent with a format", "{percent|0}", 2, 0, 60, "90"},
        {"percent of a missing value", "[{percent}]", 1, 3, NoValue, "[]"},
        {"grand percent", "{gpercent}", 0, 0, 10, "7.14"},
        // Index 1: group "first" holds two zeros.
        {"percent of a zero among zeros", "{percent}", 0, 1, 0, "50.00"},
        {"group label percent among zeros", "{percent}", -2, 1, 0, "100.00"},
        {"accumulated percent among zeros", "{accPercent}", 0, 1, 0, "50.00"},
        {"accumulated percent among zeros, last", "{accPercent}", 1, 1, 0, "100.00"},
        // Index 2: group "first" sums 3 - 3 = 0.
        {"percent in a group cancelling out", "{percent}", 0, 2, 3, "[undef]"},
        {"percent of zero in a group cancelling out", "{percent}", 0, 2, 0, "[undef]"},
        {"accumulated percent cancelling out", "{accPercent}", 1, 2, -3, "[undef]"},
        // Index 3: group "first" holds one zero and one missing value.
        {"percent of the only zero", "{percent}", 0, 3, 0, "100.00"},
    });
}

TEST(LayerLabels, AbsoluteSumsWithPercentageCombining) {
    auto chart = newChart();
    // With method 4 the -3 counts as 3, which lifts the grand total from 140 to 146. At index 2
    // its share is then 3 of 6, where the plain sum gave "[undef]", and its grand percentage is 3
    // / 146 = 2.055.
    TestLayer* layer = addFieldData(chart.get(), 4);
    // Absolute values: the grand total is 146, the group "first" at index 2 is 6.
    checkFields(layer, {
        {"percent of a negative value", "{percent}", 1, 2, -3, "50.00"},
        {"accumulated value", "{accValue}", 1, 2, -3, "6"},
        {"grand percent", "{gpercent|3}", 1, 2, -3, "2.055"},
    });
    EXPECT_EQ(layer->getDefaultLabelFormat(), "{percent}%");
    // The string returned by getDefaultLabelFormat lives until the end of the full expression, so
    // its c_str() stays valid during the call. The value 10 of 40 gives the 25.
    EXPECT_EQ(layer->formatLabelField(layer->getDefaultLabelFormat().c_str(), 0, 0, 10, 0), "25.00%");
}

TEST(LayerLabels, ExtraFieldsOfTheLayerThenTheChart) {
    auto chart = newChart();
    TestLayer* layer = addFieldData(chart.get(), 1);
    const char* layerTexts[] = {"w", "x", "y", "z"};
    const double perDataSet[] = {0.5, 1.5, 2.5, 3.5};
    // This is field 0 and the next one field 1 of the layer. "field" picks the entry by point
    // index and "dsField" by data set number, so data set 3 reads 3.5 at index 0.
    layer->addExtraField(StringArray(layerTexts, 4));
    layer->addExtraField2(DoubleArray(perDataSet, 4));
    const char* chartTexts0[] = {"c0"};
    const char* chartTexts1[] = {"c1"};
    const char* chartTexts2[] = {"p", "q", "r", "s"};
    chart->addExtraField(StringArray(chartTexts0, 1));
    chart->addExtraField(StringArray(chartTexts1, 1));
    // Layer and chart fields share one numbering and are not joined end to end: "{field2}" finds
    // this third array of the chart, not "c0", and the chart's fields 0 and 1 stay hidden behind
    // the layer's.
    chart->addExtraField(StringArray(chartTexts2, 4));
    checkFields(layer, {
        {"layer field by index", "{field0}", 0, 2, 3, "y"},
        {"layer field by data set", "{dsField1|1}", 3, 0, 7, "3.5"},
        {"chart field past the layer's", "{field2}", 0, 1, 0, "q"},
        {"past every field", "{field3}", 0, 1, 0, "{field3}"},
    });
}

TEST(LayerLabels, ChartFieldsWhenTheLayerHasNone) {
    auto chart = newChart();
    TestLayer* layer = addFieldData(chart.get(), 1);
    const char* chartTexts[] = {"p", "q", "r", "s"};
    chart->addExtraField(StringArray(chartTexts, 4));
    // With no field of its own the layer leaves number 0 to the chart, and index 3 picks the last
    // text.
    EXPECT_EQ(layer->formatLabelField("{field0}", 0, 3, 0, 0), "s");
}

TEST(LayerLabels, XLabelsFromTheAxis) {
    auto chart = newChart();
    TestLayer* layer = addTestLayer(chart.get(), 1);
    layer->addDataSet(arr({1, 2, 3}), -1, "a");
    const char* labels[] = {"Jan", "Feb", "Mar"};
    chart->xAxis()->setLabels(StringArray(labels, 3));
    // The labels are set before the layout and read after it; index 1 then gives the second of the
    // three.
    chart->layout();
    EXPECT_EQ(layer->formatLabelField("{xLabel}", 0, 1, 2, 0), "Feb");
}

TEST(LayerLabels, LegendTemplatesHaveNoIndex) {
    auto chart = newChart();
    TestLayer* layer = addFieldData(chart.get(), 1);
    ulm::LabelTemplate t("{dataSetName}: {value} {x} {dataGroupName}", 0);
    // A legend entry stands for a whole data set, so just the data set number is passed. "{value}"
    // then gives 0, and "{x}" keeps its braces because there is no point to take it from.
    layer->formatLabelTemplate(&t, 2);
    EXPECT_EQ(t.text(), "Gamma: 0 {x} second");
}

TEST(LayerLabels, GrandTotalFollowsTheDataAtEachLayout) {
    auto chart = newChart();
    TestLayer* layer = addTestLayer(chart.get(), 1);
    DataSet* ds = layer->addDataSet(arr({1, 3}), -1, "a");
    chart->layout();
    // 1 of 1 + 3 is 25.00. Asking now also makes sure that a grand total has been worked out
    // before the data changes.
    EXPECT_EQ(layer->formatLabelField("{gpercent}", 0, 0, 1, 0), "25.00");
    // The chart lays itself out once; a layer is prepared at each layout.
    ds->setData(arr({1, 1}));
    // With the new data the share is 1 of 2. A total kept from the first layout would still be 4
    // and give 25.00 again.
    layer->prepare();
    layer->layout();
    EXPECT_EQ(layer->formatLabelField("{gpercent}", 0, 0, 1, 0), "50.00");
}

// Red pixels of the rendered chart; inside the plot area only labels are
// red (the axis labels' colour fringes lie left of it).
int redPixels(const chartcheck::Picture& pic, int x0, int y0, int x1, int y1) {
    int n = 0;
    // Both ends of the ranges are included, so the last pixel of an image 200 wide is 199.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const uint32_t c = pic.rgb(x, y);
            // Just clearly red pixels count. A smoothed edge that is half red on white, 0xff8080,
            // is left out because its green and blue are not below 0x80.
            if ((c >> 16) > 0xc0 && ((c >> 8) & 0xff) < 0x80 && (c & 0xff) < 0x80) ++n;
        }
    return n;
}

// The label text's size, measured on a text box of the same font.
void labelTextSize(DrawArea* canvas, const char* text, int& width, int& height) {
    TextBoxImpl box;
    box.setText(text);
    // The size is known only after the layout, so this must come before the getters. The margins
    // are then taken off because the limits in PainterSizeLimits are compared with the text alone.
    box.layout(canvas);
    width = box.getWidth() - box.getMarginLeft() - box.getMarginRight();
    height = box.getHeight() - box.getMarginTop() - box.getMarginBottom();
}

TEST(LayerLabels, PainterSizeLimits) {
    auto probe = newChart();
    int w = 0, h = 0;
    // The limits are derived from a measured "123", the text that the single value 123 produces
    // below, so the rows hold whatever size the font has on the machine.
    labelTextSize(probe->getDrawArea(), "123", w, h);
    ASSERT_GT(w, 0);
    // A height of 0 would make h - 1 equal to -1, which means no limit, and the row for a label
    // that is too high would test nothing.
    ASSERT_GT(h, 0);
    struct Case {
        const char* name;
        // -1 switches a limit off. The two limits treat equality differently: a text as high as
        // maxHeight is drawn, but one as wide as maxWidth is not, which is why the fitting rows
        // use w + 1.
        int maxHeight, maxWidth;
        bool drawn;
    } cases[] = {
        {"no limits", -1, -1, true},
        {"height exactly at the limit", h, -1, true},
        {"height above the limit", h - 1, -1, false},
        {"width below the limit", -1, w + 1, true},
        {"width at the limit", -1, w, false},
        {"both fit", h, w + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart(200, 150);
        chart->setPlotArea(20, 20, 160, 110, 0xffffff, -1, int(0xff000000u), int(0xff000000u),
                           int(0xff000000u));
        TestLayer* layer = addTestLayer(chart.get());
        layer->addDataSet(arr({123}), -1, "a");
        layer->setDataLabelStyle("", 8, 0xff0000, 0);
        layer->setDataLabelFormat("{value}");
        // The label switch and both limits must be set before the render call, since the painter
        // reads them while drawing.
        layer->paintLabels = true;
        layer->labelMaxHeight = c.maxHeight;
        layer->labelMaxWidth = c.maxWidth;
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        // The count starts at x = 21, just right of the plot area's left edge at 20, to keep the
        // axis labels out. One red pixel is enough to show that the label was drawn.
        EXPECT_EQ(redPixels(pic, 21, 0, 199, 149) > 0, c.drawn);
    }
}

TEST(LayerLabels, CustomLabelPaintsOnlyItsPoint) {
    auto chart = newChart(300, 200);
    chart->setPlotArea(30, 20, 240, 160, 0xffffff, -1, int(0xff000000u), int(0xff000000u),
                       int(0xff000000u));
    // The fixed scale keeps the two rows of labels apart. On a plot 160 pixels high, 20 and 60 lie
    // 64 pixels from each other, so the window of 20 pixels above one point cannot reach the other
    // row.
    chart->yAxis()->setLinearScale(0, 100, 20, 0);
    TestLayer* layer = addTestLayer(chart.get());
    layer->addDataSet(arr({20, 20, 20, 20}), -1, "a");
    layer->addDataSet(arr({60, 60, 60, 60}), -1, "b");
    layer->setDataLabelStyle("", 8, 0x0000ff, 0);
    layer->setDataLabelFormat("{value}");
    // The text of a custom label is a template too, so this shows 60 like its neighbours and
    // differs just in size and colour.
    layer->addCustomDataLabel(1, 3, "{value}", "", 10, 0xff0000, 0);
    layer->paintLabels = true;
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    // The label of (1, 3) sits above its point, centred on it.
    const int x = layer->getXCoor(3), y = layer->getYCoor2(60, nullptr);
    EXPECT_GT(redPixels(pic, x - 15, y - 20, x + 15, y), 0);
    // Equal counts over the whole plot and over the window mean that no red lies outside the
    // window, so the other seven labels kept the layer's blue.
    EXPECT_EQ(redPixels(pic, 31, 0, 299, 199), redPixels(pic, x - 15, y - 20, x + 15, y))
        << "no other label is red";
}

}  // namespace
