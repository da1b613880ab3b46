/*
 * Acts as a front to one plot area object, which holds the axes, the layers and the plot
 * rectangle. Forward conversions add an axis's own pixel distance to an edge of that rectangle,
 * and the inverse ones interpolate between the converted axis ends, so both answer for the scales
 * and rectangle as they stand at the call. Layers sit in two lists: insertionList gives a layer
 * its number, while paintList drives preparation, layout and painting.
 */
#include "xy/chart/xy_chart_impl.h"

#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "xy/layer/coordinate.h"
#include "xy/layer.h"
#include "xy/chart/xy_layout.h"
#include "xy/chart/xy_split_line.h"

XYChart* XYChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto* chart = new XYChartImpl();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

XYChartImpl::XYChartImpl()
    : plotArea_(std::make_unique<PlotAreaImpl>(this, getRawDrawArea(), getValueFormatter())) {}

// The plot area (axes, layers, data sets) goes before the canvas they
// draw on.
XYChartImpl::~XYChartImpl() { plotArea_.reset(); }

// Sides are numbered 2 bottom, 4 left, 6 right and 8 top, and other values return null before an
// axis is made. An offset of 10 becomes (-10, 0) on side 4 and (0, 10) on side 2.
Axis* XYChartImpl::addAxis(int alignment, int offset) {
    if (alignment != 2 && alignment != 4 && alignment != 6 && alignment != 8) return nullptr;
    Axis* axis = plotArea_->createExtraAxis();
    axis->setAlignment(alignment);
    // Outward from the plot area; -INT_MIN would overflow.
    const int out = saturateToInt(int64_t(offset));
    const int in = saturateToInt(-int64_t(offset));
    switch (alignment) {
        case 2: axis->setOffset(0, out); break;
        case 4: axis->setOffset(in, 0); break;
        case 6: axis->setOffset(out, 0); break;
        default: axis->setOffset(0, in); break;
    }
    return axis;
}

void XYChartImpl::syncYAxis(double slope, double intercept) {
    yAxis2()->syncAxis(yAxis(), slope, intercept);
}

void XYChartImpl::setYAxisOnRight(bool onRight) {
    plotArea_->yAxisOnRight = onRight;
    plotArea_->assignAlignments();
}

void XYChartImpl::setXAxisOnTop(bool onTop) {
    plotArea_->xAxisOnTop = onTop;
    plotArea_->assignAlignments();
}

void XYChartImpl::swapXY(bool swap) {
    plotArea_->swapXY = swap;
    plotArea_->assignAlignments();
}

void XYChartImpl::setAxisAtOrigin(int originMode, int symmetryMode) {
    // Only stored here: moveToOrigin reads it at the next layout, so axes already laid out stay in
    // place until then.
    plotArea_->originMode = originMode;
    plotArea_->symmetryMode = symmetryMode;
}

const Axis* XYChartImpl::yAxisOrDefault(const Axis* axis) const {
    // An axis of another chart is treated like null, while an x axis of this chart passes and is
    // used as given.
    if (axis && plotArea_->getAxisIndex(axis) >= 0) return axis;
    return plotArea_->axes[2];
}

double XYChartImpl::xToPixel(double x) const {
    const PlotAreaImpl& p = *plotArea_;
    const double v = p.axes[0]->valueToPixel(x);
    // The axis measures from its start; swapped, x climbs from the bottom edge. With top 20,
    // height 200 and v 50 that gives 170, and unswapped with left 30 it gives 80.
    return p.swapXY ? double(p.top) + p.height - v : double(p.left) + v;
}

double XYChartImpl::yToPixel(double y, const Axis* axis) const {
    const PlotAreaImpl& p = *plotArea_;
    const double v = yAxisOrDefault(axis)->valueToPixel(y);
    return p.swapXY ? double(p.left) + v : double(p.top) + p.height - v;
}

int XYChartImpl::getXCoor(double x) const {
    // A missing value gives the marker -2147483647, so callers must test for it before using the
    // result as a pixel.
    return isMissing(x) ? int(0x80000001u) : roundedCoordinate(xToPixel(x));
}

int XYChartImpl::getYCoor(double y, const Axis* axis) const {
    return isMissing(y) ? int(0x80000001u) : roundedCoordinate(yToPixel(y, axis));
}

// Converts both axis ends forward and interpolates, so swapped axes need no case of their own.
// With 0 at pixel 220 and 100 at pixel 20, pixel 170 gives r = 0.25 and the value 25.
double XYChartImpl::valueAt(const Axis* axis, double pixel, bool alongX) const {
    const double lo = axis->getMinValue();
    const double hi = axis->getMaxValue();
    auto toPixel = [&](double v) { return alongX ? xToPixel(v) : yToPixel(v, axis); };
    const double p0 = toPixel(lo);
    const double p1 = toPixel(hi);
    double r;
    if (p1 != p0) {
        r = (pixel - p0) / (p1 - p0);
    } else {
        if (pixel != p0) return NoValue;
        r = 0.5;
    }
    // Scale type 4 interpolates by ratio: from 1 to 1000, r = 1/3 gives 10, where the linear
    // formula would give 334.
    if (axis->getEffectiveScaleType() == 4) return lo * std::pow(hi / lo, r);
    return lo + (hi - lo) * r;
}

double XYChartImpl::getXValue(int xCoor) const { return valueAt(plotArea_->axes[0], xCoor, true); }

double XYChartImpl::getYValue(int yCoor, const Axis* axis) const {
    return valueAt(yAxisOrDefault(axis), yCoor, false);
}

int XYChartImpl::zoneColor(Layer* layer, const Axis* axis, double threshold, int colorBelow,
                           int colorAbove) {
    if (layer && !hasLayer(layer)) layer = nullptr;
    if (!axis || plotArea_->getAxisIndex(axis) < 0) axis = plotArea_->axes[2];
    return getRawDrawArea()->xyZoneColor(new XYSplitLine(this, layer, axis, threshold),
                                         colorBelow, colorAbove);
}

int XYChartImpl::xZoneColor(double threshold, int colorBelow, int colorAbove) {
    return zoneColor(nullptr, xAxis(), threshold, colorBelow, colorAbove);
}

int XYChartImpl::yZoneColor(double threshold, int colorBelow, int colorAbove, const Axis* axis) {
    return zoneColor(nullptr, yAxisOrDefault(axis), threshold, colorBelow, colorAbove);
}

PlotArea* XYChartImpl::setPlotArea(int x, int y, int width, int height, int bgColor,
                                   int altBgColor, int edgeColor, int hGridColor,
                                   int vGridColor) {
    PlotAreaImpl& p = *plotArea_;
    p.left = x;
    p.top = y;
    p.width = width;
    p.height = height;
    // After the first layout the axis positions and lengths follow the old rectangle, so they are
    // placed again; layoutXY keeps the scales while layoutDone is set.
    if (p.layoutDone) layoutAxes();
    p.setBackground(bgColor, altBgColor, edgeColor);
    p.setGridColor(hGridColor, vGridColor, -1, -1);
    return &p;
}

void XYChartImpl::setTrimData(int startIndex, int length) {
    trimStart_ = startIndex > 0 ? startIndex : 0;
    // A length of zero or less trims everything away; it does not mean "no limit".
    trimLength_ = length > 0 ? length : 0;
}

void XYChartImpl::trimRange(int32_t n, int32_t* start, int32_t* count) const {
    // For n = 10, start 7 and length 5 only 3 elements remain; start 12 gives -2, which becomes an
    // empty range at 0.
    const int64_t len = std::min<int64_t>(trimLength_, int64_t(n) - trimStart_);
    *start = len > 0 ? trimStart_ : 0;
    *count = len > 0 ? int32_t(len) : 0;
}

DoubleArray XYChartImpl::trimData(DoubleArray values) {
    int32_t start, count;
    trimRange(values.len, &start, &count);
    return count ? DoubleArray(values.data + start, count) : DoubleArray();
}

StringArray XYChartImpl::trimData(StringArray values) {
    int32_t start, count;
    trimRange(values.len, &start, &count);
    return count ? StringArray(values.data + start, count) : StringArray();
}

double XYChartImpl::getLayoutMetric(int code) {
    if (code >= 0x101 && code <= 0x1FF) return BaseChartImpl::getLayoutMetric(code);
    if (code < 0x201 || code > 0x2FF) return 0;
    const PlotAreaImpl& p = *plotArea_;
    switch (code & 0xFF) {
        case 2: return double(p.top) + p.height;
        case 4: return p.left;
        case 6: return double(p.left) + p.width;
        case 8: return p.top;
        default: return 0;
    }
}

bool XYChartImpl::hasLayer(const Layer* layer) const {
    const auto& list = plotArea_->insertionList;
    return layer && std::find(list.begin(), list.end(), layer) != list.end();
}

Layer* XYChartImpl::addLayer(Layer* layer) {
    if (!layer || hasLayer(layer)) return layer;
    plotArea_->insertLayer(layer);
    // The number is the index getLayer takes, hence the insertion first: a third layer gets 2.
    layer->attach(int(plotArea_->insertionList.size()) - 1, this, getRawDrawArea(),
                  getValueFormatter());
    return layer;
}

Layer* XYChartImpl::getLayer(int i) {
    const auto& list = plotArea_->insertionList;
    return i >= 0 && i < int(list.size()) ? list[size_t(i)] : nullptr;
}

Layer* XYChartImpl::getLayerByZ(int i) {
    const auto& list = plotArea_->paintList;
    const int n = int(list.size());
    // paintList has the top layer first, so with three layers 0 returns list[2], the lowest, and 2
    // returns the top one.
    return i >= 0 && i < n ? list[size_t(n - 1 - i)] : nullptr;
}

double XYChartImpl::getNearestXValue(double xCoor) const {
    double best = NoValue;
    double bestDistance = 0;
    for (Layer* layer : plotArea_->insertionList) {
        const double d = layer->getNearestXValue(xCoor);
        if (d == NoValue) continue;
        const double distance = std::fabs(xToPixel(d) - xCoor);
        // Compared in pixels, not values, so nearness is as drawn on log scales too; on a tie the
        // layer added earlier wins.
        if (best == NoValue || distance < bestDistance) {
            best = d;
            bestDistance = distance;
        }
    }
    return best;
}

void XYChartImpl::layoutAxes() { xylayout::layoutXY(*plotArea_); }

void XYChartImpl::packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth,
                               int minHeight) {
    xylayout::packPlotArea(*plotArea_, leftX, topY, rightX, bottomY, minWidth, minHeight);
}

void XYChartImpl::layoutBeforeLegend() {
    for (Layer* layer : plotArea_->paintList) layer->prepare();
}

void XYChartImpl::layoutChart() {
    // Layers come second because layoutXY gives them their boxes and settles the scales.
    layoutAxes();
    for (Layer* layer : plotArea_->paintList) layer->layout();
}

