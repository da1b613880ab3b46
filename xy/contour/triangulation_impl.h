// Divide-and-conquer Delaunay triangulation over edges kept in circular
// lists around their end points, with the grid filling of Triangulation.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "xy/contour/triangulation.h"

namespace ulm {

struct TriEdge;

struct TriPoint {
    int32_t x = 0, y = 0;
    double z = 0;
    double gradX = 0, gradY = 0;  // estimated before smooth filling
    TriEdge* edge = nullptr;      // one incident edge, null when there is none
};

// Around every point the incident edges form a circular list in
// counter-clockwise order; a/b are indexes into the sorted point list.
struct TriEdge {
    int32_t a = 0, b = 0;
    TriEdge* nextA = nullptr;
    TriEdge* nextB = nullptr;
    TriEdge* prevA = nullptr;
    TriEdge* prevB = nullptr;

    int32_t other(int32_t p) const { return p == a ? b : a; }
    TriEdge*& next(int32_t p) { return p == a ? nextA : nextB; }
    TriEdge*& prev(int32_t p) { return p == a ? prevA : prevB; }
    TriEdge* next(int32_t p) const { return p == a ? nextA : nextB; }
    TriEdge* prev(int32_t p) const { return p == a ? prevA : prevB; }
};

class TriangulationImpl : public Triangulation {
public:
    TriangulationImpl(IntArray x, IntArray y, DoubleArray z);
    // Edges and points point at each other.
    TriangulationImpl(const TriangulationImpl&) = delete;
    TriangulationImpl& operator=(const TriangulationImpl&) = delete;
    void destroy() override { delete this; }
    void fillGrid(DoubleArray grid, int columns, int spacing, bool smooth) override;

    // The triangles in fill order, each as three point indexes.
    std::vector<std::array<int32_t, 3>> triangles() const;
    const std::vector<TriPoint>& points() const { return points_; }
    size_t edgeCount() const { return edges_.size(); }

private:
    // An edge seen from one of its ends.
    struct Half {
        TriEdge* e = nullptr;
        int32_t org = 0;
        int32_t dest() const { return e->other(org); }
        Half sym() const { return {e, e->other(org)}; }
        Half onext() const { return {e->next(org), org}; }
        Half oprev() const { return {e->prev(org), org}; }
        Half lnext() const { return sym().oprev(); }
        Half rprev() const { return sym().onext(); }
    };

    Half makeEdge(int32_t a, int32_t b);
    // Puts the lone end h into the list of its point just after x.
    void insertAfter(Half x, Half h);
    // A new edge from a's destination to b's origin, placed so that it
    // closes the face left of a and b.
    Half connect(Half a, Half b);
    void deleteEdge(TriEdge* e);
    // Returns the counter-clockwise hull edge out of the leftmost point and
    // the clockwise hull edge out of the rightmost point.
    std::pair<Half, Half> triangulate(int32_t lo, int32_t hi);
    bool rightOf(int32_t p, Half e) const;
    bool leftOf(int32_t p, Half e) const;
    bool inCircle(int32_t a, int32_t b, int32_t c, int32_t d) const;

    void estimateGradients();
    void fillTriangle(const TriPoint& p0, const TriPoint& p1, const TriPoint& p2, double* grid,
                      int64_t columns, int64_t rows, int64_t spacing, bool smooth) const;

    std::vector<TriPoint> points_;
    // Ordered by point indexes, so the fill order (which decides the nodes
    // that two triangles share) is the same in every run.
    std::map<std::pair<int32_t, int32_t>, TriEdge> edges_;
};

}  // namespace ulm
