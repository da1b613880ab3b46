/*
 * Checks how an arrow style stores its head and stem polygons and what the painter then asks of a
 * canvas. The setter tests feed in polygons and sizes and read back shape, size and bounding box.
 * The tests of painter calls draw such a style onto a recording canvas and compare call names and
 * arguments instead of pixels. The last two tests push numeric limits through drawing, outline and
 * legend icon, where the calls must complete and the reported sizes stay in range.
 */
#include "xy/vector/arrow_style.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/scene/recording_canvas.h"
#include "xy/vector/vector_shape.h"

namespace {

using ulm::ArrowStyle;

std::vector<int> valuesOf(IntArray a) { return std::vector<int>(a.data, a.data + a.len); }

// A vector written inside a call lives until that statement ends, long enough for the setter to
// read it.
IntArray view(const std::vector<int>& v) { return IntArray(v.data(), int32_t(v.size())); }

// These are u, v pairs relative to the point where the stem ends: the notch is at (0, 0), the tip
// at (0, 5). At the default size 8 the tip is 5 x 8 / 10 = 4 pixels ahead.
const std::vector<int> kDart = {-5, -5, 0, 0, 5, -5, 0, 5};

TEST(ArrowStyle, HeadPolygonAndSize) {
    struct Case {
        const char* name;
        std::vector<int> polygon;  // given to setArrowHead2 unless empty
        int width, height;         // then to setArrowHead unless width is 0
        std::vector<int> shape;
        int headWidth, headHeight;
        ArrowStyle::Box box;
    };
    // An odd last value is dropped before the count is judged: five become four, too few for a
    // polygon, and the dart returns at 8 x 8. Seven become six, which are kept, and the size
    // becomes 1 x 1, so the values read as tenths of a pixel.
    const Case cases[] = {
        {"default", {}, 0, 0, kDart, 8, 8, {-5, 5, -5, 5}},
        {"four values restore the dart", {1, 2, 3, 4}, 0, 0, kDart, 8, 8, {-5, 5, -5, 5}},
        {"five values lose the last", {-9, 0, 9, 0, 0}, 0, 0, kDart, 8, 8, {-5, 5, -5, 5}},
        {"six values at one tenth of a pixel",
         {-20, -10, 0, 30, 20, -10}, 0, 0, {-20, -10, 0, 30, 20, -10}, 1, 1, {-20, 20, -10, 30}},
        {"seven values lose the last",
         {-20, -10, 0, 30, 20, -10, 99}, 0, 0, {-20, -10, 0, 30, 20, -10}, 1, 1, {-20, 20, -10, 30}},
        {"custom head then a size", {-20, -10, 0, 30, 20, -10}, 12, 0,
         {-20, -10, 0, 30, 20, -10}, 12, 12, {-20, 20, -10, 30}},
        {"width and height", {}, 10, 6, kDart, 10, 6, {-5, 5, -5, 5}},
        {"negative height takes the width", {}, 10, -1, kDart, 10, 10, {-5, 5, -5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowStyle style;
        if (!c.polygon.empty()) style.setArrowHead2(view(c.polygon));
        // The size follows the polygon because the polygon setter changes the size as well. Cases
        // with width 0 skip this call and see what that setter left.
        if (c.width) style.setArrowHead(c.width, c.height);
        EXPECT_EQ(valuesOf(style.headShape()), c.shape);
        EXPECT_EQ(style.headWidth(), c.headWidth);
        EXPECT_EQ(style.headHeight(), c.headHeight);
        const ArrowStyle::Box& b = style.headBox();
        EXPECT_EQ((std::vector<int>{b.minU, b.maxU, b.minV, b.maxV}),
                  (std::vector<int>{c.box.minU, c.box.maxU, c.box.minV, c.box.maxV}));
    }
}

TEST(ArrowStyle, StemPolygon) {
    struct Case {
        const char* name;
        std::vector<int> polygon;
        bool kept;
        ArrowStyle::Box box;
    };
    // Without a kept polygon the box has no width and spans v 0 to 100, the full stem in
    // hundredths. The stray 500 in the last case would raise maxV if it were not dropped.
    const Case cases[] = {
        {"four values are ignored", {-5, 0, 5, 100}, false, {0, 0, 0, 100}},
        {"five values are ignored", {-5, 0, 5, 100, 7}, false, {0, 0, 0, 100}},
        {"a triangle", {-30, 0, 0, 100, 30, 0}, true, {-30, 30, 0, 100}},
        {"nine values lose the last", {-10, -20, -10, 80, 10, 80, 10, -20, 500}, true, {-10, 10, -20, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowStyle style;
        style.setArrowStem(view(c.polygon));
        EXPECT_EQ(style.hasStemPolygon(), c.kept);
        const ArrowStyle::Box& b = style.stemBox();
        EXPECT_EQ((std::vector<int>{b.minU, b.maxU, b.minV, b.maxV}),
                  (std::vector<int>{c.box.minU, c.box.maxU, c.box.minV, c.box.maxV}));
    }
    // A short polygon after a kept one removes it.
    ArrowStyle style;
    style.setArrowStem(view({-30, 0, 0, 100, 30, 0}));
    style.setArrowStem(view({1, 2}));
    EXPECT_FALSE(style.hasStemPolygon());
}

// What the painter asks of the canvas, for an arrow from (50, 50).
TEST(ArrowPainter, StemAndHeadCalls) {
    struct Call {
        std::string name;
        std::vector<double> args;  // line: x1 y1 x2 y2; polygon: x y scaleX scaleY values
    };
    struct Case {
        const char* name;
        void (*setUp)(ArrowStyle&);
        double direction, length;
        int lineWidth;
        std::vector<Call> calls;
    };
    auto none = [](ArrowStyle&) {};
    // The default head reaches 4 pixels past its base, so a 30-pixel arrow has a stem of 26 and
    // its head at 50 + 26 = 76. Scales turn polygon units into pixels: 8 / 10 = 0.8 for the head,
    // 3 / 10 = 0.3 across and 26 / 100 = 0.26 along for a bar of width 3. Length 3 is less than 4,
    // so the stem is left out and the head sits on the tail.
    const Case cases[] = {
        {"thin stem is a line", none, 90, 30, 1,
         {{"line", {50, 50, 76, 50}}, {"transformedPolygon", {76, 50, 0.8, 0.8, 8}}}},
        {"up", none, 0, 30, 1,
         {{"line", {50, 50, 50, 24}}, {"transformedPolygon", {50, 24, 0.8, 0.8, 8}}}},
        {"negative length turns the arrow", none, 90, -30, 1,
         {{"line", {50, 50, 24, 50}}, {"transformedPolygon", {24, 50, 0.8, 0.8, 8}}}},
        {"wide stem is the bar", none, 180, 30, 3,
         {{"transformedPolygon", {50, 50, 0.3, 0.26, 8}}, {"transformedPolygon", {50, 76, 0.8, 0.8, 8}}}},
        {"custom stem in tenths of a pixel",
         [](ArrowStyle& s) { s.setArrowStem(IntArray(std::vector<int>{-30, 0, 0, 100, 30, 0}.data(), 6)); },
         90, 30, 1,
         {{"transformedPolygon", {50, 50, 0.1, 0.26, 6}}, {"transformedPolygon", {76, 50, 0.8, 0.8, 8}}}},
        {"too short for a stem: head on the tail", none, 90, 3, 1,
         {{"transformedPolygon", {50, 50, 0.8, 0.8, 8}}}},
        {"no head below width 1: all stem", [](ArrowStyle& s) { s.setArrowHead(0, 8); }, 90, 30, 1,
         {{"line", {50, 50, 80, 50}}}},
        {"NaN length", none, 90, NAN, 1, {}},
        {"NaN direction", none, NAN, 30, 1, {}},
        {"infinite length", none, 90, INFINITY, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowStyle style;
        c.setUp(style);
        RecordingCanvas canvas;
        ulm::drawArrow(style, &canvas, 50, 50, c.direction, c.length, style.headWidth(),
                       style.headHeight(), c.lineWidth, 0x0000ff, 0x0000ff, 0xff0000, 0xff0000);
        // Stops on a mismatch, since the loop below indexes both lists with the same i.
        ASSERT_EQ(canvas.calls.size(), c.calls.size());
        for (size_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_EQ(canvas.calls[i].name, c.calls[i].name);
            // A case lists leading arguments only, so a recorded call may carry more but not
            // fewer.
            ASSERT_GE(canvas.calls[i].args.size(), c.calls[i].args.size());
            for (size_t j = 0; j < c.calls[i].args.size(); ++j)
                EXPECT_NEAR(canvas.calls[i].args[j], c.calls[i].args[j], 1e-9) << "call " << i << " arg " << j;
        }
    }
}

TEST(ArrowPainter, StyleDrawUsesItsHeadSize) {
    ArrowStyle style;
    style.setArrowHead(10, 6);
    RecordingCanvas canvas;
    style.draw(&canvas, 50, 50, 90, 30, 1, 0x0000ff, 0x0000ff, 0xff0000, 0xff0000);
    // The head reaches 5 x 6 / 10 = 3 pixels ahead of its base.
    const auto lines = canvas.named("line"), heads = canvas.named("transformedPolygon");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(heads.size(), 1u);
    // Index 2 is x2 for the line, 50 + 30 - 3, but scaleX for the polygon, 10 / 10.
    EXPECT_EQ(lines[0].args[2], 77);
    EXPECT_DOUBLE_EQ(heads[0].args[2], 1.0);
    EXPECT_DOUBLE_EQ(heads[0].args[3], 0.6);
}

// Sizes and places a caller may give that are far outside any canvas.
TEST(ArrowPainter, ExtremeNumbersStayDefined) {
    // 2147483648 is one past INT_MAX and 1e300 far beyond it; converting either straight to int is
    // undefined behaviour.
    const double lengths[] = {1e300, -1e300, 2147483648.0, 1e-300};
    const int places[] = {INT_MAX, INT_MIN, 0};
    const int sizes[] = {INT_MAX, INT_MIN, 1};
    for (double length : lengths)
        for (int place : places)
            for (int size : sizes) {
                SCOPED_TRACE(std::to_string(length) + " at " + std::to_string(place) + " size " +
                             std::to_string(size));
                ArrowStyle style;
                style.setArrowHead(size, size);
                // The extents span the whole int range, so maxU - minU no longer fits in an int.
                const int stem[] = {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, INT_MAX};
                style.setArrowStem(IntArray(stem, 6));
                DrawAreaImpl canvas;
                canvas.setSize(40, 40, 0xffffff);
                // Nothing is expected of the picture; the call only has to return.
                ulm::drawArrow(style, &canvas, place, 20, 33, length, size, size, size, 0, 0, 0, 0);
                int32_t buffer[8];
                EXPECT_EQ(ulm::arrowOutline(style, buffer, place, 20, length, 33, 1).len, 8);
            }
}

TEST(VectorShape, ExtremeSizesGiveAnIconInRange) {
    struct Case {
        const char* name;
        int headWidth, headHeight, iconLength, iconHead;
        int width;
    };
    // An icon is one pixel wider than its length, 20 + 1 = 21 for the plain stem. INT_MAX + 1
    // would overflow, so the width stops at INT_MAX.
    const Case cases[] = {
        {"longest icon", 8, 8, INT_MAX, INT_MAX, INT_MAX},
        {"tallest head, derived length", 1, INT_MAX, 0, INT_MAX, INT_MAX},
        {"no head: a plain 20-pixel stem", 0, 0, 0, 0, 21},
        {"no head, negative width", INT_MIN, 0, 0, 5, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowStyle style;
        style.setArrowHead(c.headWidth, c.headHeight);
        style.setIconSize(c.iconLength, c.iconHead);
        // The icon gets a pointer to style, which is declared first and so outlives it.
        ulm::VectorShape icon(&style, 1, 0, 0, 0, 0);
        EXPECT_EQ(icon.getWidth(), c.width);
        EXPECT_GE(icon.getHeight(), 1);
        RecordingCanvas canvas(40, 40);
        // At x = INT_MAX, adding even one pixel of icon width would overflow an int.
        icon.draw(&canvas, INT_MAX, INT_MIN);
        icon.draw(&canvas, 0, 0);
    }
}

}  // namespace
