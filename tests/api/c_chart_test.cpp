/*
 * Takes one small chart through the C calls from creation and casts to palette, line, encoded
 * image and pixels.
 */
#include <gtest/gtest.h>

#include "plotwr.h"

namespace {

TEST(CChart, ForwardsAndCasts) {
    EXPECT_EQ(MultiChart2BaseChart(nullptr), nullptr);
    EXPECT_EQ(Line2DrawObj(nullptr), nullptr);
    MultiChart* m = CMultiChart_create(40, 30, 0x00ff00, -1, 0);
    BaseChart* c = MultiChart2BaseChart(m);
    EXPECT_EQ(CBaseChart_getWidth(c), 40);
    const int colors[] = {0x010203, 0x040506};
    CBaseChart_setColors(c, 8, colors, 2);  // from a start entry, like setColors2
    // The word names palette entry 9; the list starts at entry 8, so this is its second colour.
    EXPECT_EQ(CBaseChart_getColor(c, int(0xffff0009u)), 0x040506);
    Line* line = CBaseChart_addLine(c, 0, 0, 39, 29, 0xff0000, 1);
    CDrawObj_setZOrder(Line2DrawObj(line), 10);
    const char* data = nullptr;
    int len = -1;
    EXPECT_TRUE(CBaseChart_makeChart2(c, 0, &data, &len));
    ASSERT_GT(len, 8);
    EXPECT_EQ(std::string(data + 1, 3), "PNG");
    // At x 20 the diagonal line runs near row 15, so row 2 shows background.
    EXPECT_EQ(CDrawArea_getPixel(CBaseChart_makeChart3(c), 20, 2) & 0xffffff, 0x00ff00);
    CBaseChart_destroy(c);
}

}  // namespace
