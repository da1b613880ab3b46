/*
 * Turns data sets into pixel paths held by one line object per data set. Layout maps each value
 * through the axes, adds the data set's 3D shift, and feeds the points to the line either directly
 * or through a thinner for dense data. It then calls finishLine, the hook where derived layers set
 * up their own kind of line. Lines are created on first request, so a caller can hold one before
 * layout fills it.
 */
#include "xy/line_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "graphics/effect_codes.h"
#include "xy/coordinate.h"
#include "xy/xy_chart.h"

LineLayerImpl::LineLayerImpl() { LayerImpl::setDataCombineMethod(0); }

// The lines announce their deaths before the data sets go.
LineLayerImpl::~LineLayerImpl() { lines_.clear(); }

// The values are copied, and a NaN becomes NoValue in its own slot, so later entries keep their
// index.
void LineLayerImpl::setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY,
                                   ScaleType scaleTypeY) {
    auto store = [this](DoubleArray data, std::vector<double>& out) {
        const DoubleArray t = trimmed(data);
        out.assign(size_t(std::max(t.len, 0)), NoValue);
        for (int i = 0; i < t.len; ++i)
            if (!std::isnan(t.data[i])) out[size_t(i)] = t.data[i];
    };
    store(zDataX, zDataX_);
    store(zDataY, zDataY_);
    scaleTypeX_ = scaleTypeX;
    scaleTypeY_ = scaleTypeY;
}

void LineLayerImpl::setGapColor(int lineColor, int lineWidth) {
    gapColor_ = lineColor;
    gapLineWidth_ = lineWidth;
}

void LineLayerImpl::setImageMapWidth(int width) {
    // Rounds half the width up: 5 gives 3 and 4 gives 2, while zero and negative widths give 0.
    // The 64-bit sum keeps the largest int from overflowing.
    const int64_t half = (int64_t(width) + 1) / 2;
    imageMapHalfWidth_ = half > 0 ? int(half) : 0;
}

// Creates the lines up to the requested one, so that a position in lines_ equals the data set
// number: asking for 3 first makes 0 to 3.
LineObj* LineLayerImpl::getLine(int dataSet) {
    if (dataSet < 0 || dataSet >= getDataSetCount()) return nullptr;
    while (int(lines_.size()) <= dataSet) lines_.emplace_back(createLine());
    return lines_[size_t(dataSet)].get();
}

MultiLine* LineLayerImpl::createLine() { return new MultiLine(); }

void LineLayerImpl::finishLine(int dx, int dy, MultiLine* line) {
    // The offsets cancel the shift that layoutDataSet put into the points. With left_ 50 and dx 8,
    // a point 20 pixels into the plot is stored at 78, and 78 - 58 gives 20 again.
    line->finish(dx + left_, top_ - dy, width_, height_);
}

void LineLayerImpl::prepare() {
    if (ulm::isCylinderEffect(borderEffect())) {
        for (auto& ds : dataSets_)
            if (ds->shadowColor == -1) ds->shadowColor = int(0xffff0007u);
    }
    LayerImpl::prepare();
}

void LineLayerImpl::dataSetShift(int i, int& dx, int& dy) const {
    const int n = getDataSetCount();
    // Integer division drops the remainder: a depth of 10 over 3 data sets shifts them by 0, 3 and
    // 6.
    const int64_t bx = n > 0 ? xDepth() / n : 0, by = n > 0 ? yDepth() / n : 0;
    int64_t sx = i * bx, sy = i * by;
    if (swapXY_) {
        sx = -sx;
        sy = -sy;
    }
    dx = int(std::clamp<int64_t>(sx, -1073741823, 1073741823));
    dy = int(std::clamp<int64_t>(sy, -1073741823, 1073741823));
}

void LineLayerImpl::layout() {
    LayerImpl::layout();  // renders every data set's symbol in its colours
    XYChart* chart = getChart();
    if (!chart) return;
    const Axis* xAxis = chart->xAxis();
    const int64_t axisPixels =
        std::llabs(int64_t(getXCoor(xAxis->getMaxValue())) - int64_t(getXCoor(xAxis->getMinValue())));
    // Thinning needs three points per axis pixel on average, so a 500 pixel axis starts it at 1500
    // points.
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

// Dense data thinned to the points that shape each pixel column: its
// first, highest, lowest and last, and fewer where a neighbour column
// already joins the line.
class ColumnThinner {
public:
    explicit ColumnThinner(MultiLine* line) : line_(line) {}

    void add(const LinePoint& p) {
        const bool valid = p.valid();
        const int64_t column = valid ? int64_t(std::floor(p.x + 0.5)) : 0;
        // Values in the same column only update the extremes and the last point, and a run of
        // missing values collapses into one entry.
        if (started_ && valid == exists_ && (!valid || column == column_)) {
            if (valid) {
                if (p.y > maxY_.y) maxY_ = p;
                if (p.y < minY_.y) minY_ = p;
                last_ = p;
            }
            return;
        }
        const bool adjacent = started_ && exists_ && valid && std::llabs(column - column_) <= 1;
        if (started_) flush(adjacent);
        started_ = true;
        exists_ = valid;
        column_ = column;
        first_ = maxY_ = minY_ = last_ = p;
        firstMarked_ = !adjacent;
    }

private:
    void emit(const LinePoint& p) { line_->addPoint(p.x, p.y, p.index); }

    // An isolated column with y values 5, 9, 2, 4 at rising indexes emits all four points; with
    // neighbours on both sides it emits just 9 and 2. Comparing indexes drops a point that fills
    // two roles, so 2, 5, 9 alone emits only its ends.
    void flush(bool adjacent) {
        if (firstMarked_) emit(first_);
        if (!exists_) return;
        const LinePoint& e = maxY_.index <= minY_.index ? maxY_ : minY_;
        const LinePoint& l = maxY_.index <= minY_.index ? minY_ : maxY_;
        if (!firstMarked_ || e.index != first_.index) emit(e);
        if (l.index != e.index) emit(l);
        if (!adjacent && last_.index != l.index) emit(last_);
    }

    MultiLine* line_;
    bool started_ = false, exists_ = false, firstMarked_ = false;
    int64_t column_ = 0;
    LinePoint first_, maxY_, minY_, last_;
};

}  // namespace

void LineLayerImpl::layoutDataSet(int i, MultiLine* line, bool fast) {
    const DataSetImpl& ds = *dataSets_[size_t(i)];
    const Axis* yAxis = resolveYAxis(ds.ownYAxis());
    int dx = 0, dy = 0;
    dataSetShift(i, dx, dy);
    const int count = ds.valueCount();
    const bool inverted = getChart()->xAxis()->isInverted();
    auto pointAt = [&](int k) {
        LinePoint p;
        // An inverted axis is walked from the last index, so the path still runs in pixel order,
        // while index keeps naming the original value.
        p.index = inverted ? count - 1 - k : k;
        const double x = getXPosition(p.index), y = ds.getValue(p.index);
        if (!isMissing(x)) p.x = toXPixel(x) + dx;
        // The mapping of toYPixel, with the axis resolved once per data set.
        if (!isMissing(y) && yAxis) {
            const double v = yAxis->valueToPixel(y);
            // With top_ 30, height_ 200, v 50 and dy 5 this gives 175, or 75 when swapped. Without
            // an axis y stays NoValue and the point counts as a gap.
            p.y = (swapXY_ ? double(top_) + v : double(top_) + height_ - v) - dy;
        }
        // LinePoint::valid compares with NoValue only, so a NaN left by the mapping would pass as
        // a real point.
        if (std::isnan(p.x)) p.x = NoValue;
        if (std::isnan(p.y)) p.y = NoValue;
        return p;
    };
    if (fast) {
        ColumnThinner thinner(line);
        for (int k = 0; k < count; ++k) thinner.add(pointAt(k));
        thinner.add(LinePoint());  // flushes the last column
    } else {
        for (int k = 0; k < count; ++k) {
            const LinePoint p = pointAt(k);
            line->addPoint(p.x, p.y, p.index);
        }
    }
    // This has to follow the last addPoint, since step lines rebuild their whole path here.
    finishLine(dx, dy, line);
}
