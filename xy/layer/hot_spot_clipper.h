// Clipping image-map areas to the plot area: a polygon clipper made of one
// stage per side (left, top, bottom, right) that streams points into a
// buffer, and the rounding of what is left into the area's coordinates.
#pragma once

#include <cstdint>
#include <vector>

// A sink of polygon vertices; close() ends the polygon.
class PointStream {
public:
    virtual ~PointStream() = default;
    virtual void addPoint(double x, double y) = 0;
    virtual void close() = 0;
};

// One half-plane of the clip: keeps the first coordinate at or above (or at
// or below) the bound. With exchange set it swaps the two coordinates of
// what it receives and passes on, so the next stages clip the other axis.
class SideClipper : public PointStream {
public:
    SideClipper(PointStream* next, bool keepAbove, bool exchange)
        : next_(next), keepAbove_(keepAbove), exchange_(exchange) {}
    void setBound(double bound) { bound_ = bound; }
    void addPoint(double x, double y) override;
    void close() override;

private:
    bool inside(double a) const { return keepAbove_ ? a >= bound_ : a <= bound_; }
    // The edge from the previous point to (a, b): its crossing, then the
    // point when it is kept.
    void edgeTo(double a, double b, bool emitEnd);

    PointStream* next_;
    double bound_ = 0;
    bool keepAbove_, exchange_;
    bool started_ = false;
    double firstA_ = 0, firstB_ = 0, prevA_ = 0, prevB_ = 0;
};

// The end of the chain: the clipped polygon as x, y pairs.
class PointBuffer : public PointStream {
public:
    void addPoint(double x, double y) override;
    void close() override {}
    void clear() { points_.clear(); }
    const std::vector<double>& points() const { return points_; }

private:
    std::vector<double> points_;
};

class HotSpotClipper {
public:
    HotSpotClipper() = default;
    HotSpotClipper(const HotSpotClipper&) = delete;
    HotSpotClipper& operator=(const HotSpotClipper&) = delete;

    void setBounds(double left, double top, double right, double bottom);
    // A polygon of x, y pairs clipped and rounded; empty when nothing is left.
    std::vector<int32_t> clipPolygon(const std::vector<double>& xy);
    // A rectangle (left, top, right, bottom) intersected with the bounds.
    std::vector<int32_t> clipRect(double left, double top, double right, double bottom) const;

private:
    PointBuffer buffer_;
    SideClipper right_{&buffer_, false, true};
    SideClipper bottom_{&right_, false, false};
    SideClipper top_{&bottom_, true, true};
    SideClipper left_{&top_, true, false};
    double bounds_[4] = {0, 0, 0, 0};
};

// floor(v + 0.5), saturated to the range of image coordinates.
int32_t roundHotSpotCoordinate(double v);
