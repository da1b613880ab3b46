/*
 * Checks a table's grid editing, style lookup and size calculation, and finally its painted
 * borders. Most tests build a table on a bare canvas and compare its column widths and row heights
 * with texts measured on the same canvas plus the automatic margins. The last one places a table
 * on a chart and looks for border pixels where the reported sizes add up to. Canvases and tables
 * sit in smart pointers that call destroy.
 */
#include "chart/pwml_table_impl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "chart/chart_check.h"
#include "chart/text_box_impl2.h"
#include "graphics/draw_area.h"
#include "graphics/test_fonts.h"
#include "graphics/ttf_text.h"

namespace {

// Canvases are given back through destroy, so the default delete of unique_ptr must not be used.
struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};
using CanvasPtr = std::unique_ptr<DrawArea, CanvasDeleter>;
struct TableDeleter {
    void operator()(PWMLTable* t) const { t->destroy(); }
};
using TablePtr = std::unique_ptr<PWMLTableImpl, TableDeleter>;

CanvasPtr newCanvas() {
    CanvasPtr d(createDrawArea());
    d->setSize(400, 300, 0xffffff);
    return d;
}

// The table works on the caller's canvas and does not take it over. Tests declare the canvas
// first, so it is destroyed after the table. The font is set to the one measure uses, or the sizes
// would not compare.
TablePtr newTable(DrawArea* d, int cols, int rows) {
    TablePtr t(PWMLTableImpl::create(d, cols, rows));
    t->getStyle()->setFontStyle(test_fonts::kSans.c_str(), 0);
    return t;
}

// A text's size straight from the canvas, without the table.
struct Size {
    int w, h;
};
// The default limit means no wrapping and takes the simpler text3 call; another limit wraps the
// text at that width. Both use the same font at 8 points.
Size measure(DrawArea* d, const char* text, int wrapAt = 0x7fffffff) {
    TTFText* t = wrapAt == 0x7fffffff
                     ? d->text3(text, test_fonts::kSans.c_str(), 8)
                     : d->createText(text, test_fonts::kSans.c_str(), 0, 8, 8, 0, false, wrapAt, 0x7fffffff);
    Size s{t->getWidth(), t->getHeight()};
    t->destroy();
    return s;
}
// Automatic margins of 8 pt text: left 3, right 2, top 1, bottom 0.
constexpr int kMarginW = 5, kMarginH = 1;

TEST(PWMLTable, GridOperations) {
    CanvasPtr d = newCanvas();
    TablePtr t = newTable(d.get(), 2, 2);

    // Asking again for the same place must give the same cell, so settings made through the first
    // pointer are kept.
    TextBox* first = t->getCell(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(t->getCell(0, 0), first);

    TextBox* wide = t->setCell(0, 1, 5, 1, "wide");
    EXPECT_EQ(t->getCell(1, 1), wide);  // the span is clamped to the 2 columns
    // (1, 1) is covered by the wide cell, so placing a new cell there removes the wide one from
    // (0, 1) too, instead of cutting it short.
    TextBox* right = t->setCell(1, 1, 1, 1, "right");
    EXPECT_NE(right, wide);
    EXPECT_NE(t->getCell(0, 1), wide);  // the spanning cell left the grid whole

    // A column, row or cell start outside the 2 x 2 grid gives null and changes nothing that the
    // caller must undo.
    EXPECT_EQ(t->getColStyle(5), nullptr);
    EXPECT_EQ(t->getRowStyle(-1), nullptr);
    EXPECT_EQ(t->setCell(2, 0, 1, 1, "x"), nullptr);
    EXPECT_EQ(t->getCell(0, -1), nullptr);
}

TEST(PWMLTable, InsertionsClampTheirIndexAndMoveOrExtendCells) {
    CanvasPtr d = newCanvas();
    struct Case {
        int insertAt;
        int tallRow;  // where the 1x2 cell starting in row 0 ends up
        int tallSpan;
        int belowRow;  // where the cell of old row 1 (column 1) ends up
    };
    // The tall cell covers rows 0 and 1 of column 0. Inserting at 1 splits those rows, so its span
    // grows to 3; inserting at 0 moves it to row 1 unchanged. An index of -5 acts as 0, and 99
    // acts as 2, the end.
    const Case cases[] = {
        {-5, 1, 2, 2},  // before row 0
        {1, 0, 3, 2},  // inside the tall cell: it grows over the new row
        {2, 0, 2, 1},  // after both
        {99, 0, 2, 1},  // appended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insertAt);
        TablePtr t = newTable(d.get(), 2, 2);
        auto* tall = dynamic_cast<TableCell*>(t->setCell(0, 0, 1, 2, "tall"));
        auto* below = dynamic_cast<TableCell*>(t->setCell(1, 1, 1, 1, "below"));
        t->insertRow(c.insertAt);
        EXPECT_EQ(t->getRowCount(), 3);
        EXPECT_EQ(tall->row(), c.tallRow);
        EXPECT_EQ(tall->rowSpan(), c.tallSpan);
        EXPECT_EQ(below->row(), c.belowRow);
        // Each row of the span must lead to the one tall cell, including a row inserted inside it.
        for (int r = c.tallRow; r < c.tallRow + c.tallSpan; ++r) EXPECT_EQ(t->getCell(0, r), tall);
        EXPECT_EQ(t->getCell(1, c.belowRow), below);
    }
}

TEST(PWMLTable, GridSizeIsCapped) {
    CanvasPtr d = newCanvas();
    struct Case {
        int cols, rows;
        int wantCols, wantRows;
    };
    // A negative count becomes 0 alone, but a grid above 1 << 20 cells loses both counts. 1024 x
    // 1024 is exactly that limit and is kept. The product of the two largest ints would wrap to 1
    // in 32 bits and look like a tiny grid, so it has to be checked without wrapping.
    const Case cases[] = {
        {-3, 4, 0, 4},
        {0x7fffffff, 0x7fffffff, 0, 0},
        {1 << 10, 1 << 10, 1 << 10, 1 << 10},
        {(1 << 20) + 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        TablePtr t(PWMLTableImpl::create(d.get(), c.cols, c.rows));
        EXPECT_EQ(t->getColCount(), c.wantCols);
        EXPECT_EQ(t->getRowCount(), c.wantRows);
    }
    // The grid is exactly at the limit, so one more row or column is refused with null and the
    // counts stay as they were.
    TablePtr full(PWMLTableImpl::create(d.get(), 1 << 10, 1 << 10));
    EXPECT_EQ(full->appendRow(), nullptr);
    EXPECT_EQ(full->insertCol(0), nullptr);
    EXPECT_EQ(full->getRowCount(), 1 << 10);
}

TEST(PWMLTable, NewerOfColumnAndRowStyleWins) {
    CanvasPtr d = newCanvas();
    for (bool columnFirst : {true, false}) {
        SCOPED_TRACE(columnFirst);
        TablePtr t = newTable(d.get(), 2, 2);
        t->getStyle()->setFontColor(0x0000ff);
        // Age follows the order in which the two styles are first obtained and set, so both orders
        // are tried to show that neither kind has a fixed priority.
        TextBox* older = columnFirst ? t->getColStyle(0) : t->getRowStyle(0);
        TextBox* newer = columnFirst ? t->getRowStyle(0) : t->getColStyle(0);
        older->setFontColor(0x111111);
        older->setAlignment(1);
        newer->setFontColor(0x222222);
        auto* cell = dynamic_cast<TextBoxImpl2*>(t->getCell(0, 0));
        EXPECT_EQ(cell->getFontColor(), 0x222222);
        // The lookup goes property by property: the newer style hides the older one's colour but
        // not an alignment it leaves unset.
        EXPECT_EQ(cell->getAlignment(), 1);  // set only in the older style
        // A cell with only one of the styles reads it, then the table style.
        auto* side = dynamic_cast<TextBoxImpl2*>(t->getCell(1, 1));
        EXPECT_EQ(side->getFontColor(), 0x0000ff);
        // Picks the cell that only the older style reaches: (0, 1) when that is column 0, (1, 0)
        // when it is row 0.
        EXPECT_EQ(dynamic_cast<TextBoxImpl2*>(t->getCell(columnFirst ? 0 : 1, columnFirst ? 1 : 0))
                      ->getFontColor(),
                  0x111111);
    }
}

TEST(PWMLTable, SizesFollowTheMeasuredTexts) {
    REQUIRE_FONTS();
    CanvasPtr d = newCanvas();
    TablePtr t = newTable(d.get(), 3, 2);
    const char* texts[2][3] = {{"Alpha", "<*font=bold*>Bold<*/font*>", ""}, {"a much longer text", "x", ""}};
    // Only the first two columns are filled, so column 2 has no text to give it a width.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) t->setText(c, r, texts[r][c]);
    const Size a = measure(d.get(), "Alpha"), l = measure(d.get(), "a much longer text");
    // The widest text decides the column, plus 3 + 2 pixels of margin.
    EXPECT_EQ(t->getColWidth(0), std::max(a.w, l.w) + kMarginW);
    EXPECT_EQ(t->getColWidth(2), 0);
    EXPECT_EQ(t->getRowHeight(1), std::max(l.h, measure(d.get(), "x").h) + kMarginH);
    EXPECT_EQ(t->getWidth(), t->getColWidth(0) + t->getColWidth(1));
    // An index past the last column gives width 0, so loops that step one too far add nothing.
    EXPECT_EQ(t->getColWidth(3), 0);
}

TEST(PWMLTable, FixedColumnWidthWrapsItsCells) {
    REQUIRE_FONTS();
    CanvasPtr d = newCanvas();
    TablePtr t = newTable(d.get(), 2, 1);
    t->getColStyle(0)->setWidth(100);
    const char* text = "several words that cannot fit on one line";
    t->setText(0, 0, text);
    t->setText(1, 0, "x");
    EXPECT_EQ(t->getColWidth(0), 100);
    // Wrapped at the column width plus the shared pixel, less the margins.
    const Size wrapped = measure(d.get(), text, 101 - kMarginW);
    // Makes sure the text really wraps; on one line the next check would say nothing about the
    // fixed width.
    EXPECT_GT(wrapped.h, measure(d.get(), text).h);
    EXPECT_EQ(t->getRowHeight(0), wrapped.h + kMarginH);
}

// A spanning cell that needs more than its columns offer widens them: evenly when they are empty,
// otherwise in proportion to their own widths. Shares are rounded up so the text still fits. For
// need = 201, empty columns get 101 each, and columns of 20 and 60 get 51 and 151.
TEST(PWMLTable, SpanningCellsGrowTheirColumns) {
    REQUIRE_FONTS();
    CanvasPtr d = newCanvas();
    const char* span = "a spanning text wider than its columns";
    const int need = measure(d.get(), span).w + kMarginW;
    {
        SCOPED_TRACE("empty columns");
        TablePtr t = newTable(d.get(), 2, 1);
        t->setCell(0, 0, 2, 1, span);
        EXPECT_EQ(t->getColWidth(0), (need + 1) / 2);
        EXPECT_EQ(t->getColWidth(1), (need + 1) / 2);
    }
    {
        SCOPED_TRACE("columns with text");
        TablePtr t = newTable(d.get(), 2, 2);
        t->setCell(0, 0, 2, 1, span);
        t->setText(0, 1, "ab");
        t->setText(1, 1, "abcdefgh");
        const int w0 = measure(d.get(), "ab").w + kMarginW, w1 = measure(d.get(), "abcdefgh").w + kMarginW;
        EXPECT_EQ(t->getColWidth(0), int(std::ceil(double(w0) * need / (w0 + w1))));
        EXPECT_EQ(t->getColWidth(1), int(std::ceil(double(w1) * need / (w0 + w1))));
    }
}

TEST(PWMLTable, PaintedEdgesLieAtTheCumulativeSizes) {
    REQUIRE_FONTS();
    constexpr int kRed = 0xff0000;
    chartcheck::BlockChart chart(300, 200, 0xffffff, 0, 0, 0, 0);
    chart.setBackground(0xffffff, -1, 0);
    PWMLTable* t = chart.addTable(150, 100, 5, 3, 2);
    ASSERT_NE(t, nullptr);
    t->getStyle()->setFontStyle(test_fonts::kSans.c_str(), 0);
    t->getStyle()->setBackground(0xffffff, kRed, 0);
    t->setText(0, 0, "one");
    t->setCell(1, 0, 2, 1, "spans two columns");
    // (0, 1) stays empty: the placeholder paints it. Both spanned columns
    // hold text, so each gets a share of the spanning cell's width.
    t->setText(1, 1, "<*color=0000ff*>blue");
    t->setText(2, 1, "last");
    const int w = t->getWidth(), h = t->getHeight();
    // The point 150, 100 is the table's centre, so its top left corner lies half the size back,
    // with the half rounded down.
    const int left = 150 - w / 2, top = 100 - h / 2;
    // With a collapsed column two edges would fall on the same or neighbouring pixels, and the
    // checks below could not tell them apart.
    for (int c = 0; c < 3; ++c) ASSERT_GT(t->getColWidth(c), 1) << "column " << c << " collapsed";
    chartcheck::Picture p = chartcheck::render(&chart);
    // The lower row has every column edge; the upper row lacks the one
    // inside the spanning cell.
    const bool upperEdges[] = {true, true, false, true};
    int x = left;
    for (int c = 0; c <= 3; ++c) {
        SCOPED_TRACE(c);
        // Neighbouring cells share one border pixel, so edge c lies at the sum of the widths
        // before it, and the last edge at left + w. Both rows are probed at half their height,
        // away from the horizontal borders.
        EXPECT_EQ(p.rgb(x, top + t->getRowHeight(0) + t->getRowHeight(1) / 2), uint32_t(kRed));
        EXPECT_EQ(p.rgb(x, top + t->getRowHeight(0) / 2) == uint32_t(kRed), upperEdges[c]);
        x += t->getColWidth(c);
    }
    int y = top;
    for (int r = 0; r <= 2; ++r) {
        SCOPED_TRACE(r);
        // Column 0 has a separate cell in each row, so all three horizontal edges cross it. One
        // pixel in from the left avoids the vertical border, which would be red at any height.
        EXPECT_EQ(p.rgb(left + 1, y), uint32_t(kRed));
        y += t->getRowHeight(r);
    }
    EXPECT_EQ(p.rgb(left - 2, top - 2), 0xffffffu);
}

}  // namespace
