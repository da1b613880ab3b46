// The storage of an antialiased edge shape: its edges and the scratch its
// fill walks the rows with. A canvas keeps one set and lends it to each
// shape in turn, so that a chart of 10,000 small marks allocates once
// instead of five times per mark.
#pragma once

#include <cstdint>
#include <vector>

namespace ulm {

// Where an edge crosses a row's centre line: x, the cosine c between the
// edge's normal and the x axis, and the x extent of the whole edge, which
// bounds how far its fringe may reach.
struct Crossing {
    double x, c, xmin, xmax;
};

namespace aa_shape_detail {

// A polygon's edges are nearly all straight: the elliptic data lives in
// its own records so that a straight edge stays small.
struct Edge {
    double ymin, ymax, xmin, xmax;
    // straight edge: x = k y + x0; c the cosine of its normal (dx, x1, y1
    // until the shape prepares its lines)
    double k, x0, c;
    // the ends as given, for the outline
    double ox1, oy1, ox2, oy2;
    uint32_t color;
    uint32_t arc;   // elliptic edge: index into the arcs
    bool ellipse;
    bool right;     // elliptic edge on the right half
    bool reversed;  // outline runs from the second point to the first
};

struct Arc {
    int cx, cy, rx, ry;
    double rx2, q, q2;
    double xTop;
};

// An edge by its top, for the order in which the scan meets the edges.
struct Start {
    double ymin;
    uint32_t edge;
};

// An edge whose rows include the current one; a straight edge's line is
// copied in, so that a row reads its edges in order. end is the first row
// the edge no longer covers. 24 bytes: a hostile polygon has 150,000 of
// them live on every row, read once per row.
struct LiveEdge {
    double k, x0;
    int end;
    uint32_t edge : 31;
    uint32_t ellipse : 1;
};

}  // namespace aa_shape_detail

class AAShapeBuffers {
public:
    // More edges than this are given back when a shape is done, so that a
    // canvas does not hold on to the memory of one huge polygon.
    static constexpr size_t kKeptEdges = 4096;

    // Empties the buffers for a new shape, keeping their memory.
    void clear() {
        edges.clear(), arcs.clear(), order.clear(), live.clear(), crossings.clear();
    }
    void trim() {
        if (edges.capacity() > kKeptEdges || crossings.capacity() > kKeptEdges) *this = AAShapeBuffers();
    }

    std::vector<aa_shape_detail::Edge> edges;
    std::vector<aa_shape_detail::Arc> arcs;
    std::vector<aa_shape_detail::Start> order;
    std::vector<aa_shape_detail::LiveEdge> live;
    std::vector<Crossing> crossings;
    bool lent = false;  // a shape holds them
};

}  // namespace ulm
