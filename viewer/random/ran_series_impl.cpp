/*
 * Hands out arrays of uniform values, bounded random walks or dates and owns each until destroy.
 * Uniform and walk calls draw from one generator, so their results depend on the order and lengths
 * of earlier calls; date series draw nothing.
 */
#include "viewer/random/ran_series_impl.h"

#include <algorithm>
#include <new>

#include "viewer/random/date_sequence.h"
#include "viewer/random/random_draws.h"

RanSeries* RanSeries::create(int32_t seed) { return new RanSeriesImpl(seed); }

RanSeriesImpl::RanSeriesImpl(int32_t seed) { generator_.seed(seed); }

void RanSeriesImpl::destroy() { delete this; }

double* RanSeriesImpl::newArray(int32_t length) {
    // The limit applies to each array alone, not to the total the series holds.
    if (length > ulm::kMaxRandomValues) throw std::bad_alloc();
    // Growing the vector first means emplace_back cannot fail and leak the new array.
    arrays_.reserve(arrays_.size() + 1);
    arrays_.emplace_back(new double[size_t(length)]());
    return arrays_.back().get();
}

DoubleArray RanSeriesImpl::getSeries(int32_t length, double min, double max) {
    length = std::max(length, 0);
    double* out = newArray(length);
    ulm::fillUniform(generator_, out, length, min, max);
    return DoubleArray(out, length);
}

DoubleArray RanSeriesImpl::getSeries2(int32_t length, double start, double minStep, double maxStep, double lower,
                                      double upper) {
    length = std::max(length, 0);
    double* out = newArray(length);
    ulm::fillRandomWalk(generator_, out, length, start, minStep, maxStep, lower, upper);
    return DoubleArray(out, length);
}

DoubleArray RanSeriesImpl::getDateSeries(int32_t length, double start, double step, bool weekdaysOnly) {
    length = std::max(length, 0);
    double* out = newArray(length);
    ulm::fillDateSequence(out, length, start, step, weekdaysOnly);
    return DoubleArray(out, length);
}
