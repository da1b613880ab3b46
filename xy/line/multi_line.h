// The path of one line-layer data set: points in canvas pixels of the axis
// frame, each marked when a missing value followed it. It is also the
// LineObj that inter-line fills and other layers sample; spline and step
// lines derive from it and rebuild the path when it is finished.
#pragma once

#include <cstddef>
#include <vector>

#include "chart/line_obj.h"
#include "core/arrays/kept_vectors.h"

class MultiLine : public LineObj {
public:
    struct Point {
        double x, y;
        bool gapAfter;
    };

    ~MultiLine() override { ulm::KeptVectors<Point>::give(points_); }
    // y relative to the plot top at x relative to the plot left (both without
    // the data set's 3D shift); NoValue outside the path. Sets alternate to
    // the gap mark of the segment that answered.
    double getYAt(double x) override;

    virtual void destroy() { delete this; }
    // A NoValue coordinate marks a gap after the last point; the index is
    // for lines that remember where their points came from.
    virtual void addPoint(double x, double y, int index);
    // Room for count more points, when the caller knows how many come: a
    // large layer then never copies its path while it grows.
    void reservePoints(size_t count) {
        if (points_.capacity() == 0) points_ = ulm::KeptVectors<Point>::take(count);
        points_.reserve(points_.size() + count);
    }
    virtual void finish(int offsetX, int offsetY, int plotWidth, int plotHeight);

    const std::vector<Point>& points() const { return points_; }
    int offsetX() const { return offsetX_; }
    int offsetY() const { return offsetY_; }

protected:
    std::vector<Point> points_;
    int offsetX_ = 0;
    int offsetY_ = 0;
};
