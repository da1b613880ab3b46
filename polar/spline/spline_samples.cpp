/*
 * Turns the valid points of a polar layer into the spline samples that the line and area layers
 * draw. Both entry points first collect the points with their gap flags, give up with an empty
 * result below three points, and then let a CardinalSpline append the curve to one sample list in
 * drawing order. They differ in how that list ends.
 */
#include "polar/spline/spline_samples.h"

#include "polar/layer/polar_layer_impl.h"

namespace {

struct ValidPoints {
    std::vector<SplinePoint> points;
    std::vector<bool> gapAfter;  // the segment from point k to k + 1 skips data indexes
    bool closingGap = true;      // the segment from the last point to the first does
};

ValidPoints validPoints(const PolarLayerImpl& layer) {
    ValidPoints v;
    const int n = layer.pointCount();
    for (int k = 0; k < n; ++k) {
        v.points.push_back({layer.pointX(k), layer.pointY(k)});
        // A step of anything but one data index is a gap: neighbours at indexes 2 and 5 give true,
        // 2 and 3 give false. The last point has no successor and gets false, which keeps both
        // vectors the same length.
        v.gapAfter.push_back(k + 1 < n && layer.pointIndex(k + 1) != layer.pointIndex(k) + 1);
    }
    // With 6 values, valid points from index 0 to 5 close without a gap; if index 0 is missing,
    // the closing segment passes over it and counts as one.
    v.closingGap = !(n > 0 && layer.pointIndex(0) == 0 && layer.pointIndex(n - 1) == layer.valueCount() - 1);
    return v;
}

}  // namespace

std::vector<SplineSample> splineLineSamples(const PolarLayerImpl& layer, double tension, bool closeLoop,
                                            int maxSteps) {
    std::vector<SplineSample> samples;
    const ValidPoints v = validPoints(layer);
    if (v.points.size() < 3) return samples;
    const CardinalSpline spline(tension, maxSteps);
    spline.throughPoints(samples, v.points, v.gapAfter);
    if (closeLoop) {
        spline.closingSegment(samples, v.points, v.closingGap);
        samples.push_back({v.points.front().x, v.points.front().y, true});
    } else {
        samples.push_back({v.points.back().x, v.points.back().y, true});
    }
    return samples;
}

std::vector<SplineSample> splineAreaSamples(const PolarLayerImpl& layer, double tension, int maxSteps) {
    std::vector<SplineSample> samples;
    const ValidPoints v = validPoints(layer);
    if (v.points.size() < 3) return samples;
    const CardinalSpline spline(tension, maxSteps);
    spline.throughPoints(samples, v.points, v.gapAfter);
    spline.closingSegment(samples, v.points, v.closingGap);
    return samples;
}
