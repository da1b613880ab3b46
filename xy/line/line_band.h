// The outlines of line image-map areas in the axis frame: a band of a
// half-width around a point's share of the line, or with 3D depth the
// region that share sweeps along the depth step.
#pragma once

#include <vector>

struct BandPoint {
    double x, y;
};

// A rectangle (left, top, right, bottom) or a polygon of x, y pairs; no
// area when empty.
struct BandShape {
    bool rect = false;
    std::vector<double> xy;
};

// The band of half-width h along S to T, extended by h behind S; a square
// around S when the segment is not longer than h.
BandShape segmentBand(BandPoint s, BandPoint t, double h);
// The band around P from the previous midpoint A to the next midpoint B,
// mitred (or bevelled at sharp turns) at P.
BandShape pointBand(BandPoint a, BandPoint p, BandPoint b, double h);
// The parallelogram S, T, T + d, S + d; a zero-length segment is widened by
// a pixel on each side.
BandShape depthParallelogram(BandPoint s, BandPoint t, BandPoint d);
// The region A to P to B sweeps along the depth step d, as one outline.
BandShape depthBand(BandPoint a, BandPoint p, BandPoint b, BandPoint d);
// The band of half-width h along a polyline, offset along the averaged
// normals of the segments at each point.
BandShape polylineBand(const std::vector<BandPoint>& pts, double h);
// The region a polyline sweeps along d: the polyline forwards, then shifted
// by d backwards.
BandShape sweptPolyline(const std::vector<BandPoint>& pts, BandPoint d);
