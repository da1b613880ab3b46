// Douglas-Peucker thinning of a polyline held in two parallel arrays, done
// in place: dense data make far fewer path points at no visible cost.
#pragma once

#include <cstdint>

namespace ulm {

// Drops the points of xs/ys[first .. last] that lie within tolerance of the
// simplified line and moves the kept ones to the front of the range.
// Returns first + the number of points kept. Points whose y is NoValue on
// entry (gaps) are removed too, end points included.
int32_t simplifyPolyline(double* xs, double* ys, int32_t first, int32_t last, double tolerance);

// The marking half: sets ys[i] = NoValue for every dropped point. End points
// are never dropped; nothing is dropped when tolerance is not positive.
void markDroppedPoints(double* xs, double* ys, int32_t first, int32_t last, double tolerance);

// The compacting half: moves the points whose y is not NoValue to the front
// of the range, in order. Returns first + their number.
int32_t compactPoints(double* xs, double* ys, int32_t first, int32_t last);

}  // namespace ulm
