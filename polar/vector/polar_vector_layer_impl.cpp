// PolarVectorLayerImpl: the vector data of each index, the arrow it makes
// on the canvas, painting, the legend icon and the label fields.
#include "polar/vector/polar_vector_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/saturate.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "polar/chart/polar_pixel.h"
#include "polar/polar_chart.h"
#include "xy/vector/vector_shape.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;
// Long enough to cross the whole int range from any tail, short enough that
// every pixel of the arrow stays a finite double well inside it.
constexpr double kArrowLengthLimit = 4 * kPolarPixelLimit;

// A null or empty array becomes an empty vector, which end-point mode takes as the signal to use
// the next data point instead.
std::vector<double> copyOf(DoubleArray a) {
    if (a.data == nullptr || a.len <= 0) return {};
    return std::vector<double>(a.data, a.data + a.len);
}

// An index past the end gives NoValue, so arrays shorter than the data leave the later points
// without an arrow instead of reading out of range.
double entry(const std::vector<double>& v, int i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : NoValue; }

bool present(double v) { return v != NoValue && std::isfinite(v); }

}  // namespace

void PolarVectorLayerImpl::setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) {
    lengths_ = copyOf(lengths);
    directions_ = copyOf(directions);
    lengthScale_ = lengthScale;
}

void PolarVectorLayerImpl::setVectorMargin(double startMargin, double endMargin) {
    startMargin_ = startMargin;
    // Without an end margin the start margin serves both ends: (5, NoValue) takes 5 pixels off
    // each.
    endMargin_ = endMargin == NoValue ? startMargin : endMargin;
}

double PolarVectorLayerImpl::vectorDirection(int i) const {
    if (i < 0) return NoValue;
    // Without directions, the arrow of point i ends at the angle of point i + 1. The limit test
    // keeps i + 1 from overflowing. Lengths fall back on their own in the same way, so one array
    // may be given and the other left out.
    if (lengthScale_ == kEndPoints && directions_.empty())
        return i < std::numeric_limits<int>::max() ? angleValue(i + 1) : NoValue;
    return entry(directions_, i);
}

double PolarVectorLayerImpl::vectorLength(int i) const {
    if (i < 0) return NoValue;
    if (lengthScale_ == kEndPoints && lengths_.empty())
        return i < std::numeric_limits<int>::max() ? valueAt(i + 1) : NoValue;
    return entry(lengths_, i);
}

// Finds the tail pixel, brings the length to pixels and the direction to a bearing, then shifts
// the tail for alignment and trims the margins. The order matters: alignment needs the full pixel
// length, before the margins come off. The output is written only on success.
bool PolarVectorLayerImpl::arrowOf(int i, Arrow* arrow) const {
    if (!chart_ || i < 0) return false;
    const double a = angleValue(i), r = valueAt(i);
    double dir = vectorDirection(i), len = vectorLength(i);
    if (!present(a) || !present(r) || !present(dir) || !present(len)) return false;
    int x = chart_->getXCoor(r, a), y = chart_->getYCoor(r, a);
    if (lengthScale_ == kEndPoints) {
        // Here len and dir are still the radius and angle of the end point. Canvas y grows
        // downwards, so dy is flipped to count upwards, and atan2(dx, dy) gives a bearing
        // clockwise from straight up: an end 10 pixels to the right on the same row gives 90.
        // Adding 360 before fmod turns -90 into 270.
        const double dx = double(chart_->getXCoor(len, dir)) - x, dy = double(y) - chart_->getYCoor(len, dir);
        len = std::hypot(dx, dy);
        dir = std::fmod(std::atan2(dx, dy) / kRadiansPerDegree + 360, 360);
    } else if (len < 0) {
        dir = std::fmod(dir + 180, 360);  // a negative length points the other way
    }
    // These two scales give the length in radius units. It is measured in pixels along the point's
    // own angle, from r to r + len, whatever direction the arrow takes.
    if (lengthScale_ == 1 || lengthScale_ == 2)
        len = std::hypot(chart_->polarToX(r + len, a) - x, chart_->polarToY(r + len, a) - y);
    len = std::fabs(len);

    // The offset moves the tail along the bearing. With a length of 40 and no margins, alignment 8
    // gives -40 and puts the head on the point, 5 gives -20 and centres the arrow, and the others
    // give 0 and start it there.
    const double offset = arrowAlignment_ == 8   ? startMargin_ - len
                          : arrowAlignment_ == 5 ? startMargin_ - len / 2
                                                 : startMargin_;
    if (offset != 0) {
        const double radians = dir * kRadiansPerDegree;
        x = saturateToInt(x + std::floor(std::sin(radians) * offset + 0.5));
        y = saturateToInt(y - std::floor(std::cos(radians) * offset + 0.5));
    }
    // Margins that use up the whole length leave no arrow: 10 pixels with margins of 5 and 5 come
    // to 0. The negated test also turns away a NaN length.
    len -= startMargin_ + endMargin_;
    if (!(len > 0)) return false;
    arrow->x = x;
    arrow->y = y;
    arrow->direction = dir;
    arrow->length = std::min(len, kArrowLengthLimit);
    return true;
}

void PolarVectorLayerImpl::paintData() {
    const int count = pointLimit();
    for (int i = 0; i < count; ++i) {
        Arrow arrow;
        if (!arrowOf(i, &arrow)) continue;
        arrowStyle_.draw(drawArea_, arrow.x, arrow.y, arrow.direction, arrow.length, lineWidth_, dataColor_,
                         borderColor_, dataColor_, borderColor_);
    }
}

// The outline takes the data colour itself, not its half colour, and the
// legend shows an arrow of the layer's style.
void PolarVectorLayerImpl::prepare() {
    // Settled before the legend key is made, so that the icon and the painted arrows get the same
    // outline colour.
    if (borderColor_ == -1) borderColor_ = dataColor_;
    addLegendKey(0, new ulm::VectorShape(&arrowStyle_, lineWidth_, dataColor_, borderColor_, dataColor_, borderColor_));
}

std::string PolarVectorLayerImpl::getDefaultLabelFormat() const {
    return lengthScale_ == kEndPoints ? "({x},{value})->({len},{dir})" : "({len},{dir|0})";
}

std::string PolarVectorLayerImpl::getDefaultImageMapQuery() const {
    return "x={x}&label={label}&name={name}&value={value}&dir={dir}&len={len}";
}

void PolarVectorLayerImpl::substituteField(ulm::LabelTemplate* t, int i, const char* field) {
    const std::string name = field ? field : "";
    // Only these two names are answered here, from the values as given and not from the pixel
    // arrow; other names, and a null one as an empty name, go to the base layer.
    if (name == "dir" || name == "len") {
        const double v = name == "dir" ? vectorDirection(i) : vectorLength(i);
        t->replaceField(ulm::formatValueSpec(formatter_, t->getFieldFormat(), v));
        return;
    }
    PolarLayerImpl::substituteField(t, i, field);
}
