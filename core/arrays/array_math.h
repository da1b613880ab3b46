// ArrayMath: the public array calculator. A host makes one over a copy of its
// values, chains in-place operations on it and reads the result back. Missing
// values (NoValue) flow through every operation.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class ArrayMath : public ulm::LiveObject {
public:
    // A new calculator over a copy of the values, NaN stored as NoValue.
    // Released through destroy().
    static ArrayMath* create(DoubleArray values);

    virtual void destroy() = 0;

    virtual ArrayMath* add2(double x) = 0;
    virtual ArrayMath* add(DoubleArray b) = 0;
    virtual ArrayMath* sub2(double x) = 0;
    virtual ArrayMath* sub(DoubleArray b) = 0;
    virtual ArrayMath* mul2(double x) = 0;
    virtual ArrayMath* mul(DoubleArray b) = 0;
    virtual ArrayMath* div2(double x) = 0;
    virtual ArrayMath* div(DoubleArray b) = 0;
    virtual ArrayMath* financeDiv(DoubleArray b, double zeroByZeroValue) = 0;
    virtual ArrayMath* shift(int32_t offset, double fillValue) = 0;
    virtual ArrayMath* delta(int32_t offset) = 0;
    virtual ArrayMath* rate(int32_t offset) = 0;
    virtual ArrayMath* abs() = 0;
    virtual ArrayMath* acc() = 0;
    virtual ArrayMath* selectGTZ(DoubleArray condition, double fillValue) = 0;
    virtual ArrayMath* selectGEZ(DoubleArray condition, double fillValue) = 0;
    virtual ArrayMath* selectLTZ(DoubleArray condition, double fillValue) = 0;
    virtual ArrayMath* selectLEZ(DoubleArray condition, double fillValue) = 0;
    virtual ArrayMath* selectEQZ(DoubleArray condition, double fillValue) = 0;
    virtual ArrayMath* selectNEZ(DoubleArray condition, double fillValue) = 0;
    virtual ArrayMath* selectStartOfHour(int32_t majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectStartOfDay(int32_t majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectStartOfWeek(int32_t majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectStartOfMonth(int32_t majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectStartOfYear(int32_t majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectRegularSpacing(int32_t majorTickStep, int32_t minorTickStep,
                                            int32_t initialMargin) = 0;
    virtual ArrayMath* trim(int32_t startIndex, int32_t length) = 0;
    virtual ArrayMath* insert2(double value, int32_t count, int32_t insertPoint) = 0;
    virtual ArrayMath* insert(DoubleArray b, int32_t insertPoint) = 0;
    virtual ArrayMath* replace(double oldValue, double newValue) = 0;
    virtual ArrayMath* movAvg(int32_t window) = 0;
    virtual ArrayMath* expAvg(double smoothingFactor) = 0;
    virtual ArrayMath* movMed(int32_t window) = 0;
    virtual ArrayMath* movPercentile(int32_t window, double percentile) = 0;
    virtual ArrayMath* movMax(int32_t window) = 0;
    virtual ArrayMath* movMin(int32_t window) = 0;
    virtual ArrayMath* movStdDev(int32_t window) = 0;
    virtual ArrayMath* movCorr(int32_t window, DoubleArray b) = 0;
    virtual ArrayMath* lowess2(DoubleArray x, double smoothness, int32_t iterations) = 0;
    virtual ArrayMath* lowess(double smoothness, int32_t iterations) = 0;
    // The current values; valid until the next operation that changes the
    // length, or until the object is destroyed.
    virtual DoubleArray result() const = 0;
    virtual double max() const = 0;
    virtual double min() const = 0;
    virtual double avg() const = 0;
    virtual double sum() const = 0;
    virtual double med() const = 0;
    virtual double stdDev() const = 0;
    virtual double percentile(double p) const = 0;
    virtual int32_t maxIndex() const = 0;
    virtual int32_t minIndex() const = 0;
    // Groups the source by this object's values (a group starts at every
    // element other than NoValue). The result is held by the object and stays
    // valid until the next aggregate call or until the object is destroyed;
    // the source is only read.
    virtual DoubleArray aggregate(DoubleArray source, int32_t method, double parameter) const = 0;

protected:
    ArrayMath() = default;
    ~ArrayMath() override = default;
};

namespace ulm {

// Fractional position of v in the ascending array: -1 when empty, the last
// index beyond the end, else interpolated between the neighbours.
double bSearch(DoubleArray a, double v);
// Label filter code read back by the axes: type in bits 28..31, the fraction
// (0..1 in 4095 steps) in bits 16..27, param in the low 16 bits.
int32_t encodeFilter(int32_t type, int32_t param, double fraction);
// Largest / smallest value that is neither NoValue nor NaN; -1.7e308 and
// 1.7e308 when there is none.
double maxValue(DoubleArray a);
double minValue(DoubleArray a);

}  // namespace ulm
