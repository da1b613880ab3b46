/*
 * Builds a Delaunay triangulation by divide and conquer. The constructor drops unusable points,
 * sorts the rest and removes duplicates, after which triangulate halves the index range, solves
 * both parts and zips them together from the bottom up. Edges live in a map keyed by their two
 * point indices and are linked into a ring around each end; a Half is such an edge seen from one
 * end. Once the edges stand, triangles reads the corner triples back from the rings.
 */
#include "xy/contour/triangulation_impl.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

#include "xy/contour/exact_predicates.h"

namespace ulm {

namespace {

// A key type of our own: a set of std pairs would be instantiated with
// default visibility and leak C++ symbols from the shared library.
struct VertexSums {
    // Sums of three int32 coordinates can exceed 32 bits.
    int64_t x, y;
    bool operator<(const VertexSums& o) const { return x != o.x ? x < o.x : y < o.y; }
};

}  // namespace

Triangulation* Triangulation::create(IntArray x, IntArray y, DoubleArray z) {
    return new TriangulationImpl(x, y, z);
}

TriangulationImpl::TriangulationImpl(IntArray x, IntArray y, DoubleArray z) {
    const int32_t n = std::min({x.len, y.len, z.len});
    if (n < 2) return;
    points_.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        // A NaN or infinite z would spread into every node of its triangles.
        if (!std::isfinite(z[i])) continue;
        TriPoint p;
        p.x = x[i];
        p.y = y[i];
        p.z = z[i];
        points_.push_back(p);
    }
    // Stable, so that of duplicate points the one given first is kept.
    std::stable_sort(points_.begin(), points_.end(), [](const TriPoint& a, const TriPoint& b) {
        // Sorting by x, then y, lets triangulate split by index alone, and puts duplicates side by
        // side for unique.
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    points_.erase(std::unique(points_.begin(), points_.end(),
                              [](const TriPoint& a, const TriPoint& b) {
                                  return a.x == b.x && a.y == b.y;
                              }),
                  points_.end());
    // A single point must not reach triangulate, whose recursion would not end on a range of one;
    // with no points fillGrid returns at once.
    if (points_.size() < 2) {
        points_.clear();
        return;
    }
    triangulate(0, int32_t(points_.size()) - 1);
}

// The new edge forms a ring of its own at both ends. A caller whose points already have edges must
// splice it in with insertAfter, or walks around those points miss it.
TriangulationImpl::Half TriangulationImpl::makeEdge(int32_t a, int32_t b) {
    TriEdge& e = edges_[{a, b}];
    e.a = a;
    e.b = b;
    e.nextA = e.prevA = e.nextB = e.prevB = &e;
    if (!points_[size_t(a)].edge) points_[size_t(a)].edge = &e;
    if (!points_[size_t(b)].edge) points_[size_t(b)].edge = &e;
    return {&e, a};
}

void TriangulationImpl::insertAfter(Half x, Half h) {
    const int32_t p = x.org;
    // Read before the links change. If x.e is alone, this is x.e itself and the four assignments
    // make a ring of two.
    TriEdge* after = x.e->next(p);
    x.e->next(p) = h.e;
    h.e->prev(p) = x.e;
    h.e->next(p) = after;
    after->prev(p) = h.e;
}

TriangulationImpl::Half TriangulationImpl::connect(Half a, Half b) {
    // Runs from the end of a to the start of b, and is spliced in at both points so that it closes
    // the face to the left of a and b.
    const Half e = makeEdge(a.dest(), b.org);
    insertAfter(a.lnext(), e);
    insertAfter(b, e.sym());
    return e;
}

void TriangulationImpl::deleteEdge(TriEdge* e) {
    for (const int32_t p : {e->a, e->b}) {
        TriEdge* next = e->next(p);
        TriEdge* prev = e->prev(p);
        TriPoint& point = points_[size_t(p)];
        if (next == e) {
            point.edge = nullptr;
            continue;
        }
        prev->next(p) = next;
        next->prev(p) = prev;
        // The point must keep a live edge, since the gradient estimate starts its walk there.
        if (point.edge == e) point.edge = next;
    }
    edges_.erase({e->a, e->b});
}

bool TriangulationImpl::rightOf(int32_t p, Half e) const {
    const TriPoint &a = points_[size_t(e.org)], &b = points_[size_t(e.dest())],
                   &c = points_[size_t(p)];
    return orientation(a.x, a.y, b.x, b.y, c.x, c.y) < 0;
}

bool TriangulationImpl::leftOf(int32_t p, Half e) const {
    const TriPoint &a = points_[size_t(e.org)], &b = points_[size_t(e.dest())],
                   &c = points_[size_t(p)];
    return orientation(a.x, a.y, b.x, b.y, c.x, c.y) > 0;
}

bool TriangulationImpl::inCircle(int32_t a, int32_t b, int32_t c, int32_t d) const {
    const TriPoint &pa = points_[size_t(a)], &pb = points_[size_t(b)], &pc = points_[size_t(c)],
                   &pd = points_[size_t(d)];
    return ulm::inCircle(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y, pd.x, pd.y);
}

// Needs at least two points. The first result is the hull edge leaving the lowest index, the
// second the one leaving the highest; the merge starts from these.
std::pair<TriangulationImpl::Half, TriangulationImpl::Half> TriangulationImpl::triangulate(
    int32_t lo, int32_t hi) {
    if (hi - lo == 1) {
        const Half a = makeEdge(lo, lo + 1);
        return {a, a.sym()};
    }
    if (hi - lo == 2) {
        const Half a = makeEdge(lo, lo + 1);
        const Half b = makeEdge(lo + 1, hi);
        insertAfter(b, a.sym());
        const TriPoint &p0 = points_[size_t(lo)], &p1 = points_[size_t(lo + 1)],
                       &p2 = points_[size_t(hi)];
        const int turn = orientation(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y);
        if (turn == 0) return {a, b.sym()};
        const Half c = connect(b, a);
        // On a right turn, as in (0,0), (1,1), (2,0), the middle point lies above, so the closing
        // edge c forms the lower hull.
        return turn > 0 ? std::pair{a, b.sym()} : std::pair{c.sym(), c};
    }

    // At least four points remain here, so both halves get two or more: 0 to 3 splits into 0 to 1
    // and 2 to 3.
    const int32_t mid = lo + (hi - lo) / 2;
    auto [ldo, ldi] = triangulate(lo, mid);
    auto [rdi, rdo] = triangulate(mid + 1, hi);

    // Lower common tangent.
    for (;;) {
        if (leftOf(rdi.org, ldi)) {
            ldi = ldi.lnext();
        } else if (rightOf(ldi.org, rdi)) {
            rdi = rdi.rprev();
        } else {
            break;
        }
    }

    Half base = connect(rdi.sym(), ldi);
    // If the tangent starts at an outermost point, the edge stored for that point is replaced by
    // the new hull edge.
    if (ldi.org == ldo.org) ldo = base.sym();
    if (rdi.org == rdo.org) rdo = base;

    // Above the base the points are still unconnected; rise edge by edge.
    for (;;) {
        // The base runs from right to left, so points above it are on its right.
        auto valid = [&](Half e) { return rightOf(e.dest(), base); };
        Half lcand = base.sym().onext();
        if (valid(lcand)) {
            // An edge goes when the next candidate lies inside the circle through the base and its
            // far end, as it could not be Delaunay in the merged set.
            while (valid(lcand.onext()) &&
                   inCircle(base.dest(), base.org, lcand.dest(), lcand.onext().dest())) {
                // Fetched first, because deleteEdge destroys the links that lead there.
                const Half t = lcand.onext();
                deleteEdge(lcand.e);
                lcand = t;
            }
        }
        Half rcand = base.oprev();
        if (valid(rcand)) {
            while (valid(rcand.oprev()) &&
                   inCircle(base.dest(), base.org, rcand.dest(), rcand.oprev().dest())) {
                const Half t = rcand.oprev();
                deleteEdge(rcand.e);
                rcand = t;
            }
        }
        const bool lvalid = valid(lcand), rvalid = valid(rcand);
        // With nothing above it, the base is the upper common tangent and the halves are joined.
        if (!lvalid && !rvalid) break;
        // The right candidate wins only if strictly inside the circle of the left one. On the
        // square (0,0), (0,2), (2,0), (2,2) it lies on the circle, so the left is taken and the
        // diagonal joins (2,0) to (0,2).
        if (!lvalid || (rvalid && inCircle(lcand.dest(), lcand.org, rcand.org, rcand.dest())))
            base = connect(rcand, base.sym());
        else
            base = connect(base.sym(), lcand.sym());
    }
    return {ldo, rdo};
}

std::vector<std::array<int32_t, 3>> TriangulationImpl::triangles() const {
    std::vector<std::array<int32_t, 3>> out;
    // Keyed by the vertex sums, which differ between the triangles of one
    // triangulation (their centroids differ).
    std::set<VertexSums> seen;
    for (const auto& [key, edge] : edges_) {
        const int32_t r = edge.a, s = edge.b;
        for (const bool firstSide : {true, false}) {
            TriEdge* toP = firstSide ? edge.next(r) : edge.prev(r);
            const int32_t p = toP->other(r);
            // An edge alone in its ring leads back to itself, which makes p equal to s.
            if (p == r || p == s) continue;
            TriEdge* around = firstSide ? toP->next(p) : toP->prev(p);
            if (around->other(p) != s) continue;
            const TriPoint &a = points_[size_t(r)], &b = points_[size_t(s)],
                           &c = points_[size_t(p)];
            const VertexSums sums{int64_t(a.x) + b.x + c.x, int64_t(a.y) + b.y + c.y};
            // The same triangle turns up from each of its edges; (0,0), (4,0), (0,4) gives the
            // sums (4,4) every time and is stored once.
            if (seen.insert(sums).second) out.push_back({r, s, p});
        }
    }
    return out;
}

}  // namespace ulm
