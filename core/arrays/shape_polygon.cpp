/*
 * Turns a packed shape code into a newly allocated list of x, y pairs. getShapePolygon splits the
 * code into kind and parameter, then either copies a constant table or has a helper compute the
 * corners. Both routes end in copyIntArray, so freeIntArray releases the result whichever way it
 * was made.
 */
#include "core/arrays/shape_polygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ulm {

namespace {

// The fixed value of pi the computed vertices are defined with.
constexpr double kPi = 3.14159265358979;
// The circle around the box centre (0, 500) that touches the sides of the box; addVertex adds the
// 500 in y.
constexpr int32_t kRadius = 500;

// The tables hold x, y pairs without repeating the first point at the end. Tables of two points
// are plain lines.
constexpr int32_t kSquare[] = {-500, 0, 500, 0, 500, 1000, -500, 1000};
constexpr int32_t kDiamond[] = {0, 0, 500, 500, 0, 1000, -500, 500};
constexpr int32_t kTriangle[] = {-500, 0, 500, 0, 0, 1000};
constexpr int32_t kRightTriangle[] = {-500, 0, 500, 500, -500, 1000};
constexpr int32_t kLeftTriangle[] = {-500, 500, 500, 0, 500, 1000};
constexpr int32_t kInvertedTriangle[] = {0, 0, 500, 1000, -500, 1000};
constexpr int32_t kVerticalLine[] = {0, 0, 0, 1000};
constexpr int32_t kHorizontalLine[] = {-500, 500, 500, 500};

// Stars of few points are drawn from hand-tuned tables: their inner radius
// is chosen per star so that the arms look right, not from one formula.
constexpr int32_t kStar3[] = {0, 1000, 125, 440, 500, 0, 0, 200, -500, 0, -125, 440};
constexpr int32_t kStar4[] = {0, 1000, 125, 625, 500, 500, 125, 375, 0, 0, -125, 375, -500, 500, -125, 625};
// The tips are stretched to the box sides: (500, 637) lies about 518 from the centre, outside the
// circle of kRadius.
constexpr int32_t kStar5[] = {0,    1000, 118, 637, 500, 637,  191,  412, 309,  50,
                              0,    274,  -309, 50, -191, 412, -500, 637, -118, 637};
constexpr int32_t kStar6[] = {0,    1000, 133,  750, 500,  750, 367,  500, 500,  250, 133,  250,
                              0,    0,    -133, 250, -500, 250, -367, 500, -500, 750, -133, 750};
constexpr int32_t kStar8[] = {0,   1000, 104,  750, 354,  854, 250,  604, 500,  500, 250,  396,
                              354, 146,  104,  250, 0,    0,   -104, 250, -354, 146, -250, 396,
                              -500, 500, -250, 604, -354, 854, -104, 750};

// N counts ints, not points: kSquare gives 8 for its four corners.
template <size_t N>
IntArray copyTable(const int32_t (&table)[N]) {
    return copyIntArray(table, static_cast<int32_t>(N));
}

// The angle runs clockwise from the top, hence sine for x and cosine for y: angle 0 with radius
// 500 gives (0, 1000). floor(v + 0.5) rounds halves upwards for negative values too.
void addVertex(std::vector<int32_t>& out, double angle, double radius) {
    out.push_back(static_cast<int32_t>(std::floor(radius * std::sin(angle) + 0.5)));
    out.push_back(static_cast<int32_t>(std::floor(radius * std::cos(angle) + 0.5)) + 500);
}

// n corners on the circle of the box, the first at angle `turn` from the top.
IntArray regularPolygon(int32_t n, double turn) {
    std::vector<int32_t> points;
    points.reserve(2 * static_cast<size_t>(n));
    // For n = 5 and no turn, the corner k = 1 is at 72 degrees and becomes (476, 655).
    for (int32_t k = 0; k < n; ++k) addVertex(points, 2 * kPi * k / n + turn, kRadius);
    return copyIntArray(points.data(), static_cast<int32_t>(points.size()));
}

// Alternates tips and inner corners, 2n points in all. The inner ones sit half a step further on
// at radius 375: for n = 10 the first is at 18 degrees, (116, 857).
IntArray computedStar(int32_t n) {
    std::vector<int32_t> points;
    points.reserve(4 * static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        addVertex(points, 2 * kPi * k / n, kRadius);
        addVertex(points, 2 * kPi * k / n + kPi / n, 0.75 * kRadius);
    }
    return copyIntArray(points.data(), static_cast<int32_t>(points.size()));
}

// w is half the arm width: p = 819 gives w = 100, arms 200 wide. At p = 4095 w is 500 and the
// cross fills the box; at 0 the arms have no width.
IntArray cross(int32_t p) {
    int32_t w = p * 500 / 4095;
    const int32_t points[] = {-w,   0,       w,    0,       w,    500 - w, 500,  500 - w,
                              500,  500 + w, w,    500 + w, w,    1000,    -w,   1000,
                              -w,   500 + w, -500, 500 + w, -500, 500 - w, -w,   500 - w};
    return copyTable(points);
}

// h is how far an arm's end reaches along the box sides from the corner: p = 819 gives h = 100, so
// one end runs from (400, 0) to (500, 100). At p = 4095 the points collapse onto the corners of
// kDiamond.
IntArray diagonalCross(int32_t p) {
    int32_t h = p * 500 / 4095;
    const int32_t points[] = {h - 500, 0,    0,       500 - h, 500 - h, 0,        500,  h,
                              h,       500,  500,     1000 - h, 500 - h, 1000,    0,    500 + h,
                              h - 500, 1000, -500,    1000 - h, -h,      500,     -500, h};
    return copyTable(points);
}

// Counts without a table, such as 7 or 9, are computed; below 3 there is no star and a line stands
// in.
IntArray star(int32_t n) {
    switch (n) {
        case 3: return copyTable(kStar3);
        case 4: return copyTable(kStar4);
        case 5: return copyTable(kStar5);
        case 6: return copyTable(kStar6);
        case 8: return copyTable(kStar8);
        default: return n <= 2 ? copyTable(kVerticalLine) : computedStar(n);
    }
}

}  // namespace

// n is the number of ints, twice the number of points.
IntArray copyIntArray(const int32_t* table, int32_t n) {
    if (table == nullptr || n <= 0) return {};
    int32_t* copy = new int32_t[n];
    std::copy(table, table + n, copy);
    return IntArray(copy, n);
}

// delete[] matches the new[] in copyIntArray, so views of constant tables must not be passed.
// Other copies of the view dangle afterwards.
void freeIntArray(IntArray& array) {
    delete[] array.data;
    array = IntArray();
}

// Code 0x500d, for example, has kind 13 and p = 5, a five-pointed star. Bits from 24 up are
// ignored.
IntArray getShapePolygon(int32_t code) {
    int32_t kind = code & 0xfff;
    int32_t p = (code >> 12) & 0xfff;
    switch (kind) {
        case kSquareShape: return copyTable(kSquare);
        case kDiamondShape: return copyTable(kDiamond);
        case kTriangleShape: return copyTable(kTriangle);
        case kRightTriangleShape: return copyTable(kRightTriangle);
        case kLeftTriangleShape: return copyTable(kLeftTriangle);
        case kInvertedTriangleShape: return copyTable(kInvertedTriangle);
        case kVerticalLineShape: return copyTable(kVerticalLine);
        case kCrossShape: return cross(p);
        case kDiagonalCrossShape: return diagonalCross(p);
        case kHorizontalLineShape: return copyTable(kHorizontalLine);
        case kPolygonShape:
            if (p <= 2) return copyTable(kVerticalLine);
            // The tables for 3 and 4 corners fill the box; on the circle a triangle's base would
            // reach only x = 433 at y = 250.
            if (p == 3) return copyTable(kTriangle);
            if (p == 4) return copyTable(kDiamond);
            return regularPolygon(p, 0);
        case kTurnedPolygonShape:
            if (p <= 2) return copyTable(kVerticalLine);
            if (p == 3) return copyTable(kInvertedTriangle);
            if (p == 4) return copyTable(kSquare);
            // Half a step of turn puts a flat edge on top: with p = 6 the first corner is (250,
            // 933) and the last mirrors it.
            return regularPolygon(p, kPi / p);
        case kStarShape: return star(p);
        default: return {};
    }
}

}  // namespace ulm
