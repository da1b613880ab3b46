// The C functions of the 3D scatter chart and its groups, and the cast to
// ThreeDChart.
#include <gtest/gtest.h>

#include "graphics/draw_area.h"
#include "plotwr.h"
#include "threed/scatter/three_d_scatter_chart_impl.h"

// A single chart and its group g are carried through the whole test, so each expectation reads the
// state left by the setters before it. Every call goes through the C functions, while the results
// are read from the fields of the implementation classes.
TEST(CThreeDScatterChart, ForwardersReachTheChartAndItsGroups) {
    ThreeDScatterChart* c = CThreeDScatterChart_create(400, 300, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    auto* impl = dynamic_cast<ThreeDScatterChartImpl*>(c);
    ASSERT_NE(impl, nullptr);
    ThreeDChart* base = ThreeDScatterChart2ThreeDChart(c);
    EXPECT_EQ(base, static_cast<ThreeDChart*>(impl));
    EXPECT_EQ(ThreeDScatterChart2ThreeDChart(nullptr), nullptr);
    EXPECT_EQ(CBaseChart_getWidth(ThreeDChart2BaseChart(base)), 400);

    const double x[] = {1, 2, 3}, y[] = {4, 5, 6}, z[] = {7, 8, 9};
    ThreeDScatterGroup* g = CThreeDScatterChart_addScatterGroup(c, x, 3, y, 3, z, 3, "g", 1, 9, -1, 0x123456);
    ASSERT_NE(g, nullptr);
    auto* group = static_cast<ThreeDScatterGroupImpl*>(g);
    EXPECT_EQ(group->name, "g");
    EXPECT_EQ(group->zValues, (std::vector<double>{7, 8, 9}));
    // The factory was given -1 as the fill colour and stores the marker 0xffff0008 in its place,
    // whereas the edge colour 0x123456 is stored unchanged.
    EXPECT_EQ(group->symbolFillColor, 0xffff0008u);
    EXPECT_EQ(group->symbolEdgeColor, 0x123456u);
    // A null array with a count is empty.
    ThreeDScatterGroup* h = CThreeDScatterChart_addScatterGroup(c, nullptr, 5, y, 3, z, -2, nullptr, 1, 9, -1, -1);
    EXPECT_TRUE(static_cast<ThreeDScatterGroupImpl*>(h)->xValues.empty());
    EXPECT_TRUE(static_cast<ThreeDScatterGroupImpl*>(h)->zValues.empty());
    EXPECT_EQ(static_cast<ThreeDScatterGroupImpl*>(h)->name, "");

    CThreeDScatterGroup_setDataSymbol(g, 2, 11, 0xff0000, 0x00ff00, 2);
    EXPECT_EQ(group->symbol.type(), 2);
    EXPECT_EQ(group->symbolFillColor, 0xff0000u);
    const int polygon[] = {0, 0, 500, 1000, -500, 1000};
    // The count is that of the integers: six for the three corners, and polygon().size() counts
    // them the same way. Unlike in the factory, a fill of -1 isn't replaced by a marker here.
    CThreeDScatterGroup_setDataSymbol4(g, polygon, 6, 13, -1, int(0xffff0007u));
    EXPECT_EQ(group->symbol.polygon().size(), 6u);
    EXPECT_EQ(group->symbolFillColor, 0xffffffffu);  // kept as given
    EXPECT_EQ(group->symbol.edgeColor(), int(0xffff0007u));
    CThreeDScatterGroup_setDataSymbol2(g, "dot.png");
    EXPECT_EQ(group->symbol.imageFile(), "dot.png");
    // An image symbol comes without colours, yet both fields change: the fill becomes 0xff000000
    // and the edge the marker 0xffff0001, replacing what the polygon call left.
    EXPECT_EQ(group->symbolFillColor, 0xff000000u);
    EXPECT_EQ(group->symbolEdgeColor, 0xffff0001u);
    DrawArea* picture = CDrawArea_create();
    CDrawArea_setSize(picture, 5, 4, 0xff0000);
    CThreeDScatterGroup_setDataSymbol3(g, picture);
    // The caller's picture is destroyed before the symbol is read, so the group must not depend on
    // the caller keeping it. The width of 5 expected below comes from the setSize call.
    CDrawArea_destroy(picture);
    ASSERT_NE(group->symbol.getImage(), nullptr);
    EXPECT_EQ(group->symbol.getImage()->getWidth(), 5);
    CThreeDScatterGroup_setDropLine(g, 0x0000ff, 3);
    EXPECT_EQ(group->dropLineColor, 0x0000ffu);
    EXPECT_EQ(group->dropLineWidth, 3);
    CThreeDScatterGroup_setLegendIcon(g, 10, 12, 0x00ff00);
    EXPECT_EQ(group->legendIconWidth, 10);
    EXPECT_EQ(group->legendIconHeight, 12);
    EXPECT_EQ(group->legendIconColor, 0x00ff00);
    CBaseChart_destroy(ThreeDChart2BaseChart(base));
}
