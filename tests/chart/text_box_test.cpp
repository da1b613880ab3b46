/*
 * Checks the layout, margins, settings, image-map text and painting of two text box classes, one
 * holding its own settings and one reading unset values through a chain of prototypes. Most tests
 * build boxes directly on a 480 by 360 white canvas, while the title and frame tests go through a
 * chart and read the box it returns. Expected positions are worked out from the bare text size
 * measured on the same canvas, so they don't depend on the metrics of one font. Canvas and chart
 * objects are released through destroy(): the canvas by its smart pointer, the chart by an
 * explicit call once its boxes have been read.
 */
#include "chart/text_box_impl.h"
#include "chart/text_box_impl2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "chart/chart_check.h"
#include "chart/multi_chart.h"
#include "graphics/draw_area.h"
#include "graphics/test_fonts.h"
#include "graphics/ttf_text.h"

namespace {

const char* kText = "Hello world";

// Canvases are released through destroy() instead of delete. Holding them in a unique_ptr also
// frees them when an ASSERT leaves a test early.
struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};
using CanvasPtr = std::unique_ptr<DrawArea, CanvasDeleter>;

CanvasPtr newCanvas() {
    CanvasPtr d(createDrawArea());
    d->setSize(480, 360, 0xffffff);
    return d;
}

// Splits a whole 'shape="NAME" coords="N,N,..."' text into its name (letters)
// and its number list (digits, minus signs and commas).
bool splitArea(const std::string& coor, std::string& shape, std::string& numbers) {
    // The two fixed pieces must match exactly, including the single space between the attributes,
    // so any other layout of the text is refused.
    const std::string head = "shape=\"", middle = "\" coords=\"";
    if (coor.compare(0, head.size(), head) != 0) return false;
    const size_t nameEnd = coor.find('"', head.size());
    if (nameEnd == std::string::npos || coor.compare(nameEnd, middle.size(), middle) != 0) return false;
    shape = coor.substr(head.size(), nameEnd - head.size());
    const size_t listStart = nameEnd + middle.size();
    // At least one character must stand between the quotes: listStart + 2 counts that character
    // and the closing quote. This also keeps the length passed to substr() below from going
    // negative.
    if (coor.size() < listStart + 2 || coor.back() != '"') return false;
    numbers = coor.substr(listStart, coor.size() - 1 - listStart);
    // Digits and underscores pass too. The cast to unsigned char is needed because isalnum() is
    // undefined for negative char values.
    auto isLetter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // A space or a decimal point fails here, so the coordinates have to be whole numbers separated
    // by bare commas.
    auto isNumberChar = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == ','; };
    return !shape.empty() && std::all_of(shape.begin(), shape.end(), isLetter) &&
           std::all_of(numbers.begin(), numbers.end(), isNumberChar);
}

// The text's own size, measured straight from the canvas.
struct Measured {
    int w, h;
};
// Gives the size of kText without any margins. The numbers are copied out before the text object
// is destroyed.
Measured measure(DrawArea* d, double size, double angle = 0) {
    TTFText* t = d->createText(kText, test_fonts::kSans.c_str(), 0, size, size, angle, false, 0x7fffffff,
                               0x7fffffff);
    Measured m{t->getWidth(), t->getHeight()};
    t->destroy();
    return m;
}

// The two classes centre differently. TextBoxImpl puts the centre of the text on the point, while
// the chart's box puts the centre of the whole box there, margins included.
TEST(TextBox, FittedBoxesArePlacedByTheirAlignmentPoint) {
    REQUIRE_FONTS();
    CanvasPtr d = newCanvas();
    const Measured m = measure(d.get(), 8);
    // 8 pt automatic margins: top 1, right 2, bottom 0, left 3.
    const int w = m.w + 5, h = m.h + 1;
    struct Case {
        int alignment;
        int left, top;  // the fitted box of TextBoxImpl
    };
    // For a text 60 wide, the box is 65 wide. Alignment 5 puts its left edge at 100 - 3 - 30 = 67,
    // so the text itself starts at 70. Alignment 3 gives 100 + 1 - 65 = 36, which makes column 100
    // the last one inside the box.
    const Case cases[] = {
        {5, 100 - 3 - m.w / 2, 100 - 1 - m.h / 2},
        {7, 100, 100},
        {3, 100 + 1 - w, 100 + 1 - h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        TextBoxImpl box;
        box.setText(kText);
        box.setFontStyle(test_fonts::kSans.c_str(), 0);
        box.setPos(100, 100);
        box.setAlignment(c.alignment);
        box.layout(d.get());
        EXPECT_EQ(box.getWidth(), w);
        EXPECT_EQ(box.getHeight(), h);
        EXPECT_EQ(box.getLeftX(), c.left);
        EXPECT_EQ(box.getTopY(), c.top);
    }
    // The style-chain box is placed by the alignment offsets of its box.
    BaseChart* chart = MultiChart::create(480, 360, 0xffffff, -1, 0);
    // With the same 60 wide text this box starts at 100 - 65 / 2 = 68, one pixel to the right of
    // the fitted TextBoxImpl box.
    TextBox* t = chart->addText(100, 100, kText, test_fonts::kSans.c_str(), 8, 0, 5, 0, false);
    EXPECT_EQ(t->getWidth(), w);
    EXPECT_EQ(t->getLeftX(), 100 - w / 2);
    EXPECT_EQ(t->getTopY(), 100 - h / 2);
    chart->destroy();
}

TEST(TextBox, AutomaticMarginsFollowTheBorderAndTheAngle) {
    CanvasPtr d = newCanvas();
    struct Case {
        const char* name;
        int raised;
        double angle;
        int plain[4];   // TextBoxImpl2: left, right, top, bottom
    };
    // A raised value of 0x1000 or its negative adds 4 at the sides and 3 above and below, while 3
    // adds 4 all round. At 45 degrees each margin is (3 + 2 + 1 + 0) / 4, cut down to 1. At 90
    // degrees the text's left side points down, so the bottom margin gets the 3 and the left
    // margin takes the 1 from the top.
    const Case cases[] = {
        {"plain", 0, 0, {3, 2, 1, 0}},
        {"boxed", 0x1000, 0, {7, 6, 4, 3}},
        {"boxed, negative", -0x1000, 0, {7, 6, 4, 3}},
        {"raised 3", 3, 0, {7, 6, 5, 4}},
        {"45 degrees: the mean", 0, 45, {1, 1, 1, 1}},
        {"quarter turn: sides turn with the text", 0, 90, {1, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBoxImpl2 box(d.get());
        box.setBackground(0xffffff, -1, c.raised);
        box.setFontAngle(c.angle, false);
        EXPECT_EQ(box.getLeftMargin(), c.plain[0]);
        EXPECT_EQ(box.getRightMargin(), c.plain[1]);
        EXPECT_EQ(box.getTopMargin(), c.plain[2]);
        EXPECT_EQ(box.getBottomMargin(), c.plain[3]);
    }
    // The own-settings box counts the raised effect itself (3, not 4) and
    // keeps its angle unreduced: -90 is far from its quarter turn.
    struct ImplCase {
        int raised;
        double angle;
        int top, right, bottom, left;
    };
    // Raised 3 adds exactly 3 to each plain margin: 1, 2, 0, 3 become 4, 5, 3, 6. At -90 the
    // margins are the mean, 1, where the chained box would have turned them.
    const ImplCase implCases[] = {{3, 0, 4, 5, 3, 6}, {0x1000, 0, 4, 6, 3, 7}, {0, -90, 1, 1, 1, 1}};
    for (const ImplCase& c : implCases) {
        SCOPED_TRACE(testing::Message() << c.raised << " " << c.angle);
        TextBoxImpl box;
        box.setText("x");
        box.setBackground(0xffffff, -1, c.raised);
        box.setFontAngle(c.angle, false);
        // The margins of this class are read after a layout pass, whereas the chained box above
        // answers without text or layout.
        box.layout(d.get());
        EXPECT_EQ(box.getMarginTop(), c.top);
        EXPECT_EQ(box.getMarginRight(), c.right);
        EXPECT_EQ(box.getMarginBottom(), c.bottom);
        EXPECT_EQ(box.getMarginLeft(), c.left);
    }
}

TEST(TextBox, SettingsReadThroughTheChain) {
    CanvasPtr d = newCanvas();
    TextBoxImpl2 box(d.get());
    EXPECT_EQ(box.getFontHeight(), 8);
    EXPECT_EQ(uint32_t(box.getFontColor()), 0xffff0002u);
    EXPECT_EQ(box.getAlignment(), 5);
    // A width of 0 means the same as the height, so both read back as 10.
    box.setFontSize(10, 0);
    EXPECT_EQ(box.getFontHeight(), 10);
    EXPECT_EQ(box.getFontWidth(), 10);
    // The chained box brings the angle into the range of one turn, so -90 reads back as 270.
    box.setFontAngle(-90, true);
    EXPECT_EQ(box.getFontAngle(), 270);
    EXPECT_TRUE(box.isVertical());
    box.setFontAngle(1.7e308, true);  // the marker unsets the pair
    EXPECT_EQ(box.getFontAngle(), 0);
    EXPECT_FALSE(box.isVertical());
    box.setAlignment(1);
    box.setAlignment(TextBoxImpl2::kUnset);
    EXPECT_EQ(box.getAlignment(), 5);
    box.setFontColor(0x123456);
    // -3 clears the colour instead of storing it, so the box falls back to the root's value.
    // Setting a real colour first is what makes the fallback visible.
    box.setFontColor(-3);
    EXPECT_EQ(uint32_t(box.getFontColor()), 0xffff0002u);
    box.setBackground(0x00ff00, -1, 0);
    EXPECT_EQ(box.getEdgeColor(), 0x00ff00);  // -1: the background colour

    // A box whose prototype sets only a colour follows that colour.
    struct Styled : TextBoxImpl2 {
        // The prototype is kept as a plain pointer and not owned, so it must outlive the box.
        // Below, style is declared before styled and is therefore destroyed after it.
        Styled(DrawArea* d, const TextBoxImpl2* proto) : TextBoxImpl2(d), proto_(proto) {}
        const TextBoxImpl2* getPrototype() const override { return proto_; }
        const TextBoxImpl2* proto_;
    };
    TextBoxImpl2 style(d.get());
    Styled styled(d.get(), &style);
    // The colour is changed twice after styled exists. A box that had copied its prototype's
    // settings at construction or at the first read would fail one of the two checks.
    style.setFontColor(0xff0000);
    EXPECT_EQ(styled.getFontColor(), 0xff0000);
    style.setFontColor(0x0000ff);
    EXPECT_EQ(styled.getFontColor(), 0x0000ff);
    EXPECT_EQ(styled.getAlignment(), 5);  // still from the root
}

TEST(TextBox, PositionsWithFixedSizesAndAnchors) {
    REQUIRE_FONTS();
    CanvasPtr d = newCanvas();
    TextBoxImpl2 box(d.get());
    box.setText(kText);
    box.setFontStyle(test_fonts::kSans.c_str(), 0);
    // Only the width is fixed; the height of 0 leaves the box to fit its text vertically.
    box.setSize(200, 0);
    box.setAlignment(5);
    // The fixed width makes x the left edge even with centre alignment, which would otherwise give
    // -100. The fitted height is still centred on y = 50.
    box.setPos(0, 50);
    EXPECT_EQ(box.getLeftX(), 0);
    EXPECT_EQ(box.getTopY(), 50 - box.getHeight() / 2);
    // Anchor 1 ties the bottom left corner to the position plus the offsets: x is 0 + 5, and the
    // last row is 50 + 7 = 57. For a box 12 high the top is then 46.
    box.setAnchor(5, 7, 1);
    EXPECT_EQ(box.getLeftX(), 5);
    EXPECT_EQ(box.getTopY() + box.getHeight() - 1, 57);
}

TEST(TextBox, ImageCoordinatesByAngle) {
    REQUIRE_FONTS();
    CanvasPtr d = newCanvas();
    struct Case {
        double angle;
        const char* shape;
        int values;
    };
    // A small tilt such as 5 degrees still gives a plain rectangle of two corners. 45 and 300
    // degrees give a polygon of four corners, hence eight numbers.
    const Case cases[] = {{45, "poly", 8}, {5, "rect", 4}, {90, "rect", 4}, {300, "poly", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        TextBoxImpl2 box(d.get());
        box.setText(kText);
        box.setFontStyle(test_fonts::kSans.c_str(), 0);
        box.setPos(200, 150);
        box.setFontAngle(c.angle, false);
        const std::string coor = box.getImageCoor(10, 20);
        std::string shape, numbers;
        ASSERT_TRUE(splitArea(coor, shape, numbers)) << coor;
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), ',') + 1, c.values);
        // Every corner lies within the box (shifted by the offsets).
        std::stringstream s(numbers);
        std::string v;
        for (int i = 0; std::getline(s, v, ','); ++i) {
            // Even places hold x values, shifted by 10, and odd places hold y values, shifted by
            // 20. An x of 170 in the text is therefore column 160 on the canvas.
            const int n = std::stoi(v) - (i % 2 ? 20 : 10);
            const int lo = i % 2 ? box.getTopY() : box.getLeftX();
            const int size = i % 2 ? box.getHeight() : box.getWidth();
            // One pixel of slack on each side allows for rounding of turned corners.
            EXPECT_GE(n, lo - 1);
            EXPECT_LE(n, lo + size);
        }
    }
}

// The loop makes no claim about results: it passes when the calls return for huge, NaN and
// negative input.
TEST(TextBox, CallerNumbersSaturate) {
    CanvasPtr d = newCanvas();
    struct Case {
        double size, angle;
        int margin, width;
    };
    const Case cases[] = {{1e300, 0, -1, 0}, {std::nan(""), std::nan(""), -1, 0}, {8, 1e300, -1, 0},
                          {8, -1e300, 0x7fffffff, 0x7fffffff}, {-1e300, 0, -0x7fffffff, -0x7fffffff}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.angle << " " << c.margin);
        TextBoxImpl2 chained(d.get());
        TextBoxImpl own;
        // Both classes are driven through the common TextBox interface; the casts give the braced
        // list a single element type.
        for (TextBox* box : {static_cast<TextBox*>(&chained), static_cast<TextBox*>(&own)}) {
            box->setText("x");
            box->setFontSize(c.size, c.size);
            box->setFontAngle(c.angle, false);
            box->setMargin(c.margin);
            box->setWidth(c.width);
            box->setTruncate(c.width, 0);
            box->paint(d.get());
            // Adding the largest int to a positive coordinate leaves the range of int, so the
            // offsets have to saturate as well.
            box->getImageCoor(0x7fffffff, 0x7fffffff);
        }
    }
    TextBoxImpl own;
    // A line limit of 0 reads back as one line.
    own.setTruncate(100, 0);
    EXPECT_EQ(own.getMaxLines(), 1);
}

TEST(TextBox, TitlesByAlignment) {
    REQUIRE_FONTS();
    struct Case {
        int code;
        int alignment;  // of the box
        const char* where;
    };
    // Codes 0 and 12 have no edge of their own and are placed like 8, at the top, yet the box
    // still reports the code it was given as its alignment.
    const Case cases[] = {{1, 1, "bottom"}, {2, 2, "bottom"}, {3, 3, "bottom"}, {4, 4, "left"},
                          {5, 5, "centre"}, {6, 6, "right"},  {8, 8, "top"},    {0, 0, "top"},
                          {12, 12, "top"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        BaseChart* chart = MultiChart::create(480, 360, 0xffffff, -1, 0);
        TextBox* t = chart->addTitle2(c.code, "Title", test_fonts::kSans.c_str(), 12, 0, 0xccccff, -1);
        auto* impl = dynamic_cast<TextBoxImpl2*>(t);
        ASSERT_NE(impl, nullptr);
        EXPECT_EQ(impl->getAlignment(), c.alignment);
        const std::string where = c.where;
        const int l = t->getLeftX(), top = t->getTopY(), w = t->getWidth(), h = t->getHeight();
        if (where == "top" || where == "bottom") {
            EXPECT_EQ(l, 0);
            EXPECT_EQ(w, 480);
            // Rows run from 0 to 359, so a bottom title ends at top + h - 1 = 359. The right title
            // below is checked in the same way against column 479.
            EXPECT_EQ(where == "top" ? top : top + h - 1, where == "top" ? 0 : 359);
            EXPECT_EQ(impl->getFontAngle(), 0);
        } else if (where == "left" || where == "right") {
            // Side titles are turned by 90 degrees and span the full chart height, so they come
            // out taller than wide.
            EXPECT_EQ(impl->getFontAngle(), 90);
            EXPECT_EQ(top, 0);
            EXPECT_EQ(h, 360);
            EXPECT_EQ(where == "left" ? l : l + w - 1, where == "left" ? 0 : 479);
            EXPECT_GT(h, w);
        } else {
            EXPECT_EQ(l + w / 2, 240);
            EXPECT_EQ(top + h / 2, 180);
        }
        chart->destroy();
    }
}

TEST(TextBox, AttachedTopTitleFollowsTheFrame) {
    REQUIRE_FONTS();
    // corners < 0: adopted from the frame; else set on the title.
    auto draw = [](int corners) {
        BaseChart* chart = MultiChart::create(300, 200, 0xffffff, -1, 0);
        // The title below is expected to take on the same two top radii of 20.
        chart->setRoundedFrame(0xffffff, 20, 20, 0, 0);
        TextBox* t = chart->addTitle("Framed", test_fonts::kSans.c_str(), 14, 0, 0x3366cc, -1);
        if (corners >= 0) t->setRoundedCorners(corners, corners, 0, 0);
        // The picture is rendered before the chart is destroyed and is returned by value, so it
        // can be compared afterwards.
        chartcheck::Picture p = chartcheck::render(chart);
        chart->destroy();
        return p;
    };
    chartcheck::Picture adopted = draw(-1), explicitCorners = draw(20), square = draw(0);
    ASSERT_TRUE(adopted.image.ok && explicitCorners.image.ok && square.image.ok);
    EXPECT_EQ(adopted.image.rgba, explicitCorners.image.rgba);
    // Without this check the equality above would also hold if corner settings had no effect at
    // all.
    EXPECT_NE(adopted.image.rgba, square.image.rgba);
    // The corner's arc has its centre near (20, 20), about 27 pixels from this point, so with a
    // radius of 20 the point lies outside the title.
    EXPECT_EQ(adopted.rgb(1, 1), 0xffffffu);    // cut by the corner
    EXPECT_EQ(adopted.rgb(150, 3), 0x3366ccu);  // the title band
}

TEST(TextBox, EmptyTextPaintsOnlyAFixedBox) {
    CanvasPtr d = newCanvas();
    TextBoxImpl own;
    // From (10, 10) this box covers columns 10 to 59 and rows 10 to 29. Of the two pixels read
    // below, (30, 20) is inside and (70, 20) is outside. The mask drops the top byte of the pixel.
    own.setSize(50, 20);
    own.setPos(10, 10);
    own.setBackground(0xff0000, -1, 0);
    own.paint(d.get());
    EXPECT_EQ(d->getPixel(30, 20) & 0xffffff, 0xff0000);
    EXPECT_EQ(d->getPixel(70, 20) & 0xffffff, 0xffffff);
    TextBoxImpl2 chained(d.get());
    chained.setPos(100, 10);
    chained.setBackground(0x00ff00, -1, 0);
    chained.paint(d.get());  // no size, no text: nothing
    EXPECT_EQ(d->getPixel(100, 10) & 0xffffff, 0xffffff);
    // The same box is painted again once it has a size, which shows that the earlier empty paint
    // did not fix its layout.
    chained.setSize(30, 30);
    chained.paint(d.get());
    EXPECT_EQ(d->getPixel(110, 20) & 0xffffff, 0x00ff00);
}

}  // namespace
