// The path of a spline data set: a cardinal spline through the points,
// flattened into short segments. It remembers which data index every path
// position came from, so a point's image-map area can follow the curve.
#pragma once

#include <vector>

#include "xy/line/multi_line.h"

class CardinalSpline : public MultiLine {
public:
    void addPoint(double x, double y, int index) override;
    void finish(int offsetX, int offsetY, int plotWidth, int plotHeight) override;

    void setTension(double tension) { tension_ = tension; }
    void setMonotonicity(int mode) { monotonicity_ = mode; }
    // Pieces wholly beyond -20 .. maxX by -20 .. maxY are not refined.
    void setCullBounds(double maxX, double maxY) {
        maxX_ = maxX;
        maxY_ = maxY;
    }
    // The path position of a data index; -1 when the index has none.
    int positionOf(int index) const;
    bool hasIndexMap() const { return !indexMap_.empty(); }

    // Automatic monotonicity from the points added so far: 3 both, 1 x
    // only, 2 y only, 0 neither; 4 (undecided) with two points or fewer.
    int detectMonotonicity() const;

private:
    struct Tangent {
        double x, y;
    };
    void addSegment(const Point* p0, const Point& p1, const Point& p2, const Point* p3);
    void flatten(const Point& a, Tangent ta, const Point& b, Tangent tb, int depth);

    std::vector<int> indexes_;   // data index of every recorded point
    std::vector<int> indexMap_;  // data index -> path position
    double tension_ = 0;
    int monotonicity_ = 4;
    double maxX_ = 0, maxY_ = 0;
    bool gapMark_ = false;
};
