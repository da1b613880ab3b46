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
    EXPECT_EQ(CBaseChart_getColor(c, int(0xffff0009u)), 0x040506);
    Line* line = CBaseChart_addLine(c, 0, 0, 39, 29, 0xff0000, 1);
    CDrawObj_setZOrder(Line2DrawObj(line), 10);
    const char* data = nullptr;
    int len = -1;
    EXPECT_TRUE(CBaseChart_makeChart2(c, 0, &data, &len));
    ASSERT_GT(len, 8);
    EXPECT_EQ(std::string(data + 1, 3), "PNG");
    EXPECT_EQ(CDrawArea_getPixel(CBaseChart_makeChart3(c), 20, 2) & 0xffffff, 0x00ff00);
    CBaseChart_destroy(c);
}

TEST(CChart, TextBoxesAndTheirCasts) {
    EXPECT_EQ(TextBox2Box(nullptr), nullptr);
    EXPECT_EQ(Box2DrawObj(nullptr), nullptr);
    BaseChart* c = MultiChart2BaseChart(CMultiChart_create(200, 100, 0xffffff, -1, 0));
    TextBox* t = CBaseChart_addText(c, 10, 20, "", "", 8, 0, 7, 0, false);
    Box* b = TextBox2Box(t);
    EXPECT_EQ(static_cast<void*>(b), static_cast<void*>(t));  // a plain first base
    EXPECT_EQ(static_cast<void*>(Box2DrawObj(b)), static_cast<void*>(b));
    CBox_setSize(b, 30, 40);
    EXPECT_EQ(CBox_getLeftX(b), 10);
    EXPECT_EQ(CBox_getHeight(b), 40);
    EXPECT_STREQ(CBox_getImageCoor(b, 1, 2), "shape=\"rect\" coords=\"11,22,40,61\"");
    TextBox* title = CBaseChart_addTitle(c, "T", nullptr, 10, 0, 0xff0000, -1);
    EXPECT_EQ(CBox_getWidth(TextBox2Box(title)), 200);
    EXPECT_EQ(CBox_getTopY(TextBox2Box(title)), 0);
    CBaseChart_destroy(c);
}

}  // namespace
