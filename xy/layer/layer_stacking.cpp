// Data-combine methods (stacking, percentages) and the axis-range
// reductions the automatic scaling asks the layer for.
#include <cmath>
#include <vector>

#include "xy/layer/layer_impl.h"
#include "xy/layer/value_extremes.h"

namespace {

// With equal arguments the first is returned, which is why the order of the values decides between
// 0 and -0.
double minimumOf(double a, double b) { return a > b ? b : a; }
double maximumOf(double a, double b) { return a < b ? b : a; }
// Ignores numbers that are not positive: -3 and 5 give 5, whichever comes first.
double smallestPositive(double a, double b) {
    if (a <= 0) return b <= 0 ? NoValue : b;
    if (b <= 0) return a;
    return minimumOf(a, b);
}
double largestNegative(double a, double b) {
    if (a >= 0) return b >= 0 ? -NoValue : b;
    if (b >= 0) return a;
    return maximumOf(a, b);
}

template <typename F>
double reduceValues(const std::vector<double>& values, double r, F f) {
    // Missing values are left out, as they are a marker and must not win a reduction.
    for (const double v : values)
        if (v != NoValue) r = f(r, v);
    return r;
}

// The same for the smallest or largest value, scanned in vector lanes.
// Only a zero result can depend on the order (0 and -0 compare equal and
// the first stays): it is taken again in order.
template <typename F>
double extremeOf(const std::vector<double>& values, double r, F f, bool smallest) {
    // Both bounds start from r, so the result of one data set can be carried on into the next.
    const ValueExtremes x = valueExtremes(values.data(), values.size(), r, r);
    const double e = smallest ? x.lo : x.hi;
    return e == 0 ? reduceValues(values, r, f) : e;
}

// What a reduction starts from: the value any datum replaces.
double startOf(double (*f)(double, double)) { return -f(-1.7e308, 1.7e308); }

}  // namespace

// Gives the upper end of data set k's part of the stack at index i, in the units of the axis: a
// running sum for method 1, a percentage for method 4, and the plain value otherwise.
double LayerImpl::stackedPosition(int k, int i) const {
    const double v = getValue(k, i);
    if (v == NoValue) return NoValue;
    const int group = dataSets_[size_t(k)]->getGroup();
    // A stack is a run of neighbouring data sets with the same group, since the loops stop at the
    // first different one. With groups 0, 0, 1, 0 the last data set does not stand on the first
    // two.
    auto sameGroup = [&](int j) {
        return j >= 0 && j < getDataSetCount() && dataSets_[size_t(j)]->getGroup() == group;
    };
    if (combineMethod_ == 1) {
        double acc = v;
        for (int j = k - 1; sameGroup(j); --j) {
            const double w = getValue(j, i);
            // Positive and negative values stack apart, with zero counted as positive. For 10, -5
            // and 20 the third data set ends at 30 and the second stays at -5.
            if (w != NoValue && ((acc >= 0 && w >= 0) || (acc < 0 && w < 0))) acc += w;
        }
        return acc;
    }
    if (combineMethod_ == 4) {
        // The share counts absolute values up to and including this data set: for 10, 30 and 60
        // the second ends at 40 percent. The downward loop must come first, because the total
        // continues from its sum.
        double below = std::fabs(v);
        int n = 1;
        for (int j = k - 1; sameGroup(j); --j) {
            const double w = getValue(j, i);
            if (w == NoValue) continue;
            below += std::fabs(w);
            ++n;
        }
        double total = below;
        int count = n;
        for (int j = k + 1; sameGroup(j); ++j) {
            const double w = getValue(j, i);
            if (w == NoValue) continue;
            total += std::fabs(w);
            ++count;
        }
        // All zero: the data sets share the whole equally, in whole percent.
        if (total > 0) return below * 100 / total;
        // Three zeros end at 33, 66 and 100 by integer division. The count is at least 1, as v
        // itself is present.
        return double(n * 100 / count);
    }
    return v;
}

bool LayerImpl::hasNoXValues() const {
    return xValues_.empty() && xStart_ == NoValue && xEnd_ == NoValue;
}

// Follows the same order of sources as getXPosition, so the range matches the positions in use.
double LayerImpl::reduceX(Reducer f) {
    double r = startOf(f);
    if (!xValues_.empty()) {
        for (double x : xValues_)
            if (x != NoValue) r = f(r, x);
        return r;
    }
    // Positions between the two ends cannot lie outside them, so the ends suffice. They may come
    // in either order.
    if (xStart_ != NoValue && xEnd_ != NoValue) return f(xStart_, xEnd_);
    if (pointCount_ >= 1) return f(0, pointCount_ - 1);
    return r;
}

const Axis* LayerImpl::dataSetAxis(const DataSetImpl& ds) const {
    return resolveYAxis(ds.ownYAxis());
}

const Axis* LayerImpl::groupAxis(size_t firstDataSet) const {
    return dataSetAxis(*dataSets_[firstDataSet]);
}

// The first data set of a run speaks for the axis of the whole group, and one such group on the
// axis is enough.
bool LayerImpl::isPercentageAxis(const Axis* axis) {
    if (combineMethod_ != 4 || dataSets_.empty()) return false;
    const Axis* a = resolveYAxis(axis);
    for (size_t k = 0; k < dataSets_.size(); ++k) {
        const bool firstOfGroup = k == 0 || dataSets_[k]->getGroup() != dataSets_[k - 1]->getGroup();
        if (firstOfGroup && groupAxis(k) == a) return true;
    }
    return false;
}

// Runs one reduction over what is shown on an axis: single values and stack ends for method 1, the
// fixed range 0 to 100 for a percentage axis, and the plain values otherwise.
double LayerImpl::reduceY(const Axis* axis, Reducer f) {
    const Axis* a = resolveYAxis(axis);
    const double e = startOf(f);
    double r = e;
    if (combineMethod_ == 1) {
        for (int i = 0; i < pointCount_; ++i) {
            for (size_t g = 0; g < dataSets_.size();) {
                size_t end = g + 1;
                while (end < dataSets_.size() && dataSets_[end]->getGroup() == dataSets_[g]->getGroup())
                    ++end;
                if (groupAxis(g) == a) {
                    // Two sums are kept, as in stackedPosition: 10, -5 and 20 reach up to 30 and
                    // down to -5, so the maximum grows from 20 to 30.
                    double pos = 0, neg = 0;
                    for (size_t k = g; k < end; ++k) {
                        const double v = dataSets_[k]->getValue(i);
                        if (v == NoValue) continue;
                        r = f(r, v);
                        (v >= 0 ? pos : neg) += v;
                    }
                    // The stacks' ends count too.
                    if (r != e) {
                        // The sign tests keep an unused sum of 0 out of the result. With only -2
                        // and -5 the maximum stays -2; taking in pos would raise it to 0.
                        if (r > 0) r = f(r, pos);
                        if (r < 0) r = f(r, neg);
                    }
                }
                g = end;
            }
        }
        return r;
    }
    if (isPercentageAxis(a)) return f(0, 100);
    for (const auto& ds : dataSets_) {
        if (dataSetAxis(*ds) != a) continue;
        const std::vector<double>& values = ds->values();
        // The common reductions inlined: a call per value would dominate the
        // scan of dense data.
        if (f == minimumOf)
            r = extremeOf(values, r, minimumOf, true);
        else if (f == maximumOf)
            r = extremeOf(values, r, maximumOf, false);
        else
            r = reduceValues(values, r, f);
    }
    return r;
}

double LayerImpl::getMinX() { return reduceX(minimumOf); }
double LayerImpl::getMaxX() { return reduceX(maximumOf); }
double LayerImpl::getMinPositiveX() {
    const double r = reduceX(smallestPositive);
    // The start value here is -1.7e308, and it is still in place when there was nothing to reduce.
    // It is reported as NoValue.
    return r <= 0 ? NoValue : r;
}
double LayerImpl::getMaxNegativeX() {
    const double r = reduceX(largestNegative);
    // The start value is 1.7e308 in this case, so a result that is not negative means none was
    // found.
    return r >= 0 ? -1.7e308 : r;
}
double LayerImpl::getMinY(const Axis* axis) { return reduceY(axis, minimumOf); }
double LayerImpl::getMaxY(const Axis* axis) { return reduceY(axis, maximumOf); }
// Finds both ends in a single scan of the plain values. Stacked and percentage ranges need the
// rules of reduceY and are reduced once for each end.
void LayerImpl::getYRange(const Axis* axis, double& lo, double& hi) {
    const Axis* a = resolveYAxis(axis);
    if (combineMethod_ == 1 || isPercentageAxis(a)) {
        lo = getMinY(axis);
        hi = getMaxY(axis);
        return;
    }
    lo = startOf(minimumOf);
    hi = startOf(maximumOf);
    for (const auto& ds : dataSets_) {
        if (dataSetAxis(*ds) != a) continue;
        // The bounds so far go in and come back widened, so they add up over the data sets of this
        // axis.
        const ValueExtremes e = valueExtremes(ds->values().data(), ds->values().size(), lo, hi);
        lo = e.lo;
        hi = e.hi;
    }
    // A zero can depend on the order of the values: taken again in order.
    if (lo == 0) lo = getMinY(axis);
    if (hi == 0) hi = getMaxY(axis);
}
double LayerImpl::getMinPositiveY(const Axis* axis) {
    const double r = reduceY(axis, smallestPositive);
    return r <= 0 ? NoValue : r;
}
double LayerImpl::getMaxNegativeY(const Axis* axis) {
    const double r = reduceY(axis, largestNegative);
    return r >= 0 ? -1.7e308 : r;
}
