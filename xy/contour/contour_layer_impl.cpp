/*
 * Keeps the contour layer's data and styles for layout and paint, and owns its colour axis. NaN in
 * the z data or bounds becomes NoValue on entry, so later steps test for one marker. The colour
 * axis comes into being in attach; until then setColorAxis returns null.
 */
#include "xy/contour/contour_layer_impl.h"

#include <cmath>
#include <utility>

#include "xy/xy_chart.h"

ContourLayerImpl::~ContourLayerImpl() = default;

void ContourLayerImpl::setZData(DoubleArray zData) {
    const DoubleArray view = trimmed(zData);
    zData_.assign(view.data, view.data + view.len);
    for (double& z : zData_)
        if (std::isnan(z)) z = NoValue;
}

void ContourLayerImpl::setZBounds(double zMin, double zMax) {
    // A NaN bound could not be compared: it leaves its side open.
    zLowerBound_ = std::isnan(zMin) ? NoValue : zMin;
    zUpperBound_ = std::isnan(zMax) ? NoValue : zMax;
    // NoValue and kDataExtreme are markers, not positions, so they must not be ordered against a
    // number. applyBounds settles their crossings once the data are known.
    const auto fixed = [](double b) { return b != NoValue && b != kDataExtreme; };
    if (fixed(zLowerBound_) && fixed(zUpperBound_) && zLowerBound_ > zUpperBound_)
        std::swap(zLowerBound_, zUpperBound_);
}

void ContourLayerImpl::setContourColor(int contourColor, int minorContourColor) {
    if (contourColor != -1) contourColor_ = contourColor;
    // A minor colour of -1 follows the main one, and -1 for both changes nothing.
    const int minor = minorContourColor == -1 ? contourColor : minorContourColor;
    if (minor != -1) minorContourColor_ = minor;
}

void ContourLayerImpl::setContourWidth(int contourWidth, int minorContourWidth) {
    if (contourWidth >= 0) contourWidth_ = contourWidth;
    // Only -1 follows the main width; other negative widths leave the stored one alone.
    const int minor = minorContourWidth == -1 ? contourWidth : minorContourWidth;
    if (minor >= 0) minorContourWidth_ = minor;
}

void ContourLayerImpl::setExactContour(bool contour, bool markContour) {
    exactContour_ = contour;
    exactMarkContour_ = markContour;
}

ColorAxis* ContourLayerImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    if (!colorAxis_) return nullptr;
    colorAxis_->setAxisPos(x, y, alignment);
    colorAxis_->setLength(length);
    colorAxis_->setAlignment(orientation);
    return colorAxis_.get();
}

void ContourLayerImpl::attach(int layerId, XYChart* chart, DrawArea* drawArea,
                              ulm::ValueFormatter* formatter) {
    LayerImpl::attach(layerId, chart, drawArea, formatter);
    // Attaching again destroys the previous axis, so pointers handed out earlier become invalid.
    colorAxis_.reset(createColorAxis(chart, drawArea, formatter));
}

void ContourLayerImpl::paintLate() {
    if (colorAxis_ && drawArea_) colorAxis_->paint(drawArea_);
}
