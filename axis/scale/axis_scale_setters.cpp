// AxisImpl: the scale setters in their fixed and automatic forms, the
// automatic-scaling settings, and synchronisation with another axis.
#include <algorithm>
#include <cmath>
#include <utility>

#include "axis/axis_impl.h"
#include "axis/scale/calendar_step.h"
#include "axis/scale/linear_tick_generator.h"
#include "axis/scale/log_tick_generator.h"
#include "axis/scale/time_tick_generator.h"

namespace {

// A bound that is neither a number nor NoValue (NaN, an infinity) cannot
// make a scale.
bool isBadBound(double v) { return v != NoValue && !std::isfinite(v); }

}  // namespace

// Changes only the settings that are given, so NoValue keeps the stored one. Negative extensions
// count as 0, and the affinity is held between 0 and 1.
void AxisImpl::applyAutoScaleRule(double top, double bottom, double zeroAffinity) {
    double oldTop = autoScale.topExtension, oldBottom = autoScale.bottomExtension;
    if (top != NoValue) autoScale.topExtension = std::max(top, 0.0);
    if (bottom != NoValue) autoScale.bottomExtension = std::max(bottom, 0.0);
    auto asGiven = [](double v) { return v == NoValue ? 0.0 : v; };
    // Margins that together take the whole range are refused.
    if (!(asGiven(autoScale.topExtension) + asGiven(autoScale.bottomExtension) < 1)) {
        autoScale.topExtension = oldTop;
        autoScale.bottomExtension = oldBottom;
    }
    if (zeroAffinity != NoValue && !std::isnan(zeroAffinity))
        autoScale.zeroAffinity = std::clamp(zeroAffinity, 0.0, 1.0);
}

// Makes the next data range set the scale again. Ends forced by an earlier setter stay in force,
// as they are not cleared here.
void AxisImpl::setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) {
    applyAutoScaleRule(topExtension, bottomExtension, zeroAffinity);
    scaleType = Automatic;
}

// Defaults count only where no explicit setting is stored, and the scale type does not change.
void AxisImpl::setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) {
    autoScale.defaultTopExtension = topExtension;
    autoScale.defaultBottomExtension = bottomExtension;
    autoScale.defaultZeroAffinity = zeroAffinity;
}

void AxisImpl::setScaleRange(double min, double max) {
    if (isBadBound(min) || isBadBound(max)) return;
    // Sets the mapping without making ticks. The fixed type then keeps setDataRange from scaling
    // over it.
    scale.setLinear(min, max);
    scaleType = FixedRange;
}

void AxisImpl::setLogScale(bool logarithmic) {
    // Takes effect at the next automatic scaling; the current mapping and scale type stay as they
    // are.
    autoScale.kind = logarithmic ? AutoScaleSettings::Log : AutoScaleSettings::Linear;
}

// The automatic form shared by the three scale kinds: fixed ends are kept
// as given, without extension.
void AxisImpl::setAutoForm(double lower, double upper, int kind) {
    bool lowerGiven = lower != NoValue, upperGiven = upper != NoValue;
    if (lowerGiven && upperGiven && lower > upper) {
        // Ends given as 10 and 0 are stored as 0 and 10 with the direction flipped, because
        // autoScaleFromData ignores a range whose maximum is below its minimum.
        reversed = !reversed;
        std::swap(lower, upper);
    }
    forcedLower = lower;
    forcedUpper = upper;
    applyAutoScaleRule(upperGiven ? 0 : NoValue, lowerGiven ? 0 : NoValue, NoValue);
    scaleType = Automatic;
    autoScale.kind = kind;
}

void AxisImpl::setLinearScale(double lower, double upper, double majorTickInc, double minorTickInc) {
    if (isBadBound(lower) || isBadBound(upper)) return;
    // A major step of 0 asks for automatic ticks even when both ends are given.
    if (lower == NoValue || upper == NoValue || majorTickInc == 0) {
        setAutoForm(lower, upper, AutoScaleSettings::Linear);
        lower = forcedLower;
        upper = forcedUpper;
        if (lower != NoValue) {
            if (upper != NoValue) {
                autoScale.topExtension = autoScale.bottomExtension = autoScale.zeroAffinity = 0;
            } else {
                autoScale.bottomExtension = 0;
                // Zero affinity could pull the range down past a fixed lower end of 20. Below a
                // negative end it is kept, since the free upper end may still be drawn up to zero.
                if (lower >= 0) autoScale.zeroAffinity = 0;
            }
        } else if (upper != NoValue) {
            autoScale.topExtension = 0;
            // The mirrored case: a fixed upper end at or below zero must not be drawn up to zero.
            if (upper <= 0) autoScale.zeroAffinity = 0;
        }
        return;
    }
    setLinearFixed(lower, upper, majorTickInc, minorTickInc);
}

void AxisImpl::setLinearFixed(double lower, double upper, double majorTickInc, double minorTickInc) {
    scale.setLinear(lower, upper);
    scaleType = FixedLinear;
    // Without a step the scale is set but no ticks are made here.
    if (majorTickInc == NoValue) return;
    bool fromLower = autoScale.roundMin == 1 || autoScale.roundMin == -1;
    // Ticks are counted from the lower end itself, or with roundMin 0 from a multiple of the step:
    // a lower end of 7 and a step of 5 start at 5.
    double first = fromLower ? lower : lower - std::fmod(lower, majorTickInc);
    ulm::LinearTickGenerator generator;
    if (generator.generate(lower, upper, first, majorTickInc, minorTickInc))
        ticksToEntries(generator.majorTicks, generator.minorTicks);
}

void AxisImpl::setLogScale(double lower, double upper, double majorTickInc, double minorTickInc) {
    if (isBadBound(lower) || isBadBound(upper)) return;
    if (lower == NoValue || upper == NoValue || majorTickInc == 0) {
        setAutoForm(lower, upper, AutoScaleSettings::Log);
        if (forcedUpper != NoValue) autoScale.topExtension = 0;
        if (forcedLower != NoValue) autoScale.bottomExtension = 0;
        autoScale.zeroAffinity = 0;
        return;
    }
    // A log scale cannot reach or cross zero.
    if (!(lower * upper > 0)) return;
    scale.setLog(lower, upper);
    scaleType = FixedLog;
    // The mapping is already set at this point, so a step unfit for ticks costs only the ticks.
    if (!(majorTickInc > 0) || majorTickInc == NoValue) return;

    double sign = lower < 0 ? -1 : 1;  // both ends negative: ticks of the mirrored scale
    // From here on the work is in powers of ten: -1000 to -10 becomes 3 down to 1.
    double lo = std::log10(lower * sign), hi = std::log10(upper * sign);
    // A step that is not a step code is the factor from one tick to the next, so a factor of 100
    // would become 2 decades. Codes pass through unchanged except for a minus sign when the
    // exponents run downwards.
    auto toDecades = [&](double inc) {
        if (!(inc > 0)) return 0.0;
        if (ulm::isLogStepCode(inc)) return lo > hi ? -inc : inc;
        return std::log10(inc);
    };
    double major = toDecades(majorTickInc), minor = toDecades(minorTickInc);
    double first;
    // Step codes start at a whole decade: a lower end of 50 has exponent 1.7 and starts at 1. The
    // absolute value is taken because toDecades may have negated the code.
    if (ulm::isLogStepCode(std::fabs(major)))
        first = std::floor(lo);
    else if (autoScale.roundMin == 1 || autoScale.roundMin == -1)
        first = lo;
    else
        first = lo - std::fmod(lo, std::fabs(major));
    ulm::LogTickGenerator generator;
    if (!generator.generate(lo, hi, first, major, minor)) return;
    // Turns exponents back into axis values with the sign restored, so 2 on a negative scale
    // becomes -100.
    for (double& t : generator.majorTicks) t = sign * std::pow(10.0, t);
    for (double& t : generator.minorTicks) t = sign * std::pow(10.0, t);
    ticksToEntries(generator.majorTicks, generator.minorTicks);
}

void AxisImpl::setDateScale(double lower, double upper, double majorTickInc, double minorTickInc) {
    if (isBadBound(lower) || isBadBound(upper)) return;
    if (lower == NoValue || upper == NoValue || majorTickInc == 0) {
        setAutoForm(lower, upper, AutoScaleSettings::Date);
        return;
    }
    // Dates use the linear mapping; only the scale type and the tick generator set them apart.
    scale.setLinear(lower, upper);
    scaleType = FixedDate;
    if (majorTickInc == NoValue) return;
    bool fromLower = autoScale.roundMin == 1 || autoScale.roundMin == -1;
    // With roundMin 0 the ticks start from the calendar floor of the lower end for this step,
    // otherwise from the lower end itself.
    double first = fromLower ? lower : ulm::calendarFloor(lower, majorTickInc);
    ulm::TimeTickGenerator generator;
    if (generator.generate(lower, upper, first, majorTickInc, minorTickInc))
        ticksToEntries(generator.majorTicks, generator.minorTicks);
}

// Ties this axis to the source so that a value here is source value * slope + intercept. A null
// source or the axis itself ends the link and returns to automatic scaling.
void AxisImpl::syncAxis(const Axis* source, double slope, double intercept) {
    syncSlope = slope;
    syncIntercept = intercept;
    // The caller's const promise covers the scale; the source still keeps
    // its own call guard and tick lists up to date as it is asked.
    syncSource.reset();
    if (source && source != static_cast<const Axis*>(this)) syncSource.emplace(const_cast<Axis*>(source));
    scaleType = syncSource ? Synced : Automatic;
}

// Must run before the scale type is relied on, as setDataRange and updateFromSyncedAxis do. It
// changes nothing while the source lives or when there is none.
void AxisImpl::detachFromDeadSource() {
    if (!syncSource || syncSource->get()) return;
    syncSource.reset();
    // As if it had never been given a scale: an x axis of labels takes
    // them as categories again.
    if (scaleType == Synced || scaleType == Copied) scaleType = NeverSet;
}

void AxisImpl::copyAxis(const Axis* source) {
    syncAxis(source, 1, 0);
    // Set only if syncAxis accepted the source, otherwise the type stays Automatic. Copied makes
    // updateFromSyncedAxis take over the source's labels at the same positions rather than make
    // its own.
    if (syncSource) scaleType = Copied;
}
