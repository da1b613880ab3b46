// Marks as objects: their settings and defaults, their place on the axis,
// their script handles and C functions, and their death with the axis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/handle_registry.h"
#include "bridge/object_handle.h"
#include "bridge/script_host.h"
#include "axis/marks/mark_impl.h"
#include "axis/axis_test_support.h"
#include "bridge/script_class_names.h"
#include "axis/canvas_check.h"
#include "graphics/test_fonts.h"
#include "plotwr.h"

using script_test::HostValue;
using script_test::ScriptHost;

namespace {

constexpr int kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;
constexpr int kTransparent = int(0xff000000u);

// Tests read settings the Mark interface may not offer, hence the cast; it gives null if the axis
// returned some other kind of mark.
MarkImpl* addMark(Axis* a, double value, int color = kRed, const char* text = "M") {
    return dynamic_cast<MarkImpl*>(a->addMark(value, color, text, test_fonts::kSans.c_str(), 8));
}

}  // namespace

TEST(Mark, AddMarkSetsTheDefaults) {
    auto a = axistest::makeAxis(300, 4);
    a->setLinearScale(0, 100, 20, 0);
    MarkImpl* m = addMark(a.get(), 40, kGreen, "limit");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getValue(), 40);
    // The one colour passed to addMark serves as line, tick and label colour until setMarkColor
    // separates them.
    EXPECT_EQ(m->getMarkColor(), kGreen);
    EXPECT_EQ(m->getTickColor(), kGreen);
    EXPECT_EQ(m->getFontColor(), kGreen);
    EXPECT_EQ(m->getLineWidth(), 1);
    EXPECT_TRUE(m->isDrawOnTop());
    EXPECT_TRUE(m->isOnAxis());
    EXPECT_EQ(m->getAlignment(), -1);
    EXPECT_STREQ(m->getText(), "limit");
    EXPECT_EQ(m->getFontHeight(), 8);
    // The line is not a separate object: the mark itself is returned through its LineObj base, so
    // it lives and dies with the mark.
    EXPECT_EQ(m->getLine(), static_cast<LineObj*>(m));
}

TEST(Mark, SetMarkColorTakesTheLineColourForMinusOne) {
    struct Case {
        const char* name;
        int text, tick;
        int expectText, expectTick;
    };
    // The transparent colour is negative as an int too, but it is not -1, so it must be kept as
    // given and not be replaced by the line colour.
    const Case cases[] = {
        {"line colour alone", -1, -1, kRed, kRed},
        {"own text colour", kGreen, -1, kGreen, kRed},
        {"own tick colour", -1, kBlue, kRed, kBlue},
        {"all three", kGreen, kBlue, kGreen, kBlue},
        {"transparent text", kTransparent, -1, kTransparent, kRed},
    };
    auto a = axistest::makeAxis();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting colour appears in none of the expectations, so a setting that setMarkColor
        // left untouched would show up.
        MarkImpl* m = addMark(a.get(), 1, 0x123456);
        m->setMarkColor(kRed, c.text, c.tick);
        EXPECT_EQ(m->getMarkColor(), kRed);
        EXPECT_EQ(m->getFontColor(), c.expectText);
        EXPECT_EQ(m->getTickColor(), c.expectTick);
    }
    // The interface's defaults are the -1 of the line colour.
    Mark* m = addMark(a.get(), 1, 0x123456);
    // Default arguments are taken from the static type of the pointer, so this call goes through
    // Mark and not MarkImpl to test the defaults callers of the interface get.
    m->setMarkColor(kBlue);
    EXPECT_EQ(dynamic_cast<MarkImpl*>(m)->getTickColor(), kBlue);
}

TEST(Mark, AutomaticAlignmentMeansOnTheAxis) {
    struct Case {
        const char* name;
        std::vector<int> alignments;
        bool onAxis;
    };
    const Case cases[] = {
        {"never set", {}, true},
        {"bottom right", {3}, false},
        {"restored to automatic", {3, -1}, true},
        {"changed twice", {5, 7}, false},
    };
    auto a = axistest::makeAxis();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkImpl* m = addMark(a.get(), 1);
        // The alignment is set through the TextBox side of the mark, as a caller holding just the
        // text box would do, and the mark must still see the change.
        TextBox* box = Mark2TextBox(m);
        for (int alignment : c.alignments) box->setAlignment(alignment);
        EXPECT_EQ(m->isOnAxis(), c.onAxis);
    }
}

TEST(Mark, VisibleNeedsWidthAndColour) {
    struct Case {
        int width, color;
        bool visible;
    };
    // Width and colour can each hide the line. A negative width counts as invisible, yet the
    // getter gives it back unchanged.
    const Case cases[] = {{1, kRed, true}, {3, kRed, true}, {0, kRed, false}, {-2, kRed, false},
                          {1, kTransparent, false}};
    auto a = axistest::makeAxis();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.color);
        Mark* m = addMark(a.get(), 1, c.color);
        m->setLineWidth(c.width);
        EXPECT_EQ(m->getLineWidth(), c.width);
        EXPECT_EQ(m->isVisible(), c.visible);
    }
}

TEST(Mark, OutsideTheAxisRangeHasNoImageArea) {
    REQUIRE_FONTS();
    canvascheck::Canvas canvas(400, 300);
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, canvas.d, nullptr)));
    a->setAlignment(4);
    a->setLength(200);
    a->setLinearScale(0, 100, 20, 0);
    struct Case {
        const char* name;
        double value;
        bool inRange;
    };
    // Both ends belong to the range, so 100 is still inside. NoValue is outside.
    const Case cases[] = {{"inside", 50, true}, {"at the end", 100, true}, {"above", 150, false},
                          {"below", -1, false}, {"NoValue", NoValue, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkImpl* m = addMark(a.get(), c.value);
        m->setAlignment(7);
        // Alignment 7 makes the anchor the top left corner of the box, so the area starts at
        // exactly 100,100. The other corner depends on the font's metrics, hence the comparison of
        // the beginning alone.
        m->setAnchor(100, 100, 7);
        EXPECT_EQ(m->isInAxisRange(), c.inRange);
        const std::string coor = m->getImageCoor(0, 0);
        if (c.inRange)
            EXPECT_EQ(coor.rfind("shape=\"rect\" coords=\"100,100,", 0), 0u) << coor;
        else
            EXPECT_EQ(coor, "");
    }
}

TEST(Mark, LineHeightIsMeasuredFromTheTopOfAVerticalAxis) {
    struct Case {
        const char* name;
        int alignment;
        double value;
        double y;
    };
    // 200 px showing 0 to 100: 2 px a unit.
    const Case cases[] = {
        {"left axis", 4, 25, 150},
        {"right axis", 6, 100, 0},
        {"bottom axis", 2, 25, 50},
        {"top axis", 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = axistest::makeAxis(200, c.alignment);
        a->setLinearScale(0, 100, 20, 0);
        LineObj* line = a->addMark(c.value, kRed, "", "", 8)->getLine();
        // Set beforehand so that the last check proves getYAt clears the flag; a flag that was
        // false from the start would prove nothing.
        line->alternate = true;
        EXPECT_EQ(line->getYAt(0), c.y);
        // A mark's line is level, so the position along it must not change the answer.
        EXPECT_EQ(line->getYAt(17), c.y);
        EXPECT_FALSE(line->alternate);
    }
}

TEST(Mark, GetMarkCountsInInsertionOrder) {
    auto a = axistest::makeAxis();
    Mark* first = a->addMark(1, kRed, "a", "", 8);
    Mark* second = a->addMark(2, kRed, "b", "", 8);
    struct Case {
        int index;
        Mark* mark;
    };
    // The index is checked at both ends: -1, one past the last mark and a huge number give null
    // rather than an access outside the list.
    const Case cases[] = {{-1, nullptr}, {0, first}, {1, second}, {2, nullptr}, {1 << 30, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(a->getMark(c.index), c.mark) << c.index;
}

TEST(Mark, CFunctionsReachTheMark) {
    // A raw pointer, unlike in the other tests here: nothing frees this axis but the destroy() at
    // the end, which also ends its mark.
    Axis* a = createAxis(nullptr, nullptr, nullptr);
    CAxis_setLength(a, 100);
    CAxis_setLinearScale(a, 0, 10, 2, 0);
    Mark* m = CAxis_addMark(a, 3, kRed, "x", "", 8);
    ASSERT_EQ(m, a->getMark(0));
    CMark_setValue(m, 4);
    // The -1 works through the C function as it does in the method: the label takes the line's
    // green while the tick keeps its own blue.
    CMark_setMarkColor(m, kGreen, -1, kBlue);
    CMark_setLineWidth(m, 3);
    CMark_setDrawOnTop(m, false);
    auto* impl = dynamic_cast<MarkImpl*>(m);
    EXPECT_EQ(impl->getValue(), 4);
    EXPECT_EQ(impl->getFontColor(), kGreen);
    EXPECT_EQ(impl->getTickColor(), kBlue);
    EXPECT_EQ(impl->getLineWidth(), 3);
    EXPECT_FALSE(impl->isDrawOnTop());
    // Both conversions must land on the right base part of the same object. Base parts can lie at
    // different addresses, so the expected pointers are made with static_cast and not by comparing
    // with m itself.
    EXPECT_EQ(CMark_getLine(m), static_cast<LineObj*>(impl));
    EXPECT_EQ(Mark2TextBox(m), static_cast<TextBox*>(impl));
    CAxis_addZone(a, 1, 2, kRed);
    ASSERT_EQ(dynamic_cast<AxisImpl*>(a)->getZones().size(), 1u);
    EXPECT_EQ(dynamic_cast<AxisImpl*>(a)->getZones()[0].end, 2);
    a->destroy();
}

TEST(Mark, ScriptHandlesDieWithTheAxis) {
    ScriptHost host;
    Axis* axis = createAxis(nullptr, nullptr, nullptr);
    char axisHandle[ulm::kHandleTextSize];
    // The script side knows objects as text. This makes a handle for an axis created directly in
    // C++, so that the script calls below can be given it.
    ulm::formatObjectHandle(axisHandle, ulm::typeText<Axis*>(), axis, axis);
    const std::string mark = host.handle(
        "Axis.addMark", {HostValue::ofText(axisHandle), HostValue::ofNumber(5), HostValue::ofNumber(kRed),
                         HostValue::ofText("M"), HostValue::ofText(""), HostValue::ofNumber(8)});
    // A handle is a fixed prefix with the type's name, then "@" and the address. The address
    // differs from run to run, so just the beginning is compared.
    ASSERT_EQ(mark.rfind("$$pointer$$class Mark * __ptr64@", 0), 0u) << mark;
    const std::string line = host.handle("Mark.getLine", {HostValue::ofText(mark)});
    ASSERT_EQ(line.rfind("$$pointer$$class LineObj * __ptr64@", 0), 0u) << line;

    // The label's text settings through the class table.
    ASSERT_TRUE(host.call("Mark.setText", {HostValue::ofText(mark), HostValue::ofText("new")})) << host.error();
    EXPECT_STREQ(axis->getMark(0)->getText(), "new");
    ASSERT_TRUE(host.call("Mark.setValue", {HostValue::ofText(mark), HostValue::ofNumber(7)})) << host.error();
    EXPECT_EQ(axis->getMark(0)->getValue(), 7);

    // Reads the hexadecimal address after the "@" and keeps it as a plain number, so the registry
    // can still be asked about it once the object is gone, without touching the memory.
    const uintptr_t lineAddress = std::stoull(line.substr(line.find('@') + 1), nullptr, 16);
    EXPECT_TRUE(ulm::handle_registry::contains(lineAddress, "class LineObj * __ptr64"));
    axis->destroy();
    // The handle's text is unchanged, but its address is no longer registered. The call must fail
    // at the conversion, before anything uses the pointer, and the error names the type that was
    // wanted.
    EXPECT_FALSE(host.call("Mark.setValue", {HostValue::ofText(mark), HostValue::ofNumber(1)}));
    EXPECT_EQ(host.error(), "Error converting object pointer to type class Mark * __ptr64");
    EXPECT_FALSE(host.call("Mark.setText", {HostValue::ofText(mark), HostValue::ofText("x")}));
    // The line's handle came from a second call and was not used after the axis died; it has to
    // leave the registry along with the mark it belongs to.
    EXPECT_FALSE(ulm::handle_registry::contains(lineAddress, "class LineObj * __ptr64"));
}
