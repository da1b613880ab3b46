// Interpolates a regular grid of data nodes, given at arbitrary positions,
// onto a grid with one node every `scale` position units (one per pixel
// when positions are in sixteenths and scale is 16).
#pragma once

#include "core/arrays/arrays.h"

namespace ulm {

// xPos.len columns and yPos.len rows of data, z[row·columns + column]; the
// output has rowLength columns and out.len / rowLength rows, node (c, r) at
// (scale·c, scale·r), and is written through the view. Columns given right
// to left and rows given top to bottom are taken in the other order. Output
// nodes outside the data keep their value; a node between data nodes of
// which one is NoValue becomes NoValue.
void resampleGridLinear(IntArray xPos, IntArray yPos, DoubleArray z, DoubleArray out,
                        int rowLength, int scale);
// The same with piecewise cubics whose slopes are those of the parabola
// through three neighbouring nodes, without curvature at the outer ends.
void resampleGridSmooth(IntArray xPos, IntArray yPos, DoubleArray z, DoubleArray out,
                        int rowLength, int scale);

}  // namespace ulm
