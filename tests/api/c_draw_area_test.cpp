// The canvas as a C host sees it.
#include <gtest/gtest.h>

#include "plotwr.h"

namespace {

TEST(CDrawArea, StoreThroughTheFlatInterface) {
    DrawArea* d = CDrawArea_create();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(CDrawArea_getWidth(d), 1);
    CDrawArea_setSize(d, 40, 30, 0xffffff);
    EXPECT_EQ(CDrawArea_getHeight(d), 30);
    const int palette[] = {0x00102030, 0x00405060};
    CDrawArea_setColorTable(d, palette, 2, 0);
    EXPECT_EQ(CDrawArea_getARGBColor(d, int(0xffff0001u)), 0x00405060);
    CDrawArea_pixel(d, 3, 4, int(0xffff0000u));
    EXPECT_EQ(CDrawArea_getPixel(d, 3, 4), 0x00102030);
    EXPECT_EQ(CDrawArea_getPixel(d, 40, 0), -1);
    CDrawArea_fill(d, 0, 0, 0x000000ff);
    EXPECT_EQ(CDrawArea_getPixel(d, 39, 29), 0x000000ff);
    EXPECT_EQ(CDrawArea_halfColor(d, 0x00ff8040), 0x007f4020);
    CDrawArea_destroy(d);
    CDrawArea_destroy(nullptr);
}

TEST(CDrawArea, OutParameterFormsClearTheirResultsOnFailure) {
    DrawArea* d = CDrawArea_create();
    const char* data = "stale";
    int length = 7;
    if (!CDrawArea_outBMP2(d, &data, &length)) {
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(length, 0);
    }
    CDrawArea_destroy(d);
}

}  // namespace
