// Outline polygons of the built-in symbol and bar shapes, in a design box
// x -500 .. 500, y 0 .. 1000 with y pointing up, scaled by their users.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"

namespace ulm {

// Shape kinds: code & 0xfff. The parameter (code >> 12) & 0xfff is the arm
// width of a cross (in 1/4095 of the box) or the corner count of a polygon
// or star.
enum ShapeKind : int32_t {
    kSquareShape = 1,
    kDiamondShape = 2,
    kTriangleShape = 3,
    kRightTriangleShape = 4,
    kLeftTriangleShape = 5,
    kInvertedTriangleShape = 6,
    kVerticalLineShape = 7,
    kCrossShape = 8,
    kDiagonalCrossShape = 9,
    kHorizontalLineShape = 10,
    kPolygonShape = 11,
    kTurnedPolygonShape = 12,
    kStarShape = 13,
};

// The polygon of a shape code as x, y pairs. The data is a new[] copy that
// the caller frees with freeIntArray; kinds 0 and above 13 give an empty
// array (no data).
IntArray getShapePolygon(int32_t code);

// A view of a new[] copy of n ints ({0, null} when n <= 0).
IntArray copyIntArray(const int32_t* table, int32_t n);
// Frees an array made by copyIntArray or getShapePolygon and empties the view.
void freeIntArray(IntArray& array);

}  // namespace ulm
