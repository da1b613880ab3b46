// AxisImpl: tick lists as label entries, and the tick queries.
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "axis/axis_impl.h"

namespace {

// A tick value that marks a minor tick without a label.
constexpr double kUnlabelledTick = -1.7e308;

}  // namespace

void AxisImpl::ticksToEntries(const std::vector<double>& major, const std::vector<double>& minor) {
    majorTickStep = major.size() >= 2 ? std::fabs(major[1] - major[0]) : 0;
    // The ticks of an earlier scale would otherwise stay on the axis beside
    // the new ones; entries given by the caller are kept.
    for (auto it = labels.begin(); it != labels.end();)
        it = it->second.has(AxisLabelEntry::FromTicks) ? labels.erase(it) : std::next(it);
    auto store = [&](double t, int32_t flags) {
        if (t == NoValue) {
            labels.erase(t);
            return;
        }
        AxisLabelEntry& e = labels[t];
        e.value = t == kUnlabelledTick ? NoValue : t;
        e.text.clear();
        e.flags = t == kUnlabelledTick ? (flags | AxisLabelEntry::MinorTick) : flags;
        e.level = 0;
        e.box.reset();
    };
    for (double t : major) store(t, AxisLabelEntry::FromTicks);
    for (double t : minor) store(t, AxisLabelEntry::FromTicks | AxisLabelEntry::NoLabel | AxisLabelEntry::MinorTick);
}

const AxisLabelEntry* AxisImpl::getLabelAt(double value) const {
    auto it = labels.find(value);
    return it == labels.end() ? nullptr : &it->second;
}

AxisLabelEntry* AxisImpl::getLabelAt(double value) {
    return const_cast<AxisLabelEntry*>(static_cast<const AxisImpl*>(this)->getLabelAt(value));
}

DoubleArray AxisImpl::getTicks() const { return getTicks(false); }

DoubleArray AxisImpl::getTicks(bool all) const {
    tickValueScratch.clear();
    for (const auto& [key, e] : labels) {
        if (!all && (!containsValue(key) || (e.has(AxisLabelEntry::NoTick) && e.has(AxisLabelEntry::NoLabel))))
            continue;
        tickValueScratch.push_back(key);
    }
    return ulm::makeDoubleArray(tickValueScratch);
}

// Visits the tick marks in key order: each entry with a tick at its key
// plus the tick offset when that lies on the axis, and the extra edge tick
// of an indented axis before or after its entry's own.
template <typename Walk>
void AxisImpl::walkTickMarks(Walk&& visit) {
    double offset = getTickOffset();
    double edge = getEdgeTickValue();
    for (const auto& [key, e] : labels) {
        if (e.has(AxisLabelEntry::NoTick)) continue;
        bool atEdge = key == edge;
        if (atEdge && offset > 0) visit(edge - offset, false);
        double at = key + offset;
        if (containsValue(at)) visit(at, e.has(AxisLabelEntry::MinorTick));
        if (atEdge && offset < 0) visit(edge - offset, false);
    }
}

IntArray AxisImpl::getTickPixels(bool withMinor) {
    tickPixelScratch.clear();
    walkTickMarks([&](double v, bool minor) {
        if (!minor)
            tickPixelScratch.push_back(getCoor(v));
        else if (withMinor)
            tickPixelScratch.push_back(int32_t(uint32_t(getCoor(v)) | 0x80000000u));
    });
    return ulm::makeIntArray(tickPixelScratch);
}

int AxisImpl::getTickArrays(double** values, char** minorFlags) {
    tickValueScratch.clear();
    tickFlagScratch.clear();
    walkTickMarks([&](double v, bool minor) {
        tickValueScratch.push_back(v);
        tickFlagScratch.push_back(minor ? 1 : 0);
    });
    if (values) *values = tickValueScratch.empty() ? nullptr : tickValueScratch.data();
    if (minorFlags) *minorFlags = tickFlagScratch.empty() ? nullptr : tickFlagScratch.data();
    return int(tickValueScratch.size());
}
