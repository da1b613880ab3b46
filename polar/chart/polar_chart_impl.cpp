// PolarChartImpl: construction and destruction, the settings, the pixel of
// a (radius, angle) point and the layer factories.
#include "polar/chart/polar_chart_impl.h"

#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "polar/area/polar_area_layer_impl.h"
#include "polar/chart/polar_pixel.h"
#include "polar/line/polar_line_layer_impl.h"
#include "polar/spline/polar_spline_area_layer_impl.h"
#include "polar/spline/polar_spline_line_layer_impl.h"
#include "polar/vector/polar_vector_layer_impl.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;
// Beyond any plot radius an int can hold, yet small enough that the sine of
// a right angle (6e-17, not 0) moves a point by less than a pixel.
constexpr double kDistanceLimit = 2147483648.0;

}  // namespace

PolarChart* PolarChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto* chart = new PolarChartImpl();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

// Both axes exist from construction on, so the setters, the layers and the layout use them without
// a null check.
PolarChartImpl::PolarChartImpl() {
    angularAxis_ = createAngularAxis(this, getRawDrawArea(), getValueFormatter());
    radialAxis_ = createRadialAxis(this, getRawDrawArea(), getValueFormatter());
}

// Layers first, in the order added, then the axes; the canvas they draw on
// goes with the chart framework's part.
PolarChartImpl::~PolarChartImpl() {
    for (PolarLayerImpl* layer : layers_) delete layer;
    layers_.clear();
    angularAxis_->destroy();
    radialAxis_->destroy();
}

void PolarChartImpl::setPlotArea(int x, int y, int r, int bgColor, int edgeColor, int edgeWidth) {
    centerX_ = x;
    centerY_ = y;
    // A radius below 2, zero and negative ones included, becomes 1, so the plot circle never
    // vanishes or turns inside out.
    radius_ = r >= 2 ? r : 1;
    bgColor_ = bgColor;
    edgeColor_ = edgeColor;
    edgeWidth_ = edgeWidth;
}

// This overwrites the bgColor given to setPlotArea, so the later of the two calls decides it. An
// altBgColor of -1 makes paintBackground fill the plot in bgColor alone.
void PolarChartImpl::setPlotAreaBg(int bgColor, int altBgColor, bool altRings) {
    bgColor_ = bgColor;
    altBgColor_ = altBgColor;
    altRings_ = altRings;
}

// A transparent colour or a width below 1 switches off the spokes or the circles in paintGrid. The
// plot edge is separate and follows setPlotArea.
void PolarChartImpl::setGridColor(int spokeColor, int spokeWidth, int circleGridColor, int circleGridWidth) {
    spokeColor_ = spokeColor;
    spokeWidth_ = spokeWidth;
    circleGridColor_ = circleGridColor;
    circleGridWidth_ = circleGridWidth;
}

void PolarChartImpl::setGridStyle(bool polygonGrid, bool gridOnTop) {
    polygonGrid_ = polygonGrid;
    gridOnTop_ = gridOnTop;
}

void PolarChartImpl::setStartAngle(double startAngle, bool clockwise) {
    // Both axes take the same start angle so that they stay in step; the direction concerns the
    // angular axis alone.
    radialAxis_->setAngle(startAngle);
    angularAxis_->setAngle(startAngle);
    angularAxis_->setReverse(!clockwise);
}

// NaN stays NaN: a radius that is not a number has no pixel.
double PolarChartImpl::radialPixel(double r) const {
    // The clamp comes before the sine and cosine are multiplied in: an infinite distance times a
    // sine of exactly 0, as at angle 0, would give NaN instead of a point.
    return std::clamp(radialAxis_->valueToPixel(r), -kDistanceLimit, kDistanceLimit);
}

double PolarChartImpl::angleRadians(double a) const { return angularAxis_->valueToAngle(a) * kRadiansPerDegree; }

// Angles run clockwise from 12 o'clock, so x takes the sine and y the cosine. With the centre at
// (150, 100), a distance of 70 pixels at 90 degrees gives x = 220.
double PolarChartImpl::polarToX(double r, double a) const {
    return centerX_ + radialPixel(r) * std::sin(angleRadians(a));
}

// Pixel y grows downwards, hence the minus: the same 70 pixels at 0 degrees give y = 30, above the
// centre.
double PolarChartImpl::polarToY(double r, double a) const {
    return centerY_ - radialPixel(r) * std::cos(angleRadians(a));
}

int PolarChartImpl::getXCoor(double r, double a) const { return roundedPixel(polarToX(r, a)); }

int PolarChartImpl::getYCoor(double r, double a) const { return roundedPixel(polarToY(r, a)); }

void PolarChartImpl::addLayer(std::unique_ptr<PolarLayerImpl> layer, DoubleArray data, int color,
                              const char* name) {
    // The automatic colour is settled before setData, so the layer never stores the -1 that asks
    // for it.
    if (color == -1) color = autoColor();
    layer->setData(data, color, name);
    // The list size before the push is the new layer's index, 0 for the first, so this has to come
    // before push_back.
    layer->attach(int(layers_.size()), this, getRawDrawArea(), getValueFormatter());
    layers_.push_back(layer.get());
    // Released only once the list holds the pointer: if push_back throws, the unique_ptr still
    // frees the layer.
    layer.release();
}

PolarAreaLayer* PolarChartImpl::addAreaLayer(DoubleArray data, int color, const char* name) {
    auto layer = std::make_unique<PolarAreaLayerImpl>();
    // Taken before the move, which leaves the unique_ptr empty. The caller gets a borrowed
    // pointer, here and in the other factories; the chart deletes the layer.
    PolarAreaLayer* result = layer.get();
    addLayer(std::move(layer), data, color, name);
    return result;
}

PolarLineLayer* PolarChartImpl::addLineLayer(DoubleArray data, int color, const char* name) {
    auto layer = std::make_unique<PolarLineLayerImpl>();
    PolarLineLayer* result = layer.get();
    addLayer(std::move(layer), data, color, name);
    return result;
}

PolarSplineLineLayer* PolarChartImpl::addSplineLineLayer(DoubleArray data, int color, const char* name) {
    auto layer = std::make_unique<PolarSplineLineLayerImpl>();
    PolarSplineLineLayer* result = layer.get();
    addLayer(std::move(layer), data, color, name);
    return result;
}

PolarSplineAreaLayer* PolarChartImpl::addSplineAreaLayer(DoubleArray data, int color, const char* name) {
    auto layer = std::make_unique<PolarSplineAreaLayerImpl>();
    PolarSplineAreaLayer* result = layer.get();
    addLayer(std::move(layer), data, color, name);
    return result;
}

PolarVectorLayer* PolarChartImpl::addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths,
                                                 DoubleArray directions, int lengthScale, int color,
                                                 const char* name) {
    auto layer = std::make_unique<PolarVectorLayerImpl>();
    PolarVectorLayerImpl* result = layer.get();
    addLayer(std::move(layer), rData, color, name);
    // Without angles the layer's own list stays empty, and point i then sits at the angle value i.
    if (aData.len >= 1) result->setAngles(aData);
    result->setVector(lengths, directions, lengthScale);
    return result;
}

bool PolarChartImpl::resolveLayerField(ulm::LabelTemplate* labelTemplate, ulm::ValueFormatter* formatter,
                                       PolarLayer* layer, int dataItem, const char* name) {
    // A layer that is not in this chart leaves the search at the end, so the index passed on is
    // the layer count, one past the last layer.
    const auto at = std::find_if(layers_.begin(), layers_.end(),
                                 [layer](const PolarLayerImpl* l) { return static_cast<const PolarLayer*>(l) == layer; });
    return resolveExtraField(labelTemplate, formatter, int(at - layers_.begin()), dataItem, name);
}
