// Cardinal splines through the points of a polar layer, as a list of
// samples for joined lines or a polygon. Each sample remembers whether the
// stretch starting at it bridges missing values, so that a line can draw it
// in the gap style.
#pragma once

#include <vector>

struct SplineSample {
    double x, y;
    bool gap;  // the stretch from this sample to the next bridges missing values
};

struct SplinePoint {
    double x, y;
};

class CardinalSpline {
public:
    // tension 0 is Catmull-Rom, 1 straight chords. maxSteps bounds the
    // samples of one segment (the chart's size is plenty): points far off
    // the canvas must not ask for billions of samples.
    CardinalSpline(double tension, int maxSteps);

    // The curve from q1 to q2, q0 and q3 setting its tangents: q1 and the
    // inner samples, about one every 2 pixels of the larger coordinate
    // difference. q2 is left to the segment that starts there.
    void appendSegment(std::vector<SplineSample>& out, SplinePoint q0, SplinePoint q1, SplinePoint q2,
                       SplinePoint q3, bool gap) const;

    // The segments through points[0 .. n-1] (n at least 3), from the first
    // to the last point, the outer control points of the first and last
    // segment wrapping round the list. gapAfter[k] flags the segment from
    // point k to k + 1. out is emptied first.
    void throughPoints(std::vector<SplineSample>& out, const std::vector<SplinePoint>& points,
                       const std::vector<bool>& gapAfter) const;

    // The segment from the last point back to the first.
    void closingSegment(std::vector<SplineSample>& out, const std::vector<SplinePoint>& points, bool gap) const;

private:
    double m_[4][4];
    int maxSteps_;
};
