// Axis scaling from the layers' data, run once per chart: auto-scale
// defaults by the kind of chart, data ranges (a percentage layer supplies
// its axis's range alone), symmetry, the x-axis pair by its scale types,
// the y axes, the extra axes and synchronised axes.
#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "xy/layer.h"
#include "xy/chart/plot_area_impl.h"
#include "xy/chart/xy_layout.h"

namespace xylayout {

namespace {

// Empty ranges start just inside the sentinel, so a layer answering
// NoValue leaves them as they were.
constexpr double kEmpty = 1.69E308;

struct Range {
    double lo, hi;
    bool percentage = false;
};

void setDefaults(Axis* axis, int mode, bool yLike) {
    if (mode == 1 || mode == 2)
        axis->setAutoScaleDefaults(0.05, 0.05, 0.25);
    else if (mode == 3)
        axis->setAutoScaleDefaults(0.1, 0.1, 0);
    else if (mode == 4 || !yLike)
        axis->setAutoScaleDefaults(0, 0, 0);
    else
        axis->setAutoScaleDefaults(0.1, 0.1, 0.8);
}

void autoScaleDefaults(PlotAreaImpl& p) {
    const int k = p.autoScaleKind;
    int yMode = k == 1 ? 0 : k;
    int xMode = k == 3 ? 0 : k;
    if (k != 4) {
        if (yMode != 3 && (p.originMode & 1)) yMode = 2;
        if (p.originMode & 2) xMode = 2;
    }
    for (Axis* axis : p.axes) {
        const bool yLike = axis->isVertical() != p.swapXY;
        setDefaults(axis, yLike ? yMode : xMode, yLike);
    }
}

// The y range of an axis over the layers; the first percentage layer on it
// supplies the range alone.
Range gatherY(const PlotAreaImpl& p, const Axis* axis, double start) {
    Range r{start, -start};
    for (Layer* layer : p.paintList) {
        if (layer->isPercentageAxis(axis)) {
            r = Range{layer->getMinY(axis), layer->getMaxY(axis), true};
            break;
        }
        double lo = 0, hi = 0;
        layer->getYRange(axis, lo, hi);
        r.lo = std::min(r.lo, lo);
        r.hi = std::max(r.hi, hi);
    }
    return r;
}

// [-m, m] in place of a range that changes sign, or of any range when
// asked always.
void makeSymmetric(Range& r, bool always, double m) {
    if (r.lo <= r.hi && (always || r.hi * r.lo < 0)) {
        r.lo = -m;
        r.hi = m;
    }
}

double largestMagnitude(const Range& r) { return std::max(std::fabs(r.hi), std::fabs(r.lo)); }

void applySymmetry(int mode, Range& x, Range& y) {
    if (mode & 0x30) {
        const double m = largestMagnitude(Range{std::min(x.lo, y.lo), std::max(x.hi, y.hi)});
        makeSymmetric(y, mode & 0x10, m);
        makeSymmetric(x, mode & 0x10, m);
    }
    if (mode & 3) makeSymmetric(x, mode & 1, largestMagnitude(x));
    if (mode & 0xC) makeSymmetric(y, mode & 4, largestMagnitude(y));
}

// A logarithmic axis keeps away from zero and from mixed signs: it takes
// the side with more room, down (or up) to a ten-thousandth of its far end
// or the data value nearest zero on that side.
Range logRangeAdjust(const PlotAreaImpl& p, const Axis* axis, Range r, const Axis* yAxis) {
    const int t = axis->getScaleType();
    if ((t != 0 && t != 1) || !axis->isLogScale()) return r;
    bool positive;
    if (r.lo < 0 && r.hi > 0)
        positive = r.hi >= -r.lo;
    else if (r.lo == 0)
        positive = true;
    else if (r.hi == 0)
        positive = false;
    else
        return r;
    if (positive) {
        double m = r.hi / 10000;
        for (Layer* l : p.paintList) m = std::min(m, yAxis ? l->getMinPositiveY(yAxis) : l->getMinPositiveX());
        r.lo = m;
    } else {
        double m = r.lo / 10000;
        for (Layer* l : p.paintList) m = std::max(m, yAxis ? l->getMaxNegativeY(yAxis) : l->getMaxNegativeX());
        r.hi = m;
    }
    return r;
}

void setRange(const PlotAreaImpl& p, Axis* axis, const Range& r, const Axis* yAxis) {
    const Range adjusted = logRangeAdjust(p, axis, r, yAxis);
    axis->setDataRange(adjusted.lo, adjusted.hi);
}

bool isFollower(int scaleType) { return scaleType == 0 || scaleType == 6 || scaleType == 7; }

void widenTo(Range& r, const Axis* axis) {
    r.lo = std::min({r.lo, axis->getMinValue(), axis->getMaxValue()});
    r.hi = std::max({r.hi, axis->getMinValue(), axis->getMaxValue()});
}

void followScale(Axis* axis, const Axis* source) {
    axis->setLinearScale(source->getMinValue(), source->getMaxValue(), NoValue, 0);
}

void scaleXAxes(PlotAreaImpl& p, Range x, bool allNoX) {
    Axis* x1 = p.axes[0];
    Axis* x2 = p.axes[1];
    if (x1->getIndent() == -1 && x2->getIndent() != -1) x1->setIndent(x2->getIndent() == 1);
    if (x2->getIndent() == -1 && x1->getIndent() != -1) x2->setIndent(x1->getIndent() == 1);
    const int t1 = x1->getScaleType(), t2 = x2->getScaleType();
    x1->setUsed(t1 != 0);
    x2->setUsed(t2 != 0);
    if (t1 == 2) widenTo(x, x1);
    if (t2 == 2) widenTo(x, x2);
    if (t1 == 2) x1->setScaleRange(x.lo, x.hi);
    if (t2 == 2) {
        x2->setScaleRange(x.lo, x.hi);
    } else if (isFollower(t2)) {
        // Data without x values gets the exact index range.
        if (t1 == 0 && allNoX) x1->setScaleRange(x.lo, x.hi);
        setRange(p, x1, x, nullptr);
        if (t2 == 0) followScale(x2, x1);
        setRange(p, x2, x, nullptr);
        return;
    }
    // The second x axis has a scale of its own.
    if (isFollower(t1)) {
        setRange(p, x2, x, nullptr);
        if (t1 == 0) followScale(x1, x2);
        setRange(p, x1, x, nullptr);
    } else {
        setRange(p, x1, x, nullptr);
        setRange(p, x2, x, nullptr);
    }
}

void markPercentage(Axis* axis) {
    if (axis->getScaleType() == 0) axis->setAutoScale(0, 0, 0);
    const char* first = axis->getFirstLabel();
    if (!first || !*first) axis->setLabelFormat("{value}%");
}

void scaleYAxis(PlotAreaImpl& p, Axis* axis, const Range& r) {
    if (r.percentage) markPercentage(axis);
    axis->setUsed(r.lo <= r.hi);
    setRange(p, axis, r, axis);
}

void scaleExtraAxes(PlotAreaImpl& p, const Range& x) {
    Axis* x1 = p.axes[0];
    for (size_t i = 4; i < p.axes.size(); ++i) {
        Axis* axis = p.axes[i];
        if (axis->isVertical() == p.swapXY) {
            if (axis->getScaleType() == 0) followScale(axis, x1);
            if (x1->getIndent() != -1 && axis->getIndent() == -1) axis->setIndent(x1->getIndent() == 1);
            setRange(p, axis, x, nullptr);
        } else {
            const Range r = gatherY(p, axis, NoValue);
            if (r.percentage) markPercentage(axis);
            setRange(p, axis, r, axis);
        }
    }
}

}  // namespace

void scaleAxes(PlotAreaImpl& p) {
    autoScaleDefaults(p);
    Range x{kEmpty, -kEmpty};
    bool allNoX = true;
    for (Layer* layer : p.paintList) {
        x.lo = std::min(x.lo, layer->getMinX());
        x.hi = std::max(x.hi, layer->getMaxX());
        allNoX = allNoX && layer->hasNoXValues();
    }
    Range y = gatherY(p, p.axes[2], kEmpty);
    const Range y2 = gatherY(p, p.axes[3], kEmpty);
    applySymmetry(p.symmetryMode, x, y);
    scaleXAxes(p, x, allNoX);
    scaleYAxis(p, p.axes[2], y);
    scaleYAxis(p, p.axes[3], y2);
    scaleExtraAxes(p, x);
    for (Axis* axis : p.axes) axis->updateFromSyncedAxis();
    p.layoutDone = true;
}

}  // namespace xylayout
