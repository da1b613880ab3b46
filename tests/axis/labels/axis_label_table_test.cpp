// The label table: one cell per shown label, in reading order, each row or
// column tagged with its tick value.
#include <gtest/gtest.h>

#include <memory>

#include "chart/pwml_table.h"
#include "chart/text_box.h"
#include "graphics/draw_area.h"
#include "axis/label_test_support.h"
#include "tests/core/text/comma_locale.h"

namespace {

// Builds label tables from real axes and checks the cell texts and the tags. Each test creates the
// canvas, then the formatter, then the axis, so the axis is destroyed before the two objects it
// was given. readTable flattens the one-row or one-column table into string lists, and pythonTags
// works out the expected tags by a separate route, so the table's number formatting is not
// compared with itself.
struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};

// Python's "%20g" texts of the values (locale-free), tagged as the table
// tags them.
std::vector<std::string> pythonTags(const std::vector<double>& values) {
    std::ostringstream in;
    // Seventeen significant digits carry a double through text unchanged, so Python formats
    // exactly the value the table had.
    in.precision(17);
    for (double v : values) in << v << "\n";
    bool ok = false;
    std::string out = testsupport::runPython(
        "import sys\n"
        "for line in open(sys.argv[1]):\n"
        "    print('*!%20g' % float(line))\n",
        in.str(), &ok);
    std::vector<std::string> tags;
    std::istringstream read(out);
    // getline drops the line end but keeps the padding, which is part of the tag: 0.5 becomes
    // "*!", 17 blanks and "0.5".
    for (std::string line; std::getline(read, line);) tags.push_back(line);
    return tags;
}

struct TableReading {
    std::vector<std::string> texts, tags;
    std::string crossTag;  // the style of the one column or row
};

TableReading readTable(PWMLTable* t, bool vertical) {
    TableReading r;
    int k = vertical ? t->getRowCount() : t->getColCount();
    EXPECT_EQ(vertical ? t->getColCount() : t->getRowCount(), 1);
    for (int i = 0; i < k; ++i) {
        // getCell takes the column first and the row second, so the running index changes place
        // with the direction.
        r.texts.push_back(t->getCell(vertical ? 0 : i, vertical ? i : 0)->getText());
        r.tags.push_back((vertical ? t->getRowStyle(i) : t->getColStyle(i))->getText());
    }
    r.crossTag = (vertical ? t->getColStyle(0) : t->getRowStyle(0))->getText();
    return r;
}

}  // namespace

TEST(AxisLabelTable, CellsInReadingOrder) {
    struct Case {
        const char* name;
        int alignment;
        bool reversed;
        std::vector<double> order;
        std::vector<std::string> texts;
    };
    // Reading order on a vertical axis is top to bottom, so the left axis starts with its highest
    // value, and reversing it starts with 0.
    const Case cases[] = {
        {"bottom axis", 2, false, {0, 0.5, 1.5, 2}, {"0.0", "0.5", "1.5", "2.0"}},
        {"bottom axis reversed", 2, true, {2, 1.5, 0.5, 0}, {"2.0", "1.5", "0.5", "0.0"}},
        {"left axis", 4, false, {2, 1.5, 0.5, 0}, {"2.0", "1.5", "0.5", "0.0"}},
        {"left axis reversed", 4, true, {0, 0.5, 1.5, 2}, {"0.0", "0.5", "1.5", "2.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DrawArea, CanvasDeleter> canvas(createDrawArea());
        ulm::ValueFormatter formatter;
        axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, canvas.get(), &formatter)));
        a->setAlignment(c.alignment);
        a->setReverse(c.reversed);
        a->setLinearScale(0, 2, 0.5, 0.25);
        // The ticks are 0, 0.5, 1, 1.5 and 2. The "~~" prefix hides the label at 1, which is why
        // four cells are expected and not five.
        a->addLabel(1, "~~hidden");
        PWMLTable* t = a->makeLabelTable();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(a->getLabelTable(), t);
        EXPECT_EQ(a->getIndent(), 1);
        EXPECT_EQ(a->getTickOffset(), 0.5);
        TableReading r = readTable(t, c.alignment == 4);
        EXPECT_EQ(r.texts, c.texts);
        EXPECT_EQ(r.tags, pythonTags(c.order));
        EXPECT_EQ(r.crossTag, "*!0");
        // A second table replaces the first.
        EXPECT_NE(a->makeLabelTable(), nullptr);
    }
}

TEST(AxisLabelTable, TagsIgnoreTheProcessLocale) {
    plotwr_test::CommaLocale locale;
    PLOTWR_REQUIRE_COMMA_LOCALE(locale);
    std::unique_ptr<DrawArea, CanvasDeleter> canvas(createDrawArea());
    ulm::ValueFormatter formatter;
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, canvas.get(), &formatter)));
    a->setAlignment(2);
    a->setLinearScale(0, 1, 0.25, 0);
    PWMLTable* t = a->makeLabelTable();
    ASSERT_NE(t, nullptr);
    TableReading r = readTable(t, false);
    // The cell texts, like the tags, must keep the decimal point while the comma locale is in
    // force.
    EXPECT_EQ(r.texts, (std::vector<std::string>{"0.00", "0.25", "0.50", "0.75", "1.00"}));
    EXPECT_EQ(r.tags, pythonTags({0, 0.25, 0.5, 0.75, 1}));
}
