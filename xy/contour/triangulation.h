// Delaunay triangulation of scattered points on an integer frame, and the
// filling of a regular grid from its triangles. Contour layers and surface
// charts use it to put scattered z values on a grid.
#pragma once

#include "core/arrays/arrays.h"

namespace ulm {

class Triangulation {
public:
    // One entry per point in each array; x.len is the point count (y and z
    // must have at least as many). Returns an object the caller destroys.
    static Triangulation* create(IntArray x, IntArray y, DoubleArray z);

    virtual ~Triangulation() = default;
    virtual void destroy() = 0;
    // Writes through the grid view (rows = grid.len / columns): node (c, r)
    // at (c·spacing, r·spacing) takes the interpolated value of the triangle
    // it lies in; nodes outside every triangle keep their value.
    virtual void fillGrid(DoubleArray grid, int columns, int spacing, bool smooth) = 0;

    // The surface chart's name for fillGrid.
    void run(DoubleArray grid, int columns, int cellSize, bool smooth) {
        fillGrid(grid, columns, cellSize, smooth);
    }
};

}  // namespace ulm
