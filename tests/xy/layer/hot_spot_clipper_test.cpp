// The image-map clipping chain: polygons cut to a box side by side, with
// the coordinates rounded half up.
#include <gtest/gtest.h>

#include <vector>

#include "xy/layer/hot_spot_clipper.h"

// Points are emitted in input order, with crossings inserted where an edge meets the box. In the
// diagonal case the edge from (-10, 25) to (50, -25) meets x = 0 at y = 16.67, rounded to 17, and
// y = 0 at x = 20, which gives 0,17,20,0. In the miter case 1e10 does not fit an int32_t, so it
// has to be cut to 100 before the conversion.
TEST(HotSpotClipper, PolygonsAgainstTheBox) {
    struct Case {
        const char* name;
        std::vector<double> in;
        std::vector<int32_t> want;
    };
    // Box 0..100 x 0..50.
    const Case cases[] = {
        {"inside: unchanged", {10, 10, 90, 10, 50, 40}, {10, 10, 90, 10, 50, 40}},
        {"over the left side", {-20, 10, 20, 10, 20, 30, -20, 30}, {0, 10, 20, 10, 20, 30, 0, 30}},
        {"over the top side: starts where the first kept edge enters", {10, -10, 30, -10, 30, 20, 10, 20},
         {30, 0, 30, 20, 10, 20, 10, 0}},
        {"over the bottom side", {10, 40, 30, 40, 30, 70, 10, 70}, {10, 40, 30, 40, 30, 50, 10, 50}},
        {"over the right side", {90, 10, 130, 10, 130, 20, 90, 20}, {90, 10, 100, 10, 100, 20, 90, 20}},
        {"over a corner: the cut corner", {80, 40, 120, 40, 120, 60, 80, 60}, {80, 40, 100, 40, 100, 50, 80, 50}},
        {"wholly outside", {200, 10, 220, 10, 210, 30}, {}},
        {"a diagonal crossing two sides", {-10, 25, 50, -25, 110, 25, 50, 75},
         {0, 17, 20, 0, 80, 0, 100, 17, 100, 33, 80, 50, 20, 50, 0, 33}},
        {"rounded half up", {10.5, 10.49, 20.5, 10.5, 20.49, 30.5}, {11, 10, 21, 11, 20, 31}},
        {"a very long miter saturates before rounding", {10, 10, 1e10, 20, 10, 30}, {10, 10, 100, 10, 100, 30, 10, 30}},
    };
    // One clipper serves the whole table, so points left over from one polygon would show up in
    // the next result.
    HotSpotClipper clipper;
    clipper.setBounds(0, 0, 100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clipper.clipPolygon(c.in), c.want);
    }
}

TEST(HotSpotClipper, RectanglesAndMovedBounds) {
    HotSpotClipper clipper;
    clipper.setBounds(0, 0, 100, 50);
    EXPECT_EQ(clipper.clipRect(90, 40, 110, 60), (std::vector<int32_t>{90, 40, 100, 50}));
    EXPECT_EQ(clipper.clipRect(110, 60, 90, 40), (std::vector<int32_t>{90, 40, 100, 50})) << "corners in any order";
    // The rectangle starts at 101, one past the right side at 100, so nothing is left and the
    // result is empty.
    EXPECT_TRUE(clipper.clipRect(101, 0, 120, 10).empty());
    // New bounds replace the old ones: the rectangle that was just dropped now passes whole, and
    // the polygon is cut on its left side at x = 100.
    clipper.setBounds(100, 0, 200, 50);
    EXPECT_EQ(clipper.clipRect(101, 0, 120, 10), (std::vector<int32_t>{101, 0, 120, 10}));
    EXPECT_EQ(clipper.clipPolygon({90, 10, 120, 10, 120, 20, 90, 20}),
              (std::vector<int32_t>{100, 10, 120, 10, 120, 20, 100, 20}));
}
