// ThreeDChartImpl: construction of the axes, the settings and the layout
// step. The paint step is in three_d_box_paint.cpp.
#include "threed/box/three_d_chart_impl.h"

#include <cmath>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "chart/text_box.h"
#include "graphics/effect_codes.h"
#include "threed/box/box_geometry.h"

namespace {

constexpr int kTextColor = int(0xffff0002u);

// An angle or strength the caller leaves as it is: NoValue, and anything
// that is not a finite number (which would poison every projected point).
bool keeps(double v) { return v == NoValue || !std::isfinite(v); }

// Settings the three box axes share. The length is not among them: layoutChart sets it from the
// box size at each layout.
void setUpAxis(Axis* axis, int majorSpacing, int minorSpacing, int titleAlignment) {
    axis->setAutoScale(0, 0, 0);
    axis->setTickDensity(majorSpacing, minorSpacing);
    axis->setLabelStyle("", 8, kTextColor, 0)->setMargin2(2, 2, 0, 0);
    axis->setTitle(nullptr, "bold", 8, kTextColor)->setAlignment(titleAlignment);
    axis->setLabelGap(3);
    axis->setTickLength2(0, 0);
}

}  // namespace

// The defaults use integer division, so a 401 x 300 canvas gives centerX, xWidth and yDepth 200,
// and centerY and zHeight 150.
ThreeDChartImpl::ThreeDChartImpl(int width, int height)
    : centerX(width / 2), centerY(height / 2), xWidth(width / 2), zHeight(height / 2), yDepth(width / 2) {
    DrawArea* canvas = getRawDrawArea();
    ulm::ValueFormatter* formatter = getValueFormatter();
    xAxis_ = createAxis(this, canvas, formatter);
    yAxis_ = createAxis(this, canvas, formatter);
    zAxis_ = createAxis(this, canvas, formatter);
    setUpAxis(xAxis_, 50, 10, 5);
    setUpAxis(yAxis_, 50, 10, 5);
    setUpAxis(zAxis_, 20, -1, 4);
    colorAxis_ = createColorAxis(this, canvas, formatter);
    // The colour axis follows the z axis, so zAxis_ must be created before this call.
    colorAxis_->syncAxis(zAxis_, 1, 0);
    colorAxis_->setAlignment(6);
    colorAxis_->setAxisBorder(int(0xff000000u), ulm::phongLighting(0.5, 0.5, 0.75, 8));
    // A negative length means "not chosen": layoutChart replaces it with zHeight.
    colorAxis_->setLength(-1);
}

// The axes are held as raw pointers and released through destroy(), so pointers handed out by
// xAxis(), colorAxis() and the like end with the chart.
ThreeDChartImpl::~ThreeDChartImpl() {
    xAxis_->destroy();
    yAxis_->destroy();
    zAxis_->destroy();
    colorAxis_->destroy();
    scene_.reset();
}

// yDepth comes before zHeight in the parameters. paintChart reads these fields directly, but the
// axes take their lengths from them only in layoutChart, so a change after a layout needs another
// layout before the paint.
void ThreeDChartImpl::setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) {
    centerX = cx;
    centerY = cy;
    this->xWidth = xWidth;
    this->yDepth = yDepth;
    this->zHeight = zHeight;
}

void ThreeDChartImpl::setViewAngle(double elevation, double rotation, double twist) {
    if (!keeps(elevation)) elevationAngle = elevation;
    // Stored with the sign turned: a rotation of 45 is kept as -45, which is also the default.
    if (!keeps(rotation)) rotationAngle = -rotation;
    if (!keeps(twist)) twistAngle = twist;
}

void ThreeDChartImpl::setPerspective(double perspective) {
    if (!keeps(perspective)) this->perspective = perspective;
}

// The alignment places the axis at (x, y), while the orientation goes to setAlignment. A negative
// length leaves the choice to layoutChart. The returned axis stays owned by the chart.
ColorAxis* ThreeDChartImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    colorAxis_->setAxisPos(x, y, alignment);
    colorAxis_->setLength(length);
    colorAxis_->setAlignment(orientation);
    return colorAxis_;
}

void ThreeDChartImpl::setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) {
    wallVisible[kXyWall] = xyVisible;
    wallVisible[kYzWall] = yzVisible;
    wallVisible[kZxWall] = zxVisible;
}

// A -1 takes the colour of the wall before it, and a wall still at -1 afterwards keeps its own:
// (-1, c, -1) recolours the yz and zx walls and leaves xy alone. The yz colour must be settled
// first, since zx inherits the result.
void ThreeDChartImpl::setWallColor(int xyColor, int yzColor, int zxColor, int borderColor) {
    if (yzColor == -1) yzColor = xyColor;
    if (zxColor == -1) zxColor = yzColor;
    // The order must match the Wall enum, which indexes wallColor.
    const int colors[3] = {xyColor, yzColor, zxColor};
    for (int i = 0; i < 3; ++i)
        if (colors[i] != -1) wallColor[i] = uint32_t(colors[i]);
    if (borderColor != -1) wallEdgeColor = uint32_t(borderColor);
}

// Inherits along the same chain as setWallColor, but every negative result leaves the wall
// unchanged, while 0 is stored: (5, -1, 0) gives 5, 5 and 0.
void ThreeDChartImpl::setWallThickness(int xyThickness, int yzThickness, int zxThickness) {
    if (yzThickness == -1) yzThickness = xyThickness;
    if (zxThickness == -1) zxThickness = yzThickness;
    const int thickness[3] = {xyThickness, yzThickness, zxThickness};
    for (int i = 0; i < 3; ++i)
        if (thickness[i] >= 0) wallThickness[i] = thickness[i];
}

// The major colours are settled first, because a missing minor colour falls back to the major
// colour of its own axis, not to the minor colour before it. With only majorXGridColor given, all
// six take that colour; with only majorYGridColor given, the x axis keeps both of its colours.
void ThreeDChartImpl::setWallGrid(int majorXGridColor, int majorYGridColor, int majorZGridColor,
                                  int minorXGridColor, int minorYGridColor, int minorZGridColor) {
    if (majorYGridColor == -1) majorYGridColor = majorXGridColor;
    if (majorZGridColor == -1) majorZGridColor = majorYGridColor;
    if (minorXGridColor == -1) minorXGridColor = majorXGridColor;
    if (minorYGridColor == -1) minorYGridColor = majorYGridColor;
    if (minorZGridColor == -1) minorZGridColor = majorZGridColor;
    const int major[3] = {majorXGridColor, majorYGridColor, majorZGridColor};
    const int minor[3] = {minorXGridColor, minorYGridColor, minorZGridColor};
    for (int i = 0; i < 3; ++i) {
        if (major[i] != -1) majorGridColor[i] = uint32_t(major[i]);
        if (minor[i] != -1) minorGridColor[i] = uint32_t(minor[i]);
    }
}

// Depends on the box's width and depth but not its height. paintChart sets a perspective on the
// scene only when the result is not 0.
double ThreeDChartImpl::perspectiveDistance() const {
    return threed::perspectiveDistance(perspective, xWidth, yDepth);
}

void ThreeDChartImpl::scaleColorAxis(double zMin, double zMax) {
    colorAxis_->updateFromSyncedAxis();
    colorAxis_->setDataRange(zMin, zMax);
}

void ThreeDChartImpl::layoutChart() {
    // Replacing the scene destroys the former one, so a pointer taken from scene() is valid only
    // until the next layout.
    scene_ = std::make_unique<ulm::Scene3D>();
    xAxis_->setLength(xWidth);
    yAxis_->setLength(yDepth);
    zAxis_->setLength(zHeight);
    // Settled before layoutContent, which may call scaleColorAxis and so work on the colour axis.
    if (colorAxis_->getLength() < 0) colorAxis_->setLength(zHeight);
    layoutContent();
}
