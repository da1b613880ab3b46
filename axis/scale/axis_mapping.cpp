// AxisImpl: values to ratios and pixels and back, the range queries, and
// their forwarding to the axis this one is synchronised to.
#include <algorithm>
#include <cmath>

#include "axis/axis_impl.h"

namespace {

// Coordinates handed out as int stay inside what a chart's geometry can
// add to without overflow; NaN goes to the low end.
constexpr double kCoorLimit = 1073741823;

// Tick and label offsets of this magnitude count in major tick steps.
bool isRelativeOffset(double offset) {
    double m = std::fabs(offset);
    return m >= 1e194 && m <= 1e206;
}

}  // namespace

// A synchronised value is source value * slope + intercept, so the relation is inverted before
// asking the source. With slope 1.8 and intercept 32, 212 here is 100 there.
double AxisImpl::valueToRatio(double v) const {
    if (Axis* source = liveSyncSource())
        return forwardToSource(source, 0.0, [&](Axis* s) { return s->valueToRatio((v - syncIntercept) / syncSlope); });
    return scale.ratio(v);
}

double AxisImpl::ratioToValue(double r) const {
    if (Axis* source = liveSyncSource())
        return forwardToSource(source, 0.0, [&](Axis* s) { return s->ratioToValue(r) * syncSlope + syncIntercept; });
    return scale.value(r);
}

// Without a custom mapping, a synchronised axis takes the source's pixel as it is. With one, the
// ratio comes from valueToRatio and the pixel from this axis's own length and margin.
double AxisImpl::valueToPixel(double v) const {
    if (Axis* source = liveSyncSource(); source && !customRatioMapping)
        return forwardToSource(source, 0.0, [&](Axis* s) { return s->valueToPixel((v - syncIntercept) / syncSlope); });
    double r = customRatioMapping ? valueToRatio(v) : scale.ratio(v);
    if (reversed) r = 1 - r;
    if (indent == 1) {
        // Each value owns a slot one value wide and sits in its middle.
        double g = std::fabs(getMaxValue() - getMinValue());
        // Values 0 to 4 on 500 pixels make five slots: value 0 gets ratio 0.1 and pixel 50, value
        // 4 ratio 0.9 and pixel 450, before the margin is added.
        r = (g * r + 0.5) / (g + 1);
    }
    return double(usableLength()) * r + nearMargin;
}

// Undoes the steps of valueToPixel in the opposite order: margin and length, then slots, then
// reversal. A change to one method needs its counterpart in the other.
double AxisImpl::pixelToValue(double p) const {
    if (Axis* source = liveSyncSource(); source && !customRatioMapping)
        return forwardToSource(source, 0.0, [&](Axis* s) { return s->pixelToValue(p) * syncSlope + syncIntercept; });
    double r = (p - nearMargin) / double(usableLength());
    if (indent == 1) {
        double g = std::fabs(getMaxValue() - getMinValue());
        r = ((g + 1) * r - 0.5) / g;
    }
    if (reversed) r = 1 - r;
    return customRatioMapping ? ratioToValue(r) : scale.value(r);
}

int AxisImpl::getCoor(double value) const {
    // Halves round upwards: 10.5 gives 11 and -10.5 gives -10.
    double p = std::floor(valueToPixel(value) + 0.5);
    if (!(p > -kCoorLimit)) return -int(kCoorLimit);  // NaN too
    if (p > kCoorLimit) return int(kCoorLimit);
    return int(p);
}

// Reversal is kept outside the scale record, so a reversed scale of 0 to 10 reports 10 as its
// minimum and 0 as its maximum.
double AxisImpl::getMinValue() const {
    if (Axis* source = liveSyncSource())
        return forwardToSource(source, 0.0, [&](Axis* s) { return s->getMinValue() * syncSlope + syncIntercept; });
    return reversed ? scale.max : scale.min;
}

double AxisImpl::getMaxValue() const {
    if (Axis* source = liveSyncSource())
        return forwardToSource(source, 0.0, [&](Axis* s) { return s->getMaxValue() * syncSlope + syncIntercept; });
    return reversed ? scale.min : scale.max;
}

// Compares the ends after mapping, so a negative synchronisation slope counts as well as reversal.
bool AxisImpl::isInverted() const { return getMinValue() > getMaxValue(); }

int AxisImpl::getEffectiveScaleType() const {
    if (Axis* source = liveSyncSource()) return forwardToSource(source, int(FixedLinear), [](Axis* s) { return s->getEffectiveScaleType(); });
    // The qualified call reads this class's own answer even where a subclass overrides it. A type
    // still to be settled is then resolved from the automatic kind, with Unset taken as linear.
    const int type = AxisImpl::getScaleType();
    if (type != NeverSet && type != Automatic) return type;
    if (autoScale.kind == AutoScaleSettings::Date) return FixedDate;
    if (autoScale.kind == AutoScaleSettings::Log) return FixedLog;
    return FixedLinear;
}

bool AxisImpl::isLogScale() const { return getEffectiveScaleType() == FixedLog; }

bool AxisImpl::containsValue(double v) const {
    double hi = getMaxValue(), lo = getMinValue();
    if (indent == 1) {
        // With slots, the axis reaches half a value beyond both ends.
        double top = std::max(hi, lo) + 0.5, bottom = std::min(hi, lo) - 0.5;
        hi = top;
        lo = bottom;
    }
    // Allows for rounding: 0 to 100 accepts -0.01 to 100.01. On an inverted axis the tolerance is
    // negative, so both ends still move outwards and the second test below applies.
    double tol = (hi - lo) * 1e-4;
    hi += tol;
    lo -= tol;
    return (v >= lo && v <= hi) || (v >= hi && v <= lo);
}

// Slots end half a value beyond the outer values, so ticks shifted by half a value leave one outer
// edge without a tick. For values 0 to 4 shifted by 0.5, that edge is at -0.5 and the value beside
// it, 0, is returned.
double AxisImpl::getEdgeTickValue() const {
    if (indent != 1) return NoValue;
    double offset = getTickOffset();
    if (offset == 0.5) return std::min(getMinValue(), getMaxValue());
    if (offset == -0.5) return std::max(getMinValue(), getMaxValue());
    return NoValue;
}

// For example, 2.5e200 with a major step of 10 means an offset of 25.
double AxisImpl::decodeOffset(double offset) const {
    return isRelativeOffset(offset) ? offset / 1e200 * majorTickStep : offset;
}

// The source's offset applies only under the roundMin settings with which updateFromSyncedAxis
// takes over the source's ticks. An offset is a distance, so it is scaled by the slope without
// adding the intercept.
double AxisImpl::getTickOffset() const {
    if (Axis* source = liveSyncSource(); source && (autoScale.roundMin == 1 || autoScale.roundMin == -1))
        return forwardToSource(source, 0.0, [&](Axis* s) { return s->getTickOffset() * syncSlope; });
    return decodeOffset(tickOffset);
}

double AxisImpl::getLabelOffset() const {
    if (Axis* source = liveSyncSource(); source && (autoScale.roundMin == 1 || autoScale.roundMin == -1))
        return forwardToSource(source, 0.0, [&](Axis* s) { return s->getLabelOffset() * syncSlope; });
    return decodeOffset(labelOffset);
}
