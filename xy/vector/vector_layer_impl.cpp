/*
 * Turns each data point into an arrow's tail, bearing and length in pixels, and answers hot spots,
 * labels and axis ranges for it. setVector stores the lengths and directions, and the raw
 * accessors read them back, or take the next point when end-point mode has no array.
 * computeVectorGeometry combines these with the axes, alignment and margins, and hot spots are
 * outlined from its result. Field substitution reports the raw values instead, and in end-point
 * mode the reducers include the stored end points.
 */
#include "xy/vector/vector_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "xy/layer/coordinate.h"
#include "xy/xy_chart.h"

namespace {

constexpr double kPi = 3.14159265358979;
// Pixel coordinates stay within this so that sums of two fit an int.
constexpr double kPixelLimit = 1073741823.0;

// Halves round up, so a delta of -2.5 moves by -2; the clamp comes before the cast, which could
// not hold a larger double.
int movedBy(int from, double delta) {
    return int(std::clamp(double(from) + std::floor(delta + 0.5), -kPixelLimit, kPixelLimit));
}

// Whether index i has a following index to join to.
bool hasNext(int i) { return i >= 0 && i < INT32_MAX; }

}  // namespace

void VectorLayerImpl::setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) {
    // Trimmed like every data array; NaN is kept as a missing value.
    auto store = [this](DoubleArray data, std::vector<double>& out) {
        const DoubleArray t = trimmed(data);
        // Slots start as NoValue and NaN entries are skipped, so later code has a single missing
        // mark to test for.
        out.assign(size_t(std::max(t.len, 0)), NoValue);
        for (int i = 0; i < t.len; ++i)
            if (!std::isnan(t.data[i])) out[size_t(i)] = t.data[i];
    };
    store(lengths, lengths_);
    store(directions, directions_);
    lengthScale_ = lengthScale;
}

void VectorLayerImpl::setVectorMargin(double startMargin, double endMargin) {
    startMargin_ = startMargin;
    endMargin_ = endMargin == NoValue ? startMargin : endMargin;
}

double VectorLayerImpl::rawDirection(int i) const {
    // Without directions, each arrow ends at the following point of the first data set, whichever
    // data set is being drawn, which chains the points together.
    if (endPointMode() && directions_.empty()) return hasNext(i) ? getValue(0, i + 1) : NoValue;
    return i >= 0 && i < int(directions_.size()) ? directions_[size_t(i)] : NoValue;
}

double VectorLayerImpl::rawLength(int i) const {
    if (endPointMode() && lengths_.empty()) return hasNext(i) ? getXPosition(i + 1) : NoValue;
    return i >= 0 && i < int(lengths_.size()) ? lengths_[size_t(i)] : NoValue;
}

VectorLayerImpl::VectorGeometry VectorLayerImpl::computeVectorGeometry(int dataSet, int i) const {
    VectorGeometry g;
    if (!getChart() || dataSet < 0 || dataSet >= getDataSetCount()) return g;
    const DataSetImpl& ds = *dataSets_[size_t(dataSet)];
    const Axis* axis = resolveYAxis(ds.ownYAxis());
    const double X = getXPosition(i), Y = ds.getValue(i);
    const double D = rawDirection(i), L = rawLength(i);
    // Returning here leaves length at NoValue, which is what hasArrow tests.
    if (isMissing(X) || isMissing(Y) || isMissing(D) || isMissing(L)) return g;
    g.x = getXCoor(X);
    g.y = getYCoor2(Y, axis);
    double length = 0, direction = 0;
    if (endPointMode()) {
        // dy is tail minus end, since pixel y grows downward, so atan2(dx, dy) gives compass
        // degrees: an end straight to the right gives 90. With swapped axes the screen offsets
        // trade places, and adding 360 before fmod turns -90 into 270.
        const double dx = double(getXCoor(L)) - g.x, dy = double(g.y) - getYCoor2(D, axis);
        length = std::sqrt(dx * dx + dy * dy);
        const double radians = swapXY_ ? std::atan2(-dy, -dx) : std::atan2(dx, dy);
        direction = std::fmod(radians * 180 / kPi + 360, 360);
    } else {
        direction = L < 0 ? std::fmod(D + 180, 360) : D;
        length = L;
        // The length is measured from the point itself, so on a non-linear axis it depends on
        // where the point lies. Only the sign of L turns the arrow; the sign of the pixel
        // difference is dropped below.
        if (lengthScale_ == 1) length = toXPixel(X + L) - toXPixel(X);
        else if (lengthScale_ == 2) length = toYPixel(Y + L, axis) - toYPixel(Y, axis);
        length = std::fabs(length);
    }
    if (!std::isfinite(length) || !std::isfinite(direction)) return g;
    // Swapped only now, because the axis work above needs the unswapped frame while the shifts
    // below act on the screen.
    if (swapXY_) std::swap(g.x, g.y);

    // The alignment moves the tail back along the arrow; the start margin
    // moves it forward.
    double m = startMargin_;
    // With length 40, alignment 8 and a start margin of 5, m is -35: the tail moves back 35, the
    // length shrinks to 35, and the tip lands on the point.
    if (arrowAlignment_ == 8) m -= length;
    else if (arrowAlignment_ == 5) m -= length / 2;
    if (m != 0) {
        const double radians = direction * kPi / 180;
        g.x = movedBy(g.x, std::sin(radians) * m);
        g.y = movedBy(g.y, -std::cos(radians) * m);
    }
    // Margins that use up the whole length leave no arrow, though g.x and g.y stay set.
    length -= startMargin_ + endMargin_;
    // NaN margins fail this test too.
    if (length > 0) {
        g.direction = direction;
        g.length = length;
    }
    return g;
}

void VectorLayerImpl::prepare() {
    XYChart* chart = getChart();
    if (chart) {
        for (auto& ds : dataSets_) {
            // The data colour is settled first because the other three colours fall back on it.
            if (ds->dataColor() == -1) ds->setDataColor(chart->autoColor());
            if (ds->edgeColor() == -1) ds->setEdgeColor(ds->dataColor());
            if (ds->shadowColor() == -1) ds->setShadowColor(ds->dataColor());
            if (ds->shadowEdgeColor() == -1) ds->setShadowEdgeColor(ds->dataColor());
        }
    }
    LayerImpl::prepare();
}

double VectorLayerImpl::reduceX(Reducer f) {
    double r = LayerImpl::reduceX(f);
    // In this mode the stored lengths are x positions, so the axis must reach them too.
    if (endPointMode())
        for (double x : lengths_)
            if (x != NoValue) r = f(r, x);
    return r;
}

double VectorLayerImpl::reduceY(const Axis* axis, Reducer f) {
    double r = LayerImpl::reduceY(axis, f);
    // End y values are counted only for the axis of the first data set, so other y axes are not
    // stretched by them.
    if (endPointMode() && !dataSets_.empty() &&
        resolveYAxis(dataSets_[0]->ownYAxis()) == resolveYAxis(axis))
        for (double y : directions_)
            if (y != NoValue) r = f(r, y);
    return r;
}

std::vector<int32_t> VectorLayerImpl::getHotSpot(int dataSet, int i) {
    const VectorGeometry g = computeVectorGeometry(dataSet, i);
    if (!g.hasArrow()) return {};
    int32_t buffer[8];
    const int k = dataSet >= 0 && dataSet < getDataSetCount() ? dataSet : 0;
    const int lineWidth = k < getDataSetCount() ? dataSets_[size_t(k)]->lineWidth() : 1;
    const IntArray outline = ulm::arrowOutline(arrowStyle_, buffer, g.x, g.y, g.length, g.direction, lineWidth);
    // The outline is a view of the local buffer, so its values are copied out before returning.
    return std::vector<int32_t>(outline.data, outline.data + outline.len);
}

std::string VectorLayerImpl::getDefaultImageMapQuery() {
    return "x={x}&xLabel={xLabel}&dataSetName={dataSetName}&value={value}&dir={dir}&len={len}";
}

std::string VectorLayerImpl::getDefaultLabelFormat() {
    return endPointMode() ? "({x},{value})->({len},{dir})" : "({len},{dir|0})";
}

void VectorLayerImpl::substituteField(ulm::LabelTemplate* t, const char* field, int dataSet, int i,
                                      double value) {
    const bool dir = field && !std::strcmp(field, "dir"), len = field && !std::strcmp(field, "len");
    // Only these two fields are answered here, and only for a real point index; the rest go to the
    // base layer.
    if (i < 0 || (!dir && !len)) return LayerImpl::substituteField(t, field, dataSet, i, value);
    const double v = dir ? rawDirection(i) : rawLength(i);
    // A missing value becomes empty text rather than a formatted marker.
    t->replaceField(v == NoValue ? "" : ulm::formatValueSpec(formatter_, t->getFieldFormat(), v));
}
