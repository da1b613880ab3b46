// The implementation of RanSeries: a seeded generator and every array it
// has handed out, freed together on destroy.
#pragma once

#include <memory>
#include <vector>

#include "viewer/ran_series.h"
#include "viewer/random/isaac_random.h"

class RanSeriesImpl final : public RanSeries {
public:
    explicit RanSeriesImpl(int32_t seed);

    void destroy() override;
    DoubleArray getSeries2(int32_t length, double start, double minStep, double maxStep, double lower,
                           double upper) override;
    DoubleArray getSeries(int32_t length, double min, double max) override;
    DoubleArray getDateSeries(int32_t length, double start, double step, bool weekdaysOnly) override;

    // How many arrays the series owns.
    size_t arrayCount() const { return arrays_.size(); }

private:
    // A new array recorded in arrays_; length is at least 0.
    double* newArray(int32_t length);

    ulm::IsaacRandom generator_;
    std::vector<std::unique_ptr<double[]>> arrays_;
};
