// The layout of a line layer: each data set's points mapped to pixels and
// handed to its line, in fast mode thinned to a few points per pixel column.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "axis/axis.h"
#include "xy/layer/coordinate.h"
#include "xy/line/line_layer_impl.h"
#include "xy/layer/value_extremes.h"
#include "xy/xy_chart.h"

void LineLayerImpl::layout() {
    LayerImpl::layout();  // renders every data set's symbol in its colours
    XYChart* chart = getChart();
    if (!chart) return;
    const Axis* xAxis = chart->xAxis();
    const int64_t axisPixels =
        std::llabs(int64_t(getXCoor(xAxis->getMaxValue())) - int64_t(getXCoor(xAxis->getMinValue())));
    const bool fast = fastLineMode_ && int64_t(getPointCount()) >= 3 * axisPixels;
    for (int i = 0; i < getDataSetCount(); ++i) {
        auto* line = static_cast<MultiLine*>(getLine(i));
        if (line) layoutDataSet(i, line, fast);
    }
}

namespace {

struct LinePoint {
    double x = NoValue, y = NoValue;
    int index = -1;
    bool valid() const { return x != NoValue && y != NoValue; }
};

// Where the points of one data set land: canvas pixels of the axis frame
// with the data set's 3D shift, NoValue where a coordinate is missing.
class PointMapper {
public:
    PointMapper(const LayerImpl& layer, const DataSetImpl& ds, const Axis* yAxis, int dx, int dy, double yBase,
                double yDirection, bool inverted)
        : layer_(layer), ds_(ds), yAxis_(yAxis), dx_(dx), dy_(dy), yBase_(yBase), yDirection_(yDirection),
          count_(ds.valueCount()), inverted_(inverted) {}

    int count() const { return count_; }
    // The point index of walking step k: reversed on an inverted x axis.
    int index(int k) const { return inverted_ ? count_ - 1 - k : k; }
    double xPixel(int i) const {
        const double x = layer_.getXPosition(i);
        if (isMissing(x)) return NoValue;
        const double p = layer_.toXPixel(x) + dx_;
        return std::isnan(p) ? NoValue : p;
    }
    const double& value(int i) const { return ds_.values()[size_t(i)]; }
    // The mapping of toYPixel, with the axis resolved once per data set.
    double yPixelOf(double y) const {
        if (isMissing(y) || !yAxis_) return NoValue;
        const double p = (yBase_ + yDirection_ * yAxis_->valueToPixel(y)) - dy_;
        return std::isnan(p) ? NoValue : p;
    }
    double yPixel(int i) const { return yPixelOf(value(i)); }
    LinePoint at(int k) const {
        LinePoint p;
        p.index = index(k);
        p.x = xPixel(p.index);
        p.y = yPixel(p.index);
        return p;
    }

private:
    const LayerImpl& layer_;
    const DataSetImpl& ds_;
    const Axis* yAxis_;
    int dx_, dy_;
    double yBase_, yDirection_;
    int count_;
    bool inverted_;
};

// The pixel column of an x pixel; far columns saturate, which keeps the
// difference of two columns inside 64 bits.
int64_t columnOf(double x) { return int64_t(std::floor(std::clamp(x, -4e15, 4e15) + 0.5)); }

// Dense data thinned to the points that shape each pixel column: its
// first, highest, lowest and last, and fewer where a neighbour column
// already joins the line. Only the points kept are given an x pixel.
class ColumnThinner {
public:
    ColumnThinner(MultiLine* line, const PointMapper& points) : line_(line), points_(points) {}

    void addValid(int64_t column, double y, int index) {
        if (started_ && exists_ && column == column_) {
            if (y > maxY_.y) maxY_ = {y, index};
            if (y < minY_.y) minY_ = {y, index};
            last_ = {y, index};
            return;
        }
        const bool adjacent = started_ && exists_ && std::llabs(column - column_) <= 1;
        if (started_) flush(adjacent);
        started_ = exists_ = true;
        column_ = column;
        first_ = maxY_ = minY_ = last_ = {y, index};
        firstMarked_ = !adjacent;
    }
    // A point with a missing coordinate opens a column of its own, shared
    // with the missing points right after it.
    void addMissing(const LinePoint& p) {
        if (started_ && !exists_) return;
        if (started_) flush(false);
        started_ = true;
        exists_ = false;
        missing_ = p;
    }
    void finish() { addMissing(LinePoint()); }

    struct Kept {
        double y;
        int index;
    };
    // A whole column at once, as its points one by one would leave it.
    void addColumn(int64_t column, const Kept& first, const Kept& maxY, const Kept& minY, const Kept& last) {
        addValid(column, first.y, first.index);
        maxY_ = maxY;
        minY_ = minY;
        last_ = last;
    }

private:
    void emit(const Kept& k) { line_->addPoint(points_.xPixel(k.index), k.y, k.index); }

    void flush(bool adjacent) {
        if (!exists_) {
            line_->addPoint(missing_.x, missing_.y, missing_.index);
            return;
        }
        if (firstMarked_) emit(first_);
        const Kept& e = maxY_.index <= minY_.index ? maxY_ : minY_;
        const Kept& l = maxY_.index <= minY_.index ? minY_ : maxY_;
        if (!firstMarked_ || e.index != first_.index) emit(e);
        if (l.index != e.index) emit(l);
        if (!adjacent && last_.index != l.index) emit(last_);
    }

    MultiLine* line_;
    const PointMapper& points_;
    bool started_ = false, exists_ = false, firstMarked_ = false;
    int64_t column_ = 0;
    Kept first_{}, maxY_{}, minY_{}, last_{};
    LinePoint missing_;
};

// The first walking step after k whose point lies outside column c, when
// the x pixels of the walk never decrease or never increase: a galloping
// search, so a column of many points costs a few x mappings.
int columnEnd(const PointMapper& points, int k, int64_t c) {
    auto inColumn = [&](int step) { return columnOf(points.xPixel(points.index(step))) == c; };
    int lo = k, hi = k + 1;
    for (int stride = 1; hi < points.count() && inColumn(hi); stride *= 2) {
        lo = hi;
        hi = int(std::min<int64_t>(points.count(), int64_t(lo) + stride));
    }
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (inColumn(mid) ? lo : hi) = mid;
    }
    return hi;
}

// A column of the walk (steps k to end) summed up from the data values
// instead of mapping each: the y mapping keeps order, so the highest and
// lowest pixels belong to the smallest and largest values. The first of
// several values on one extreme pixel wins, as in a walk point by point:
// the values before the extreme one, all nearer the middle, are checked
// through the one nearest to it. False (nothing added) where a value is
// missing or a pixel not finite.
bool addColumnByValues(ColumnThinner& thinner, const PointMapper& points, int k, int end, int64_t column) {
    using Kept = ColumnThinner::Kept;
    const int firstIndex = points.index(k), lastIndex = points.index(end - 1);
    const int stride = firstIndex <= lastIndex ? 1 : -1;
    const double* values = &points.value(0);
    const double first = values[firstIndex];
    const ValueExtremes range =
        valueExtremes(values + std::min(firstIndex, lastIndex), size_t(end - k), first, first);
    if (!range.allFinite) return false;
    // Where an extreme first appears in walk order, and the extreme of the
    // values walked before it (NoValue when it is the first).
    auto firstOf = [&](double extreme) {
        int i = firstIndex;
        while (values[i] != extreme) i += stride;
        return i;
    };
    auto before = [&](int i, bool smallest) {
        if (i == firstIndex) return NoValue;
        const int from = stride > 0 ? firstIndex : i + 1;
        const ValueExtremes e = valueExtremes(values + from, size_t(std::abs(i - firstIndex)), first, first);
        return smallest ? e.lo : e.hi;
    };
    const int lowIndex = firstOf(range.lo), highIndex = firstOf(range.hi);
    const double pLow = points.yPixelOf(values[lowIndex]), pHigh = points.yPixelOf(values[highIndex]);
    const double pFirst = points.yPixelOf(first), pLast = points.yPixelOf(values[lastIndex]);
    for (double p : {pLow, pHigh, pFirst, pLast})
        if (!std::isfinite(p)) return false;
    auto sharesPixel = [&](double before, double p) {
        return before != NoValue && points.yPixelOf(before) == p;
    };
    if (sharesPixel(before(lowIndex, true), pLow) || sharesPixel(before(highIndex, false), pHigh)) return false;
    Kept maxY{pLow, lowIndex}, minY{pHigh, highIndex};
    if (pHigh > pLow) std::swap(maxY, minY);
    if (pHigh == pLow) maxY = minY = {pFirst, firstIndex};  // one pixel row: the first point holds both
    thinner.addColumn(column, {pFirst, firstIndex}, maxY, minY, {pLast, lastIndex});
    return true;
}

}  // namespace

// Whether the x pixels of the walk are ordered, so that each pixel column
// is one stretch of it: x positions all present, never decreasing or never
// increasing, and finite pixels at both ends (the mapping keeps order).
bool LineLayerImpl::xPixelsOrdered(int count) const {
    if (count < 1) return false;
    if (!hasNoXValues()) {
        int direction = 0;
        double previous = getXPosition(0);
        if (isMissing(previous)) return false;
        for (int i = 1; i < count; ++i) {
            const double x = getXPosition(i);
            if (isMissing(x)) return false;
            const int d = (x > previous) - (x < previous);
            if (d != 0 && direction != 0 && d != direction) return false;
            if (d != 0) direction = d;
            previous = x;
        }
    }
    return std::isfinite(toXPixel(getXPosition(0))) && std::isfinite(toXPixel(getXPosition(count - 1)));
}

void LineLayerImpl::layoutDataSet(int i, MultiLine* line, bool fast) {
    const DataSetImpl& ds = *dataSets_[size_t(i)];
    int dx = 0, dy = 0;
    dataSetShift(i, dx, dy);
    const double yBase = swapXY_ ? double(top_) : double(top_) + height_;
    const PointMapper points(*this, ds, resolveYAxis(ds.ownYAxis()), dx, dy, yBase, swapXY_ ? 1.0 : -1.0,
                             getChart()->xAxis()->isInverted());
    const int count = points.count();
    if (!fast) {
        line->reservePoints(size_t(std::max(count, 0)));
        for (int k = 0; k < count; ++k) {
            const LinePoint p = points.at(k);
            line->addPoint(p.x, p.y, p.index);
        }
        finishLine(dx, dy, line);
        return;
    }
    ColumnThinner thinner(line, points);
    if (xPixelsOrdered(count)) {
        for (int k = 0; k < count;) {
            const int64_t column = columnOf(points.xPixel(points.index(k)));
            const int end = columnEnd(points, k, column);
            if (addColumnByValues(thinner, points, k, end, column)) {
                k = end;
                continue;
            }
            for (; k < end; ++k) {
                const int index = points.index(k);
                const double y = points.yPixel(index);
                if (y == NoValue) thinner.addMissing({points.xPixel(index), y, index});
                else thinner.addValid(column, y, index);
            }
        }
    } else {
        for (int k = 0; k < count; ++k) {
            const LinePoint p = points.at(k);
            if (p.valid()) thinner.addValid(columnOf(p.x), p.y, p.index);
            else thinner.addMissing(p);
        }
    }
    thinner.finish();
    finishLine(dx, dy, line);
}
