/*
 * Checks the vertex lists that getShapePolygon builds from a packed shape code, and the helpers
 * that copy and free such integer arrays. In the shape tests, code() packs a kind and a parameter
 * into one integer, and polygon() fetches the flat x, y values, turns them into pairs and frees
 * the array. One test compares whole polygons, one picks single vertices out of larger shapes, and
 * one sweeps kinds 1 to 13 over many parameters for properties that need no vertex table.
 */
#include "core/arrays/shape_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, int>>;

// The pairs are copied out before the array is freed, so the tests never hold its memory.
// freeIntArray must also reset data to null in the caller's own variable.
Points polygon(int32_t code) {
    IntArray shape = ulm::getShapePolygon(code);
    Points out;
    // The bound i + 1 leaves an odd trailing value unread; the parity check below then reports it.
    for (int32_t i = 0; i + 1 < shape.len; i += 2) out.push_back({shape[i], shape[i + 1]});
    EXPECT_EQ(shape.len % 2, 0);
    ulm::freeIntArray(shape);
    EXPECT_EQ(shape.data, nullptr);
    return out;
}

// The kind takes the low 12 bits and the parameter the bits above: code(11, 5) is 11 + 5 * 4096 =
// 20491. A bare kind is therefore the same as parameter 0.
int32_t code(int32_t kind, int32_t parameter) { return kind | parameter << 12; }

TEST(ShapePolygon, FixedShapesAndDegeneratePolygons) {
    const Points square = {{-500, 0}, {500, 0}, {500, 1000}, {-500, 1000}};
    const Points diamond = {{0, 0}, {500, 500}, {0, 1000}, {-500, 500}};
    const Points triangle = {{-500, 0}, {500, 0}, {0, 1000}};
    const Points inverted = {{0, 0}, {500, 1000}, {-500, 1000}};
    const Points vertical = {{0, 0}, {0, 1000}};
    struct Case { const char* name; int32_t code; Points points; };
    // For the crosses, the parameter is a fraction of 4095: 819 / 4095 is 0.2, which puts the
    // diagonal cross's inner corners 100 units from the centre (0, 500). Width 0 still gives
    // twelve vertices, many of them coinciding.
    const Case cases[] = {
        {"square", 1, square},
        {"diamond", 2, diamond},
        {"triangle", 3, triangle},
        {"right triangle", 4, {{-500, 0}, {500, 500}, {-500, 1000}}},
        {"left triangle", 5, {{-500, 500}, {500, 0}, {500, 1000}}},
        {"inverted triangle", 6, inverted},
        {"vertical line", 7, vertical},
        {"horizontal line", 10, {{-500, 500}, {500, 500}}},
        {"parameter ignored", code(1, 77), square},
        {"polygon of 2", code(11, 2), vertical},
        {"polygon of 0", 11, vertical},
        {"polygon of 3", code(11, 3), triangle},
        {"polygon of 4", code(11, 4), diamond},
        {"turned polygon of 1", code(12, 1), vertical},
        {"turned polygon of 3", code(12, 3), inverted},
        {"turned polygon of 4", code(12, 4), square},
        {"star of 2", code(13, 2), vertical},
        {"cross of width 0", 8, {{0, 0}, {0, 0}, {0, 500}, {500, 500}, {500, 500}, {0, 500},
                                 {0, 1000}, {0, 1000}, {0, 500}, {-500, 500}, {-500, 500}, {0, 500}}},
        {"full cross", code(8, 4095), {{-500, 0}, {500, 0}, {500, 0}, {500, 0}, {500, 1000}, {500, 1000},
                                        {500, 1000}, {-500, 1000}, {-500, 1000}, {-500, 1000}, {-500, 0}, {-500, 0}}},
        {"diagonal cross", code(9, 819), {{-400, 0}, {0, 400}, {400, 0}, {500, 100}, {100, 500}, {500, 900},
                                          {400, 1000}, {0, 600}, {-400, 1000}, {-500, 900}, {-100, 500}, {-500, 100}}},
        {"kind 0", 0, {}},
        {"kind 14", 14, {}},
        {"kind 4095", code(4095, 5), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Vector equality makes the starting vertex and the winding order part of the contract,
        // not just the set of corners.
        EXPECT_EQ(polygon(c.code), c.points);
    }
}

TEST(ShapePolygon, ComputedVertices) {
    struct Case { const char* name; int32_t code; size_t count; size_t index; std::pair<int, int> vertex; };
    // Computed corners run clockwise from the top on a circle of radius 500 around (0, 500). The
    // pentagon's second corner lies at 72 degrees: 500 * sin 72 = 475.5 and 500 + 500 * cos 72 =
    // 654.5, rounded to 476 and 655.
    const Case cases[] = {
        {"pentagon top", code(11, 5), 5, 0, {0, 1000}},
        {"pentagon second", code(11, 5), 5, 1, {476, 655}},
        {"flat-topped hexagon", code(12, 6), 6, 0, {250, 933}},
        {"star of 7 inner", code(13, 7), 14, 1, {163, 838}},
        {"star of 7 top", code(13, 7), 14, 0, {0, 1000}},
        {"star of 5 from table", code(13, 5), 10, 1, {118, 637}},
        {"star of 8 from table", code(13, 8), 16, 15, {-104, 750}},
        {"star of 3 from table", code(13, 3), 6, 3, {0, 200}},
        {"many corners", code(11, 4095), 4095, 0, {0, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points points = polygon(c.code);
        // Has to stop the test on a wrong count, since the next line indexes without a bounds
        // check.
        ASSERT_EQ(points.size(), c.count);
        EXPECT_EQ(points[c.index], c.vertex);
    }
}

// Every shape stays in the design box and is mirror-symmetric about x = 0,
// except the left and right triangles; computed vertices lie on their circle.
TEST(ShapePolygon, InsideTheBoxAndSymmetric) {
    for (int32_t kind = 1; kind <= 13; ++kind) {
        for (int32_t p : {0, 1, 3, 4, 5, 6, 7, 8, 9, 12, 100, 2048, 4095}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " parameter " << p);
            Points points = polygon(code(kind, p));
            ASSERT_FALSE(points.empty());
            std::vector<std::pair<int, int>> mirrored;
            for (auto [x, y] : points) {
                EXPECT_GE(x, -500);
                EXPECT_LE(x, 500);
                EXPECT_GE(y, 0);
                EXPECT_LE(y, 1000);
                mirrored.push_back({-x, y});
            }
            if (kind == 4 || kind == 5) continue;
            // Mirroring reverses the winding, so both lists are sorted to compare them as sets of
            // corners.
            std::sort(points.begin(), points.end());
            std::sort(mirrored.begin(), mirrored.end());
            // Rounding half up may move a mirrored computed vertex by one unit.
            for (size_t i = 0; i < points.size(); ++i) {
                EXPECT_NEAR(points[i].first, mirrored[i].first, 1);
                EXPECT_NEAR(points[i].second, mirrored[i].second, 1);
            }
            // Up to 4 corners the shapes are fixed and may reach the corners of the box: (500, 0)
            // is 707 from the centre, not 500.
            if ((kind == 11 || kind == 12) && p > 4) {
                for (auto [x, y] : points) EXPECT_NEAR(std::hypot(x, y - 500), 500, 1);
            }
        }
    }
}

TEST(ShapePolygon, CopyIntArray) {
    const int32_t table[] = {1, 2, 3};
    IntArray copy = ulm::copyIntArray(table, 3);
    ASSERT_EQ(copy.len, 3);
    EXPECT_NE(copy.data, table);
    EXPECT_EQ(copy[2], 3);
    ulm::freeIntArray(copy);
    // Zero elements give a null array, which freeIntArray must accept as well.
    IntArray none = ulm::copyIntArray(table, 0);
    EXPECT_EQ(none.data, nullptr);
    ulm::freeIntArray(none);
}

}  // namespace
