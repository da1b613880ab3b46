// SurfaceChartImpl: creation, the settings and the data.
#include "threed/surface/surface_chart_impl.h"

#include <cmath>

#include "core/arrays/scattered_grid.h"

namespace {

// As a colour argument this leaves the present colour alone, or takes the colour of a related line
// where a setter says so.
constexpr int kKeep = -1;

std::vector<double> copyValues(DoubleArray values) {
    std::vector<double> out(values.data, values.data + values.len);
    for (double& v : out)
        if (std::isnan(v)) v = NoValue;
    return out;
}

// A lighting argument replaces its coefficient when it is not negative (NaN
// is not a value either).
void setIfValue(double& field, double value) {
    if (value >= 0) field = value;
}

void setIfGiven(uint32_t& field, int color) {
    if (color != kKeep) field = uint32_t(color);
}

}  // namespace

SurfaceChart* SurfaceChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto* chart = new SurfaceChartImpl(width, height);
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

SurfaceChartImpl::SurfaceChartImpl(int width, int height) : ThreeDChartImpl(width, height) {}

// The vertices belong to the scene and the brush to the canvas.
SurfaceChartImpl::~SurfaceChartImpl() = default;

// Stores copies, so the caller's arrays are not needed afterwards.
void SurfaceChartImpl::setData(DoubleArray x, DoubleArray y, DoubleArray z) {
    xData = copyValues(x);
    yData = copyValues(y);
    zData = copyValues(z);
    // These are views of the vectors' own storage, so the cleaning works on the stored values in
    // place. It can shorten only the views' lengths, and the vectors are cut to match below.
    DoubleArray xv(xData.data(), int32_t(xData.size())), yv(yData.data(), int32_t(yData.size())),
        zv(zData.data(), int32_t(zData.size()));
    ulm::cleanScatteredData(xv, yv, zv);
    xData.resize(size_t(xv.len));
    yData.resize(size_t(yv.len));
    zData.resize(size_t(zv.len));
}

void SurfaceChartImpl::setInterpolation(int xSamples, int ySamples, bool isSmooth) {
    this->xSamples = xSamples;
    // Fewer than two y samples means the same number as along x: 20 and 0 give 20 x 20, while 20
    // and 30 stay as given.
    this->ySamples = ySamples < 2 ? xSamples : ySamples;
    smoothInterpolation = isSmooth;
}

void SurfaceChartImpl::setLighting(double ambient, double diffuse, double specular, double shininess) {
    setIfValue(frontAmbient, ambient);
    setIfValue(frontDiffuse, diffuse);
    setIfValue(frontSpecular, specular);
    setIfValue(frontShininess, shininess);
}

void SurfaceChartImpl::setShadingMode(int shadingMode, int wireWidth) {
    this->shadingMode = shadingMode;
    this->wireWidth = wireWidth;
}

void SurfaceChartImpl::setSurfaceAxisGrid(int majorX, int majorY, int minorX, int minorY) {
    // The order of these steps matters, as minorY falls back on a majorY that may itself have come
    // from majorX. One colour followed by three -1 sets all four; colours A, B, -1, -1 give the
    // minor lines A along x and B along y. A majorX of -1 is passed on as well and leaves those
    // colours unchanged.
    if (majorY == kKeep) majorY = majorX;
    if (minorX == kKeep) minorX = majorX;
    if (minorY == kKeep) minorY = majorY;
    setIfGiven(majorXGridColor, majorX);
    setIfGiven(majorYGridColor, majorY);
    setIfGiven(minorXGridColor, minorX);
    setIfGiven(minorYGridColor, minorY);
}

void SurfaceChartImpl::setSurfaceDataGrid(int xColor, int yColor) {
    if (yColor == kKeep) yColor = xColor;
    setIfGiven(xDataGridColor, xColor);
    setIfGiven(yDataGridColor, yColor);
}

void SurfaceChartImpl::setContourColor(int major, int minor) {
    if (minor == kKeep) minor = major;
    setIfGiven(contourColor, major);
    setIfGiven(minorContourColor, minor);
}

void SurfaceChartImpl::setBackSideBrightness(double brightness) {
    backBrightness = brightness;
    // NoValue here marks the back side as a factor of the front lighting and ends an earlier
    // colour or lighting of its own.
    backDiffuse = NoValue;
}

void SurfaceChartImpl::setBackSideColor(int color) {
    backBrightness = NoValue;
    // The cast to unsigned keeps a word with its top bit set from turning negative, and a double
    // holds any 32-bit word exactly.
    backDiffuse = double(uint32_t(color));
}

// A negative argument leaves its field alone, even one that marks another mode. With the initial
// settings a negative diffuse keeps backDiffuse at NoValue, so the back stays a factor of the
// front lighting and ambient becomes that factor.
void SurfaceChartImpl::setBackSideLighting(double ambient, double diffuse, double specular, double shininess) {
    setIfValue(backBrightness, ambient);
    setIfValue(backDiffuse, diffuse);
    setIfValue(backSpecular, specular);
    setIfValue(backShininess, shininess);
}
