// Traces the contour lines of one level through a pixel grid of z values
// (marching squares that also handles nodes lying exactly on the level) and
// joins the segments into polylines for drawing.
#pragma once

#include <cstdint>
#include <memory>

#include "core/arrays/arrays.h"
#include "graphics/polyline_joiner.h"

namespace ulm {

class ContourTracer : public PolylineJoiner {
public:
    // Node (i, j) is grid[j·rowLength + i]; NoValue marks a missing node.
    // The grid is borrowed, not copied, and must outlive the tracer.
    ContourTracer(DoubleArray grid, int rowLength);

    // Replaces the polylines by those of the level. Mode +1 draws a plateau
    // at the level where it meets lower values, −1 where it meets higher
    // ones, 0 wherever it meets any other value. The tolerance is unused.
    void trace(double level, double tolerance, int mode);

    static constexpr int32_t kTileCells = 16;

private:
    double node(int64_t i, int64_t j) const { return grid_.data[j * rowLength_ + i]; }
    bool missing(int64_t i, int64_t j) const;
    void traceCell(int64_t i, int64_t j, double level, int mode);
    // Whether an on-level edge from (i, j) to the right (or downwards when
    // !top) separates the level from the side the mode asks for.
    bool edgeTest(int64_t i, int64_t j, bool top, double level, int mode) const;

    DoubleArray grid_;
    int64_t rowLength_ = 0;
    int64_t rows_ = 0;
    int64_t tilesX_ = 0, tilesY_ = 0;
    std::unique_ptr<double[]> tileMin_;
    std::unique_ptr<double[]> tileMax_;
};

}  // namespace ulm
