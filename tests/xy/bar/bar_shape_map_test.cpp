// Bar shapes by (group, item) with wildcards, and where prism points land.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "xy/bar/bar_prism_geometry.h"
#include "xy/bar/bar_shape_map.h"

namespace {

// Copies the viewed numbers out, so the assertions compare contents and not pointers, and a result
// no longer depends on the map's storage.
std::vector<int32_t> values(IntArray a) { return std::vector<int32_t>(a.data, a.data + a.len); }

// The returned array borrows the vector's buffer, so the vector must stay alive and keep its size
// for as long as the view is read.
IntArray view(const std::vector<int32_t>& v) { return IntArray(v.data(), int32_t(v.size())); }

// Points are x, y pairs, with x from -500 to 500 and y from 0 to 1000. A lookup that matches no
// entry must return exactly this rectangle.
const std::vector<int32_t> kRect = {-500, 0, 500, 0, 500, 1000, -500, 1000};
// Three different triangles, so that a wrong lookup shows which entry it picked.
const std::vector<int32_t> kA = {1, 0, 2, 0, 2, 1}, kB = {2, 0, 3, 0, 3, 1}, kC = {3, 0, 4, 0, 4, 1};

TEST(BarShapeMap, MostSpecificKeyWins) {
    BarShapeMap map;
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(values(map.find(0, 0)), kRect);
    map.set(-1, -1, view(kA));
    map.set(0, -1, view(kB));
    map.set(-1, 4, view(kC));
    // The exact key stores the same points as the fallback, so finding them at (2, 4) shows that
    // it beats both the item entry kC and the general entry kA.
    map.set(2, 4, view(kRect));
    struct Case {
        int group, item;
        const std::vector<int32_t>& expected;
    };
    // An item entry outranks a group entry: (0, 4) matches both (0, -1) and (-1, 4) and gives kC.
    // (2, 5) gives kA because group 2 has an entry for item 4 alone.
    const Case cases[] = {{0, 0, kB}, {0, 3, kB}, {0, 4, kC}, {1, 0, kA}, {1, 4, kC}, {2, 4, kRect}, {2, 5, kA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "," << c.item);
        EXPECT_EQ(values(map.find(c.group, c.item)), c.expected);
    }
}

TEST(BarShapeMap, LargeGroupsAndItemsKeepTheirOwnEntries) {
    BarShapeMap map;
    map.set(0, 3, view(kA));
    map.set(2048, 1, view(kB));
    // 1048579 is 2^20 + 3, so a key that kept just the low 20 bits of the item would confuse it
    // with item 3. In the same way, group 2048 is 2^11 and would turn into group 0 if only 11 bits
    // were kept.
    map.set(INT_MAX, 1048579, view(kC));
    EXPECT_EQ(values(map.find(0, 1048579)), kRect);  // not slot 3
    EXPECT_EQ(values(map.find(0, 3)), kA);
    EXPECT_EQ(values(map.find(0, 1)), kRect);  // not group 2048
    EXPECT_EQ(values(map.find(2048, 1)), kB);
    EXPECT_EQ(values(map.find(INT_MAX, 1048579)), kC);
    // A -1 passed to find does not search across groups: the entry at (0, 3) is not returned, and
    // the default rectangle comes back.
    EXPECT_EQ(values(map.find(-1, 3)), kRect);
}

TEST(BarShapeMap, StoreReplaceRemove) {
    BarShapeMap map;
    // Seven values make three points and a leftover, and the trailing 7 is dropped on storing.
    const std::vector<int32_t> odd = {1, 2, 3, 4, 5, 6, 7};
    map.set(1, 1, view(odd));
    EXPECT_EQ(values(map.find(1, 1)), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    map.set(1, 1, view(kB));
    EXPECT_EQ(values(map.find(1, 1)), kB);
    // An empty array removes the entry instead of storing an empty shape, which is why the map
    // counts as empty again.
    map.set(1, 1, IntArray());
    EXPECT_TRUE(map.empty());
    map.set(1, 1, view(kB));
    const std::vector<int32_t> single = {9};
    map.set(1, 1, view(single));  // nothing left once the odd value goes
    EXPECT_TRUE(map.empty());
    // The stored copy outlives the caller's array.
    {
        std::vector<int32_t> temp = kC;
        map.set(-1, -1, view(temp));
    }
    // No entry names group 5 or item 5, so this lookup reaches the (-1, -1) entry after the vector
    // it was set from has been destroyed.
    EXPECT_EQ(values(map.find(5, 5)), kC);
}

TEST(BarPrismGeometry, DefaultRectangleCorners) {
    // Vertical bar from x 100, 20 wide, depths 10/10.
    struct Case {
        int x, y, screenX, shift;
    };
    // The shape's x runs across the bar's width and its y into the depth. For (0, 500) that is 100
    // + 20 * 500 / 1000 + 10 * 500 / 1000 = 115, and the shift is 10 * 500 / 1000 = 5.
    const Case cases[] = {{-500, 0, 100, 0}, {500, 0, 120, 0}, {500, 1000, 130, 10}, {-500, 1000, 110, 10}, {0, 500, 115, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(ulm::prismScreenX(100, 20, 10, c.x, c.y), c.screenX);
        EXPECT_EQ(ulm::prismDepthShift(10, c.y), c.shift);
    }
    // Integer division truncates toward zero: (500 - 3000) / 1000 = -2.
    EXPECT_EQ(ulm::prismScreenX(0, 1, -3, -500, 1000), -2);
}

TEST(BarPrismGeometry, TurnedRectangleCorners) {
    // Horizontal bar whose upper edge is y 200, 20 high, depths 10/10.
    struct Case {
        int x, y, screenY, shift;
    };
    // The roles change when the bar is turned: y now runs up the bar's thickness, and x + 500
    // measures the depth. (500, 1000) gives 200 - 20 - 10 = 170, while the shift depends on x
    // alone.
    const Case cases[] = {{-500, 0, 200, 0}, {-500, 1000, 180, 0}, {500, 0, 190, 10}, {500, 1000, 170, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(ulm::prismTurnedY(200, 20, 10, c.x, c.y), c.screenY);
        EXPECT_EQ(ulm::prismTurnedShift(10, c.x), c.shift);
    }
}

TEST(BarPrismGeometry, ExtremeNumbersStayBounded) {
    const int limit = 1 << 30;
    // The values sit at the ends of int, just past the limit on both sides and around zero.
    // Pairing each with each puts them in the position, size, depth and coordinate arguments
    // together, where plain int products would overflow.
    const int extremes[] = {INT_MIN, -limit - 1, -1, 0, 1, limit + 1, INT_MAX};
    for (int a : extremes)
        for (int b : extremes) {
            SCOPED_TRACE(testing::Message() << a << "," << b);
            for (int v : {ulm::prismScreenX(a, b, a, b, a), ulm::prismDepthShift(a, b), ulm::prismTurnedY(b, a, b, a, b),
                          ulm::prismTurnedShift(a, b)}) {
                EXPECT_LE(v, limit);
                EXPECT_GE(v, -limit);
            }
        }
    // Far but representable coordinates keep their arithmetic exact.
    EXPECT_EQ(ulm::prismScreenX(0, 1000, 0, 1000000, 0), 1000500);
}

TEST(BarPrismGeometry, EllipseVertexCounts) {
    struct Case {
        int radius, vertices;
    };
    // The cases agree with half the count being the radius held between 4 and 10, or a quarter of
    // the radius once that is larger, up to 256. Radius 43 still gives 10 (20 vertices), 44 gives
    // 11 (22), and from 1024 on the count stays at 512.
    const Case cases[] = {{-5, 8}, {0, 8}, {3, 8}, {8, 16}, {9, 18}, {10, 20}, {20, 20}, {43, 20},
                          {44, 22}, {100, 50}, {1024, 512}, {1000000, 512}, {INT_MAX, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        EXPECT_EQ(2 * ulm::ellipseHalfVertexCount(c.radius), c.vertices);
    }
}

TEST(BarPrismGeometry, Winding) {
    const std::vector<int32_t> reversed = {-500, 1000, 500, 1000, 500, 0, -500, 0};
    // These sides are 2^32 - 1 long, so the area is about 1.8e19, more than a signed 64-bit
    // integer holds. The sign of the winding has to survive that.
    const std::vector<int32_t> huge = {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX};
    const std::vector<int32_t> hugeReversed = {INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN};
    EXPECT_FALSE(ulm::shapeIsClockwise(view(kRect)));
    EXPECT_TRUE(ulm::shapeIsClockwise(view(reversed)));
    EXPECT_FALSE(ulm::shapeIsClockwise(view(huge)));
    EXPECT_TRUE(ulm::shapeIsClockwise(view(hugeReversed)));
    // A shape without points has no direction and must report false.
    EXPECT_FALSE(ulm::shapeIsClockwise(IntArray()));
}

}  // namespace
