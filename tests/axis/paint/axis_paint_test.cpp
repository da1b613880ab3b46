/*
 * Paints horizontal and vertical axes on a chart and checks them from several sides: painted
 * pixels, reported thickness, the title's box, SVG text, the JSON model and HTML image maps.
 * Alignments 2, 8, 4 and 6 put the axis at the bottom, top, left and right, which decides the
 * direction that counts as outward. Asking for the thickness also places the title, so the title
 * tests do that before they read its box. The last two tests call the label placement functions
 * directly, without a chart.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "axis/labels/axis_label_placement.h"
#include "axis/axis_paint_support.h"
#include "core/text/json_writer.h"
#include "graphics/test_fonts.h"

using axispaint::ChartFixture;
using axispaint::kTransparent;

namespace {

// A 300-pixel axis from 0 to 100 (3 pixels per unit), major ticks every 20
// and minor ticks every 10, its labels hidden so only line and ticks show.
AxisImpl* tickAxis(ChartFixture& f, int alignment, int x, int y) {
    AxisImpl* a = f.axis(alignment, x, y);
    a->setLinearScale(0, 100, 20, 10);
    a->setLabelStyle("", 8, kTransparent, 0);
    return a;
}

// The run of painted pixels across the axis at one place along it: the
// first and last offset from the line, scanning outward up to 12 pixels
// each way (0, 0 when nothing but the line is there).
struct TickRun {
    // Both ends are inclusive and signed: positive is right of or below the line, negative left of
    // or above it. Zero can stand for "nothing found" because the line's own offset is never
    // recorded.
    int from, to;
};
// A vertical axis runs up from its origin, so the distance along it is subtracted from y. Only the
// outermost painted offsets are kept: a gap inside a tick would go unnoticed, and a tick longer
// than 12 px would read as 12.
TickRun tickRun(ChartFixture& f, bool vertical, int lineX, int lineY, int along) {
    TickRun r{0, 0};
    for (int k = -12; k <= 12; ++k) {
        if (k == 0) continue;
        const int x = vertical ? lineX + k : lineX + along, y = vertical ? lineY - along : lineY + k;
        if (f.isBlank(x, y)) continue;
        // For a tick painted from -4 to -1, the first hit sets both ends to -4, and the later ones
        // move only the upper end until it reaches -1.
        if (r.from == 0 || k < r.from) r.from = k;
        if (r.to == 0 || k > r.to) r.to = k;
    }
    return r;
}

}  // namespace

TEST(AxisPaint, AnAxisWithNothingToShowIsNotDrawn) {
    ChartFixture f;
    AxisImpl* a = f.axis(2, 50, 200);
    EXPECT_EQ(a->getThickness(), 0);
    a->paint(f.canvas());
    // The scan goes 10 px past both ends of the line, which would run from x 50 to 350, and 10 px
    // to either side of it. ASSERT stops at the first painted pixel instead of reporting hundreds.
    for (int x = 40; x <= 360; x += 2)
        for (int y = 190; y <= 210; ++y) ASSERT_TRUE(f.isBlank(x, y)) << x << "," << y;
    // Used, the same axis draws its line.
    a->setUsed(true);
    a->paint(f.canvas());
    EXPECT_FALSE(f.isBlank(200, 200));
}

TEST(AxisPaint, TicksPointOutwardFromTheLine) {
    struct Case {
        const char* name;
        int alignment, tickLength;
        TickRun major, minor;  // offsets across the line, canvas x or y
    };
    // setTickLength gives minor ticks half the major length, so 6 yields 3 and -4 yields -2. A
    // negative length turns the ticks to the inner side of the line, whichever side that is.
    const Case cases[] = {
        {"bottom", 2, 4, {1, 4}, {1, 2}},
        {"bottom, inside", 2, -4, {-4, -1}, {-2, -1}},
        {"top", 8, 4, {-4, -1}, {-2, -1}},
        {"left", 4, 6, {-6, -1}, {-3, -1}},
        {"right", 6, 6, {1, 6}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        const bool vertical = c.alignment == 4 || c.alignment == 6;
        const int x = 150, y = 350;
        AxisImpl* a = tickAxis(f, c.alignment, x, y);
        a->setTickLength(c.tickLength);
        a->paint(f.canvas());
        for (int value = 0; value <= 100; value += 10) {
            SCOPED_TRACE(value);
            // With 3 px per unit, the value 20 is looked up 60 px along the axis.
            const TickRun r = tickRun(f, vertical, x, y, value * 3);
            const TickRun want = value % 20 == 0 ? c.major : c.minor;
            EXPECT_EQ(r.from, want.from);
            EXPECT_EQ(r.to, want.to);
        }
        // Between ticks only the line is drawn.
        const TickRun between = tickRun(f, vertical, x, y, 15);
        EXPECT_EQ(between.from, 0);
        EXPECT_EQ(between.to, 0);
    }
}

TEST(AxisPaint, SuppressedTicksLeaveTheLine) {
    struct Case {
        const char* name;
        void (*set)(Axis*);
    };
    // Lambdas without captures convert to the plain function pointer in Case.
    const Case cases[] = {
        {"transparent", [](Axis* a) { a->setTickColor(kTransparent, kTransparent); }},
        {"zero length", [](Axis* a) { a->setTickLength2(0, 0); }},
        {"zero width", [](Axis* a) { a->setTickWidth(0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        AxisImpl* a = tickAxis(f, 2, 50, 200);
        c.set(a);
        a->paint(f.canvas());
        EXPECT_FALSE(f.isBlank(110, 200));  // the line
        // 60 px along is the value 20, where a major tick would stand if it were not suppressed.
        // Checking one end is enough, since any painted pixel makes it non-zero.
        const TickRun r = tickRun(f, false, 50, 200, 60);
        EXPECT_EQ(r.to, 0);
    }
}

TEST(AxisPaint, ThicknessCountsTicksAndLine) {
    struct Case {
        const char* name;
        int alignment, majorTick, minorTick, lineWidth, thickness;
    };
    // The result is the largest of the two outward tick lengths and the line's half width, so
    // inside ticks add nothing and a 7 px line still counts 3. The two huge lengths guard the
    // integer arithmetic: the largest int must come through unchanged, and the smallest, which has
    // no positive counterpart, must count as an inside tick and leave the minor 3. It is spelled
    // as a subtraction because its digits alone do not fit an int.
    const Case cases[] = {
        {"bottom ticks", 2, 4, 3, 1, 4},
        {"left ticks", 4, 4, 3, 1, 4},
        {"right, long minor", 6, 2, 7, 1, 7},
        {"top ticks", 8, 5, 2, 1, 5},
        {"ticks inside", 2, -4, -2, 1, 0},
        {"wide line, bottom", 2, -4, -2, 7, 3},
        {"wide line, top", 8, -4, -2, 8, 4},
        {"huge tick", 2, 2147483647, 3, 1, 2147483647},
        {"huge inside tick", 8, -2147483647 - 1, 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        AxisImpl* a = tickAxis(f, c.alignment, 100, 200);
        a->setTickLength2(c.majorTick, c.minorTick);
        a->setWidth(c.lineWidth);
        EXPECT_EQ(a->getThickness(), c.thickness);
    }
}

TEST(AxisPaint, TitleGoesBesideTheTicks) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int alignment, position;
        // Expected title edges relative to the origin (INT_MIN: not checked)
        // and its angle.
        int left, top, right, bottom;
        double angle;
    };
    // No title can have an edge at this value, so it is free to mark the edges a case leaves out.
    const int no = -2147483647 - 1;
    // The ticks reach 4 pixels out; the title keeps 3 more from them.
    const Case cases[] = {
        {"bottom, automatic", 2, -1, no, 4 + 3, no, no, 0},
        {"bottom, start", 2, 1, 0, 7, no, no, 0},
        {"bottom, end", 2, 3, no, 7, 300, no, 0},
        {"bottom, before start", 2, 4, no, no, -3, no, 0},
        {"top, automatic", 8, -1, no, no, no, -7, 0},
        {"left, automatic", 4, -1, no, no, -7, no, 90},
        {"left, top end", 4, 7, no, -300, -7, no, 90},
        {"right, automatic", 6, -1, 7, no, no, no, 90},
        {"left, below", 4, 2, no, 3 + 6, no, no, 0},
        {"left, above", 4, 8, no, no, no, -300 - 3 - 6, 0},
        {"right, above left", 6, 10, no, no, 0, -300 - 3 - 6, 0},
        {"right, below right", 6, 13, 0, 3 + 6, no, no, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        const int x = 250, y = 350;
        // The labels stay transparent, but their font size still matters: titles beyond the ends
        // of a vertical axis keep the gap of 3 plus 6 from the end. Below the start that puts the
        // title's top edge at 9.
        AxisImpl* a = tickAxis(f, c.alignment, x, y);
        // 8-point labels: 0.75 of their height is 6.
        a->setLabelStyle(test_fonts::kSans.c_str(), 8, kTransparent, 0);
        TextBox* t = a->setTitle("Title", test_fonts::kSans.c_str(), 10, 0x000000);
        // Position -1 leaves the automatic place untouched, and its built-in gap is the same 3 px.
        if (c.position != -1) a->setTitlePos(c.position, 3);
        // Called for its effect: it lays out the title, whose box is read next.
        a->getThickness();
        const int left = t->getLeftX() - x, top = t->getTopY() - y;
        // Right and bottom name the last pixel inside the box, hence the - 1.
        const int right = left + t->getWidth() - 1, bottom = top + t->getHeight() - 1;
        // Every case checks at least one edge.
        EXPECT_EQ(c.left == no ? no : left, c.left);
        EXPECT_EQ(c.top == no ? no : top, c.top);
        EXPECT_EQ(c.right == no ? no : right, c.right);
        EXPECT_EQ(c.bottom == no ? no : bottom, c.bottom);
        EXPECT_EQ(t->getFontAngle(), c.angle);
        // A turned title is taller than wide.
        EXPECT_EQ(t->getHeight() > t->getWidth(), c.angle == 90);
    }
}

TEST(AxisPaint, ThicknessReachesOverTheTitle) {
    REQUIRE_FONTS();
    ChartFixture f;
    AxisImpl* a = tickAxis(f, 2, 50, 200);
    TextBox* t = a->setTitle("Time", test_fonts::kSans.c_str(), 10, 0x000000);
    const int thickness = a->getThickness();
    // The thickness counts from the line at y 200 to the title's last row. The title starts 7 px
    // below the line, so a title h px high gives 7 + h - 1.
    EXPECT_EQ(thickness, t->getTopY() - 200 + t->getHeight() - 1);
    // The title is drawn where it was measured: as SVG text under the axis.
    a->paint(f.canvas());
    bool ok = false;
    const auto texts = axispaint::svgTexts(f.canvas(), &ok);
    ASSERT_TRUE(ok);
    // The tick labels are transparent and must leave no text behind, so the title is the only one.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Time");
    // Its baseline lies inside the measured box, its start just inside the
    // box's left margin.
    EXPECT_GT(texts[0].y, t->getTopY());
    EXPECT_LE(texts[0].y, t->getTopY() + t->getHeight());
    EXPECT_GE(texts[0].x, t->getLeftX());
    EXPECT_LT(texts[0].x, t->getLeftX() + 8);
}

TEST(AxisPaint, TitleOfAnAxisAtTheOriginGoesAtItsLongerSide) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int alignment;
        double lo, hi, step;
        bool atStart;
    };
    // 300 pixels: the title moves to the start when the value 0 lies at
    // pixel 250 or beyond on a horizontal axis (max(300 - 50, 240)), 280
    // on a vertical one (max(300 - 20, 240)).
    const Case cases[] = {
        {"positive", 2, 0, 100, 10, false},
        {"negative", 2, -100, 0, 10, true},
        {"zero near start", 2, -10, 100, 10, false},
        {"zero near end", 2, -100, 10, 10, true},
        {"zero at 240", 2, -80, 20, 10, false},
        {"zero at 270, vertical", 4, -90, 10, 10, false},
        {"zero at 285, vertical", 4, -95, 5, 5, true},
        {"equal sides", 4, -50, 50, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        const int x = 250, y = 350;
        AxisImpl* a = f.axis(c.alignment, x, y);
        a->setLinearScale(c.lo, c.hi, c.step, 0);
        a->setLabelStyle("", 8, kTransparent, 0);
        a->setPaintLimits(100, 120);
        TextBox* t = a->setTitle("T", test_fonts::kSans.c_str(), 10, 0x000000);
        a->getThickness();
        // Each branch tests both places, one expected to hold and the other to fail. A one-letter
        // title is far too narrow to touch both ends at once.
        if (c.alignment == 2) {
            // At the start the title's left edge is the origin, else its
            // right edge is the axis end.
            EXPECT_EQ(t->getLeftX() == x, c.atStart);
            EXPECT_EQ(t->getLeftX() + t->getWidth() - 1 == x + 300, !c.atStart);
        } else {
            // Below the start, or above the end.
            EXPECT_EQ(t->getTopY() > y, c.atStart);
            EXPECT_EQ(t->getTopY() + t->getHeight() < y - 300, !c.atStart);
        }
    }
}

TEST(AxisPaint, JsonModelDescribesPlaceScaleAndLabels) {
    ChartFixture f;
    AxisImpl* a = f.axis(4, 80, 330);
    // The offset moves the origin from (80, 330) to (85, 320), and the model has to report the
    // moved place.
    a->setOffset(5, -10);
    a->setLinearScale(0, 100, 50, 0);
    a->setLabelStyle("", 8, kTransparent, 0);
    ulm::JsonWriter json;
    a->writeJsModel(&json);
    bool ok = false;
    // Python's own parser reads the model, so malformed JSON fails here too. The label keys are
    // strings and are sorted as numbers, since as text "100" would come before "50". The labels
    // are listed although they are drawn transparent.
    const std::string out = testsupport::runPython(
        "import sys, json\n"
        "m = json.load(open(sys.argv[1]))\n"
        "print(m['x'], m['y'], m['l'], m['dir'], m['th'], m['st'], '%g %g' % (m['minV'], m['maxV']), m['minC'], m['maxC'])\n"
        "print(' '.join('%g:%g' % (float(k), m['labels'][k][1]) for k in sorted(m['labels'], key=float)))\n",
        json.getText(), &ok);
    ASSERT_TRUE(ok) << json.getText();
    // Ticks reach 4 pixels out; the line runs from y 320 up to 20.
    EXPECT_EQ(out, "85 320 300 4 4 3 0 100 320 20\n0:0 50:50 100:100\n");
}

TEST(AxisPaint, AxisImageMapCutsTheAxisIntoSegments) {
    struct Case {
        const char* name;
        int alignment, segments, width;
        std::vector<std::vector<int>> coords;  // relative to the origin
    };
    // The 300 px are split evenly, starting at the origin, and the width is centred on the line:
    // 10 gives -5 to 5. On a vertical axis the first segment is therefore the lowest one. Each
    // rectangle still names its top edge before its bottom edge.
    const Case cases[] = {
        {"one, bottom", 2, 1, 10, {{0, -5, 300, 5}}},
        {"three, bottom", 2, 3, 4, {{0, -2, 100, 2}, {100, -2, 200, 2}, {200, -2, 300, 2}}},
        {"two, left", 4, 2, 6, {{-3, -150, 3, 0}, {-3, -300, 3, -150}}},
        {"none counts as one", 6, 0, 2, {{-1, -300, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        const int x = 100, y = 350;
        AxisImpl* a = f.axis(c.alignment, x, y);
        a->setLinearScale(0, 100, 20, 0);
        const std::string map = a->getAxisImageMap(c.segments, c.width, "a.html", "", "", 7, 9);
        bool ok = false;
        const auto areas = axispaint::parseAreas(map, &ok);
        ASSERT_TRUE(ok);
        // The sizes must agree before the loop uses the same index for both lists.
        ASSERT_EQ(areas.size(), c.coords.size()) << map;
        for (size_t i = 0; i < areas.size(); ++i) {
            std::vector<int> want = c.coords[i];
            // Even places are x and odd ones y, and the map is shifted by its last two arguments,
            // 7 and 9. The first case becomes 107, 354, 407, 364.
            for (size_t k = 0; k < want.size(); ++k) want[k] += k % 2 ? y + 9 : x + 7;
            EXPECT_EQ(areas[i].shape, "rect");
            EXPECT_EQ(areas[i].coords, want);
        }
    }
}

TEST(AxisPaint, AxisImageMapCapsItsSegments) {
    ChartFixture f;
    AxisImpl* a = f.axis(2, 0, 300);
    a->setLinearScale(0, 100, 20, 0);
    // The request is far beyond what a map could hold as text, so the count has to be limited
    // before any area is written.
    const std::string map = a->getAxisImageMap(2000000000, 4, "", "x", "", 0, 0);
    size_t n = 0;
    for (size_t at = map.find("<area"); at != std::string::npos; at = map.find("<area", at + 1)) ++n;
    EXPECT_EQ(n, 10000u);
}

TEST(AxisPaint, NoneStandsForNothingInAxisMaps) {
    ChartFixture f;
    AxisImpl* a = f.axis(2, 0, 300);
    a->setLinearScale(0, 100, 50, 0);
    // The marker has to vanish both as a whole argument, where nothing may be appended to the
    // link, and inside a longer text, where the rest stays.
    const std::string map = a->getAxisImageMap(1, 4, "a.html", "{none}", "title='v{none}'", 0, 0);
    EXPECT_EQ(map.find("{none}"), std::string::npos) << map;
    EXPECT_NE(map.find("href=\"a.html\""), std::string::npos) << map;
    EXPECT_NE(map.find("title='v'"), std::string::npos) << map;
}

TEST(AxisPaint, DisabledMapsAreEmpty) {
    ChartFixture f;
    AxisImpl* a = f.axis(2, 0, 300);
    a->setLinearScale(0, 100, 20, 0);
    // The pointer refers to text the axis holds. The copy is needed because comparing the pointer
    // with itself later would show nothing.
    const char* earlier = a->getAxisImageMap(2, 4, "a.html", "", "", 0, 0);
    const std::string kept = earlier;
    EXPECT_NE(kept.find("<area"), std::string::npos);
    // A disabled map returns an empty string of its own and must not overwrite the text returned
    // before.
    EXPECT_STREQ(a->getAxisImageMap(2, 4, "{disable}", "", "", 0, 0), "");
    EXPECT_STREQ(a->getHTMLImageMap("{disable}", "", "", 0, 0), "");
    // The earlier text stays readable until the next real map.
    EXPECT_EQ(std::string(earlier), kept);
}

TEST(AxisLabelPlacement, AutomaticAnchorFollowsAngleAndSide) {
    struct Case {
        double angle;
        bool horizontal, side;
        int anchor;
    };
    // Angles near flat or upright, such as 15 and 90, take the middle of an edge; slanted ones
    // take a corner, so that the text ends at its tick. The other side of the axis gives the
    // opposite anchor: 8 and 2, 9 and 1, 7 and 3, 4 and 6. Full turns make no difference, so -135
    // and 225 agree.
    const Case cases[] = {
        {0, true, true, 8},     {0, true, false, 2},   {45, true, true, 9},   {45, true, false, 1},
        {135, true, true, 7},   {135, true, false, 3}, {90, true, true, 8},   {-135, true, true, 9},
        {225, true, true, 9},   {15, true, true, 8},   {0, false, true, 4},   {0, false, false, 6},
        {45, false, true, 1},   {45, false, false, 9}, {135, false, true, 7}, {135, false, false, 3},
        {90, false, true, 4},   {165, false, true, 4},
    };
    for (const Case& c : cases) {
        // These cases have no name, so the trace is put together from their inputs.
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.horizontal << " " << c.side);
        EXPECT_EQ(autoLabelAnchor(c.angle, c.horizontal, c.side), c.anchor);
    }
}

TEST(AxisLabelPlacement, OverlapsAreRemovedByLevel) {
    const int32_t U = kUnrankedLabelLevel;
    struct Case {
        const char* name;
        std::vector<int32_t> levels;
        std::vector<LabelSpan> spans;
        std::vector<int32_t> order;  // levels to run, in order
        std::vector<bool> kept;
    };
    // A negative level marks a removed label, and a removed label blocks nobody. In the chain, 10
    // to 30 falls to 0 to 20; 25 to 45 then only has to clear 0 to 20 and stays. Spans collide
    // from two shared pixels on: 20 against 19 is allowed, 20 against 18 is not.
    const Case cases[] = {
        {"same level: the earlier wins", {0, 0, 0}, {{0, 20}, {10, 30}, {40, 60}}, {0}, {true, false, true}},
        {"chain: stops at the first clear one", {0, 0, 0, 0}, {{0, 20}, {10, 30}, {25, 45}, {50, 60}}, {0}, {true, false, true, true}},
        {"one pixel of contact is no overlap", {0, 0}, {{0, 20}, {19, 30}}, {0}, {true, true}},
        {"two pixels are", {0, 0}, {{0, 20}, {18, 30}}, {0}, {true, false}},
        {"a later higher level wins", {0, 1}, {{0, 20}, {10, 30}}, {1, 0}, {false, true}},
        {"an earlier higher level wins", {1, 0}, {{0, 20}, {10, 30}}, {1, 0}, {true, false}},
        {"unranked never thin each other", {U, U}, {{0, 20}, {10, 30}}, {U}, {true, true}},
        {"ranked gives way to unranked", {0, U, 0}, {{0, 20}, {10, 30}, {25, 45}}, {U, 0}, {false, true, false}},
        {"removed labels are skipped", {0, -1, 0}, {{0, 20}, {5, 15}, {30, 40}}, {0}, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> levels = c.levels;
        // Each call settles one level and edits the levels in place, so the calls build on each
        // other. Higher levels go first, because a lower one has to give way to whatever they
        // kept.
        for (int32_t level : c.order) removeLabelOverlaps(levels, c.spans, level);
        std::vector<bool> kept;
        for (int32_t l : levels) kept.push_back(l >= 0);
        EXPECT_EQ(kept, c.kept);
    }
}
