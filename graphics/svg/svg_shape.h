// SVGShape: collects the edges of one shape as the canvas builds it (straight
// and elliptic edges) and records it in the sink as a path.
#pragma once

#include <cstdint>
#include <memory>

class DrawSVG;

class SVGShape {
public:
    virtual ~SVGShape() = default;
    virtual void reset() = 0;
    virtual void noteEdgeColour(int color) = 0;
    virtual void addLine(double x1, double y1, double x2, double y2, int color) = 0;
    // An arc by angles (degrees, clockwise from the top) whose end points lie
    // at the offsets (x1, y1), (x2, y2) from the centre, y counted upwards.
    // A mode other than 0 runs from the second point to the first.
    virtual void addArc(double cx, double cy, int rx, int ry, double startAngle, double endAngle,
                        double x1, double y1, double x2, double y2, int color, int mode) = 0;
    virtual void addEllipseEdge(double cx, double cy, int rx, int ry, double dx1, double dy1,
                                double dx2, double dy2, int color) = 0;
    // Records the shape in the sink; its shape number, or -1 with no edges.
    virtual int64_t write(DrawSVG* sink, int fill, bool excludeEdgePixels, bool noOutline) = 0;
};

namespace ulm {

// A builder for one canvas shape, or null when the sink is null or a
// primitive that records itself whole is being drawn.
std::unique_ptr<SVGShape> newCanvasSvgShape(DrawSVG* sink);

// While one lives, the canvas's shapes are not recorded: the primitive
// being drawn (a box) records itself in one piece.
class SvgShapeMute {
public:
    explicit SvgShapeMute(DrawSVG* sink);
    ~SvgShapeMute();
    SvgShapeMute(const SvgShapeMute&) = delete;
    SvgShapeMute& operator=(const SvgShapeMute&) = delete;

private:
    DrawSVG* sink_;
};

}  // namespace ulm
