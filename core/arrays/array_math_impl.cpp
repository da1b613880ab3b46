/*
 * Carries out the ArrayMath operations on one owned vector, changing it in place and returning the
 * object so that calls chain. Element-wise work and running transforms walk the vector directly.
 * Moving windows and lowess2 pack the elements that count with Positions, compute on the packed
 * series and scatter the results back, so a gap takes up no window width. NaN is turned into
 * NoValue where values are stored from outside, because many loops find gaps by comparing with
 * NoValue. Length changes build a second vector and swap it in, which ends earlier views from
 * result().
 */
#include "core/arrays/array_math_impl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/arrays/array_aggregate.h"
#include "core/arrays/lowess.h"
#include "core/arrays/moving_window.h"
#include "core/arrays/order_statistics.h"

using ulm::isValidValue;

namespace {

// NaN compares unequal to everything, so a stored NaN would pass the v == NoValue tests as an
// ordinary value.
double noValueIfNaN(double v) { return std::isnan(v) ? NoValue : v; }

// The elements other than NoValue as a compact series, with their indexes, so
// that running transforms and windows see only the positions that count.
struct Positions {
    // The two vectors run in parallel: value[p] was copied from element index[p], in ascending
    // index order. Being copies, they survive a later overwrite of the array.
    std::vector<uint32_t> index;
    std::vector<double> value;

    template <typename Counts>
    Positions(const std::vector<double>& v, Counts counts) {
        index.reserve(v.size());
        value.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            if (!counts(i)) continue;
            index.push_back(uint32_t(i));
            value.push_back(v[i]);
        }
    }
    size_t size() const { return index.size(); }
    // Needs one result per position and an array that has not been shortened since construction.
    // Elements without a position are left alone, so callers that want gaps there fill them first.
    void scatter(const std::vector<double>& results, std::vector<double>& v) const {
        for (size_t p = 0; p < index.size(); ++p) v[index[p]] = results[p];
    }
};

}  // namespace

ArrayMath* ArrayMath::create(DoubleArray values) { return new ArrayMathImpl(values); }

// The values are copied, so the caller's buffer is not needed after construction.
ArrayMathImpl::ArrayMathImpl(DoubleArray values) : values_(values.data, values.data + values.len) {
    for (double& v : values_) v = noValueIfNaN(v);
}

// The object must come from new, as create() makes it; neither it nor any view from result() or
// aggregate() may be used afterwards.
void ArrayMathImpl::destroy() { delete this; }

// ---- element-wise arithmetic

template <typename Op>
ArrayMath* ArrayMathImpl::combine(DoubleArray b, Op op) {
    // Elements past the end of b keep their values: with 5 elements and a b of 3, the last two are
    // untouched.
    size_t n = std::min(values_.size(), size_t(b.len));
    for (size_t i = 0; i < n; ++i) {
        double a = values_[i], x = b.data[i];
        // A gap on either side gives a gap. NoValue is an ordinary large double, so calculating
        // with it would give a number that later tests no longer recognise as missing.
        values_[i] = isValidValue(a) && isValidValue(x) ? op(a, x) : NoValue;
    }
    return this;
}

template <typename Op>
ArrayMath* ArrayMathImpl::combineScalar(double x, Op op) {
    // A scalar that is itself NoValue or NaN turns the whole array into gaps.
    bool xValid = isValidValue(x);
    for (double& a : values_) a = xValid && isValidValue(a) ? op(a, x) : NoValue;
    return this;
}

ArrayMath* ArrayMathImpl::add2(double x) { return combineScalar(x, std::plus<double>()); }
ArrayMath* ArrayMathImpl::add(DoubleArray b) { return combine(b, std::plus<double>()); }
ArrayMath* ArrayMathImpl::sub2(double x) { return combineScalar(x, std::minus<double>()); }
ArrayMath* ArrayMathImpl::sub(DoubleArray b) { return combine(b, std::minus<double>()); }
ArrayMath* ArrayMathImpl::mul2(double x) { return combineScalar(x, std::multiplies<double>()); }
ArrayMath* ArrayMathImpl::mul(DoubleArray b) { return combine(b, std::multiplies<double>()); }
ArrayMath* ArrayMathImpl::div2(double x) { return combineScalar(x, std::divides<double>()); }
ArrayMath* ArrayMathImpl::div(DoubleArray b) { return combine(b, std::divides<double>()); }

// Differs from div only where the divisor is 0: 0 / 0 gives the caller's value and any other
// number over 0 gives a gap, so 5 / 0 is NoValue rather than infinity.
ArrayMath* ArrayMathImpl::financeDiv(DoubleArray b, double zeroByZeroValue) {
    double zeroByZero = noValueIfNaN(zeroByZeroValue);
    return combine(b, [zeroByZero](double a, double x) {
        if (x != 0) return a / x;
        return a == 0 ? zeroByZero : NoValue;
    });
}

// ---- running transforms

// value(current, earlier) for every element other than NoValue, earlier being
// the one offset such elements back; the first offset become NoValue. A ring
// of offset + 1 slots (never more than the elements) holds what is needed. A
// negative offset changes nothing.
template <typename Running>
ArrayMath* ArrayMathImpl::running(int32_t offset, Running value) {
    if (offset < 0) return this;
    size_t k = size_t(offset);
    // For offset 1 the ring has 2 slots. With delta over 3, 5, 9, the first element has no
    // predecessor and becomes NoValue, 5 finds 3 in the slot written next and gives 2, and 9 finds
    // 5 and gives 4. Bounding the size by the element count keeps a huge offset from allocating a
    // huge ring.
    std::vector<double> ring(std::min(k, values_.size()) + 1);
    size_t slot = 0, seen = 0;
    for (double& v : values_) {
        if (v == NoValue) continue;
        // The original value is saved before v is overwritten, since later elements need the input
        // and not the result.
        ring[slot] = v;
        if (++slot == ring.size()) slot = 0;
        // The oldest slot, written next, holds the element k back.
        v = seen++ >= k ? value(v, ring[slot]) : NoValue;
    }
    return this;
}

ArrayMath* ArrayMathImpl::shift(int32_t offset, double fillValue) {
    if (offset < 0) return this;
    // The move must come before the fill, which overwrites leading elements that still have to be
    // passed on.
    running(offset, [](double, double earlier) { return earlier; });
    // The fill goes by plain index while the move counts only elements other than NoValue.
    // NoValue, 1, 2 shifted by 1 with fill 0 becomes 0, NoValue, 1.
    size_t filled = std::min(size_t(offset), values_.size());
    std::fill(values_.begin(), values_.begin() + ptrdiff_t(filled), noValueIfNaN(fillValue));
    return this;
}

ArrayMath* ArrayMathImpl::delta(int32_t offset) {
    return running(offset, [](double current, double earlier) { return current - earlier; });
}

ArrayMath* ArrayMathImpl::rate(int32_t offset) {
    // The result is a ratio and not a relative change: 10 followed by 12 gives 1.2. Zero after
    // zero counts as unchanged, 1.
    return running(offset, [](double current, double earlier) {
        if (earlier == 0) return current == 0 ? 1.0 : NoValue;
        return current / earlier;
    });
}

ArrayMath* ArrayMathImpl::abs() {
    for (double& v : values_)
        if (v != NoValue) v = std::fabs(v);
    return this;
}

// Gaps stay in place and do not reset the total: 1, NoValue, 2 becomes 1, NoValue, 3.
ArrayMath* ArrayMathImpl::acc() {
    double total = 0;
    for (double& v : values_) {
        if (v == NoValue) continue;
        total += v;
        v = total;
    }
    return this;
}

// ---- selections

template <typename Keep>
ArrayMath* ArrayMathImpl::select(DoubleArray condition, double fillValue, Keep keep) {
    // An empty condition selects by the values themselves; reading c[i]
    // before writing a[i] makes that safe in place.
    const double* c = condition.len ? condition.data : values_.data();
    // Elements beyond a shorter condition are neither tested nor filled.
    size_t n = condition.len ? std::min(values_.size(), size_t(condition.len)) : values_.size();
    double fill = noValueIfNaN(fillValue);
    for (size_t i = 0; i < n; ++i) {
        double a = values_[i], x = c[i];
        // A gap in the value or the condition takes precedence over the fill, so fillValue reaches
        // only elements whose condition was known and failed.
        if (!isValidValue(a) || !isValidValue(x))
            values_[i] = NoValue;
        else if (!keep(x))
            values_[i] = fill;
    }
    return this;
}

ArrayMath* ArrayMathImpl::selectGTZ(DoubleArray c, double f) { return select(c, f, [](double x) { return x > 0; }); }
ArrayMath* ArrayMathImpl::selectGEZ(DoubleArray c, double f) { return select(c, f, [](double x) { return x >= 0; }); }
ArrayMath* ArrayMathImpl::selectLTZ(DoubleArray c, double f) { return select(c, f, [](double x) { return x < 0; }); }
ArrayMath* ArrayMathImpl::selectLEZ(DoubleArray c, double f) { return select(c, f, [](double x) { return x <= 0; }); }
ArrayMath* ArrayMathImpl::selectEQZ(DoubleArray c, double f) { return select(c, f, [](double x) { return x == 0; }); }
ArrayMath* ArrayMathImpl::selectNEZ(DoubleArray c, double f) { return select(c, f, [](double x) { return x != 0; }); }

// Rewrites the buffer in place for every calendar unit; the length does not change.
ArrayMath* ArrayMathImpl::calendarStarts(ulm::CalendarUnit unit, int32_t step, double margin) {
    ulm::selectCalendarStarts(values_.data(), values_.size(), unit, step, margin);
    return this;
}

ArrayMath* ArrayMathImpl::selectStartOfHour(int32_t step, double margin) {
    return calendarStarts(ulm::CalendarUnit::Hour, step, margin);
}
ArrayMath* ArrayMathImpl::selectStartOfDay(int32_t step, double margin) {
    return calendarStarts(ulm::CalendarUnit::Day, step, margin);
}
ArrayMath* ArrayMathImpl::selectStartOfWeek(int32_t step, double margin) {
    return calendarStarts(ulm::CalendarUnit::Week, step, margin);
}
ArrayMath* ArrayMathImpl::selectStartOfMonth(int32_t step, double margin) {
    return calendarStarts(ulm::CalendarUnit::Month, step, margin);
}
ArrayMath* ArrayMathImpl::selectStartOfYear(int32_t step, double margin) {
    return calendarStarts(ulm::CalendarUnit::Year, step, margin);
}

ArrayMath* ArrayMathImpl::selectRegularSpacing(int32_t majorTickStep, int32_t minorTickStep, int32_t initialMargin) {
    // A step of 0 or less keeps every element rather than dividing by it.
    int64_t major = majorTickStep > 0 ? majorTickStep : 1;
    // Without a minor step the minor equals the major, so the test below never marks an element
    // with -NoValue.
    int64_t minor = minorTickStep > 0 ? minorTickStep : major;
    for (size_t i = 0; i < values_.size(); ++i) {
        // The distance is absolute, so elements before the margin follow the same grid. With major
        // 4, minor 2 and margin 1, indexes 1, 5 and 9 keep their values, 3 and 7 become -NoValue,
        // and even indexes become NoValue. 64 bits keep the subtraction from overflowing.
        int64_t d = std::llabs(int64_t(i) - initialMargin);
        if (d % major == 0) continue;
        values_[i] = d % minor == 0 ? -NoValue : NoValue;
    }
    return this;
}

// ---- length changes (a new buffer, so a failed allocation leaves the values)

ArrayMath* ArrayMathImpl::trim(int32_t startIndex, int32_t length) {
    int64_t size = int64_t(values_.size());
    // A negative start counts as 0, a start past the end leaves nothing, and a negative length
    // means up to the end. On 5 elements, trim(3, 4) keeps the last 2.
    int64_t start = std::max<int64_t>(startIndex, 0);
    int64_t keep = start >= size ? 0 : size - start;
    if (length >= 0) keep = std::min<int64_t>(keep, length);
    // Clamping start to the size keeps both iterators inside the vector when start lies beyond the
    // end.
    std::vector<double> kept(values_.begin() + ptrdiff_t(std::min(start, size)),
                             values_.begin() + ptrdiff_t(std::min(start, size) + keep));
    values_.swap(kept);
    return this;
}

// Inserts count elements before at: a copy of first, or count copies of
// fill when first is null.
ArrayMath* ArrayMathImpl::splice(size_t at, const double* first, size_t count, double fill) {
    // The old buffer stays intact until the swap, so first may point into values_ itself, as when
    // an array is inserted into itself through result().
    std::vector<double> grown;
    grown.reserve(values_.size() + count);
    grown.insert(grown.end(), values_.begin(), values_.begin() + ptrdiff_t(at));
    if (first)
        grown.insert(grown.end(), first, first + count);
    else
        grown.insert(grown.end(), count, fill);
    grown.insert(grown.end(), values_.begin() + ptrdiff_t(at), values_.end());
    for (double& v : grown) v = noValueIfNaN(v);
    values_.swap(grown);
    return this;
}

ArrayMath* ArrayMathImpl::insert2(double value, int32_t count, int32_t insertPoint) {
    if (count <= 0 || count > kMaxInsertCount) return this;
    // result() reports the length as int32_t, so an insertion that would exceed that range is
    // ignored and the array stays as it was.
    if (int64_t(values_.size()) + count > INT32_MAX) return this;
    // A negative insert point, or one past the end, appends.
    size_t at = insertPoint < 0 || size_t(insertPoint) > values_.size() ? values_.size() : size_t(insertPoint);
    return splice(at, nullptr, size_t(count), noValueIfNaN(value));
}

ArrayMath* ArrayMathImpl::insert(DoubleArray b, int32_t insertPoint) {
    if (b.len == 0) return this;
    if (int64_t(values_.size()) + b.len > INT32_MAX) return this;
    size_t at = insertPoint < 0 || size_t(insertPoint) > values_.size() ? values_.size() : size_t(insertPoint);
    return splice(at, b.data, size_t(b.len), 0);
}

ArrayMath* ArrayMathImpl::replace(double oldValue, double newValue) {
    // Both arguments are normalised like the stored values, so passing NaN or NoValue as oldValue
    // fills the gaps, and passing either as newValue creates them.
    double from = noValueIfNaN(oldValue), to = noValueIfNaN(newValue);
    std::replace(values_.begin(), values_.end(), from, to);
    return this;
}

// ---- moving windows and smoothing

template <typename Window>
ArrayMath* ArrayMathImpl::window(int32_t width, Window compute) {
    // A window of one element or less leaves the array unchanged, unlike movCorr, which writes 1
    // there.
    if (width <= 1) return this;
    // Gaps are dropped before the window runs: over 1, NoValue, 3 a width of 2 spans 1 and 3. The
    // gap itself stays NoValue, since scatter never writes to it.
    Positions at(values_, [this](size_t i) { return values_[i] != NoValue; });
    std::vector<double> results(at.size());
    compute(at.value.data(), at.size(), size_t(width), results.data());
    at.scatter(results, values_);
    return this;
}

ArrayMath* ArrayMathImpl::movAvg(int32_t w) { return window(w, ulm::movingAverage); }
ArrayMath* ArrayMathImpl::movMax(int32_t w) { return window(w, ulm::movingMax); }
ArrayMath* ArrayMathImpl::movMin(int32_t w) { return window(w, ulm::movingMin); }
ArrayMath* ArrayMathImpl::movStdDev(int32_t w) { return window(w, ulm::movingStdDev); }
ArrayMath* ArrayMathImpl::movMed(int32_t w) { return movPercentile(w, 50); }

ArrayMath* ArrayMathImpl::movPercentile(int32_t w, double p) {
    return window(w, [p](const double* v, size_t m, size_t width, double* out) {
        ulm::movingPercentile(v, m, width, p, out);
    });
}

ArrayMath* ArrayMathImpl::movCorr(int32_t w, DoubleArray b) {
    // An empty b stands for the element indexes, so the result is the correlation with position.
    bool byIndex = b.len == 0;
    size_t n = byIndex ? values_.size() : std::min(values_.size(), size_t(b.len));
    // Elements without a partner in b cannot be correlated and become gaps, even for the narrow
    // widths handled next.
    std::fill(values_.begin() + ptrdiff_t(n), values_.end(), NoValue);
    if (w <= 1) {
        std::fill(values_.begin(), values_.begin() + ptrdiff_t(n), 1.0);
        return this;
    }
    auto other = [&](size_t i) { return byIndex ? double(i) : b.data[i]; };
    // Only positions valid on both sides enter the window, so the two packed series stay aligned
    // pair by pair.
    Positions at(values_, [&](size_t i) { return i < n && isValidValue(values_[i]) && isValidValue(other(i)); });
    std::vector<double> paired(at.size()), results(at.size());
    for (size_t p = 0; p < at.size(); ++p) paired[p] = other(at.index[p]);
    ulm::movingCorrelation(at.value.data(), paired.data(), at.size(), size_t(w), results.data());
    // The inputs are already copied into at and paired, so the range can be blanked. Positions
    // left out of the pairing then end as gaps instead of keeping their input values.
    std::fill(values_.begin(), values_.begin() + ptrdiff_t(n), NoValue);
    at.scatter(results, values_);
    return this;
}

ArrayMath* ArrayMathImpl::expAvg(double smoothingFactor) {
    bool first = true;
    double previous = 0;
    for (double& v : values_) {
        if (v == NoValue) continue;
        // The first value that is not a gap seeds the average unchanged. With factor 0.5, the
        // values 4, 8, 2 become 4, 6, 4; gaps are passed over and keep the average as it was.
        if (!first) v = (1 - smoothingFactor) * previous + smoothingFactor * v;
        first = false;
        previous = v;
    }
    return this;
}

ArrayMath* ArrayMathImpl::lowess2(DoubleArray x, double smoothness, int32_t iterations) {
    size_t m = std::min(values_.size(), size_t(x.len));
    // A point needs a valid x and a valid y within both lengths.
    Positions at(values_, [&](size_t i) { return i < m && isValidValue(x.data[i]) && isValidValue(values_[i]); });
    std::vector<double> xs(at.size()), fitted(at.size());
    for (size_t p = 0; p < at.size(); ++p) xs[p] = x.data[at.index[p]];
    ulm::lowessSmooth(xs.data(), at.value.data(), at.size(), smoothness, iterations, 0, fitted.data());
    // Blanking everything first makes the points left out of the fit, including those beyond x,
    // end as NoValue.
    std::fill(values_.begin(), values_.end(), NoValue);
    at.scatter(fitted, values_);
    return this;
}

ArrayMath* ArrayMathImpl::lowess(double smoothness, int32_t iterations) {
    if (values_.size() < 2) return this;
    // The element index serves as x. This local vector must live through the lowess2 call, which
    // reads it through a view.
    std::vector<double> index(values_.size());
    for (size_t i = 0; i < index.size(); ++i) index[i] = double(i);
    return lowess2(ulm::makeDoubleArray(index), smoothness, iterations);
}

// ---- statistics

DoubleArray ArrayMathImpl::result() const { return DoubleArray(values_.data(), int32_t(values_.size())); }

// Hands out a copy, so percentile() can let its helper work in place without disturbing the order
// of values_ in a const method.
std::vector<double> ArrayMathImpl::validValues() const {
    std::vector<double> valid;
    valid.reserve(values_.size());
    for (double v : values_)
        if (isValidValue(v)) valid.push_back(v);
    return valid;
}

double ArrayMathImpl::max() const { return ulm::maxValue(result()); }
double ArrayMathImpl::min() const { return ulm::minValue(result()); }

// Gives -1 when nothing is valid. The strict comparison keeps the first of equal values: 3, 7, 7
// gives 1.
int32_t ArrayMathImpl::maxIndex() const {
    int32_t best = -1;
    for (size_t i = 0; i < values_.size(); ++i)
        if (isValidValue(values_[i]) && (best < 0 || values_[i] > values_[size_t(best)])) best = int32_t(i);
    return best;
}

// Same rules as maxIndex: the first of equal minima, or -1.
int32_t ArrayMathImpl::minIndex() const {
    int32_t best = -1;
    for (size_t i = 0; i < values_.size(); ++i)
        if (isValidValue(values_[i]) && (best < 0 || values_[i] < values_[size_t(best)])) best = int32_t(i);
    return best;
}

double ArrayMathImpl::sum() const {
    double total = 0;
    for (double v : values_)
        if (isValidValue(v)) total += v;
    return total;
}

double ArrayMathImpl::avg() const {
    double total = 0;
    size_t n = 0;
    for (double v : values_) {
        if (!isValidValue(v)) continue;
        total += v;
        ++n;
    }
    // The mean is 0 when nothing is valid, as is sum(), so a result of 0 alone does not show that
    // data was present.
    return n ? total / double(n) : 0;
}

double ArrayMathImpl::stdDev() const {
    std::vector<double> valid = validValues();
    return valid.empty() ? 0 : ulm::populationStdDev(valid.data(), valid.size());
}

double ArrayMathImpl::percentile(double p) const {
    // A lone element is returned as stored, so a single gap gives NoValue, while a longer or empty
    // array without valid values gives 0.
    if (values_.size() == 1) return values_[0];
    std::vector<double> valid = validValues();
    return valid.empty() ? 0 : ulm::percentileInPlace(valid.data(), valid.size(), p);
}

double ArrayMathImpl::med() const { return percentile(50); }

DoubleArray ArrayMathImpl::aggregate(DoubleArray source, int32_t method, double parameter) const {
    // A fresh vector is used because aggregateGroups clears its output first, and source may be
    // the view returned by the previous aggregate call.
    std::vector<double> grouped;
    ulm::aggregateGroups(result(), source, method, parameter, grouped);
    aggregated_.swap(grouped);
    return DoubleArray(aggregated_.data(), int32_t(aggregated_.size()));
}
