// The two edge shapes: IShape fills on whole pixels from per-row runs of
// integer edges, walked down the rows as the fill reaches them; AAShape
// computes the coverage of each edge pixel from the crossing of the edge
// with the row's centre line. Both pair the edges of a row in x order
// (even-odd rule) and write interiors in runs; memory stays linear in the
// edges plus the width, however many rows the edges cross.
//
// Templates over the pixel target of line_raster.h, which for shapes also
// provides clipLeft/Top/Right/Bottom(), fillRun(x1, x2, y, c),
// paintVerticalRun(y1, y2, x, c) and antiAliased().
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "graphics/raster/aa_shape_buffers.h"
#include "graphics/raster/bresenham_rows.h"
#include "graphics/raster/crossing_sort.h"
#include "graphics/raster/dense_row_coverage.h"
#include "graphics/raster/edge_shape.h"
#include "graphics/raster/ellipse_quadrant_cache.h"
#include "graphics/raster/line_raster.h"
#include "graphics/raster/run_pairing.h"

namespace ulm {

namespace shape_detail {

inline bool finite4(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// A real pixel position as an int, kept far from the int range so that
// later +-1 steps cannot overflow.
inline int clampIndex(double v) {
    if (!(v > -kCoordinateLimit)) return -static_cast<int>(kCoordinateLimit);
    if (v > kCoordinateLimit) return static_cast<int>(kCoordinateLimit);
    return static_cast<int>(v);
}

inline double clampTo(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Which half of the ellipse an elliptic edge lies on, for pieces of arcs.
enum class Half { Right, Left };

// Pieces of an arc split at the poles: (start, end) offset pairs and sides.
struct ArcPiece {
    double dx1, dy1, dx2, dy2;
    Half half;
};

int splitArc(double rx, double ry, double s, double e, double dx1, double dy1, double dx2,
             double dy2, ArcPiece out[3]);

// The half an elliptic edge lies on, from its ends: clockwise, the right
// half runs downwards and the left upwards.
inline Half halfOf(double dx1, double dy1, double dx2, double dy2) {
    if (dy1 != dy2) return dy1 > dy2 ? Half::Right : Half::Left;
    return dx1 + dx2 >= 0 ? Half::Right : Half::Left;
}

// Calls add(piece) for each elliptic edge of an arc; nothing for a NaN.
template <typename Add>
void forEachArcPiece(double rx, double ry, double s, double e, double dx1, double dy1, double dx2,
                     double dy2, Add add) {
    if (!finite4(dx1, dy1, dx2, dy2)) return;
    ArcPiece pieces[3];
    int n = splitArc(rx, ry, s, e, dx1, dy1, dx2, dy2, pieces);
    for (int i = 0; i < n; ++i) add(pieces[i]);
}

}  // namespace shape_detail

// The most edges reserved ahead from a caller's count; a larger shape grows
// as its edges come.
constexpr int kMaxEdgeHint = 4096;

// ---------------------------------------------------------------------------
// Whole-pixel shape.

// Base lets the canvas give the shape its own nested interface type.
template <typename Target, typename Base = EdgeShape>
class IShape : public Base {
public:
    explicit IShape(Target& t, int edgeHint = 0) : t_(t) {
        edges_.reserve(static_cast<size_t>(std::clamp(edgeHint, 0, kMaxEdgeHint)));
    }

    void addLine(double x1, double y1, double x2, double y2, uint32_t color, bool) override {
        if (!shape_detail::finite4(x1, y1, x2, y2)) return;
        addLineEdge(pixelOf(x1), pixelOf(y1), pixelOf(x2), pixelOf(y2), color);
    }

    void addArc(int cx, int cy, int rx, int ry, double startAngle, double endAngle, double dx1,
                double dy1, double dx2, double dy2, uint32_t color, int mode) override {
        shape_detail::forEachArcPiece(rx, ry, startAngle, endAngle, dx1, dy1, dx2, dy2,
                                      [&](const shape_detail::ArcPiece& p) {
                                          addEllipse(cx, cy, rx, ry, p.dx1, p.dy1, p.dx2, p.dy2,
                                                     p.half, color, mode);
                                      });
    }

    void addEllipseEdge(int cx, int cy, int rx, int ry, double dx1, double dy1, double dx2,
                        double dy2, uint32_t color) override {
        if (!shape_detail::finite4(dx1, dy1, dx2, dy2)) return;
        addEllipse(cx, cy, rx, ry, dx1, dy1, dx2, dy2, shape_detail::halfOf(dx1, dy1, dx2, dy2),
                   color, 0);
    }

    void fillShape(uint32_t color, bool excludeEdgePixels, bool noOutline) override {
        if (color != kTransparentWord) fill(color, excludeEdgePixels);
        if (!noOutline) outline();
    }

    // Room for n edges that the caller holds already (a polygon's vertices),
    // so that a huge shape does not grow its edges by copies.
    void reserveEdges(size_t n) { edges_.reserve(n); }

private:
    struct Run {
        int lo, hi;
    };
    // Either kind of integer edge. A line keeps its ends and walks its rows
    // when they are wanted; an elliptic edge (few per shape) keeps a run per
    // row inside the clip rectangle. Both leave one end pixel of their
    // outline to the neighbouring edge.
    struct Edge {
        uint32_t color;
        int ymin, ymax;
        int skipX, skipY;
        int x1, y1, x2, y2;  // line ends
        bool ellipse;
        int firstRow;    // elliptic: first row held in runs_
        size_t offset;   // elliptic: into runs_
    };

    // Rows of [ymin, ymax] that lie in the clip rectangle.
    bool visibleRows(int ymin, int ymax, int& first, int& last) const {
        first = std::max(ymin, t_.clipTop());
        last = std::min(ymax, t_.clipBottom());
        return first <= last;
    }

    void addLineEdge(int x1, int y1, int x2, int y2, uint32_t color) {
        xmin_ = std::min({xmin_, x1, x2});
        xmax_ = std::max({xmax_, x1, x2});
        edges_.push_back(Edge{color, std::min(y1, y2), std::max(y1, y2), x2, y2, x1, y1, x2, y2,
                              false, 0, 0});
    }

    const Run& ellipseRun(const Edge& e, int y) const { return runs_[e.offset + size_t(y - e.firstRow)]; }

    void addEllipse(int cx, int cy, int rx, int ry, double dx1, double dy1, double dx2,
                    double dy2, shape_detail::Half half, uint32_t color, int mode) {
        const EllipseQuadrant* quadrant = quadrants_.get(rx, ry);
        if (!quadrant) return;
        bool right = half == shape_detail::Half::Right;
        int sx = right ? 1 : -1;
        int ax = pixelOf(std::fabs(dx1)), ay = pixelOf(dy1);
        int bx = pixelOf(std::fabs(dx2)), by = pixelOf(dy2);
        ay = std::clamp(ay, -ry, ry);
        by = std::clamp(by, -ry, ry);
        int64_t p1x = int64_t(cx) + sx * ax, p1y = int64_t(cy) - ay;
        int64_t p2x = int64_t(cx) + sx * bx, p2y = int64_t(cy) - by;
        if (std::max({std::llabs(p1x), std::llabs(p1y), std::llabs(p2x), std::llabs(p2y)}) >
            int64_t(kCoordinateLimit))
            return;
        int skipX = int(mode == 1 ? p1x : p2x), skipY = int(mode == 1 ? p1y : p2y);
        Edge e{color, int(std::min(p1y, p2y)), int(std::max(p1y, p2y)), skipX, skipY, 0, 0, 0, 0,
               true, 0, runs_.size()};
        int first, last;
        if (!visibleRows(e.ymin, e.ymax, first, last)) first = 1, last = 0;
        e.firstRow = first;
        for (int y = first; y <= last; ++y) {
            int dyRow = cy - y;
            const EllipseQuadrant::Run& q = (*quadrant)[std::abs(dyRow)];
            int lo = right ? cx + q.lo : cx - q.hi;
            int hi = right ? cx + q.hi : cx - q.lo;
            // Direction of travel along the row: rightwards above the
            // centre, leftwards below, on either half.
            int dir = dyRow > 0 ? 1 : -1;
            bool isFirst = y == p1y, isLast = y == p2y;
            int from = lo, to = hi;
            if (isFirst && isLast) {
                from = int(std::min(p1x, p2x));
                to = int(std::max(p1x, p2x));
            } else if (isFirst) {
                if (dir > 0) from = int(p1x); else to = int(p1x);
            } else if (isLast) {
                if (dir > 0) to = int(p2x); else from = int(p2x);
            }
            if (from > to) from = to = int(isFirst ? p1x : p2x);
            xmin_ = std::min(xmin_, from);
            xmax_ = std::max(xmax_, to);
            runs_.push_back(Run{from, to});
        }
        edges_.push_back(e);
    }

    // Rows are filled in bands: each edge crossing a band walks its rows
    // there once, and the band's rows are paired afterwards. Memory stays
    // at the edges plus a band of columns, however many rows edges cross.
    static constexpr int kBandRows = 64;

    void fill(uint32_t color, bool excludeEdgePixels) {
        if (edges_.empty()) return;
        // Edges by their top, copied out so that the sort reads them in order.
        struct Start {
            int ymin;
            uint32_t edge;
        };
        std::vector<Start> order(edges_.size());
        int top = edges_[0].ymin, bottom = edges_[0].ymax;
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = Start{edges_[i].ymin, uint32_t(i)};
            top = std::min(top, edges_[i].ymin);
            bottom = std::max(bottom, edges_[i].ymax);
        }
        top = std::max(top + (excludeEdgePixels ? 1 : 0), t_.clipTop());
        bottom = std::min(bottom, t_.clipBottom());
        // Interiors lie between edge pixels: columns outside the edges'
        // extent need no bucket.
        const int left = std::max(t_.clipLeft(), xmin_), right = std::min(t_.clipRight(), xmax_);
        if (top > bottom || left > right) return;
        std::sort(order.begin(), order.end(), [](const Start& a, const Start& b) { return a.ymin < b.ymin; });
        const int bandRows = std::min(kBandRows, bottom - top + 1);
        std::vector<RunPairing> rows(size_t(bandRows), RunPairing(left, right));
        std::vector<uint32_t> active;
        size_t next = 0;
        for (int y0 = top; y0 <= bottom; y0 += bandRows) {
            const int y1 = std::min(bottom, y0 + bandRows - 1);
            for (; next < order.size() && order[next].ymin <= y1; ++next) active.push_back(order[next].edge);
            // An edge's bottom row is left to the next edge (or the
            // outline), so a vertex between two edges counts once.
            std::erase_if(active, [&](uint32_t i) { return edges_[i].ymax <= y0; });
            for (uint32_t i : active) addRows(edges_[i], y0, y1, rows);
            for (int y = y0; y <= y1; ++y)
                rows[size_t(y - y0)].emit([&](int x1, int x2) { t_.fillRun(x1, x2, y, color); });
        }
    }

    // The edge's runs on rows y0..y1 above its bottom row.
    void addRows(const Edge& e, int y0, int y1, std::vector<RunPairing>& rows) const {
        const int from = std::max(e.ymin, y0), to = std::min(e.ymax - 1, y1);
        if (from > to) return;
        if (e.ellipse) {
            for (int y = from; y <= to; ++y) {
                const Run& r = ellipseRun(e, y);
                rows[size_t(y - y0)].add(r.lo, r.hi);
            }
            return;
        }
        RunPairing* row = &rows[size_t(from - y0)];
        BresenhamRows(e.x1, e.y1, e.x2, e.y2, from).walk(to - from + 1, [&](int lo, int hi) { (row++)->add(lo, hi); });
    }

    void outline() {
        int left = t_.clipLeft(), right = t_.clipRight();
        for (const Edge& e : edges_) {
            if (e.color == kTransparentWord) continue;
            int first, last;
            if (!visibleRows(e.ymin, e.ymax, first, last)) continue;
            int y = first;
            auto plotRun = [&](int lo, int hi) {
                for (int x = std::max(lo, left); x <= std::min(hi, right); ++x) {
                    if (x == e.skipX && y == e.skipY) continue;
                    t_.plot(x, y, t_.colorAt(e.color, x, y));
                }
                ++y;
            };
            if (e.ellipse) {
                for (int row = first; row <= last; ++row) {
                    const Run& r = ellipseRun(e, row);
                    plotRun(r.lo, r.hi);
                }
            } else {
                BresenhamRows(e.x1, e.y1, e.x2, e.y2, first).walk(last - first + 1, plotRun);
            }
        }
    }

    Target& t_;
    std::vector<Edge> edges_;
    std::vector<Run> runs_;
    int xmin_ = INT_MAX, xmax_ = INT_MIN;  // over all edge pixels
    EllipseQuadrantCache quadrants_;
};

// ---------------------------------------------------------------------------
// Antialiased shape.

// Paints the pixels of row y between two crossings: the fringe pixels get
// the coverage of the area right of L and left of R, the interior a run.
// half moves both crossings half a pixel inwards; transposed exchanges x
// and y (vertical runs).
template <typename Target>
void fillAASpan(Target& t, int y, const Crossing& L, const Crossing& R, uint32_t color, bool half,
                bool transposed) {
    using shape_detail::clampIndex;
    using shape_detail::clampTo;
    const double f = half ? 0.5 : 0;
    int lo = transposed ? t.clipTop() : t.clipLeft();
    int hi = transposed ? t.clipBottom() : t.clipRight();
    auto cover = [&](int i, double coverage) {
        coverage = clampTo(coverage, 0, 1);
        if (transposed)
            t.plotCoverage(y, i, color, coverage);
        else
            t.plotCoverage(i, y, color, coverage);
    };
    // Left fringe, right to left from the last pixel the left edge touches.
    int I = clampIndex(std::floor(f + clampTo(L.x + 0.5 / L.c, L.xmin, L.xmax + f)));
    int leftStop = std::max(clampIndex(std::ceil(L.xmin)), lo);
    for (int i = std::min(I, hi); i >= leftStop; --i) {
        double Q = 0.5 + L.c * (i - L.x - f);
        if (!(Q > 0)) break;
        double P = 0.5 + R.c * (i - R.x + f);
        cover(i, Q - std::max(0.0, P));
    }
    // Right fringe, left to right.
    int j0 = clampIndex(std::ceil(clampTo(R.x - 0.5 / R.c, R.xmin - f, R.xmax) - f));
    j0 = std::max({j0, I + 1, lo});
    int rightStop = std::min(clampIndex(std::floor(R.xmax)), hi);
    for (int j = j0; j <= rightStop; ++j) {
        double V = 0.5 + R.c * (R.x - f - j);
        if (!(V > 0)) break;
        double U = 0.5 + L.c * (f + L.x - j);
        cover(j, V - std::max(0.0, U));
    }
    // Interior.
    if (I + 1 <= j0 - 1) {
        if (transposed)
            vlineRun(t, I + 1, j0 - 1, y, color);
        else
            hlineRun(t, I + 1, j0 - 1, y, color);
    }
}

// Fewer crossings in a row than this are always paired exactly.
constexpr size_t kDenseRowCrossings = 1024;

template <typename Target, typename Base = EdgeShape>
class AAShape : public Base {
public:
    // edgeHint: the edges expected, so that a small polygon allocates once.
    // shared: buffers lent by the canvas, unless another shape holds them.
    explicit AAShape(Target& t, int edgeHint = 0, AAShapeBuffers* shared = nullptr)
        : t_(t), buffers_(shared != nullptr && !shared->lent ? *shared : own_) {
        if (&buffers_ == shared) {
            buffers_.clear();
            buffers_.lent = true;
        }
        edges_.reserve(static_cast<size_t>(std::clamp(edgeHint, 0, kMaxEdgeHint)));
    }
    ~AAShape() override {
        if (&buffers_ == &own_) return;
        buffers_.trim();
        buffers_.lent = false;
    }
    AAShape(const AAShape&) = delete;
    AAShape& operator=(const AAShape&) = delete;

    void addLine(double x1, double y1, double x2, double y2, uint32_t color, bool exact) override {
        if (!shape_detail::finite4(x1, y1, x2, y2)) return;
        Edge e{};
        e.color = color;
        e.ox1 = x1, e.oy1 = y1, e.ox2 = x2, e.oy2 = y2;
        // Keep slopes and crossings finite (a NaN would break the crossing
        // sort); no canvas reaches this far.
        constexpr double kFar = 1e12;
        x1 = shape_detail::clampTo(x1, -kFar, kFar), y1 = shape_detail::clampTo(y1, -kFar, kFar);
        x2 = shape_detail::clampTo(x2, -kFar, kFar), y2 = shape_detail::clampTo(y2, -kFar, kFar);
        if (!exact) {
            // Vertices computed in floating point land a hair off whole
            // pixels; snap them so neighbouring shapes share edges exactly.
            auto snap = [](double v) {
                double r = floorFast(v + 0.5);  // nearest; ties never snap
                return std::fabs(v - r) <= 0.001 ? r : v;
            };
            x1 = snap(x1), y1 = snap(y1), x2 = snap(x2), y2 = snap(y2);
            if (std::fabs(y2 - y1) <= 0.001) y2 = y1;
            if (std::fabs(x2 - x1) <= 0.001) x2 = x1;
        }
        e.ymin = std::min(y1, y2);
        e.ymax = std::max(y1, y2);
        e.xmin = std::min(x1, x2);
        e.xmax = std::max(x1, x2);
        // The line itself (two divisions and a root) is made by prepareLines,
        // for all edges in one loop; until then k, x0, c hold dx, x1, y1.
        e.k = x2 - x1, e.x0 = x1, e.c = y1;
        edges_.push_back(e);
    }

    void addArc(int cx, int cy, int rx, int ry, double startAngle, double endAngle, double dx1,
                double dy1, double dx2, double dy2, uint32_t color, int mode) override {
        shape_detail::forEachArcPiece(rx, ry, startAngle, endAngle, dx1, dy1, dx2, dy2,
                                      [&](const shape_detail::ArcPiece& p) {
                                          addEllipse(cx, cy, rx, ry, p.dx1, p.dy1, p.dx2, p.dy2,
                                                     p.half, color, mode == 1);
                                      });
    }

    void addEllipseEdge(int cx, int cy, int rx, int ry, double dx1, double dy1, double dx2,
                        double dy2, uint32_t color) override {
        if (!shape_detail::finite4(dx1, dy1, dx2, dy2)) return;
        addEllipse(cx, cy, rx, ry, dx1, dy1, dx2, dy2, shape_detail::halfOf(dx1, dy1, dx2, dy2),
                   color, false);
    }

    void fillShape(uint32_t color, bool excludeEdgePixels, bool noOutline) override {
        if (color != kTransparentWord) fill(color, excludeEdgePixels);
        if (!noOutline) outline();
    }

    // As IShape::reserveEdges.
    void reserveEdges(size_t n) { edges_.reserve(n); }

private:
    using Edge = aa_shape_detail::Edge;
    using Arc = aa_shape_detail::Arc;
    using Start = aa_shape_detail::Start;
    using LiveEdge = aa_shape_detail::LiveEdge;

    void addEllipse(int cx, int cy, int rx, int ry, double dx1, double dy1, double dx2,
                    double dy2, shape_detail::Half half, uint32_t color, bool reversed) {
        if (rx < 0 || ry < 0) return;
        Edge e{};
        Arc a{};
        e.ellipse = true;
        e.color = color;
        a.cx = cx, a.cy = cy, a.rx = rx, a.ry = ry;
        e.right = half == shape_detail::Half::Right;
        double sx = e.right ? 1 : -1;
        e.ox1 = cx + sx * std::fabs(dx1), e.oy1 = cy - dy1;
        e.ox2 = cx + sx * std::fabs(dx2), e.oy2 = cy - dy2;
        e.ymin = std::min(e.oy1, e.oy2);
        e.ymax = std::max(e.oy1, e.oy2);
        a.xTop = e.oy1 <= e.oy2 ? e.ox1 : e.ox2;
        a.rx2 = double(rx) * rx;
        a.q = ry == 0 ? 1e100 : a.rx2 / (double(ry) * ry);
        a.q2 = a.q * a.q;
        e.xmin = e.right ? cx : double(cx) - rx;
        e.xmax = e.right ? double(cx) + rx : cx;
        e.reversed = reversed;
        e.arc = static_cast<uint32_t>(arcs_.size());
        arcs_.push_back(a);
        edges_.push_back(e);
    }

    // Boundary x of an elliptic edge at row y, and the cosine of its normal.
    void ellipseAt(const Edge& e, double y, double& x, double& c) const {
        const Arc& a = arcs_[e.arc];
        double dy = y - a.cy;
        // Rounding near the poles can take h a hair below zero, and 0/0 would
        // make a NaN that reaches a pixel index: clamp both.
        double h = std::max(0.0, a.rx2 - dy * dy * a.q);
        double root = std::sqrt(h);
        x = e.right ? a.cx + root : a.cx - root;
        double den = dy * dy * a.q2 + h;
        c = den > 0 ? std::sqrt(h / den) : 1;
    }

    // x = k y + x0 and the cosine of the normal of every straight edge that
    // covers rows, from the dx, x1, y1 that addLine left. The edges do not
    // depend on each other, so their divisions overlap.
    void prepareLines() {
        if (linesReady_) return;
        linesReady_ = true;
        for (Edge& e : edges_) {
            if (e.ellipse || !(e.ymin < e.ymax)) continue;
            const double x1 = e.x0, y1 = e.c;
            const double y2 = y1 == e.ymin ? e.ymax : e.ymin;
            e.k = e.k / (y2 - y1);
            e.x0 = x1 - e.k * y1;
            e.c = 1 / std::sqrt(1 + e.k * e.k);
        }
    }

    // A mark a few pixels across lands on rows that are not in cache: ask
    // for them while the edges are sorted and set up. Larger shapes spend
    // long enough on each row for the first miss not to matter.
    void prefetchSmallBox(double left, double right, int y0, int y1) {
        if constexpr (requires { t_.prefetchRun(0, 0, 0); }) {
            constexpr double kSmallColumns = 64;
            constexpr int kSmallRows = 16;
            if (!(right - left <= kSmallColumns) || y1 - y0 >= kSmallRows) return;
            const int x1 = std::max(t_.clipLeft(), shape_detail::clampIndex(std::floor(left)));
            const int x2 = std::min(t_.clipRight(), shape_detail::clampIndex(std::ceil(right)));
            if (x1 > x2) return;
            for (int y = y0; y <= y1; ++y) t_.prefetchRun(x1, x2, y);
        }
    }

    // Where a straight edge crosses row y, snapped like its vertices.
    static double lineX(double k, double x0, int y) {
        double x = k * y + x0;
        double r = floorFast(x + 0.5);  // only used within 0.001 of x
        return std::fabs(x - r) <= 0.001 ? r : x;
    }

    // The first row an edge ending at ymax no longer covers.
    static int endRow(double ymax) {
        const double r = -floorFast(-ymax);  // ceil without a library call
        return r >= double(INT_MAX) ? INT_MAX : r <= double(INT_MIN) ? INT_MIN : int(r);
    }

    double liveX(const LiveEdge& e, int y) const {
        return e.ellipse ? crossingAt(edges_[e.edge], y).x : lineX(e.k, e.x0, y);
    }

    // Drops the edges of live[0..n) that end above row y, keeping the
    // others in order, and flips each one's crossing; returns how many are
    // kept. On plain pointers, so the loop holds them in registers.
    size_t keepAndFlip(LiveEdge* live, size_t n, int y, const DenseRowCoverage::Flips flips) const {
        size_t kept = 0;
        for (size_t i = 0; i < n; ++i) {
            const LiveEdge e = live[i];
            if (e.end <= y) continue;
            live[kept++] = e;
            flips.add(liveX(e, y));
        }
        return kept;
    }

    void flipAll(const LiveEdge* live, size_t n, int y, const DenseRowCoverage::Flips flips) const {
        for (size_t i = 0; i < n; ++i) flips.add(liveX(live[i], y));
    }

    Crossing crossingAt(const Edge& e, int y) const {
        if (!e.ellipse) return Crossing{lineX(e.k, e.x0, y), e.c, e.xmin, e.xmax};
        const Arc& a = arcs_[e.arc];
        if (y <= e.ymin) return Crossing{a.xTop, 1, double(a.cx) - a.rx, double(a.cx) + a.rx};
        Crossing cr{0, 0, e.xmin, e.xmax};
        ellipseAt(e, y, cr.x, cr.c);
        return cr;
    }

    void fill(uint32_t color, bool excludeEdgePixels) {
        if (edges_.empty() || t_.clipLeft() > t_.clipRight()) return;
        // Edges by their top, copied out so that the sort reads them in order.
        std::vector<Start>& order = buffers_.order;
        order.clear();
        order.reserve(edges_.size());
        double top = INFINITY, bottom = -INFINITY, left = INFINITY, right = -INFINITY;
        prepareLines();
        for (size_t i = 0; i < edges_.size(); ++i) {
            if (!(edges_[i].ymin < edges_[i].ymax)) continue;
            order.push_back(Start{edges_[i].ymin, uint32_t(i)});
            top = std::min(top, edges_[i].ymin);
            bottom = std::max(bottom, edges_[i].ymax);
            left = std::min(left, edges_[i].xmin);
            right = std::max(right, edges_[i].xmax);
        }
        if (order.empty()) return;
        double first = std::ceil(top) + (excludeEdgePixels ? 1 : 0);
        double last = std::floor(bottom);
        int y0 = std::max(t_.clipTop(), shape_detail::clampIndex(first));
        int y1 = std::min(t_.clipBottom(), shape_detail::clampIndex(last));
        prefetchSmallBox(left, right, y0, y1);
        if (order.size() <= kInsertionSortSize)
            insertionSort(order.data(), order.data() + order.size(), [](const Start& a) { return a.ymin; });
        else
            std::sort(order.begin(), order.end(), [](const Start& a, const Start& b) { return a.ymin < b.ymin; });
        // The edges whose rows include the current one (ymin <= y < ymax),
        // each added and dropped once as the scan moves down; a straight
        // edge's line is copied in, so that a row reads its edges in order.
        std::vector<LiveEdge>& live = buffers_.live;
        live.clear();
        live.reserve(std::min<size_t>(order.size(), kMaxEdgeHint));
        size_t next = 0;
        std::vector<Crossing>& crossings = buffers_.crossings;
        CrossingSort<Crossing> sorter(t_.clipLeft(), t_.clipRight());
        // Rows with several crossings per column are painted by coverage
        // counts instead of pairs.
        const size_t width = size_t(std::max(0, t_.clipRight() - t_.clipLeft() + 1));
        const size_t denseRow = std::max(kDenseRowCrossings, 4 * width);
        DenseRowCoverage dense(t_.clipLeft(), t_.clipRight());
        for (int y = y0; y <= y1; ++y) {
            // An edge's bottom row is left to the next edge (or the outline),
            // so a vertex between two edges counts once. Ended edges go before
            // new ones come, so that the compaction reads no freshly written
            // record (a small shape drops and adds edges on every row).
            // After a dense row the next one is almost surely dense too: its
            // survivors are counted into the coverage in the same pass that
            // drops the ended edges, so the huge live list is read once.
            const bool denseGuess = live.size() > denseRow;
            size_t kept = 0;
            if (denseGuess) {
                kept = keepAndFlip(live.data(), live.size(), y, dense.flips());
                live.resize(kept);
            } else {
                std::erase_if(live, [y](const LiveEdge& e) { return e.end <= y; });
            }
            for (; next < order.size() && order[next].ymin <= y; ++next) {
                const Edge& e = edges_[order[next].edge];
                if (e.ymax > y) live.push_back(LiveEdge{e.k, e.x0, endRow(e.ymax), order[next].edge, e.ellipse});
            }
            if (live.size() > denseRow) {
                flipAll(live.data() + kept, live.size() - kept, y, dense.flips());
                dense.paint(t_, y, color);
                continue;
            }
            // A wrong guess: flipping the survivors again clears the row.
            if (kept > 0) flipAll(live.data(), kept, y, dense.flips());
            if (live.size() < 2) continue;
            crossings.clear();
            for (const LiveEdge& e : live) crossings.push_back(crossingAt(edges_[e.edge], y));
            sorter.sort(crossings);
            for (size_t k = 0; k + 1 < crossings.size(); k += 2)
                fillAASpan(t_, y, crossings[k], crossings[k + 1], color, excludeEdgePixels, false);
        }
    }

    void line(double x1, double y1, double x2, double y2, uint32_t color, const ThinLineWords* words = nullptr) {
        rasterLine(t_, x1, y1, x2, y2, color, 1, t_.antiAliased(), words);
    }

    // The curve as a chain of width-1 lines through its boundary points on
    // successive rows; a link touching a pole row bends through a point a
    // third of the way in, so the chain follows the flat top and bottom.
    // words: the coverage words of a plain colour, null for a brush.
    void ellipseOutline(const Edge& e, const ThinLineWords* words) {
        double ax = e.ox1, ay = e.oy1, bx = e.ox2, by = e.oy2;
        if (e.reversed) std::swap(ax, bx), std::swap(ay, by);
        const Arc& arc = arcs_[e.arc];
        double poleTop = double(arc.cy) - arc.ry, poleBottom = double(arc.cy) + arc.ry;
        auto link = [&](double px, double py, double qx, double qy) {
            bool pPole = py == poleTop || py == poleBottom;
            bool qPole = qy == poleTop || qy == poleBottom;
            if (pPole != qPole) {
                double poleY = pPole ? py : qy, otherY = pPole ? qy : py;
                double mx = (px + qx) / 2, my = 0.667 * poleY + 0.333 * otherY;
                line(px, py, mx, my, e.color, words);
                line(mx, my, qx, qy, e.color, words);
            } else {
                line(px, py, qx, qy, e.color, words);
            }
        };
        int step = by >= ay ? 1 : -1;
        // Whole rows strictly between the two points, in travel order...
        double rs = step > 0 ? std::floor(ay) + 1 : std::ceil(ay) - 1;
        double re = step > 0 ? std::ceil(by) - 1 : std::floor(by) + 1;
        // ...of which only those near the clip rectangle are walked; a link
        // from a skipped stretch starts on the boundary row just before.
        double vlo = double(t_.clipTop()) - 1, vhi = double(t_.clipBottom()) + 1;
        double from = step > 0 ? std::max(rs, vlo) : std::min(rs, vhi);
        double to = step > 0 ? std::min(re, vhi) : std::max(re, vlo);
        double px = ax, py = ay, c;
        if (from != rs) {
            py = from - step;
            ellipseAt(e, py, px, c);
        }
        if (step > 0 ? from > to : from < to) {
            if (from == rs && to == re) link(px, py, bx, by);
            return;
        }
        for (int r = int(from);; r += step) {
            double x;
            ellipseAt(e, r, x, c);
            link(px, py, x, r);
            px = x, py = r;
            if (r == int(to)) break;
        }
        if (to == re) {
            link(px, py, bx, by);
        } else {
            double x;
            ellipseAt(e, to + step, x, c);
            link(px, py, x, to + step);
        }
    }

    // An edge whose pixels (at most two beyond its ends) all lie outside
    // the clip rectangle.
    bool outsideClip(const Edge& e) const {
        constexpr double kReach = 2;
        return std::max(e.ox1, e.ox2) + kReach < t_.clipLeft() || std::min(e.ox1, e.ox2) - kReach > t_.clipRight() ||
               std::max(e.oy1, e.oy2) + kReach < t_.clipTop() || std::min(e.oy1, e.oy2) - kReach > t_.clipBottom();
    }

    void outline() {
        // A plain colour's coverage words are made once, not once per edge:
        // a huge polygon's outline is millions of short lines.
        ThinLineWords words(kTransparentWord);
        for (const Edge& e : edges_) {
            if (e.color == kTransparentWord) continue;
            if (e.ellipse) {
                // A large circle is a thousand links: share the words too.
                const bool plain = e.color < kTransparentWord;
                if (plain && words.color != e.color) words = ThinLineWords(e.color);
                ellipseOutline(e, plain ? &words : nullptr);
                continue;
            }
            if (outsideClip(e)) continue;
            if (e.color > kTransparentWord) {  // evaluated per pixel
                line(e.ox1, e.oy1, e.ox2, e.oy2, e.color);
                continue;
            }
            if (words.color != e.color) words = ThinLineWords(e.color);
            rasterLine(t_, e.ox1, e.oy1, e.ox2, e.oy2, e.color, 1, t_.antiAliased(), &words);
        }
    }

    Target& t_;
    AAShapeBuffers own_;  // before buffers_, which may refer to it
    AAShapeBuffers& buffers_;
    std::vector<Edge>& edges_ = buffers_.edges;
    std::vector<Arc>& arcs_ = buffers_.arcs;
    bool linesReady_ = false;
};

}  // namespace ulm
