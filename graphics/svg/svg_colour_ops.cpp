// The sink's side of the canvas's dynamic colours: each making operation
// registers the SVG form of the new colour under the canvas's number.
#include <cmath>
#include <memory>

#include "graphics/svg/draw_svg_impl.h"
#include "graphics/dynamic_gradient.h"
#include "graphics/svg/svg_brushes.h"

namespace {
// Turns the dynamic colours the canvas makes into SVGBrush objects registered under the canvas's
// numbers. Some calls first reduce to others: two-colour gradients become stop lists, and angled
// gradients and lighting become a pair of end points. Gradients with fixed coordinates are defined
// in this sink as they are made, while relative, zone and colour-scale brushes keep their inputs
// and define themselves once the drawing is known. Colours carry transparency in the high byte, 0
// for opaque and 0xff for clear.
constexpr int kTransparent = int(0xff000000u);
constexpr double kPi = 3.14159265358979;
constexpr int kShadingRamp = int(0xfffeffffu);
}  // namespace

int DrawSVGImpl::adjustBrightness(int number, int color, double factor) {
    int overlay = kTransparent;
    if (factor > 1) {
        // Brightening lays white over the colour, with k as the white's transparency. Factor 2
        // gives k = 128, about half white; a factor so near 1 that k rounds to 255 leaves the
        // overlay clear.
        const double k = std::floor(255 / factor + 0.5);
        if (k < 255) overlay = int(uint32_t(k) << 24 | 0xffffffu);
    } else {
        const double k = std::floor(factor * 255 + 0.5);
        // A negative factor darkens to black.
        if (k < 255) overlay = int(uint32_t(std::max(k, 0.0)) << 24);
    }
    return registerBrush(number, std::make_unique<SVGBrightnessAdjustmentBrush>(color, overlay));
}

int DrawSVGImpl::dashLineColor(int number, int color, int dashWord) {
    return registerBrush(number, std::make_unique<SVGDashLineBrush>(color, dashWord));
}

int DrawSVGImpl::gradientColor(int number, double x1, double y1, double x2, double y2,
                               int startColor, int endColor) {
    // Stops are position and colour pairs, with 256 as the far end. The array is local, which
    // works because SVGGradientBrush uses the stops in its constructor and has no member that
    // keeps them.
    const int stops[4] = {0, startColor, 256, endColor};
    return linearGradientColor2(number, x1, y1, x2, y2, IntArray(stops, 4), false);
}

int DrawSVGImpl::gradientColor2(int number, IntArray stops, double angle, double scale,
                                double startX, double startY, bool periodic) {
    // Angle 0 runs straight down for 255 * scale pixels. The minus sign makes positive angles turn
    // clockwise on screen, so 90 runs to the left.
    const double t = -angle * kPi / 180, L = 255 * scale;
    return linearGradientColor2(number, startX, startY, startX + L * std::sin(t),
                                startY + L * std::cos(t), stops, periodic);
}

int DrawSVGImpl::relativeGradientColor(int number, IntArray stops, double angle, double scale,
                                       double offset) {
    // The end points depend on the document's size, which can still change, so this brush copies
    // the stops and writes its gradient later, in definition().
    return registerBrush(number, std::make_unique<SVGRGradientBrush>(stops, angle, scale, offset));
}

int DrawSVGImpl::linearGradientColor2(int number, double x1, double y1, double x2, double y2,
                                      IntArray stops, bool periodic) {
    return registerBrush(number,
                         std::make_unique<SVGGradientBrush>(*this, x1, y1, x2, y2, stops, periodic));
}

int DrawSVGImpl::linearGradientColor(int number, double x1, double y1, double x2, double y2,
                                     int startColor, int endColor, bool periodic) {
    const int stops[4] = {0, startColor, 256, endColor};
    return linearGradientColor2(number, x1, y1, x2, y2, IntArray(stops, 4), periodic);
}

int DrawSVGImpl::radialGradientColor2(int number, int cx, int cy, int rx, int ry, IntArray stops,
                                      bool periodic) {
    return registerBrush(
        number, std::make_unique<SVGRadialGradientBrush>(*this, cx, cy, rx, ry, stops, periodic));
}

int DrawSVGImpl::radialGradientColor(int number, int cx, int cy, int rx, int ry, int startColor,
                                     int endColor, bool periodic) {
    const int stops[4] = {0, startColor, 256, endColor};
    return radialGradientColor2(number, cx, cy, rx, ry, IntArray(stops, 4), periodic);
}

int DrawSVGImpl::relativeLightingColor(int number, IntArray brightness, IntArray, int color,
                                       double angle, double scale, double offset) {
    return registerBrush(number,
                         std::make_unique<SVGRLightingBrush>(brightness, color, angle, scale, offset));
}

int DrawSVGImpl::lightingColor(int number, IntArray brightness, IntArray specular, int color,
                               double angle, double scale, double x, double y, bool periodic) {
    // The angle is not negated here, so 90 runs to the right: with scale 0.5, L is 128 and the end
    // point is (x + 128, y).
    const double t = angle * kPi / 180, L = 256 * scale;
    return linearLightingColor(number, brightness, specular, color, x, y, x + L * std::sin(t),
                               y + L * std::cos(t), periodic);
}

int DrawSVGImpl::linearLightingColor(int number, IntArray brightness, IntArray, int color,
                                     double x1, double y1, double x2, double y2, bool periodic) {
    return registerBrush(number, std::make_unique<SVGLightingBrush>(*this, x1, y1, x2, y2,
                                                                    brightness, color, periodic));
}

int DrawSVGImpl::radialLightingColor(int number, IntArray brightness, IntArray, int color, int cx,
                                     int cy, int rx, int ry) {
    return registerBrush(
        number, std::make_unique<SVGRadialLightingBrush>(*this, cx, cy, rx, ry, brightness, color));
}

int DrawSVGImpl::registerMetalColor(int number, int color, int) {
    return registerBrush(number, std::make_unique<SVGMetalTextureBrush>(color));
}

int DrawSVGImpl::transformedColor(int number, int color, double m00, double m01, double m02,
                                  double m10, double m11, double m12) {
    // The matrix arrives in fixed point with 4096 as one, offsets included: 2048 becomes 0.5, and
    // an m02 of 40960 becomes a shift of 10 pixels.
    constexpr double k = 1.0 / 4096;
    return registerBrush(number, std::make_unique<SVGTransformedBrush>(
                                     color, m00 * k, m01 * k, m02 * k, m10 * k, m11 * k, m12 * k));
}

int DrawSVGImpl::xyZoneColor(int number, ulm::SplitLine* line, int colorA, int colorB) {
    // The brush keeps this pointer without owning it, so the line must outlive the brush.
    if (!line) return number;
    return registerBrush(number, std::make_unique<SVGXYZoneBrush>(line, colorA, colorB));
}

int DrawSVGImpl::shadingRamp() {
    // The ramp is registered under a fixed number of its own, so this lookup keeps later calls
    // from defining it again.
    if (getBrush(kShadingRamp)) return kShadingRamp;
    // Over the 2048 pixel axis a stop falls every 256 pixels. The overlay goes from opaque black
    // at x = 0 to clear at 256, then to white that grows more opaque; at 512 its transparency is
    // 0x80, the value adjustBrightness gives for factor 2.
    static const int stops[18] = {0,   0x00000000, 32,  int(0xff000000u), 64,  int(0x80ffffffu),
                                  96,  0x55ffffff, 128, 0x40ffffff,        160, 0x33ffffff,
                                  192, 0x2affffff, 224, 0x24ffffff,        256, 0x20ffffff};
    return registerBrush(kShadingRamp, std::make_unique<SVGGradientBrush>(
                                           *this, 0, 0, 2048, 0, IntArray(stops, 18), false));
}

int DrawSVGImpl::addTransformedZColor(int number, ulm::ColorBrush* brush) {
    // The cast also yields null for a null brush, and number is then returned with no SVG brush
    // behind it. On success the gradient is borrowed, not owned.
    auto* gradient = dynamic_cast<ulm::TransformableGradient*>(brush);
    if (!gradient) return number;
    return registerBrush(number, std::make_unique<SVGTransformedZColor>(gradient, number));
}

int DrawSVGImpl::addZColor(int number, ulm::ColorBrush* brush) {
    auto* gradient = dynamic_cast<ulm::DynamicGradient*>(brush);
    if (!gradient) return number;
    return registerBrush(number, std::make_unique<SVGZColor>(gradient));
}
