// A filled area built from edges (straight segments and elliptic edges),
// filled scanline by scanline with the even-odd rule and then outlined edge
// by edge, each edge in its own colour. Polygons, sectors, rings, ellipses,
// cylinder sides and rounded boxes all go through it.
//
// Colours given to a shape are resolved colour words; Transparent
// (0xff000000) edges paint no outline and a Transparent fill no interior.
#pragma once

#include <cstdint>

namespace ulm {

constexpr uint32_t kTransparentWord = 0xff000000u;

class EdgeShape {
public:
    virtual ~EdgeShape() = default;

    // A straight edge. Unless exact, the antialiased shape snaps coordinates
    // lying within 0.001 of a whole number (and nearly level or upright
    // edges) so that shared vertices meet exactly.
    virtual void addLine(double x1, double y1, double x2, double y2, uint32_t color,
                         bool exact) = 0;

    // The arc from startAngle clockwise to endAngle (degrees in [0, 360), 0 at
    // the top), whose end points lie at the offsets (dx, dy) from the centre
    // (screen point (cx + dx, cy - dy)); split at the poles into one to three
    // elliptic edges. Mode 1 marks an arc that the boundary runs backwards.
    virtual void addArc(int cx, int cy, int rx, int ry, double startAngle, double endAngle,
                        double dx1, double dy1, double dx2, double dy2, uint32_t color,
                        int mode) = 0;

    // One elliptic edge between two points of the same half of the ellipse,
    // running clockwise from the first to the second.
    virtual void addEllipseEdge(int cx, int cy, int rx, int ry, double dx1, double dy1,
                                double dx2, double dy2, uint32_t color) = 0;

    // Fills, then (unless noOutline) draws every edge's outline. With
    // excludeEdgePixels the top row is left out and antialiased crossings
    // count half a pixel inwards, so edges through pixel centres fill only
    // the pixels inside them.
    virtual void fillShape(uint32_t color, bool excludeEdgePixels, bool noOutline) = 0;
};

}  // namespace ulm
