// Pixels of a polar chart from caller numbers: radii of 1e300 or NoValue
// and plot radii of 2e9 must never overflow an int or ask for unbounded
// work.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/saturate.h"
#include "graphics/draw_area.h"

// Half the int range, so that the sum of two pixels still fits.
constexpr double kPolarPixelLimit = 1073741823.0;

// A pixel position as a double inside the limit; NaN counts as 0.
inline double clampedPixel(double v) {
    if (std::isnan(v)) return 0;
    return std::clamp(v, -kPolarPixelLimit, kPolarPixelLimit);
}

// Rounded half up inside the limit; 0x80000001 (no value) for NaN.
inline int roundedPixel(double v) {
    if (std::isnan(v)) return int(0x80000001u);
    return int(std::floor(std::clamp(v, -kPolarPixelLimit, kPolarPixelLimit) + 0.5));
}

// A symbol side in pixels, at most twice the canvas's larger side: larger
// symbols cover no more of the canvas but would cost more to draw.
inline int boundedSymbolSide(double side, DrawArea* canvas) {
    if (!(side >= 1)) return 0;
    const double limit = canvas ? 2.0 * std::max(1, std::max(canvas->getWidth(), canvas->getHeight())) : 1.0;
    return int(std::min(side, limit));
}
