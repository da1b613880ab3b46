/*
 * Keeps the state that layout and painting read, and owns the axes and layers. Axes 0 to 3 are x,
 * second x, y and second y, and the placement switches decide which side each takes. Layers sit in
 * two lists, one in paint order with the front first and one in order of adding; moves change only
 * the paint order.
 */
#include "xy/chart/plot_area_impl.h"

#include <algorithm>

#include "axis/axis.h"
#include "chart/saturate.h"
#include "xy/layer.h"
#include "xy/chart/xy_chart_impl.h"

PlotAreaImpl::PlotAreaImpl(XYChartImpl* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter)
    : chart(chart), drawArea(drawArea), formatter(formatter) {
    for (int i = 0; i < 4; ++i) axes.push_back(createAxis(chart, drawArea, formatter));
    assignAlignments();
}

// Destroying through the paint list alone frees each layer once, since the insertion list repeats
// the same pointers.
PlotAreaImpl::~PlotAreaImpl() {
    // Layers first: they refer to the axes.
    for (Layer* layer : paintList) layer->destroy();
    for (Axis* axis : axes) axis->destroy();
}

Axis* PlotAreaImpl::createExtraAxis() {
    axes.push_back(createAxis(chart, drawArea, formatter));
    return axes.back();
}

Axis* PlotAreaImpl::axisOnSide(int side) const {
    Axis* x = axes[0];
    Axis* x2 = axes[1];
    Axis* y = axes[2];
    Axis* y2 = axes[3];
    const bool near = side == 2 || side == 4;  // bottom or left
    // The side holds an x axis when it runs along x: bottom/top unswapped,
    // left/right swapped.
    const bool holdsX = (side == 2 || side == 8) != swapXY;
    // With no switch set, sides 2, 8, 4 and 6 hold x, second x, y and second y; with swapXY alone,
    // side 4 holds x and side 2 holds y.
    if (holdsX) return (xAxisOnTop == near) ? x2 : x;
    return (yAxisOnRight == near) ? y2 : y;
}

void PlotAreaImpl::assignAlignments() {
    for (int side : {2, 8, 4, 6}) axisOnSide(side)->setAlignment(side);
}

void PlotAreaImpl::setBackground2(const char* image, int alignment) {
    bgImage = image ? image : "";
    bgImageAlignment = alignment;
}

// Nests three zone colours: each half switches at y 0, and the outer one picks the half at x 0.
// The alternate colour -1 keeps the fill free of bands.
void PlotAreaImpl::set4QBgColor(int q1, int q2, int q3, int q4, int edge) {
    const int right = chart->yZoneColor(0.0, q4, q1, nullptr);
    const int left = chart->yZoneColor(0.0, q3, q2, nullptr);
    setBackground(chart->xZoneColor(0.0, left, right), -1, edge);
}

void PlotAreaImpl::setAltBgColor(bool horizontal, int color1, int color2, int edge) {
    bgColor = color1;
    altBgColor = color2;
    verticalBands = !horizontal;
    edgeColor = edge;
}

void PlotAreaImpl::setGridColor(int h, int v, int minorH, int minorV) {
    hGridColor = h;
    vGridColor = v;
    minorHGridColor = minorH;
    minorVGridColor = minorV;
}

void PlotAreaImpl::setGridWidth(int h, int v, int minorH, int minorV) {
    hGridWidth = h;
    vGridWidth = v;
    minorHGridWidth = minorH;
    minorVGridWidth = minorV;
}

void PlotAreaImpl::setGridAxis(const Axis* x, const Axis* y) {
    // The null test matters, because getAxisIndex() answers 2 for null. A null or foreign axis
    // keeps the earlier choice.
    if (x && getAxisIndex(x) >= 0) xGridAxis = x;
    if (y && getAxisIndex(y) >= 0) yGridAxis = y;
}

int PlotAreaImpl::paintIndexOf(const Layer* layer) const {
    if (!layer) return -1;
    const auto it = std::find(paintList.begin(), paintList.end(), layer);
    return it == paintList.end() ? -1 : int(it - paintList.begin());
}

void PlotAreaImpl::moveGridBefore(Layer* layer) {
    const int i = paintIndexOf(layer);
    // Counted from the back and including the layer itself: with 5 layers, index 3 gives 2.
    // insertLayer() then puts a new layer at index 3, just in front of those two.
    layersBehindGrid = i < 0 ? 0 : int(paintList.size()) - i;
}

int PlotAreaImpl::getRightX() const { return saturateToInt(int64_t(left) + width); }
int PlotAreaImpl::getBottomY() const { return saturateToInt(int64_t(top) + height); }

// The layer takes the landmark's place, just above it; no landmark means
// the front.
void PlotAreaImpl::moveLayerBefore(Layer* layer, Layer* landmark) {
    const int b = std::max(0, paintIndexOf(landmark));
    const int c = paintIndexOf(layer);
    if (c < 0 || c == b) return;
    paintList.erase(paintList.begin() + c);
    // Erasing shifts later places down by one. Moving A before D in A B C D erases A, inserts at 2
    // and gives B C A D.
    paintList.insert(paintList.begin() + (c < b ? b - 1 : b), layer);
}

// Just below the landmark; no landmark means the back.
void PlotAreaImpl::moveLayerAfter(Layer* layer, Layer* landmark) {
    const int l = paintIndexOf(landmark);
    const int a = l < 0 ? int(paintList.size()) : l + 1;
    const int c = paintIndexOf(layer);
    if (c < 0 || c == a) return;
    paintList.erase(paintList.begin() + c);
    paintList.insert(paintList.begin() + (c < a ? a - 1 : a), layer);
}

void PlotAreaImpl::insertLayer(Layer* layer) {
    const int n = int(paintList.size());
    const int at = std::max(0, std::min(n, n - layersBehindGrid));
    paintList.insert(paintList.begin() + at, layer);
    insertionList.push_back(layer);
}

int PlotAreaImpl::getAxisIndex(const Axis* axis) const {
    if (!axis) return 2;
    const auto it = std::find(axes.begin(), axes.end(), axis);
    return it == axes.end() ? -1 : int(it - axes.begin());
}

int* PlotAreaImpl::getOuterRect(int out[4]) const {
    // A margin this large, as the default is, means no outer rectangle; out stays untouched.
    if (clipMargin > 0x3FFFFFFE) return nullptr;
    const int64_t m = clipMargin;
    out[0] = saturateToInt(int64_t(left) - m);
    out[1] = saturateToInt(int64_t(top) - depthY - m);
    out[2] = saturateToInt(int64_t(left) + width + depthX + m);
    out[3] = saturateToInt(int64_t(top) + height + m);
    return out;
}
