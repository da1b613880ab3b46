// Full ranges and the synchronisation of axes with the view port.
#include "axis/axis.h"
#include "chart/base_chart.h"
#include "viewer/view_port_manager.h"
#include "viewer/viewport/view_port_math.h"

namespace {

// A null id becomes the empty id, so both share the entries "_min" and "_max".
std::string idText(const char* id) { return id ? id : ""; }

}  // namespace

void ViewPortManager::setFullRange(const char* id, double min, double max) {
    const std::string key = idText(id);
    fullRanges_[key + "_min"] = min;
    fullRanges_[key + "_max"] = max;
}

// The queue goes too: an axis waiting for its range is not looked at by a later commit.
void ViewPortManager::clearAllRanges() {
    fullRanges_.clear();
    pendingSyncAxes_.clear();
}

double ViewPortManager::range(const std::string& key) const {
    auto found = fullRanges_.find(key);
    return found == fullRanges_.end() ? 0 : found->second;
}

// An id never set reads 0 for both ends and so has no full range. A range stored with equal ends,
// such as 5 to 5, counts as absent in the same way.
bool ViewPortManager::hasFullRange(const std::string& id) const { return range(id + "_min") != range(id + "_max"); }

double ViewPortManager::getValueAtViewPort(const char* id, double ratio, bool logScale) const {
    const std::string key = idText(id);
    return ulm::valueAtViewPort(range(key + "_min"), range(key + "_max"), ratio, logScale);
}

double ViewPortManager::getViewPortAtValue(const char* id, double value, bool logScale) const {
    const std::string key = idText(id);
    return ulm::viewPortAtValue(range(key + "_min"), range(key + "_max"), value, logScale);
}

void ViewPortManager::syncAxis(const char* id, Axis* axis, ulm::AxisScale scale) {
    if (!axis) return;
    const std::string key = idText(id);
    if (!hasFullRange(key)) {
        // The chart's automatic scale decides; commitPendingSyncAxis then
        // takes that as the full range.
        pendingSyncAxes_.push_back({axis, key});
        return;
    }
    const ulm::ViewPortSpan span = ulm::viewPortSpan(viewPort(), ulm::isSideAxis(axis));
    // Only Log interpolates by powers. Date goes through the same straight-line arithmetic as
    // Linear and differs only in the scale set on the axis.
    const bool logScale = scale == ulm::AxisScale::Log;
    ulm::setExactScale(axis, scale, getValueAtViewPort(key.c_str(), span.offset, logScale),
                       getValueAtViewPort(key.c_str(), span.offset + span.size, logScale));
}

void ViewPortManager::syncLinearAxisWithViewPort(const char* id, Axis* axis) {
    syncAxis(id, axis, ulm::AxisScale::Linear);
}
void ViewPortManager::syncLogAxisWithViewPort(const char* id, Axis* axis) { syncAxis(id, axis, ulm::AxisScale::Log); }
void ViewPortManager::syncDateAxisWithViewPort(const char* id, Axis* axis) {
    syncAxis(id, axis, ulm::AxisScale::Date);
}

// Dereferences the axes queued by syncAxis, so they must still exist here. Layout has to come
// first, because the loop reads the minimum and maximum it produces.
void ViewPortManager::commitPendingSyncAxis(BaseChart* chart) {
    // Layout gives the waiting axes their automatic ranges.
    if (chart && !pendingSyncAxes_.empty()) chart->layout();
    for (const PendingAxis& p : pendingSyncAxes_) {
        // Holds when the range was set after queuing, or when an earlier entry with the same id
        // has just supplied it. The first of several axes sharing an id therefore decides the
        // range for all of them.
        if (hasFullRange(p.id)) continue;
        // A view port of no extent along the axis determines no full range.
        double min, max;
        const ulm::ViewPortSpan span = ulm::viewPortSpan(viewPort(), ulm::isSideAxis(p.axis));
        if (ulm::fullRangeOf(p.axis->getMinValue(), p.axis->getMaxValue(), span, &min, &max))
            setFullRange(p.id.c_str(), min, max);
    }
    // Emptied even with a null chart or when no range could be derived; such an axis must be
    // synced again to get another try.
    pendingSyncAxes_.clear();
}
