// Recognises scattered x, y, z data that in fact form a complete rectangular
// grid, so contour layers and surface charts can use the grid directly
// instead of triangulating.
#pragma once

#include "core/arrays/arrays.h"

namespace ulm {

// Works in place on three arrays the caller owns and allows to be rewritten
// (their data and counts change; counts only shrink). When the counts differ
// or are below 4 nothing happens. Otherwise the triples holding NoValue or
// NaN are removed (order kept, the freed tail filled with NoValue). When
// the rest is every combination of kx >= 2 distinct x values and ky distinct
// y values, each exactly once, x becomes the kx sorted x values, y the ky
// sorted y values and z the grid, z[i + kx * j] belonging to x[i], y[j].
// A grid of a single row or column stays scattered.
void cleanScatteredData(DoubleArray& x, DoubleArray& y, DoubleArray& z);

}  // namespace ulm
