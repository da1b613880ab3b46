/*
 * Checks what a data set reports back after it is given values, a name, label styling, a y axis or
 * a picture symbol. Each test builds its own chart and layer, changes the data set through setters
 * and reads it back, casting to DataSetImpl for label and symbol state. Only the symbol test
 * renders the chart, so the other answers are needed without a layout or drawing pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart/text_box_impl.h"
#include "graphics/draw_area.h"
#include "xy/layer/data_set_impl.h"
#include "xy/test_layer.h"

namespace {

using xytest::addTestLayer;
using xytest::arr;
using xytest::newChart;

TEST(DataSet, ValuesAndNames) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    // NAN counts as missing: index 1 reads back as NoValue, just like index 3 past the end and
    // index -1.
    DataSet* ds = layer->addDataSet(arr({1, NAN, 3}), -1, "first");
    struct Case {
        int i;
        double expected;
    } cases[] = {{0, 1}, {1, NoValue}, {2, 3}, {3, NoValue}, {-1, NoValue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(ds->getValue(c.i), c.expected);
    }
    EXPECT_STREQ(ds->getDataName(), "first");
    ds->setDataName(nullptr);
    EXPECT_STREQ(ds->getDataName(), "");
    // A zero count with a null pointer empties the set, so index 0, which held 1, now has no
    // value.
    ds->setData(0, nullptr);
    EXPECT_EQ(ds->getValue(0), NoValue);
}

TEST(DataSet, LabelColourTurnsOnUnlessChosen) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    auto* plain = static_cast<DataSetImpl*>(layer->addDataSet(arr({1}), -1, nullptr));
    auto* styled = static_cast<DataSetImpl*>(layer->addDataSet(arr({1}), -1, nullptr));
    EXPECT_EQ(plain->labelStyle().getFontColor(), int(0xff000000u));
    // Giving a format switches the label colour from 0xff000000 to 0xffff0002, but only while no
    // colour was chosen; the styled set below keeps 0x123456.
    plain->setDataLabelFormat("{value}");
    EXPECT_EQ(plain->labelStyle().getFontColor(), int(0xffff0002u));
    EXPECT_STREQ(plain->labelStyle().getText(), "{value}");
    TextBox* box = styled->setDataLabelStyle("bold", 10, 0x123456, 0);
    EXPECT_EQ(box, static_cast<TextBox*>(&styled->labelStyle()));
    styled->setDataLabelFormat(nullptr);
    EXPECT_EQ(styled->labelStyle().getFontColor(), 0x123456);
    EXPECT_STREQ(styled->labelStyle().getText(), "");
}

TEST(DataSet, UsesTheChartsFirstYAxisByDefault) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    DataSet* ds = layer->addDataSet(arr({1}), -1, nullptr);
    EXPECT_EQ(ds->getUseYAxis(), chart->yAxis());
    ds->setUseYAxis2(true);
    EXPECT_EQ(ds->getUseYAxis(), chart->yAxis2());
}

// The host may destroy its canvas right after handing it over.
TEST(DataSet, PictureSymbolIsCopied) {
    auto chart = newChart();
    auto* layer = addTestLayer(chart.get());
    auto* ds = static_cast<DataSetImpl*>(layer->addDataSet(arr({1}), -1, nullptr));
    DrawArea* picture = createDrawArea();
    picture->setSize(6, 4, 0x00ff00);
    ds->setDataSymbol3(picture);
    picture->destroy();
    DrawArea* copy = ds->getSymbolImage();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getWidth(), 6);
    EXPECT_EQ(copy->getHeight(), 4);
    // (5, 3) is the last pixel of the 6 by 4 picture, so the copy must reach its far corner.
    EXPECT_EQ(copy->getPixel(5, 3) & 0xffffffff, 0x00ff00);
    chart->makeChart3();  // preparing the symbol reads the copy
    ds->setDataSymbol3(nullptr);
    EXPECT_EQ(ds->getSymbolImage(), nullptr);
}

}  // namespace
