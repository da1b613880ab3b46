// Tick labels as a painted axis leaves them: their places read back from
// the image map (one area per painted label) and from the SVG texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "axis/axis_paint_support.h"
#include "graphics/test_fonts.h"

using axispaint::ChartFixture;
using axispaint::MapArea;
using axispaint::kTransparent;

namespace {

// The areas of the labels the last paint left.
std::vector<MapArea> labelAreas(Axis* a, const char* query = "") {
    bool ok = false;
    // With both offsets at zero the coordinates are canvas pixels, and the title carries the label
    // text, so a test can tell which label an area belongs to.
    auto areas = axispaint::parseAreas(a->getHTMLImageMap("x.html", query, "title='{label}'", 0, 0), &ok);
    EXPECT_TRUE(ok);
    return areas;
}

// Outer edges of an area in canvas pixels. y grows downwards, so top is the smaller number.
struct AreaBox {
    int left, top, right, bottom;
};
AreaBox boxOf(const MapArea& area) {
    // Starts as a single point and grows over the x, y pairs, so it serves for rectangles and
    // polygons alike. The area must have at least one pair.
    AreaBox b{area.coords[0], area.coords[1], area.coords[0], area.coords[1]};
    for (size_t i = 0; i + 1 < area.coords.size(); i += 2) {
        b.left = std::min(b.left, area.coords[i]);
        b.right = std::max(b.right, area.coords[i]);
        b.top = std::min(b.top, area.coords[i + 1]);
        b.bottom = std::max(b.bottom, area.coords[i + 1]);
    }
    return b;
}

}  // namespace

TEST(AxisTickLabels, LabelsSitBesideTheTicks) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int alignment, tickLength, gap;
        int distance;  // from the line to the near edge of the labels
    };
    // The distance is the gap plus the tick length when the ticks point outwards: 4 + 1 = 5, 4 + 3
    // = 7, 8 + 1 = 9. A negative length turns the ticks inwards, and only the gap of 1 is left.
    const Case cases[] = {
        {"bottom, default", 2, 4, 1, 5},
        {"bottom, ticks inside", 2, -4, 1, 1},
        {"bottom, wider gap", 2, 4, 3, 7},
        {"top, default", 8, 4, 1, 5},
        {"left, default", 4, 4, 1, 5},
        {"right, long ticks", 6, 8, 1, 9},
    };
    const char* texts[] = {"A", "BB", "CCC", "DD", "E"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        const int x = 200, y = 350;
        AxisImpl* a = f.axis(c.alignment, x, y);
        a->setLabels(5, texts);
        a->setLabelStyle(test_fonts::kSans.c_str(), 9, 0x000000, 0);
        a->setTickLength(c.tickLength);
        a->setLabelGap(c.gap);
        a->paint(f.canvas());
        const auto areas = labelAreas(a);
        ASSERT_EQ(areas.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const AreaBox b = boxOf(areas[size_t(i)]);
            EXPECT_EQ(areas[size_t(i)].title, texts[i]);
            // Without indent the first and last labels sit on the ends of the axis, so five labels
            // make four gaps of 75.
            const int along = 75 * i;  // five categories on 300 pixels
            // The near edge must match exactly. The centre along the axis may be a pixel out,
            // since the label's size can be odd or even. Vertical axes start at the bottom, so
            // their labels go up from y.
            switch (c.alignment) {
                case 2:  // top-centre anchor
                    EXPECT_EQ(b.top, y + c.distance);
                    EXPECT_NEAR((b.left + b.right) / 2.0, x + along, 1);
                    break;
                case 8:
                    EXPECT_EQ(b.bottom, y - c.distance);
                    EXPECT_NEAR((b.left + b.right) / 2.0, x + along, 1);
                    break;
                case 4:
                    EXPECT_EQ(b.right, x - c.distance);
                    EXPECT_NEAR((b.top + b.bottom) / 2.0, y - along, 1);
                    break;
                default:
                    EXPECT_EQ(b.left, x + c.distance);
                    EXPECT_NEAR((b.top + b.bottom) / 2.0, y - along, 1);
            }
        }
    }
}

TEST(AxisTickLabels, SlantedLabelsHangFromTheirTopRightCorner) {
    REQUIRE_FONTS();
    ChartFixture f;
    const int x = 100, y = 300;
    AxisImpl* a = f.axis(2, x, y);
    const char* texts[] = {"January", "February", "March"};
    a->setLabels(3, texts);
    a->setLabelStyle(test_fonts::kSans.c_str(), 10, 0x000000, 45);
    a->paint(f.canvas());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(texts[i]);
        // The image map gives the slanted outline, so the box is read from the entry itself, where
        // the paint has left it.
        const AxisLabelEntry* e = a->getLabelAt(i);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->box);
        TextBox* b = e->box.get();
        // Anchor 9, moved along the axis by (font height + 1) / 2 = 5.
        EXPECT_EQ(b->getLeftX() + b->getWidth() - 1, x + 150 * i + 5);
        // 5 is the default tick length of 4 plus the default gap of 1, as for the level labels on
        // a bottom axis.
        EXPECT_EQ(b->getTopY(), y + 5);
    }
    // Their image-map areas are the slanted bands, not the boxes.
    const auto areas = labelAreas(a);
    ASSERT_EQ(areas.size(), 3u);
    for (const MapArea& area : areas) EXPECT_EQ(area.shape, "poly");
}

TEST(AxisTickLabels, ThicknessReachesOverTheLabels) {
    REQUIRE_FONTS();
    ChartFixture f;
    AxisImpl* a = f.axis(2, 100, 300);
    const char* texts[] = {"one", "two", "three"};
    a->setLabels(3, texts);
    a->setLabelStyle(test_fonts::kSans.c_str(), 10, 0x000000, 0);
    // Asked for before the paint, so the thickness has to come from measuring and cannot be read
    // off painted labels.
    const int thickness = a->getThickness();
    a->paint(f.canvas());
    int bottom = 0;
    for (const MapArea& area : labelAreas(a)) bottom = std::max(bottom, boxOf(area).bottom);
    // The axis line is at y = 300, so the lowest label edge less 300 is how far the labels reach
    // below it.
    EXPECT_EQ(thickness, bottom - 300);
    // Measuring leaves no labels behind: only a paint does.
    auto b = f.axis(2, 100, 100);
    b->setLabels(3, texts);
    b->getThickness();
    EXPECT_TRUE(labelAreas(b).empty());
}

TEST(AxisTickLabels, CrowdedTickLabelsAreThinned) {
    REQUIRE_FONTS();
    ChartFixture f;
    const int x = 50, y = 300;
    AxisImpl* a = f.axis(2, x, y);
    a->setLinearScale(0, 1000, 10, 0);  // 101 labels, 3 pixels apart
    a->setLabelStyle(test_fonts::kSans.c_str(), 10, 0x000000, 0);
    a->setDataRange(0, 1000);
    a->paint(f.canvas());
    const auto areas = labelAreas(a);
    bool ok = false;
    // The painted texts are counted from the SVG, independently of the image map, so an area left
    // over for a thinned label would show up as a difference.
    const auto texts = axispaint::svgTexts(f.canvas(), &ok);
    ASSERT_TRUE(ok);
    // One area per painted label, none for the thinned ones.
    ASSERT_EQ(areas.size(), texts.size());
    // The exact count depends on the width of the font, so there are just loose bounds: more than
    // a few labels, but far fewer than 101.
    ASSERT_GE(areas.size(), 5u);
    ASSERT_LE(areas.size(), 40u);
    EXPECT_EQ(areas.front().title, "0");  // the first label wins
    for (size_t i = 1; i < areas.size(); ++i) {
        SCOPED_TRACE(areas[i].title);
        // Survivors touch at most by one pixel.
        EXPECT_GE(boxOf(areas[i]).left, boxOf(areas[i - 1]).right - 1);
    }
    // Given labels (not from the tick list) are all kept, overlapping or not.
    AxisImpl* b = f.axis(2, x, 100);
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) many.push_back("Label " + std::to_string(i));
    std::vector<const char*> ptrs;
    // The pointers are taken once the list is full. Adding strings afterwards could move the
    // earlier ones and leave their pointers dangling.
    for (const std::string& s : many) ptrs.push_back(s.c_str());
    b->setLabels(int(ptrs.size()), ptrs.data());
    b->paint(f.canvas());
    // 40 labels on 300 pixels are under 8 pixels apart, much less than the width of "Label 10", so
    // they do overlap and are still all there.
    EXPECT_EQ(labelAreas(b).size(), 40u);
}

TEST(AxisTickLabels, LabelsOnACrossingAxisGiveWay) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        int alignment;
        bool zeroShown;
    };
    // The five labels are -50, -25, 0, 25 and 50. On the horizontal axis the label at the crossing
    // is shifted and all five remain; on the vertical one "0" is left out and four remain.
    const Case cases[] = {{"horizontal: moved aside", 2, true}, {"vertical: dropped", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        const int x = 150, y = 350;
        AxisImpl* a = f.axis(c.alignment, x, y);
        a->setLinearScale(-50, 50, 25, 0);
        a->setLabelStyle(test_fonts::kSans.c_str(), 10, 0x000000, 0);
        a->setDataRange(-50, 50);
        // Zero is the middle of -50 to 50, so it lies 150 pixels along the 300 pixel axis: to the
        // right of x, or up from y.
        const int crossing = c.alignment == 2 ? x + 150 : y - 150;
        // The first limit is placed on the pixel of the zero tick. The second is the largest int,
        // far beyond the end of the axis.
        a->setPaintLimits(crossing, 0x7fffffff);
        a->paint(f.canvas());
        const auto areas = labelAreas(a);
        const auto zero = std::find_if(areas.begin(), areas.end(), [](const MapArea& m) { return m.title == "0"; });
        // This has to stop the test on a mismatch in either direction, as the checks after it
        // depend on whether the label was found.
        ASSERT_EQ(zero != areas.end(), c.zeroShown);
        EXPECT_EQ(areas.size(), c.zeroShown ? 5u : 4u);
        // Moved right by half its width, the centred label starts at the crossing.
        if (zero != areas.end()) {
            EXPECT_EQ(boxOf(*zero).left, crossing);
        }
    }
}

TEST(AxisTickLabels, LabelsOnACrossingMoveHalfTheirHeight) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        const char* text;
        int along;    // pixel of the crossing along the axis
        bool upward;  // moved up, so its bottom meets the crossing
    };
    // 100 units on 300 pixels make 3 pixels a unit, so -25 is 75 pixels up from the lower end and
    // 50 is at 300, the far end. At the far end the label moves down, back towards the axis,
    // instead of up past its end.
    const Case cases[] = {{"inside the axis: up", "-25", 75, true}, {"at the far end: down", "50", 300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        const int x = 150, y = 350;
        AxisImpl* a = f.axis(4, x, y);
        a->setLinearScale(-50, 50, 25, 0);
        a->setLabelStyle(test_fonts::kSans.c_str(), 10, 0x000000, 0);
        a->setDataRange(-50, 50);
        // The axis runs upwards from y, so the distance along it is subtracted to get the
        // crossing's pixel.
        a->setPaintLimits(y - c.along, 0x7fffffff);
        a->paint(f.canvas());
        const auto areas = labelAreas(a);
        const auto it = std::find_if(areas.begin(), areas.end(), [&](const MapArea& m) { return m.title == c.text; });
        ASSERT_NE(it, areas.end());
        const AreaBox b = boxOf(*it);
        // The edge that should meet the crossing is the bottom of a label moved up and the top of
        // one moved down.
        const int edge = c.upward ? b.bottom : b.top;
        EXPECT_NEAR(edge, y - c.along, 1);
    }
}

TEST(AxisTickLabels, ImageMapLinksCarryValueAndLabel) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        const char* query;
        const char* firstHref;
    };
    // An empty query gives the value and label fields. "{default}" stands for those same fields,
    // so more can be added after them. Any other query replaces them, which is why the last link
    // has no label.
    const Case cases[] = {
        {"default query", "", "x.html?value=0&label=Mon"},
        {"default and more", "{default}&day=1", "x.html?value=0&label=Mon&day=1"},
        {"own fields", "v={value}", "x.html?v=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        AxisImpl* a = f.axis(2, 100, 300);
        const char* texts[] = {"Mon", "Tue & Wed"};
        a->setLabels(2, texts);
        a->paint(f.canvas());
        const auto areas = labelAreas(a, c.query);
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_EQ(areas[0].href, c.firstHref);
        EXPECT_EQ(areas[1].title, "Tue & Wed");  // HTML-escaped in the map, decoded by the parser
    }
}

TEST(AxisTickLabels, AxisImageMapSegmentsReportValues) {
    struct Case {
        const char* name;
        bool categories;
        int segments;
        std::vector<std::string> hrefs;
    };
    // A segment reports the value at its middle: one segment over 0 to 100 gives 50.
    const Case cases[] = {
        {"linear, one segment", false, 1, {"s?v=50"}},
        {"categories, one per label", true, 5, {"s?v=0", "s?v=1", "s?v=2", "s?v=3", "s?v=4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        AxisImpl* a = f.axis(2, 100, 300);
        if (c.categories) {
            const char* texts[] = {"a", "b", "c", "d", "e"};
            a->setLabels(5, texts);
            // Five equal parts of 0 to 4 would have their middles at 0.4, 1.2 and so on. With half
            // a step more at both ends the range is -0.5 to 4.5, and the middles fall on the
            // labels 0 to 4.
            a->setIndent(true);
        } else {
            a->setLinearScale(0, 100, 20, 0);
        }
        bool ok = false;
        // The axis has not been painted here: its own map is taken straight after the scale is
        // set.
        const auto areas = axispaint::parseAreas(a->getAxisImageMap(c.segments, 6, "s", "v={value}", "", 0, 0), &ok);
        ASSERT_TRUE(ok);
        std::vector<std::string> hrefs;
        for (const MapArea& m : areas) hrefs.push_back(m.href);
        EXPECT_EQ(hrefs, c.hrefs);
    }
}
