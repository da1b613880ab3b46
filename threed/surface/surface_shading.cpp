// SurfaceChartImpl: the lighting of the two sides and the colours of the
// triangles and lines of the surface.
#include <algorithm>
#include <cmath>

#include "axis/color_axis.h"
#include "graphics/draw_area.h"
#include "graphics/paint/brightness.h"
#include "threed/surface/surface_chart_impl.h"
#include "threed/surface/surface_color.h"

namespace {

constexpr int kTransparent = int(0xff000000u);

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Brightness in 1/1024, saturated; NaN gives 0, as the canvas reads it.
int32_t brightnessUnits(double brightness) {
    // NaN has to be caught first: it would pass through the clamp, and converting it to an integer
    // is undefined.
    if (std::isnan(brightness)) return 0;
    return int32_t(std::clamp(std::floor(brightness * 1024 + 0.5), -2147483648.0, 2147483647.0));
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// Without a scene the brightness is a neutral 1. NoValue as a result is a marker for the plain
// back colour, which drawShadedTriangle tests for.
double SurfaceChartImpl::surfaceBrightness(const double n[3], bool backSide) const {
    const ulm::Scene3D* s = scene();
    if (!s) return 1;
    if (!backSide) return s->shade(n, 2 * frontAmbient, 2 * frontDiffuse, 2 * frontSpecular, frontShininess);
    // This test comes before any use of backDiffuse, which in this mode holds a colour word and
    // not a coefficient.
    if (backBrightness == NoValue) return NoValue;
    // The back side faces away from the light: its diffuse term is negated.
    if (backDiffuse != NoValue)
        return s->shade(n, 2 * backBrightness, -2 * backDiffuse, 2 * backSpecular, backShininess);
    const double f = 2 * backBrightness;
    return s->shade(n, f * frontAmbient, -f * frontDiffuse, f * frontSpecular, frontShininess);
}

int SurfaceChartImpl::backColorWord() const {
    // The record holds a colour word as a number; anything else is black.
    const double v = backDiffuse;
    // Written so that NaN fails too; the upper bound keeps the conversion to 32 bits exact in
    // range.
    if (!(v >= 0 && v <= 4294967295.0)) return 0;
    return int(uint32_t(int64_t(v)));
}

// Creates the one gradient brush on first use and shares it between triangles and lines. A refusal
// is remembered, so later calls go straight to the callers' plain colours.
threed::SurfaceColor* SurfaceChartImpl::surfaceBrush() {
    if (surfaceColorBrush || brushRefused_) return surfaceColorBrush;
    auto* brush = new threed::SurfaceColor(colorAxis());
    // The canvas takes the brush; it deletes it at once when it has no
    // dynamic colour word left.
    const int word = getRawDrawArea()->addTransformedZColor(brush);
    if (word == kTransparent) {
        brushRefused_ = true;
        return nullptr;
    }
    surfaceColorBrush = brush;
    surfaceColorWord = word;
    return brush;
}

int SurfaceChartImpl::triangleColor(double x0, double y0, double z0, double x1, double y1, double z1, double x2,
                                    double y2, double z2) {
    const ColorAxis* axis = colorAxis();
    if (!allFinite({x0, y0, x1, y1, x2, y2})) return axis->getColor((z0 + z1 + z2) / 3);
    double dx1 = x1 - x0, dy1 = y1 - y0, dx2 = x2 - x0, dy2 = y2 - y0;
    double d = dx1 * dy2 - dx2 * dy1;
    // d is twice the signed area. The signs of the nudge make both products move d the same way:
    // offsets (10, 0) and (20, 0) become (10, 0.2) and (20, -0.2), so d goes from 0 to -6.
    if (std::fabs(d) < 1e-9) {
        // A triangle seen edge-on: nudge it open by a fifth of a pixel
        // across its long direction, else colour it by its mean value.
        if (std::fabs(dx1) + std::fabs(dx2) > std::fabs(dy1) + std::fabs(dy2)) {
            dy1 += 0.2 * sign(dx2);
            dy2 -= 0.2 * sign(dx1);
        } else {
            dx1 += 0.2 * sign(dy2);
            dx2 -= 0.2 * sign(dy1);
        }
        d = dx1 * dy2 - dx2 * dy1;
        if (std::fabs(d) < 1e-9) {
            // The corners coincide. Equal z values give a zero slope, so the mean colour is
            // returned below, and d = 1 avoids dividing by zero.
            z0 = z1 = z2 = (z0 + z1 + z2) / 3;
            d = 1;
        }
    }
    const double zMin = std::min({z0, z1, z2}), zMax = std::max({z0, z1, z2});
    // Solves z = a*x + b*y + c through the three corners. With z 0 at (0, 0), 20 at (10, 0) and 30
    // at (0, 10), d is 100, a is 2, b is 3 and c is 0.
    const double a = (dy2 * (z1 - z0) - dy1 * (z2 - z0)) / d;
    const double b = (dx1 * (z2 - z0) - dx2 * (z1 - z0)) / d;
    const double c = z0 - a * x0 - b * y0;
    // The z values were not tested above; a non-finite one shows up here.
    if (!allFinite({a, b, c})) return axis->getColor((z0 + z1 + z2) / 3);
    if (a == 0 && b == 0) return axis->getColor(c);
    threed::SurfaceColor* brush = surfaceBrush();
    if (!brush) return axis->getColor((z0 + z1 + z2) / 3);
    // The plane replaces the previous one in the shared brush, so draw with the returned word
    // before asking for another colour. 1024 is brightness 1: drawShadedTriangle passes the corner
    // brightness to the canvas separately.
    brush->setPlane(a, b, c, zMin, zMax, 1024);
    return surfaceColorWord;
}

int SurfaceChartImpl::lineColor(double x0, double y0, double z0, double x1, double y1, double z1,
                                double brightness) {
    const ColorAxis* axis = colorAxis();
    const int32_t k = brightnessUnits(brightness);
    auto plain = [&](double v) {
        const int color = axis->getColor(v);
        return brightness == 1 ? color : int(ulm::scaleBrightness(uint32_t(color), k));
    };
    if (!allFinite({x0, y0, x1, y1})) return plain((z0 + z1) / 2);
    const double lo = std::min(z0, z1), hi = std::max(z0, z1);
    // A segment under 0.01 pixel in both directions gets one colour, which also keeps the divisors
    // below away from zero.
    const bool spans = std::fabs(x1 - x0) >= 0.01 || std::fabs(y1 - y0) >= 0.01;
    if (axis->getColor(lo) == axis->getColor(hi) || !spans) return plain(lo);
    threed::SurfaceColor* brush = surfaceBrush();
    if (!brush) return plain((z0 + z1) / 2);
    // A gradient along the segment's longer direction.
    if (std::fabs(x1 - x0) >= std::fabs(y1 - y0)) {
        // From x 10, z 100 to x 30, z 140 the slope is 2 and the offset 80.
        const double a = (z1 - z0) / (x1 - x0);
        brush->setPlane(a, 0, z0 - a * x0, lo, hi, k);
    } else {
        const double b = (z1 - z0) / (y1 - y0);
        brush->setPlane(0, b, z0 - b * y0, lo, hi, k);
    }
    return surfaceColorWord;
}

void SurfaceChartImpl::drawShadedTriangle(double x0, double y0, double z0, double b0, double x1, double y1,
                                          double z1, double b1, double x2, double y2, double z2, double b2) {
    int color;
    if (b0 == NoValue) {
        color = backColorWord();
        b0 = b1 = b2 = 1;
    } else {
        color = triangleColor(x0, y0, z0, x1, y1, z1, x2, y2, z2);
    }
    getRawDrawArea()->shadedTriangle(x0, y0, b0, x1, y1, b1, x2, y2, b2, color);
}

int SurfaceChartImpl::lineBackColor(int color) {
    if (backBrightness == NoValue) return backColorWord();
    DrawArea* canvas = getRawDrawArea();
    if (backDiffuse == NoValue) return canvas->adjustBrightness(color, backBrightness);
    // Typical brightness of each side, from ambient and 0.7 of diffuse. The line colour is scaled
    // by their ratio: 0.34 behind against 0.85 in front gives 0.4.
    const double kb = 0.7 * backDiffuse + backBrightness;
    const double kf = 0.7 * frontDiffuse + frontAmbient;
    if (kb == 0) return 0;
    if (kf == 0 || kf == kb) return color;
    return canvas->adjustBrightness(color, kb / kf);
}
