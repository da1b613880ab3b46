// Full ranges and the synchronisation of axes with the view port.
#include <cmath>

#include "axis/axis.h"
#include "chart/base_chart.h"
#include "viewer/view_port_manager.h"

namespace {

std::string idText(const char* id) { return id ? id : ""; }

// Vertical axes at the left or right: view-port coordinates grow downwards,
// axis values upwards.
bool isSideAxis(const Axis* axis) {
    const int alignment = axis->getAlignment();
    return alignment == 4 || alignment == 6;
}

}  // namespace

void ViewPortManager::setFullRange(const char* id, double min, double max) {
    const std::string key = idText(id);
    fullRanges_[key + "_min"] = min;
    fullRanges_[key + "_max"] = max;
}

void ViewPortManager::clearAllRanges() {
    fullRanges_.clear();
    pendingSyncAxes_.clear();
}

double ViewPortManager::range(const std::string& key) const {
    auto found = fullRanges_.find(key);
    return found == fullRanges_.end() ? 0 : found->second;
}

bool ViewPortManager::hasFullRange(const std::string& id) const { return range(id + "_min") != range(id + "_max"); }

double ViewPortManager::getValueAtViewPort(const char* id, double ratio, bool logScale) const {
    const std::string key = idText(id);
    const double min = range(key + "_min"), max = range(key + "_max");
    if (min == max) return min;
    return logScale ? min * std::pow(std::fabs(max / min), ratio) : min + (max - min) * ratio;
}

// Unset or empty ranges give the infinite or NaN quotient, as the callers
// expect of a scale without extent.
double ViewPortManager::getViewPortAtValue(const char* id, double value, bool logScale) const {
    const std::string key = idText(id);
    const double min = range(key + "_min"), max = range(key + "_max");
    return logScale ? std::log(value / min) / std::log(max / min) : (value - min) / (max - min);
}

void ViewPortManager::syncAxis(const char* id, Axis* axis, Scale scale) {
    if (!axis) return;
    const std::string key = idText(id);
    if (!hasFullRange(key)) {
        // The chart's automatic scale decides; commitPendingSyncAxis then
        // takes that as the full range.
        pendingSyncAxes_.push_back({axis, key});
        return;
    }
    double lo = viewPortLeft, hi = viewPortLeft + viewPortWidth;
    if (isSideAxis(axis)) {
        lo = 1 - viewPortTop - viewPortHeight;
        hi = 1 - viewPortTop;
    }
    const bool logScale = scale == Scale::Log;
    const double lower = getValueAtViewPort(key.c_str(), lo, logScale);
    const double upper = getValueAtViewPort(key.c_str(), hi, logScale);
    if (scale == Scale::Linear) axis->setLinearScale(lower, upper, 0, 0);
    if (scale == Scale::Log) axis->setLogScale(lower, upper, 0, 0);
    if (scale == Scale::Date) axis->setDateScale(lower, upper, 0, 0);
    // Exactly these bounds, not rounded out to ticks.
    axis->setRounding(false, false);
}

void ViewPortManager::syncLinearAxisWithViewPort(const char* id, Axis* axis) { syncAxis(id, axis, Scale::Linear); }
void ViewPortManager::syncLogAxisWithViewPort(const char* id, Axis* axis) { syncAxis(id, axis, Scale::Log); }
void ViewPortManager::syncDateAxisWithViewPort(const char* id, Axis* axis) { syncAxis(id, axis, Scale::Date); }

void ViewPortManager::commitPendingSyncAxis(BaseChart* chart) {
    // Layout gives the waiting axes their automatic ranges.
    if (chart && !pendingSyncAxes_.empty()) chart->layout();
    for (const PendingAxis& p : pendingSyncAxes_) {
        if (hasFullRange(p.id)) continue;
        const double a = p.axis->getMinValue(), b = p.axis->getMaxValue();
        double d = viewPortLeft, e = viewPortWidth;
        if (isSideAxis(p.axis)) {
            d = 1 - viewPortTop - viewPortHeight;
            e = viewPortHeight;
        }
        // The full range [F, G] whose view-port part [d, d + e] is [a, b];
        // a view port of no extent along the axis determines none.
        if (e == 0 || d + e == 0) continue;
        const double f = ((d + e) * a - d * b) / e;
        const double g = (b - (1 - d - e) * f) / (d + e);
        setFullRange(p.id.c_str(), f, g);
    }
    pendingSyncAxes_.clear();
}
