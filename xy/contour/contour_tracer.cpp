/*
 * Finds the lines along which a grid of nodes takes a given level. The constructor stores the
 * value range of each tile of cells; trace uses the ranges to skip tiles and passes the remaining
 * cells to traceCell, which adds segments in node coordinates. Where nodes lie exactly on the
 * level, edgeTest looks at the neighbour across the edge to decide whether it is drawn. Nodes are
 * read again on every trace, so the grid must outlive the tracer and stay unchanged, or the stored
 * ranges no longer match.
 */
#include "xy/contour/contour_tracer.h"

#include <algorithm>
#include <cmath>

namespace ulm {

namespace {

// The pair is inverted, so a tile without values keeps a minimum above its maximum and fails the
// range test for every level.
constexpr double kEmptyMin = 1.7e300, kEmptyMax = -1.7e300;

bool isMissing(double v) { return v == NoValue || std::isnan(v); }

// Zero means exact equality; values merely close to the level count as above or below.
int sideOf(double v, double level) { return v > level ? 1 : v < level ? -1 : 0; }

}  // namespace

ContourTracer::ContourTracer(DoubleArray grid, int rowLength) : grid_(grid) {
    if (rowLength < 1 || grid.len < rowLength) return;
    rowLength_ = rowLength;
    // The division drops an incomplete last row: 10 values with rows of 4 give 2 rows.
    rows_ = grid.len / rowLength;
    // Rounds up, so a partly filled tile at the right or bottom still counts.
    tilesX_ = (rowLength_ + kTileCells - 1) / kTileCells;
    tilesY_ = (rows_ + kTileCells - 1) / kTileCells;
    const size_t tiles = size_t(tilesX_ * tilesY_);
    tileMin_.reset(new double[tiles]);
    tileMax_.reset(new double[tiles]);
    for (int64_t ty = 0; ty < tilesY_; ++ty) {
        for (int64_t tx = 0; tx < tilesX_; ++tx) {
            // Neighbouring tiles share a row and a column of nodes, so a
            // cell never straddles two tiles.
            double lo = kEmptyMin, hi = kEmptyMax;
            // The extra 1 takes in the first node column of the next tile, and the limit stops at
            // the grid's edge.
            const int64_t iEnd = std::min(kTileCells * tx + kTileCells + 1, rowLength_);
            const int64_t jEnd = std::min(kTileCells * ty + kTileCells + 1, rows_);
            for (int64_t j = kTileCells * ty; j < jEnd; ++j) {
                for (int64_t i = kTileCells * tx; i < iEnd; ++i) {
                    const double v = node(i, j);
                    if (isMissing(v)) continue;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            }
            tileMin_[size_t(ty * tilesX_ + tx)] = lo;
            tileMax_[size_t(ty * tilesX_ + tx)] = hi;
        }
    }
}

bool ContourTracer::missing(int64_t i, int64_t j) const {
    // Positions outside the grid count as missing, so the rim of the grid and the rim of a gap are
    // closed by the same tests.
    if (i < 0 || j < 0 || i >= rowLength_ || j >= rows_) return true;
    return isMissing(node(i, j));
}

void ContourTracer::trace(double level, double /*tolerance*/, int mode) {
    clear();
    for (int64_t ty = 0; ty < tilesY_; ++ty) {
        for (int64_t tx = 0; tx < tilesX_; ++tx) {
            const size_t t = size_t(ty * tilesX_ + tx);
            // Both ends are included: a level equal to a tile's extreme may still run along its
            // nodes.
            if (!(tileMin_[t] <= level && level <= tileMax_[t])) continue;
            const int64_t iEnd = std::min(kTileCells * tx + kTileCells + 1, rowLength_);
            const int64_t jEnd = std::min(kTileCells * ty + kTileCells + 1, rows_);
            for (int64_t j = kTileCells * ty; j + 1 < jEnd; ++j) {
                const double* top = grid_.data + j * rowLength_;
                const double* bottom = top + rowLength_;
                for (int64_t i = kTileCells * tx; i + 1 < iEnd; ++i) {
                    // Most cells lie wholly above or below the level: skip
                    // them without the full case analysis.
                    const bool above = top[i] > level && top[i + 1] > level && bottom[i] > level &&
                                       bottom[i + 1] > level;
                    const bool below = top[i] < level && top[i + 1] < level && bottom[i] < level &&
                                       bottom[i + 1] < level;
                    // A corner on the level fails both tests, so such cells reach the full
                    // analysis. Cells with a missing corner may get here too and are dropped
                    // there.
                    if (!above && !below) traceCell(i, j, level, mode);
                }
            }
        }
    }
}

// Decides whether the cell's top or left edge, both ends of which lie on the level, is drawn,
// judging by the two nodes across it: the row above for a top edge, the column before for a left
// one. In the grid's first row or column there is nothing across, and the edge is drawn.
bool ContourTracer::edgeTest(int64_t i, int64_t j, bool top, double level, int mode) const {
    if (top ? j == 0 : i == 0) return true;
    const int64_t bi = top ? i : i - 1, bj = top ? j - 1 : j;
    const int64_t ci = top ? i + 1 : i - 1, cj = top ? j - 1 : j + 1;
    // Across a gap no cell is traced, so the outline has to be closed from this side.
    if (mode != 0 && (missing(bi, bj) || missing(ci, cj))) return true;
    const double b = node(bi, bj), c = node(ci, cj);
    const bool bothOnLevel = b == level && c == level;
    if (mode == 0) return !bothOnLevel;
    // For level 10 and nodes 8 and 10 across, mode 1 draws the edge and mode -1 does not; with 12
    // and 10 it is the reverse. With 10 and 10 the flat area continues and no mode draws it.
    if (mode > 0) return b <= level && c <= level && !bothOnLevel;
    return b >= level && c >= level && !bothOnLevel;
}

void ContourTracer::traceCell(int64_t i, int64_t j, double level, int mode) {
    const double tl = node(i, j), tr = node(i + 1, j), bl = node(i, j + 1), br = node(i + 1, j + 1);
    if (isMissing(tl) || isMissing(tr) || isMissing(bl) || isMissing(br)) return;
    const int sTL = sideOf(tl, level), sTR = sideOf(tr, level), sBL = sideOf(bl, level),
              sBR = sideOf(br, level);
    // e counts the corners on the level and a those above it, leaving 4 - e - a below. The cases
    // that follow rest on these two numbers.
    const int e = (sTL == 0) + (sTR == 0) + (sBL == 0) + (sBR == 0);
    const int a = (sTL > 0) + (sTR > 0) + (sBL > 0) + (sBR > 0);

    struct Pt {
        double x, y;
    };
    const double x0 = double(i), y0 = double(j), x1 = x0 + 1, y1 = y0 + 1;
    // Crossing points of the four edges; an edge ending on the level gives
    // that corner exactly.
    auto top = [&]() -> Pt {
        if (sTL == 0) return {x0, y0};
        if (sTR == 0) return {x1, y0};
        // Interpolates back from the right end: tl = 0, tr = 10 and level 4 give x1 - (-6 / -10) =
        // x1 - 0.6, which is x0 + 0.4. The divisor is not zero, because the edge is used only when
        // its ends lie on different sides.
        return {x1 - (level - tr) / (tl - tr), y0};
    };
    auto bottom = [&]() -> Pt {
        if (sBL == 0) return {x0, y1};
        if (sBR == 0) return {x1, y1};
        return {x1 - (level - br) / (bl - br), y1};
    };
    auto left = [&]() -> Pt {
        if (sTL == 0) return {x0, y0};
        if (sBL == 0) return {x0, y1};
        return {x0, y1 - (level - bl) / (tl - bl)};
    };
    auto right = [&]() -> Pt {
        if (sTR == 0) return {x1, y0};
        if (sBR == 0) return {x1, y1};
        return {x1, y1 - (level - br) / (tr - br)};
    };
    auto segment = [&](Pt p, Pt q) { addSegment(p.x, p.y, q.x, q.y); };

    if (e == 0) {
        if (a == 0 || a == 4) return;
        const bool cT = sTL != sTR, cB = sBL != sBR, cW = sTL != sBL, cE = sTR != sBR;
        // All four edges cross only when diagonal corners share a side.
        if (cT && cB && cW && cE) {  // saddle: two segments crossing inside
            segment(bottom(), top());
            segment(left(), right());
            return;
        }
        // Going round the corners the side changes an even number of times, and 0 and 4 are
        // already dealt with, so exactly two ends are filled.
        Pt ends[2];
        int n = 0;
        if (cT) ends[n++] = top();
        if (cB) ends[n++] = bottom();
        if (cW) ends[n++] = left();
        if (cE) ends[n++] = right();
        segment(ends[0], ends[1]);
        return;
    }
    if (e == 1) {
        // With the other three corners on one side the level only touches a point, which gives no
        // line.
        if (a == 0 || a == 3) return;
        // The remaining corners lie on both sides. The line either starts at the on-level corner,
        // which the edge functions return exactly, or cuts off the corner opposite to it.
        if (sTL == sTR || sBL == sBR)
            segment(left(), right());
        else if (sTL == sBL || sTR == sBR)
            segment(bottom(), top());
        else if (sTL == 0)
            segment(right(), bottom());
        else if (sTR == 0)
            segment(left(), bottom());
        else if (sBL == 0)
            segment(right(), top());
        else
            segment(left(), top());
        return;
    }

    // Two or more corners on the level: on-level edges are drawn as top and
    // left edges only; the next cell down or right owns the others.
    bool waived = mode == 0;
    // An edge is drawn without asking the neighbour when this cell itself has ground on the side
    // the mode looks for: a corner below for mode 1, one above for mode -1.
    if (e == 2) waived = waived || (mode > 0 && a != 2) || (mode < 0 && a != 0);
    if (e == 3) waived = waived || (mode > 0 && a == 0) || (mode < 0 && a == 1);
    // A cell wholly on the level must ask in every mode, or a plateau would be filled with the
    // lines of its cells.
    if (e == 4) waived = false;
    if (sTL == 0 && sTR == 0 && (waived || edgeTest(i, j, true, level, mode)))
        segment({x0, y0}, {x1, y0});
    if (sTL == 0 && sBL == 0 && (waived || edgeTest(i, j, false, level, mode)))
        segment({x0, y0}, {x0, y1});
    // The two other corners lie on opposite sides, so the line also passes through the cell: from
    // the middle of the on-level edge to the crossing opposite, or along the diagonal when the
    // on-level corners are diagonal.
    if (e == 2 && a == 1) {
        const double xm = x0 + 0.5, ym = y0 + 0.5;
        if (sTL == 0 && sTR == 0)
            segment(bottom(), {xm, y0});
        else if (sTL == 0 && sBL == 0)
            segment({x0, ym}, right());
        else if (sTL == 0 && sBR == 0)
            segment({x0, y0}, {x1, y1});
        else if (sTR == 0 && sBR == 0)
            segment(left(), {x1, ym});
        else if (sTR == 0 && sBL == 0)
            segment({x0, y1}, {x1, y0});
        else
            segment({xm, y1}, top());
    }
    // Where no cell follows, the on-level bottom and right edges close the
    // outline here.
    if (sBL == 0 && sBR == 0 && (missing(i, j + 2) || missing(i + 1, j + 2)))
        segment({x0, y1}, {x1, y1});
    // The cell to the right is not traced if either of its far nodes is missing, so it could not
    // draw this shared edge as its left one.
    if (sTR == 0 && sBR == 0 && (missing(i + 2, j) || missing(i + 2, j + 1)))
        segment({x1, y0}, {x1, y1});
}

}  // namespace ulm
