// The samples of the spline through a polar layer's valid points: the open
// or closed line of a spline line layer, the outline of a spline area
// layer. Empty below 3 valid points.
#pragma once

#include <vector>

#include "polar/spline/cardinal_spline.h"

class PolarLayerImpl;

// A closed loop ends with the first point again, an open line with the
// last; that final sample starts no stretch, so its flag does not matter.
std::vector<SplineSample> splineLineSamples(const PolarLayerImpl& layer, double tension, bool closeLoop,
                                            int maxSteps);
// The outline, closed by the segment from the last point to the first; the
// polygon closes itself, so the first point is not repeated.
std::vector<SplineSample> splineAreaSamples(const PolarLayerImpl& layer, double tension, int maxSteps);
