// AxisImpl: scaling from the data range at layout, and the ticks of an
// axis that follows another.
#include <algorithm>
#include <cmath>
#include <vector>

#include "axis/scale/auto_scale.h"
#include "axis/axis_impl.h"
#include "core/text/value_formatter.h"

namespace {

// Keeps counts at 1 or more, because the major count is used as a divisor.
int clampCount(int64_t n) { return int(std::clamp<int64_t>(n, 1, INT32_MAX)); }

}  // namespace

// Derives the counts from the pixel length. With 300 usable pixels, a major spacing of 40 and a
// minor spacing of 10, there are 300 / 40 = 7 major steps, and 300 / 7 / 10 = 4 minor ones in
// each.
void AxisImpl::tickCounts(int* majorCount, int* minorCount) const {
    int64_t spacing = majorTickSpacing >= 1 ? majorTickSpacing : painter.defaultTickSpacing(labelFontAngle());
    int64_t usable = usableLength();
    int major = clampCount(usable / spacing);
    *majorCount = major;
    *minorCount = minorTickSpacing >= 1 ? clampCount(usable / major / minorTickSpacing) : 1;
}

// Dropping a dead source comes first, since it can return the type to NeverSet and so allow
// scaling here. A successful scaling sets a fixed type, so later calls keep the scale until a
// setter makes it automatic again.
void AxisImpl::setDataRange(double min, double max) {
    detachFromDeadSource();
    if (scaleType == NeverSet || scaleType == Automatic) autoScaleFromData(min, max);
    completeLabels();
}

void AxisImpl::autoScaleFromData(double min, double max) {
    // Forced ends replace the data's before the order is checked: data from 10 to 50 with a forced
    // upper end of 5 leaves the scale as it was.
    if (forcedUpper != NoValue) max = forcedUpper;
    if (forcedLower != NoValue) min = forcedLower;
    if (max < min || min == NoValue || max == NoValue) return;
    // A range that is not finite has no ticks to offer; keep the scale.
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(max - min)) return;
    // The guess is stored, so later data does not change the kind by itself.
    if (autoScale.kind == AutoScaleSettings::Unset)
        autoScale.kind = ulm::isInDateRange(min) && ulm::isInDateRange(max) ? AutoScaleSettings::Date
                                                                           : AutoScaleSettings::Linear;
    int majorCount, minorCount;
    tickCounts(&majorCount, &minorCount);
    ulm::autoScale(autoScale, min, max, majorCount, minorCount, autoScale.majorTicks, autoScale.minorTicks);
    if (autoScale.kind == AutoScaleSettings::Log) {
        scale.setLog(min, max);
        scaleType = FixedLog;
    } else {
        scale.setLinear(min, max);
        scaleType = autoScale.kind == AutoScaleSettings::Date ? FixedDate : FixedLinear;
    }
    ticksToEntries(autoScale.majorTicks, autoScale.minorTicks);
}

void AxisImpl::updateFromSyncedAxis() {
    // Marked first: a cycle of synchronised axes then ends here.
    if (syncUpdated) return;
    syncUpdated = true;
    detachFromDeadSource();
    Axis* const source = liveSyncSource();
    if (!source) return;
    // The source must be up to date before its ticks and labels are read below.
    source->updateFromSyncedAxis();

    if (scaleType == Copied) {
        DoubleArray t = source->getTicks(true);
        // The loop works on its own copy, so it does not depend on the source's array while the
        // source is being called.
        std::vector<double> positions(t.data, t.data + t.len);
        for (double p : positions) {
            const AxisLabelEntry* e = static_cast<const Axis*>(source)->getLabelAt(p);
            // Labels already present on this axis win over the source's.
            if (e && labels.find(p) == labels.end()) labels[p] = *e;
        }
        return;
    }
    if (autoScale.roundMin == 1 || autoScale.roundMin == -1) {
        // The source's ticks, mapped: both axes show ticks at one height.
        DoubleArray t = source->getTicks();
        if (t.len == 0) return;
        std::vector<double> ticks(t.data, t.data + t.len);
        for (double tick : ticks) {
            // With slope 1.8 and intercept 32, the source's tick 100 appears here at 212.
            double p = tick * syncSlope + syncIntercept;
            const AxisLabelEntry* e = static_cast<const Axis*>(source)->getLabelAt(tick);
            // Only labels that came from ticks are carried over; other labels of the source stay
            // with it.
            if (!e || !e->has(AxisLabelEntry::FromTicks) || labels.find(p) != labels.end()) continue;
            AxisLabelEntry& mine = labels[p];
            mine.value = p;
            // The value differs from the source's, so its text is not taken over and the entry is
            // not marked as final.
            mine.flags = e->flags & ~AxisLabelEntry::TextFinal;
            mine.level = e->level;
            mine.box.reset();
        }
    } else {
        // Own round ticks over the mapped range.
        AutoScaleSettings own;
        // The source determines the range, so nothing may widen it. Local settings leave this
        // axis's autoScale untouched, and the local min and max are not written back to the scale.
        own.topExtension = own.bottomExtension = own.zeroAffinity = 0;
        own.roundMin = own.roundMax = 0;
        double min = getMinValue(), max = getMaxValue();
        if (source->getScaleType() == FixedLog)
            own.kind = AutoScaleSettings::Log;
        else if (ulm::isInDateRange(min) && ulm::isInDateRange(max))
            own.kind = AutoScaleSettings::Date;
        else
            own.kind = AutoScaleSettings::Linear;
        if (std::isfinite(min) && std::isfinite(max) && std::isfinite(max - min)) {
            int majorCount, minorCount;
            tickCounts(&majorCount, &minorCount);
            std::vector<double> major, minor;
            ulm::autoScale(own, min, max, majorCount, minorCount, major, minor);
            ticksToEntries(major, minor);
        }
    }
    completeLabels();
}
