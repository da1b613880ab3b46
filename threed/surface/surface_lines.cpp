// SurfaceChartImpl: the lines that lie on the surface, drawn after its
// cells: contours at the z ticks and z marks, and the x and y axes' grid
// lines and marks across the surface. A line is hidden where a triangle
// painted later (nearer) covers it, by the identifier buffers filled while
// the cells were painted.
#include <algorithm>
#include <cmath>
#include <vector>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "axis/mark.h"
#include "graphics/draw_area.h"
#include "threed/surface/surface_paint.h"

namespace threed {

namespace {

constexpr uint32_t kTransparent = 0xff000000u;
// Back-side contour pieces are kept apart in the joiner by this x offset.
constexpr int kBackSplit = 3000000;
// Back-facing pieces are recorded this far to the right: x = 120 becomes 5000120, beyond
// kBackSplit, so that no front piece can meet one.
constexpr int kBackShift = 5000000;

using Point = ulm::Point3D;

// t = 0 gives a and t = 1 gives b; t is not clamped.
Point lerp(const Point& a, const Point& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

bool visible(uint32_t color) { return color != kTransparent; }

// The tick values and minor flags of an axis, copied out of the axis.
void tickArrays(Axis* axis, std::vector<double>& values, std::vector<char>& minor) {
    double* v = nullptr;
    char* m = nullptr;
    const int n = axis->getTickArrays(&v, &m);
    // A null array or a count of zero or less gives an empty list, and absent flags leave every
    // tick a major one.
    values.assign(v, v + (v && n > 0 ? n : 0));
    minor.assign(values.size(), 0);
    if (m)
        for (size_t k = 0; k < values.size(); ++k) minor[k] = m[k];
}

}  // namespace

// Applies the same three conditions as the loops that draw the marks. The two must agree, since
// this answer helps decide whether the identifier buffers exist when the marks are drawn.
bool SurfacePaint::hasMarkOnSurface(Axis* axis) const {
    for (int k = 0;; ++k) {
        const Mark* m = axis->getMark(k);
        if (!m) return false;
        if (m->isDrawOnTop() && axis->containsValue(m->getValue()) && m->isVisible()) return true;
    }
}

// When this is false run allocates no identifier buffers and returns before any line is drawn, so
// a new kind of surface line needs its condition here too.
bool SurfacePaint::needsLines() const {
    const uint32_t colors[] = {chart.majorXGridColor, chart.minorXGridColor, chart.majorYGridColor,
                               chart.minorYGridColor, chart.contourColor,    chart.minorContourColor};
    if (std::any_of(std::begin(colors), std::end(colors), visible)) return true;
    return hasMarkOnSurface(chart.xAxis()) || hasMarkOnSurface(chart.yAxis()) || hasMarkOnSurface(chart.zAxis());
}

bool SurfacePaint::frontFacing(const Point* a, const Point* b, const Point* c) const {
    // The z component of the cross product of two successive edges. It has the sign of the normal
    // that paintFilled tests, and a triangle without area counts as front in both places. For
    // (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 0 = 1, a front.
    const double z = (b->x - a->x) * (c->y - b->y) - (b->y - a->y) * (c->x - b->x);
    return z >= 0;
}

void SurfacePaint::drawContours() {
    const uint32_t major = chart.contourColor, minor = chart.minorContourColor;
    if (!visible(major) && !visible(minor)) return;
    std::vector<double> ticks;
    std::vector<char> minorFlags;
    tickArrays(chart.zAxis(), ticks, minorFlags);
    if (ticks.empty()) return;
    // The ticks may run either way, so the highest is at one of the two ends.
    const double top = std::max(ticks.front(), ticks.back());
    const int backMajor = chart.lineBackColor(int(major)), backMinor = chart.lineBackColor(int(minor));
    const ColorAxis* colors = chart.colorAxis();
    for (size_t k = 0; k < ticks.size(); ++k) {
        const bool isMinor = minorFlags[k] != 0;
        // Tracing empties the joiner first, so each level must be drawn before the next one is
        // traced.
        traceContour(ticks[k], top);
        // Palette entry 7 is the level's own colour.
        const int own = colors->getColor(ticks[k]);
        canvas->setColorTable(&own, 1, int(0xffff0007u));
        joiner.drawTwoSided(canvas, int(isMinor ? minor : major), isMinor ? backMinor : backMajor, 1, kBackSplit,
                            kBackShift);
    }
}

void SurfacePaint::drawZMarks() {
    Axis* axis = chart.zAxis();
    for (int k = 0;; ++k) {
        Mark* m = axis->getMark(k);
        if (!m) break;
        if (!m->isDrawOnTop() || !axis->containsValue(m->getValue()) || !m->isVisible()) continue;
        // NoValue as the top switches off the special case for the highest tick: nodes exactly on
        // a mark's value count as above it.
        traceContour(m->getValue(), NoValue);
        joiner.drawTwoSided(canvas, m->getMarkColor(), chart.lineBackColor(m->getMarkColor()), m->getLineWidth(),
                            kBackSplit, kBackShift);
    }
}

void SurfacePaint::traceContour(double level, double top) {
    joiner.clear();
    const bool atTop = level == top;
    for (int64_t i = 0; i + 1 < columns; ++i)
        for (int64_t j = 0; j + 1 < rows; ++j) {
            // A cell lacking a corner leaves a gap in the contour; the corners are dereferenced
            // below without another check.
            if (!complete(i, j)) continue;
            auto diff = [&](int64_t a, int64_t b) {
                const double d = node(a, b) - level;
                // At the top level, nodes on it count as below it.
                return atTop && d == 0 ? -1e-100 : d;
            };
            // With a level equal to the top tick, a surface that only reaches that level has all
            // its differences below zero and gets no contour there.
            const double d00 = diff(i, j), d01 = diff(i, j + 1), d10 = diff(i + 1, j), d11 = diff(i + 1, j + 1);
            const Point *p00 = vertex(i, j), *p01 = vertex(i, j + 1), *p10 = vertex(i + 1, j),
                        *p11 = vertex(i + 1, j + 1);
            const int32_t idA = cellIds[size_t(i + j * (columns - 1))];
            // An edge lying on the level is traced by one of its two
            // triangles only, and an outline edge by its own triangle.
            const bool skipA = d01 == 0 && ((d00 == 0 && (i == 0 || !vertex(i - 1, j))) ||
                                            (d11 == 0 && (j + 2 >= rows || !vertex(i, j + 2))));
            // The same test for the second triangle, whose edges on the grid are p00-p10 along row
            // j and p10-p11 along column i + 1.
            const bool skipB = d10 == 0 && ((d00 == 0 && (j == 0 || !vertex(i, j - 1))) ||
                                            (d11 == 0 && (i + 2 >= columns || !vertex(i + 2, j))));
            if (!skipA) {
                const Point* t[3] = {p00, p01, p11};
                const double d[3] = {d00, d01, d11};
                // The corners go in the order in which paintFilled builds this triangle, so the
                // facing found here matches the one used while painting.
                const bool front = frontFacing(p00, p01, p11);
                traceLevelInTriangle(t, d, idsFor(front), idA, i, j, front ? 0 : kBackShift);
            }
            if (!skipB) {
                const Point* t[3] = {p00, p11, p10};
                const double d[3] = {d00, d11, d10};
                const bool front = frontFacing(p00, p11, p10);
                // The cell's two triangles carry consecutive identifiers, and partner turns one
                // into the other.
                traceLevelInTriangle(t, d, idsFor(front), partner(idA), i, j, front ? 0 : kBackShift);
            }
        }
}

// A level crosses a triangle along one straight segment, between the two edges that join the
// corner alone on its side to the other two.
void SurfacePaint::traceLevelInTriangle(const Point* p[3], const double d[3], int32_t* ids, int32_t identifier,
                                        int64_t cellI, int64_t cellJ, double xOffset) {
    // A corner on the level counts as above it. Differences {0, 0, -2} therefore trace the edge
    // between the first two corners, while {0, 0, 2} trace nothing, so of two triangles sharing
    // that edge only one with its third corner below draws it.
    const bool up[3] = {d[0] >= 0, d[1] >= 0, d[2] >= 0};
    // Past this check the lone corner and the others lie on different sides, so the divisions
    // below never have a zero divisor.
    if (up[0] == up[1] && up[1] == up[2]) return;
    // m is the corner on its own side of the level.
    const int m = up[0] == up[1] ? 2 : up[0] == up[2] ? 1 : 0;
    const int a = (m + 1) % 3, b = (m + 2) % 3;
    // With 3 at the lone corner and -1 at the other, t is 3 / 4: the crossing lies three quarters
    // of the way along the edge.
    const Point pa = lerp(*p[m], *p[a], d[m] / (d[m] - d[a]));
    const Point pb = lerp(*p[m], *p[b], d[m] / (d[m] - d[b]));
    drawVisibleSegment(pa, pb, ids, identifier, cellI, cellJ, xOffset, &joiner, 0, 0);
}

// Samples the segment about once per pixel, gathers the samples that nothing nearer covers into
// runs, and passes each run to the joiner or, without one, straight to the canvas. color and
// lineWidth matter only in the second case.
void SurfacePaint::drawVisibleSegment(const Point& a, const Point& b, const int32_t* ids, int32_t identifier,
                                      int64_t cellI, int64_t cellJ, double xOffset, ulm::PolylineJoiner* join,
                                      int color, int lineWidth) {
    // The pointer is only checked for presence; the test below reads the buffers of both facings.
    if (!ids) return;
    const double x0 = screenX(a), y0 = screenY(a), x1 = screenX(b), y1 = screenY(b);
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    // Also keeps u1 - u0 from being zero, as the longer direction then has some length.
    if (x0 == x1 && y0 == y1) return;
    // Step along the longer direction; u is the stepped coordinate.
    const bool alongX = std::fabs(x1 - x0) >= std::fabs(y1 - y0);
    const double u0 = alongX ? x0 : y0, u1 = alongX ? x1 : y1;
    const double v0 = alongX ? y0 : x0, v1 = alongX ? y1 : x1;
    const double uLo = std::min(u0, u1), uHi = std::max(u0, u1);
    auto vAt = [&](double u) { return v0 + (v1 - v0) * (u - u0) / (u1 - u0); };
    auto emit = [&](double from, double to) {
        // Samples sit on whole pixels while the ends do not. A segment from 10.4 to 20.7 is
        // sampled from 10 to 21, and this trims a full run back to its true ends. A run of a
        // single inner sample has no length and is dropped.
        from = std::max(from, uLo);
        to = std::min(to, uHi);
        if (!(from < to)) return;
        const double fa = vAt(from), fb = vAt(to);
        const double ax = alongX ? from : fa, ay = alongX ? fa : from;
        const double bx = alongX ? to : fb, by = alongX ? fb : to;
        if (join) join->addSegment(ax + xOffset, ay, bx + xOffset, by);
        else canvas->joinedLine(ax, ay, bx, by, color, lineWidth);
    };
    // Only the part over the canvas is stepped.
    const double limit = alongX ? width : height;
    // Bounds the number of steps by the canvas size, however far a strongly magnified line
    // reaches: a start at -500 is moved to -1.
    const double first = std::max(std::floor(uLo), -1.0), last = std::min(std::ceil(uHi), limit);
    if (first > last) return;
    auto visibleAt = [&](int64_t px, int64_t py) {
        if (px < 0 || py < 0 || px >= width || py >= height) return false;
        // Covered by a later (nearer) triangle of either facing, except one
        // of the neighbouring cells: those meet the line's own cell along
        // its edges, where rounding alone would cut the line.
        auto covers = [&](int32_t id) {
            // Zero means that no filled triangle of that facing touched the pixel. A smaller
            // identifier was painted earlier, so it lies behind the line.
            if (id <= identifier || id < 1) return false;
            // Identifiers 2n + 1 and 2n + 2 belong to cell n of the paint order: 7 and 8 both give
            // order[3].
            const Cell& owner = order[size_t((id - 1) / 2)];
            return std::abs(owner.i - cellI) > 1 || std::abs(owner.j - cellJ) > 1;
        };
        auto covered = [&](int64_t x, int64_t y) {
            if (x < 0 || y < 0 || x >= width || y >= height) return false;
            const int64_t k = y * int64_t(width) + x;
            return covers(frontIds[k]) || covers(backIds[k]);
        };
        // The pixel and its four direct neighbours must all be uncovered, so a line stops about a
        // pixel short of the triangle that hides it.
        return !covered(px, py) && !covered(px - 1, py) && !covered(px + 1, py) && !covered(px, py - 1) &&
               !covered(px, py + 1);
    };
    double runStart = 0;
    bool inRun = false;
    for (double u = first; u <= last; ++u) {
        // The first and last samples may lie outside the segment; clamping keeps the other
        // coordinate from being extrapolated.
        const double v = vAt(std::clamp(u, uLo, uHi));
        const int64_t pu = int64_t(std::floor(u + 0.5));
        const double pv = std::floor(v + 0.5);
        // The size check comes before the conversion, because a huge coordinate would not fit the
        // integer type.
        const bool on = std::fabs(pv) < 1e9 && (alongX ? visibleAt(pu, int64_t(pv)) : visibleAt(int64_t(pv), pu));
        if (on && !inRun) {
            runStart = u;
            inRun = true;
        } else if (!on && inRun) {
            // The last visible sample was one step back: visible at 10, 11 and 12 but hidden at 13
            // gives the run 10 to 12.
            emit(runStart, u - 1);
            inRun = false;
        }
    }
    // A run still open at the end of the stepped range has not been emitted by the loop.
    if (inRun) emit(runStart, last);
}

// Marks come after both sets of grid lines, so they lie on top where they cross. Flag 0 stands for
// lines of constant x, flag 1 for lines of constant y.
void SurfacePaint::drawAxisLines() {
    if (chart.xCoords.empty() || chart.yCoords.empty()) return;
    // Searched lists run ascending; a descending one is searched reversed.
    auto ascending = [](const std::vector<double>& v, bool& reversed) {
        // Comparing the ends is enough, as the search relies on a list that runs one way
        // throughout.
        reversed = v.front() > v.back();
        std::vector<double> out = v;
        if (reversed) std::reverse(out.begin(), out.end());
        return out;
    };
    bool xReversed, yReversed;
    const std::vector<double> xs = ascending(chart.xCoords, xReversed), ys = ascending(chart.yCoords, yReversed);
    drawAxisGridOnSurface(0, chart.xAxis(), xs, xReversed, int(chart.majorXGridColor), int(chart.minorXGridColor));
    drawAxisGridOnSurface(1, chart.yAxis(), ys, yReversed, int(chart.majorYGridColor), int(chart.minorYGridColor));
    drawAxisMarksOnSurface(0, chart.xAxis(), xs, xReversed);
    drawAxisMarksOnSurface(1, chart.yAxis(), ys, yReversed);
}

void SurfacePaint::drawAxisGridOnSurface(int flag, Axis* axis, const std::vector<double>& list, bool reversed,
                                         int major, int minor) {
    if (!visible(uint32_t(major)) && !visible(uint32_t(minor))) return;
    const int backMajor = chart.lineBackColor(major), backMinor = chart.lineBackColor(minor);
    std::vector<double> ticks;
    std::vector<char> minorFlags;
    tickArrays(axis, ticks, minorFlags);
    for (size_t k = 0; k < ticks.size(); ++k) {
        double p = axis->valueToPixel(ticks[k]);
        // The layout measures yCoords from the front of the box, so the tick is flipped as well:
        // on an axis of length 200, pixel 50 becomes 150.
        if (flag == 1) p = axis->getLength() - p;
        const bool isMinor = minorFlags[k] != 0;
        drawLineAcrossSurface(flag, p, list, reversed, isMinor ? minor : major, isMinor ? backMinor : backMajor, 1);
    }
}

void SurfacePaint::drawAxisMarksOnSurface(int flag, Axis* axis, const std::vector<double>& list, bool reversed) {
    for (int k = 0;; ++k) {
        Mark* m = axis->getMark(k);
        if (!m) break;
        if (!m->isDrawOnTop() || !axis->containsValue(m->getValue()) || !m->isVisible()) continue;
        double p = axis->valueToPixel(m->getValue());
        // The same flip to the front of the box as for the grid lines.
        if (flag == 1) p = axis->getLength() - p;
        drawLineAcrossSurface(flag, p, list, reversed, m->getMarkColor(), chart.lineBackColor(m->getMarkColor()),
                              m->getLineWidth());
    }
}

// Finds the strip of cells that contains p, then walks along the strip and draws two pieces in
// each cell, one per triangle.
void SurfacePaint::drawLineAcrossSurface(int flag, double p, const std::vector<double>& list, bool reversed,
                                         int color, int backColor, int lineWidth) {
    if (!std::isfinite(p) || list.size() < 2) return;
    // Gives the first entry not below p. In {0, 10, 20} a p of 13 finds index 2, which is stepped
    // back to 1, and g becomes (13 - 10) / 10 = 0.3.
    size_t n = size_t(std::lower_bound(list.begin(), list.end(), p) - list.begin());
    // Beyond the last column or row there is no surface to cross.
    if (n == list.size()) return;
    if (n > 0) --n;
    else if (p < list[0]) return;
    if (n + 1 >= list.size()) return;
    // Two equal neighbours would divide by zero; their strip has no width, so any fraction would
    // do.
    double g = list[n + 1] == list[n] ? 0 : (p - list[n]) / (list[n + 1] - list[n]);
    // The grid's own column or row of the segment found, and the fraction
    // measured from that column or row.
    int64_t at = int64_t(n);
    if (reversed) {
        // The cells are indexed in the grid's own direction. For the grid {20, 10, 0}, the n = 1
        // and g = 0.3 found for 13 become at = 3 - 2 - 1 = 0 and g = 0.7, and 20 - 10 * 0.7 is 13
        // again.
        at = int64_t(list.size()) - 2 - int64_t(n);
        g = 1 - g;
    }
    const int64_t others = flag == 0 ? rows : columns;
    for (int64_t k = 0; k + 1 < others; ++k) {
        const int64_t i = flag == 0 ? at : k, j = flag == 0 ? k : at;
        // A hole interrupts the line, which continues in the next complete cell.
        if (!complete(i, j)) continue;
        const Point &p00 = *vertex(i, j), &p01 = *vertex(i, j + 1), &p10 = *vertex(i + 1, j),
                    &p11 = *vertex(i + 1, j + 1);
        const int32_t idA = cellIds[size_t(i + j * (columns - 1))];
        const bool frontA = frontFacing(&p00, &p01, &p11), frontB = frontFacing(&p00, &p11, &p10);
        auto piece = [&](const Point& a, const Point& b, bool front, int32_t id) {
            drawVisibleSegment(a, b, idsFor(front), id, i, j, 0, nullptr, front ? color : backColor, lineWidth);
        };
        if (flag == 0) {
            // The point at fraction g of the diagonal p00-p11 lies at fraction g in both grid
            // directions. Both pieces therefore end there and meet without a gap, each tested and
            // coloured as part of its own triangle.
            piece(lerp(p00, p10, g), lerp(p00, p11, g), frontB, partner(idA));
            piece(lerp(p00, p11, g), lerp(p01, p11, g), frontA, idA);
        } else {
            piece(lerp(p00, p01, g), lerp(p00, p11, g), frontA, idA);
            piece(lerp(p00, p11, g), lerp(p10, p11, g), frontB, partner(idA));
        }
    }
}

}  // namespace threed
