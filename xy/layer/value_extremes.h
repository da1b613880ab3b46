// The smallest and largest of a run of data values, scanned two lanes at
// a time: the axis ranges and the fast-mode columns scan dense series.
#pragma once

#include <cstddef>

struct ValueExtremes {
    double lo, hi;      // the starting pair where no value counts
    bool allFinite;     // no NoValue, NaN or infinity among the values
};

// NoValue and NaN are skipped; infinities count. Which of several equal
// values is the extreme is not defined (0 and -0 compare equal).
ValueExtremes valueExtremes(const double* values, size_t count, double lo, double hi);

// The same, one value at a time: the reference the lanes must agree with.
ValueExtremes valueExtremesPlain(const double* values, size_t count, double lo, double hi);
