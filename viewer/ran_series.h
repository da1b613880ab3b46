// RanSeries: seeded random arrays handed out one call at a time. Every array
// stays valid, unchanged, until the series is destroyed.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class RanSeries : public ulm::LiveObject {
public:
    static RanSeries* create(int32_t seed);

    virtual void destroy() = 0;

    // Each call makes a new array (a negative length is 0) and throws
    // std::bad_alloc when it is too large to hold.

    // A random walk from start; each step lies between minStep and maxStep,
    // taken as given.
    virtual DoubleArray getSeries2(int32_t length, double start, double minStep, double maxStep, double lower,
                                   double upper) = 0;
    // Uniform values min + u * (max - min), the bounds taken as given.
    virtual DoubleArray getSeries(int32_t length, double min, double max) = 0;
    // The date sequence of RanTable::setDateCol.
    virtual DoubleArray getDateSeries(int32_t length, double start, double step, bool weekdaysOnly) = 0;
};
