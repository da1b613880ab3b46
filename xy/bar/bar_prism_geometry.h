// Where the points of a bar's cross-section land on the screen when the bar
// is drawn as a prism with depth. Shape points are in the symbol box: on a
// vertical bar x in [-500, 500] runs across it and y in [0, 1000] into the
// depth; a horizontal bar turns the shape (x into the depth, y across).
// Caller numbers can be anything, so the sums run in 64 bits and every
// result is kept within +-2^30, where a few more pixel sums stay safe.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"

namespace ulm {

// Vertical bar from x0, w = x1 - x0 wide, depths dx, dy: the screen x of a
// shape point and how far the depth lifts it.
int prismScreenX(int x0, int w, int dx, int x, int y);
int prismDepthShift(int dy, int y);

// Horizontal bar whose upper edge is x1, w wide: the screen y of a shape
// point and how far the depth shifts it along the bar.
int prismTurnedY(int x1, int w, int dy, int x, int y);
int prismTurnedShift(int dx, int x);

// Half the vertex count of a bar's ellipse of larger radius r; capped so
// an ellipse never has more than 512 vertices.
int ellipseHalfVertexCount(int r);

// The winding of a shape polygon of (x, y) pairs: true when clockwise in
// shape coordinates (y up into the depth).
bool shapeIsClockwise(IntArray shape);

}  // namespace ulm
