// An axis with a label table paints the table's cells along its line, one
// per category, measures it in its thickness and maps one area per cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axis/axis_paint_support.h"
#include "chart/pwml_table.h"
#include "graphics/test_fonts.h"

using axispaint::ChartFixture;

namespace {

constexpr int kX = 150, kY = 200, kLength = 300;
const char* const kNames[] = {"A", "B", "C", "D", "E"};
// Five categories with their half-step indents: 60 pixels each.
constexpr int kCell = kLength / 5;

struct Case {
    const char* name;
    int alignment;
    bool reversed;
};
const Case kCases[] = {
    {"bottom", 2, false}, {"bottom reversed", 2, true}, {"top", 8, false},
    {"left", 4, false},   {"left reversed", 4, true},   {"right", 6, false},
};

bool isVertical(const Case& c) { return c.alignment == 4 || c.alignment == 6; }

// The pixel stretch along the axis (canvas x, or canvas y upward from the
// origin for vertical axes) that category k takes.
int cellStart(const Case& c, int k) { return (c.reversed ? 4 - k : k) * kCell; }

AxisImpl* tableAxis(ChartFixture& f, const Case& c) {
    AxisImpl* a = f.axis(c.alignment, kX, kY, kLength);
    a->setLabels(StringArray(kNames, 5));
    a->setReverse(c.reversed);
    EXPECT_NE(a->makeLabelTable(), nullptr);
    return a;
}

}  // namespace

TEST(AxisLabelTablePaint, CellsSitAtTheirCategoriesOnTheOuterSide) {
    REQUIRE_FONTS();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        AxisImpl* a = tableAxis(f, c);
        a->paint(f.canvas());
        bool ok = false;
        const auto texts = axispaint::svgTexts(f.canvas(), &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(texts.size(), 5u);
        for (const auto& t : texts) {
            SCOPED_TRACE(t.text);
            ASSERT_EQ(t.text.size(), 1u);
            const int k = t.text[0] - 'A';
            ASSERT_TRUE(k >= 0 && k < 5);
            const int from = cellStart(c, k);
            if (isVertical(c)) {
                EXPECT_GT(kY - t.y, from);
                EXPECT_LT(kY - t.y, from + kCell);
                if (c.alignment == 4) EXPECT_LT(t.x, kX);
                else EXPECT_GT(t.x, kX);
            } else {
                EXPECT_GE(t.x, kX + from);
                EXPECT_LT(t.x, kX + from + kCell);
                if (c.alignment == 2) EXPECT_GT(t.y, kY);
                else EXPECT_LT(t.y, kY);
            }
        }
    }
}

TEST(AxisLabelTablePaint, ThicknessIsTheTable) {
    REQUIRE_FONTS();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        AxisImpl* a = tableAxis(f, c);
        const int thickness = a->getThickness();
        PWMLTable* t = a->getLabelTable();
        EXPECT_GT(thickness, 5);
        // A one-pixel line adds nothing; the table lies right against it.
        EXPECT_EQ(thickness, isVertical(c) ? t->getWidth() : t->getHeight());
        // The value cells got the category widths along the axis.
        for (int k = 0; k < 5; ++k) {
            const int i = isVertical(c) ? (c.reversed ? k : 4 - k) : (c.reversed ? 4 - k : k);
            EXPECT_EQ(isVertical(c) ? t->getRowHeight(i) : t->getColWidth(i), kCell) << k;
        }
    }
}

TEST(AxisLabelTablePaint, ImageMapHasOneAreaPerCell) {
    REQUIRE_FONTS();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        AxisImpl* a = tableAxis(f, c);
        a->paint(f.canvas());
        bool ok = false;
        const auto areas =
            axispaint::parseAreas(a->getHTMLImageMap("cat.php", "", "title='{label}'", 0, 0), &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(areas.size(), 5u);
        for (const auto& area : areas) {
            SCOPED_TRACE(area.href);
            ASSERT_EQ(area.title.size(), 1u);
            const int k = area.title[0] - 'A';
            ASSERT_TRUE(k >= 0 && k < 5);
            EXPECT_EQ(area.href, "cat.php?value=" + std::to_string(k) + "&label=" + kNames[k]);
            ASSERT_EQ(area.shape, "rect");
            ASSERT_EQ(area.coords.size(), 4u);
            const int from = cellStart(c, k);
            if (isVertical(c)) {
                EXPECT_NEAR(area.coords[3], kY - from, 1);
                EXPECT_NEAR(area.coords[1], kY - from - kCell, 1);
                if (c.alignment == 4) EXPECT_LE(area.coords[2], kX);
                else EXPECT_GE(area.coords[0], kX);
            } else {
                EXPECT_NEAR(area.coords[0], kX + from, 1);
                EXPECT_NEAR(area.coords[2], kX + from + kCell, 1);
                if (c.alignment == 2) EXPECT_GE(area.coords[1], kY);
                else EXPECT_LE(area.coords[3], kY);
            }
        }
    }
}

TEST(AxisLabelTablePaint, HeadersAndAThickLineMoveTheTableOffTheOrigin) {
    // A 3 px line: the table stands 1 px off the line's centre on the outer
    // side; a header column (row) goes before the first value cell, which
    // starts at the origin.
    REQUIRE_FONTS();
    const Case cases[] = {{"bottom", 2, false}, {"top", 8, false}, {"left", 4, false}, {"right", 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        AxisImpl* a = tableAxis(f, c);
        a->setWidth(3);
        PWMLTable* t = a->getLabelTable();
        if (isVertical(c)) {
            t->insertRow(0);
            t->setText(0, 0, "Name:");
        } else {
            t->insertCol(0);
            t->setText(0, 0, "Name:");
        }
        const int thickness = a->getThickness();
        a->paint(f.canvas());
        const int across = isVertical(c) ? t->getWidth() : t->getHeight();
        EXPECT_EQ(thickness, across + 1);
        bool ok = false;
        const auto areas = axispaint::parseAreas(a->getHTMLImageMap("", "", "title='{label}'", 0, 0), &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(areas.size(), 5u);
        for (const auto& area : areas) {
            SCOPED_TRACE(area.title);
            ASSERT_EQ(area.coords.size(), 4u);
            const int k = area.title[0] - 'A';
            // Neighbouring cells share their border lines, so an outline
            // reaches one pixel past the cell's width and height.
            const std::vector<int>& r = area.coords;
            switch (c.alignment) {
                case 2: EXPECT_EQ(r[1], kY + 1); break;
                case 8: EXPECT_EQ(r[3], kY - 1); break;
                case 4: EXPECT_EQ(r[2], kX - 1); break;
                default: EXPECT_EQ(r[0], kX + 1); break;
            }
            if (isVertical(c)) {
                EXPECT_EQ(r[1], kY - kCell * (k + 1));
                EXPECT_EQ(r[3], kY - kCell * k);
                EXPECT_EQ(r[2] - r[0], across);
            } else {
                EXPECT_EQ(r[0], kX + kCell * k);
                EXPECT_EQ(r[2], kX + kCell * (k + 1));
                EXPECT_EQ(r[3] - r[1], across);
            }
        }
    }
}
