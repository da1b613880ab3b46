/*
 * Checks the text of HTML image map areas and the integer geometry behind it. Coordinate arrays go
 * in as x,y pairs and come out as shape and coords attributes or whole area tags. The line and
 * sector functions fill a buffer supplied by the caller and return a view whose length tells how
 * much was used, zero meaning no area. The last test covers the mirroring of alignment codes.
 */
#include "core/text/area_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
std::string written(void (*write)(ulm::ostream&)) {
    ulm::ostrstream s;
    write(s);
    return std::string(s.data(), s.length());
}

TEST(AreaText, ShapesAndTags) {
    const int32_t rect[] = {2, 9, 1, 3};
    // The offset is added and the corners are put in order: x gives 2 + 10 = 12 and 1 + 10 = 11,
    // so 11 comes first; y gives 29 and 23, so 23 comes first.
    EXPECT_EQ(ulm::formatAreaShape(IntArray(rect, 4), 10, 20), "shape=\"rect\" coords=\"11,23,12,29\"");
    const int32_t poly[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ulm::formatAreaShape(IntArray(poly, 6), 1, 1), "shape=\"poly\" coords=\"2,3,4,5,6,7\"");
    const int32_t zeros[] = {0, 0, 0, 0};
    // Four zeros mean no area, and the offset of 5 does not turn them into one.
    EXPECT_EQ(ulm::formatAreaShape(IntArray(zeros, 4), 5, 5), "");
    EXPECT_EQ(ulm::formatAreaShape(IntArray(poly, 2), 0, 0), "");

    EXPECT_EQ(written([](ulm::ostream& s) {
                  const int32_t c[] = {0, 0, 4, 4};
                  ulm::writeCoordsAreaTag(s, IntArray(c, 4), 0, 0, "a.html", "title=\"t\"");
              }),
              "<area shape=\"rect\" coords=\"0,0,4,4\" title=\"t\" href=\"a.html\">\n");
    EXPECT_EQ(written([](ulm::ostream& s) { ulm::writeCoordsAreaTag(s, IntArray(), 0, 0, "x", ""); }), "");
    EXPECT_EQ(written([](ulm::ostream& s) { ulm::writeAreaTag(s, "shape=\"rect\"", "", ""); }),
              "<area shape=\"rect\">\n");
}

TEST(AreaText, OddCountPolygonWritesWholePairsOnly) {
    const int32_t c[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(ulm::formatAreaShape(IntArray(c, 5), 0, 0), "shape=\"poly\" coords=\"1,2,3,4\"");
    int32_t swap[] = {1, 2, 3, 4, 5};
    ulm::swapCoordsXY(IntArray(swap, 5));
    EXPECT_EQ(std::vector<int32_t>(swap, swap + 5), (std::vector<int32_t>{2, 1, 4, 3, 5}));
}

TEST(AreaText, LineBands) {
    int32_t buffer[ulm::kLineAreaCoordsMax];
    IntArray v = ulm::lineAreaCoords(buffer, 5, 0, 5, 10, 3);
    // A width of 3 cannot be split evenly: one unit goes to the left of x = 5 and two to the
    // right, giving 4 to 7.
    EXPECT_EQ(std::vector<int32_t>(v.data, v.data + v.len), (std::vector<int32_t>{4, 0, 7, 10}));
    EXPECT_EQ(ulm::lineAreaCoords(buffer, 0, 0, 5, 5, 0).len, 0);
    // A diagonal band: the perpendicular of length width, rounded, split in two.
    v = ulm::lineAreaCoords(buffer, 0, 0, 10, 10, 4);
    // Each component of the perpendicular is 4 / sqrt(2) = 2.83, rounded to 3 and split into 1 and
    // 2. The start (0,0) thus gives (-1,1) and (2,-2), the end (10,10) gives (12,8) and (9,11).
    EXPECT_EQ(std::vector<int32_t>(v.data, v.data + v.len), (std::vector<int32_t>{-1, 1, 2, -2, 12, 8, 9, 11}));
}

TEST(AreaText, CoordinatesSaturateAtTheIntRange) {
    const int32_t rect[] = {INT32_MAX - 1, INT32_MIN + 1, INT32_MAX, 5};
    EXPECT_EQ(ulm::formatAreaShape(IntArray(rect, 4), 10, -10),
              "shape=\"rect\" coords=\"2147483647,-2147483648,2147483647,-5\"");
    const int32_t poly[] = {INT32_MAX, INT32_MIN, 0, 1, 2, 3};
    EXPECT_EQ(ulm::formatAreaShape(IntArray(poly, 6), INT32_MAX, INT32_MIN),
              "shape=\"poly\" coords=\"2147483647,-2147483648,2147483647,-2147483647,2147483647,-2147483645\"");
    int32_t buffer[ulm::kLineAreaCoordsMax];
    IntArray v = ulm::lineAreaCoords(buffer, INT32_MAX, 0, INT32_MAX, 10, 3);
    EXPECT_EQ(std::vector<int32_t>(v.data, v.data + v.len), (std::vector<int32_t>{INT32_MAX - 1, 0, INT32_MAX, 10}));
    v = ulm::lineAreaCoords(buffer, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX);
    ASSERT_EQ(v.len, ulm::kLineAreaCoordsMax);
    // Corners beyond the int range stop at its ends.
    EXPECT_EQ(v[0], INT32_MIN);
    EXPECT_EQ(v[4], INT32_MAX);
}

TEST(AreaText, SectorVertexCounts) {
    const double pi = 3.14159265358979;
    // The counts are numbers, not vertices. A quarter has 3 steps of 30 degrees, so 4 arc points
    // plus the centre make 5 pairs, or 2 * 3 + 4 = 10. A ring replaces the centre with 4 inner
    // points: 8 pairs, or 4 * 3 + 4 = 16.
    struct Case { const char* name; double start, end, inner; int count; };
    const Case cases[] = {
        {"full circle", 0, 2 * pi, 0, 28},
        {"quarter", 0, pi / 2, 0, 2 * 3 + 4},
        {"across 0 degrees", 350 * pi / 180, 10 * pi / 180, 0, 2 * 1 + 4},
        {"ring quarter", 0, pi / 2, 20, 4 * 3 + 4},
        {"more than a turn", 0, 7 * pi, 0, 28},
        {"empty", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t buffer[ulm::kSectorAreaCoordsMax];
        IntArray v = ulm::sectorAreaCoords(buffer, 100, 100, c.inner, c.inner, c.start, c.end);
        EXPECT_EQ(v.len, c.count);
    }
    int32_t buffer[ulm::kSectorAreaCoordsMax];
    IntArray v = ulm::sectorAreaCoords(buffer, 200, 50, 0, 0, 0, pi / 2);
    // First vertex straight up, last at 3 o'clock, then the centre; radii grown by 3.5%.
    EXPECT_EQ(v[0], 0);
    // Y grows downwards, so straight up is negative: 50 * 1.035 = 51.75, rounded to 52. The
    // horizontal radius gives 200 * 1.035 = 207.
    EXPECT_EQ(v[1], -52);
    EXPECT_EQ(v[6], 207);
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(v[8], 0);
    EXPECT_EQ(v[9], 0);
    v = ulm::sectorAreaCoords(buffer, 100, 100, 50, 50, 0, pi / 2);
    // The inner arc runs back from the end angle to the start, which closes the ring's outline.
    // Its radius of 50 grows by the same 3.5%.
    EXPECT_EQ(v[2 * 7], 0);          // inner vertex of angle 0 is the last pair
    EXPECT_EQ(v[2 * 7 + 1], -52);
}

TEST(AreaText, AlignmentMirrors) {
    // Codes 1 to 9 form a 3 by 3 grid. The horizontal flip swaps 1 with 3, 4 with 6 and 7 with 9;
    // the vertical one swaps the rows 1-3 and 7-9. Codes 0 and 10 stay as they are. Both flips
    // together take 1 to 7 and then to 9.
    const int h[] = {0, 3, 2, 1, 6, 5, 4, 9, 8, 7, 10};
    const int vert[] = {0, 7, 8, 9, 4, 5, 6, 1, 2, 3, 10};
    for (int a = 0; a <= 10; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(ulm::flipAlignmentH(a), h[a]);
        EXPECT_EQ(ulm::flipAlignmentV(a), vert[a]);
        EXPECT_EQ(ulm::flipAlignmentHV(a), h[vert[a]]);
        EXPECT_EQ(ulm::isRightAlignment(a), a == 3 || a == 6 || a == 9);
    }
}

}  // namespace
