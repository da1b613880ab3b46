// The edge shapes as they were before their rows were walked lazily: each
// whole-pixel edge kept a run per row and each row sorted its runs and
// crossings. Kept for the tests only, as the reference that the faster
// shapes must match pixel for pixel on ordinary polygons.
#pragma once

#include "graphics/raster/polygon_fill.h"

namespace polygon_reference {

using namespace ulm;

// The most edges reserved ahead from a caller's count; a larger shape grows
// as its edges come.
constexpr int kMaxEdgeHint = 4096;

// The edges whose rows include the current one (ymin <= y < ymax), kept up
// to date as the scan moves down: each edge is added and dropped once.
template <typename Edge>
class ActiveEdges {
public:
    ActiveEdges(const std::vector<Edge>& edges, std::vector<size_t> order)
        : edges_(edges), order_(std::move(order)) {
        std::sort(order_.begin(), order_.end(),
                  [&](size_t a, size_t b) { return edges_[a].ymin < edges_[b].ymin; });
    }
    const std::vector<size_t>& at(int y) {
        while (next_ < order_.size() && edges_[order_[next_]].ymin <= y) active_.push_back(order_[next_++]);
        // An edge's bottom row is left to the next edge (or the outline), so
        // a vertex between two edges counts once.
        active_.erase(std::remove_if(active_.begin(), active_.end(),
                                     [&](size_t i) { return edges_[i].ymax <= y; }),
                      active_.end());
        return active_;
    }

private:
    const std::vector<Edge>& edges_;
    std::vector<size_t> order_, active_;
    size_t next_ = 0;
};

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

private:
    struct Run {
        int lo, hi;
    };
    // Either kind of integer edge, reduced to its pixels: a run per row for
    // the rows inside the clip rectangle, and the one end pixel its outline
    // leaves to the neighbouring edge.
    struct Edge {
        uint32_t color;
        int ymin, ymax;
        int firstRow;   // first row held in runs_
        int rowCount;   // rows held
        size_t offset;  // into runs_
        int skipX, skipY;
    };

    // Rows of [ymin, ymax] that lie in the clip rectangle.
    bool visibleRows(int ymin, int ymax, int& first, int& last) const {
        first = std::max(ymin, t_.clipTop());
        last = std::min(ymax, t_.clipBottom());
        return first <= last;
    }

    Edge& newEdge(uint32_t color, int ymin, int ymax, int skipX, int skipY) {
        Edge e{color, ymin, ymax, 0, 0, runs_.size(), skipX, skipY};
        int first, last;
        if (visibleRows(ymin, ymax, first, last)) {
            e.firstRow = first;
            e.rowCount = last - first + 1;
            runs_.resize(runs_.size() + e.rowCount);
        }
        edges_.push_back(e);
        return edges_.back();
    }

    Run& runAt(const Edge& e, int y) { return runs_[e.offset + (y - e.firstRow)]; }

    // Bresenham runs in closed form (the same pixels as the incremental
    // trace, whose ties step), so only the visible rows are computed even
    // for edges that reach far outside the canvas.
    void addLineEdge(int x1, int y1, int x2, int y2, uint32_t color) {
        using I128 = __int128;
        int64_t dx = std::llabs(int64_t(x2) - x1), dy = std::llabs(int64_t(y2) - y1);
        Edge& e = newEdge(color, std::min(y1, y2), std::max(y1, y2), x2, y2);
        if (e.rowCount == 0) return;
        auto ceilDiv = [](I128 a, I128 b) {  // b > 0
            I128 q = a / b;
            return (a % b != 0 && a > 0) ? q + 1 : q;
        };
        for (int y = e.firstRow; y < e.firstRow + e.rowCount; ++y) {
            Run& r = runAt(e, y);
            if (dx < dy) {
                // Steep: one pixel per row, from the upper end.
                int xs = y1 <= y2 ? x1 : x2, xe = y1 <= y2 ? x2 : x1;
                int sx = xe >= xs ? 1 : -1;
                I128 j = y - e.ymin;
                I128 n = (2 * j * dx + dy) / (2 * I128(dy));
                r.lo = r.hi = static_cast<int>(xs + sx * n);
            } else if (dy == 0) {
                r.lo = std::min(x1, x2);
                r.hi = std::max(x1, x2);
            } else {
                // Shallow: traced from the left end; row offset n(i) =
                // floor((2 i dy + dx) / 2dx) over x offsets i.
                int xs = x1 <= x2 ? x1 : x2, ys = x1 <= x2 ? y1 : y2;
                int ye = x1 <= x2 ? y2 : y1;
                int sy = ye >= ys ? 1 : -1;
                I128 k = (I128(y) - ys) * sy;
                I128 first = k == 0 ? 0 : ceilDiv((2 * k - 1) * dx, 2 * I128(dy));
                I128 last = k == dy ? dx : ceilDiv((2 * k + 1) * dx, 2 * I128(dy)) - 1;
                r.lo = static_cast<int>(xs + first);
                r.hi = static_cast<int>(xs + last);
            }
        }
    }

    void addEllipse(int cx, int cy, int rx, int ry, double dx1, double dy1, double dx2,
                    double dy2, shape_detail::Half half, uint32_t color, int mode) {
        if (!quadrant_.prepare(rx, ry)) return;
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
        Edge& e = newEdge(color, int(std::min(p1y, p2y)), int(std::max(p1y, p2y)), skipX, skipY);
        for (int y = e.firstRow; y < e.firstRow + e.rowCount; ++y) {
            int dyRow = cy - y;
            const EllipseQuadrant::Run& q = quadrant_[std::abs(dyRow)];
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
            runAt(e, y) = Run{from, to};
        }
    }

    void fill(uint32_t color, bool excludeEdgePixels) {
        if (edges_.empty()) return;
        std::vector<size_t> order(edges_.size());
        int top = edges_[0].ymin, bottom = edges_[0].ymax;
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
            top = std::min(top, edges_[i].ymin);
            bottom = std::max(bottom, edges_[i].ymax);
        }
        top = std::max(top + (excludeEdgePixels ? 1 : 0), t_.clipTop());
        bottom = std::min(bottom, t_.clipBottom());
        ActiveEdges<Edge> active(edges_, std::move(order));
        std::vector<Run> runs;
        for (int y = top; y <= bottom; ++y) {
            runs.clear();
            for (size_t i : active.at(y)) runs.push_back(runAt(edges_[i], y));
            std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
                return a.lo != b.lo ? a.lo < b.lo : a.hi < b.hi;
            });
            for (size_t k = 0; k + 1 < runs.size(); k += 2) {
                int x1 = runs[k].hi + 1, x2 = runs[k + 1].lo - 1;
                if (x1 <= x2) hlineRun(t_, x1, x2, y, color);
            }
        }
    }

    void outline() {
        int left = t_.clipLeft(), right = t_.clipRight();
        for (const Edge& e : edges_) {
            if (e.color == kTransparentWord) continue;
            for (int y = e.firstRow; y < e.firstRow + e.rowCount; ++y) {
                const Run& r = runAt(e, y);
                for (int x = std::max(r.lo, left); x <= std::min(r.hi, right); ++x) {
                    if (x == e.skipX && y == e.skipY) continue;
                    t_.plot(x, y, t_.colorAt(e.color, x, y));
                }
            }
        }
    }

    Target& t_;
    std::vector<Edge> edges_;
    std::vector<Run> runs_;
    EllipseQuadrant quadrant_;
};

template <typename Target, typename Base = EdgeShape>
class AAShape : public Base {
public:
    // edgeHint: the edges expected, so that a small polygon allocates once.
    explicit AAShape(Target& t, int edgeHint = 0) : t_(t) {
        edges_.reserve(static_cast<size_t>(std::clamp(edgeHint, 0, kMaxEdgeHint)));
    }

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
                double r = std::round(v);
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
        if (y1 == y2) {
            e.ymax = e.ymin;  // level: covers no row
            e.k = 0, e.x0 = x1, e.c = 0;
        } else {
            e.k = (x2 - x1) / (y2 - y1);
            e.x0 = x1 - e.k * y1;
            e.c = 1 / std::sqrt(1 + e.k * e.k);
        }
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

private:
    // A polygon's edges are nearly all straight: the elliptic data lives in
    // its own records so that a straight edge stays small.
    struct Edge {
        double ymin, ymax, xmin, xmax;
        // straight edge: x = k y + x0; c the cosine of its normal
        double k, x0, c;
        // the ends as given, for the outline
        double ox1, oy1, ox2, oy2;
        uint32_t color;
        uint32_t arc;   // elliptic edge: index into arcs_
        bool ellipse;
        bool right;     // elliptic edge on the right half
        bool reversed;  // outline runs from the second point to the first
    };
    struct Arc {
        int cx, cy, rx, ry;
        double rx2, q, q2;
        double xTop;
    };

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

    Crossing crossingAt(const Edge& e, int y) const {
        if (!e.ellipse) {
            double x = e.k * y + e.x0;
            double r = std::round(x);
            if (std::fabs(x - r) <= 0.001) x = r;
            return Crossing{x, e.c, e.xmin, e.xmax};
        }
        const Arc& a = arcs_[e.arc];
        if (y <= e.ymin) return Crossing{a.xTop, 1, double(a.cx) - a.rx, double(a.cx) + a.rx};
        Crossing cr{0, 0, e.xmin, e.xmax};
        ellipseAt(e, y, cr.x, cr.c);
        return cr;
    }

    void fill(uint32_t color, bool excludeEdgePixels) {
        if (edges_.empty()) return;
        std::vector<size_t> order;
        order.reserve(edges_.size());
        double top = INFINITY, bottom = -INFINITY;
        for (size_t i = 0; i < edges_.size(); ++i) {
            if (!(edges_[i].ymin < edges_[i].ymax)) continue;
            order.push_back(i);
            top = std::min(top, edges_[i].ymin);
            bottom = std::max(bottom, edges_[i].ymax);
        }
        if (order.empty()) return;
        double first = std::ceil(top) + (excludeEdgePixels ? 1 : 0);
        double last = std::floor(bottom);
        int y0 = std::max(t_.clipTop(), shape_detail::clampIndex(first));
        int y1 = std::min(t_.clipBottom(), shape_detail::clampIndex(last));
        ActiveEdges<Edge> active(edges_, std::move(order));
        std::vector<Crossing> crossings;
        for (int y = y0; y <= y1; ++y) {
            const std::vector<size_t>& edges = active.at(y);
            if (edges.size() < 2) continue;
            crossings.clear();
            for (size_t i : edges) crossings.push_back(crossingAt(edges_[i], y));
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            for (size_t k = 0; k + 1 < crossings.size(); k += 2)
                fillAASpan(t_, y, crossings[k], crossings[k + 1], color, excludeEdgePixels, false);
        }
    }

    void line(double x1, double y1, double x2, double y2, uint32_t color) {
        rasterLine(t_, x1, y1, x2, y2, color, 1, t_.antiAliased());
    }

    // The curve as a chain of width-1 lines through its boundary points on
    // successive rows; a link touching a pole row bends through a point a
    // third of the way in, so the chain follows the flat top and bottom.
    void ellipseOutline(const Edge& e) {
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
                line(px, py, mx, my, e.color);
                line(mx, my, qx, qy, e.color);
            } else {
                line(px, py, qx, qy, e.color);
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

    void outline() {
        for (const Edge& e : edges_) {
            if (e.color == kTransparentWord) continue;
            if (e.ellipse)
                ellipseOutline(e);
            else
                line(e.ox1, e.oy1, e.ox2, e.oy2, e.color);
        }
    }

    Target& t_;
    std::vector<Edge> edges_;
    std::vector<Arc> arcs_;
};

}  // namespace polygon_reference
