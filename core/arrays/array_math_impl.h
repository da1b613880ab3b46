// The implementation of ArrayMath over one owned array of doubles.
#pragma once

#include <vector>

#include "core/arrays/array_math.h"
#include "core/time/calendar_filter.h"

// Holds a private copy of the values and applies each chained operation to it. The public
// operations are mostly thin: they pick a small function and hand it to a private template that
// does the walking and the gap handling, so a change to a template reaches every operation built
// on it. The statistics only read the values. Operations return the object itself, not a new one,
// so a caller who needs the earlier values must copy them first.
class ArrayMathImpl final : public ArrayMath {
public:
    explicit ArrayMathImpl(DoubleArray values);

    void destroy() override;

    ArrayMath* add2(double x) override;
    ArrayMath* add(DoubleArray b) override;
    ArrayMath* sub2(double x) override;
    ArrayMath* sub(DoubleArray b) override;
    ArrayMath* mul2(double x) override;
    ArrayMath* mul(DoubleArray b) override;
    ArrayMath* div2(double x) override;
    ArrayMath* div(DoubleArray b) override;
    ArrayMath* financeDiv(DoubleArray b, double zeroByZeroValue) override;
    ArrayMath* shift(int32_t offset, double fillValue) override;
    ArrayMath* delta(int32_t offset) override;
    ArrayMath* rate(int32_t offset) override;
    ArrayMath* abs() override;
    ArrayMath* acc() override;
    ArrayMath* selectGTZ(DoubleArray condition, double fillValue) override;
    ArrayMath* selectGEZ(DoubleArray condition, double fillValue) override;
    ArrayMath* selectLTZ(DoubleArray condition, double fillValue) override;
    ArrayMath* selectLEZ(DoubleArray condition, double fillValue) override;
    ArrayMath* selectEQZ(DoubleArray condition, double fillValue) override;
    ArrayMath* selectNEZ(DoubleArray condition, double fillValue) override;
    ArrayMath* selectStartOfHour(int32_t majorTickStep, double initialMargin) override;
    ArrayMath* selectStartOfDay(int32_t majorTickStep, double initialMargin) override;
    ArrayMath* selectStartOfWeek(int32_t majorTickStep, double initialMargin) override;
    ArrayMath* selectStartOfMonth(int32_t majorTickStep, double initialMargin) override;
    ArrayMath* selectStartOfYear(int32_t majorTickStep, double initialMargin) override;
    ArrayMath* selectRegularSpacing(int32_t majorTickStep, int32_t minorTickStep, int32_t initialMargin) override;
    ArrayMath* trim(int32_t startIndex, int32_t length) override;
    ArrayMath* insert2(double value, int32_t count, int32_t insertPoint) override;
    ArrayMath* insert(DoubleArray b, int32_t insertPoint) override;
    ArrayMath* replace(double oldValue, double newValue) override;
    ArrayMath* movAvg(int32_t window) override;
    ArrayMath* expAvg(double smoothingFactor) override;
    ArrayMath* movMed(int32_t window) override;
    ArrayMath* movPercentile(int32_t window, double percentile) override;
    ArrayMath* movMax(int32_t window) override;
    ArrayMath* movMin(int32_t window) override;
    ArrayMath* movStdDev(int32_t window) override;
    ArrayMath* movCorr(int32_t window, DoubleArray b) override;
    ArrayMath* lowess2(DoubleArray x, double smoothness, int32_t iterations) override;
    ArrayMath* lowess(double smoothness, int32_t iterations) override;
    DoubleArray result() const override;
    double max() const override;
    double min() const override;
    double avg() const override;
    double sum() const override;
    double med() const override;
    double stdDev() const override;
    double percentile(double p) const override;
    int32_t maxIndex() const override;
    int32_t minIndex() const override;
    DoubleArray aggregate(DoubleArray source, int32_t method, double parameter) const override;

    // The most elements insert2 adds in one call (2 GiB of doubles).
    static constexpr int32_t kMaxInsertCount = 1 << 28;

private:
    // The template bodies are in the source file, so they can be instantiated only there. op is
    // called only when both operands are valid and need not handle gaps itself.
    template <typename Op>
    ArrayMath* combine(DoubleArray b, Op op);
    // The scalar form; x is always the right-hand operand, so sub2 and div2 compute a - x and a /
    // x.
    template <typename Op>
    ArrayMath* combineScalar(double x, Op op);
    // keep receives the condition's element, not the value being kept or replaced.
    template <typename Keep>
    ArrayMath* select(DoubleArray condition, double fillValue, Keep keep);
    // Offsets count elements other than NoValue, not array indexes.
    template <typename Running>
    ArrayMath* running(int32_t offset, Running value);
    // compute receives the packed values, their count, the width and an output buffer, and must
    // write one result for each value.
    template <typename Window>
    ArrayMath* window(int32_t width, Window compute);
    ArrayMath* calendarStarts(ulm::CalendarUnit unit, int32_t step, double margin);
    // at must not exceed the current size, and the caller checks the new length, as insert and
    // insert2 do.
    ArrayMath* splice(size_t at, const double* first, size_t count, double fill);
    std::vector<double> validValues() const;

    // Its length must fit int32_t, because result() and the index queries report positions in that
    // type. trim and splice replace the buffer; other operations write into it.
    std::vector<double> values_;
    // aggregate() is const but hands out a view of storage the object owns.
    mutable std::vector<double> aggregated_;
};
