// An arrow's local frame on the canvas: u across, v from tail to tip, for
// the painter and the outline of arrows.
#pragma once

#include <cmath>

#include "chart/saturate.h"

namespace ulm {

struct ArrowFrame {
    double x = 0, y = 0;       // the tail
    double sinB = 0, cosB = 1; // of the bearing
    double direction = 0;      // degrees
    double length = 0;         // pixels, never negative

    // False when the arrow has no finite geometry. A negative length turns
    // the arrow round.
    bool set(int tailX, int tailY, double bearing, double len) {
        if (!std::isfinite(bearing) || !std::isfinite(len)) return false;
        if (len < 0) {
            len = -len;
            bearing = std::fmod(bearing + 180, 360);
        }
        const double radians = bearing * 3.14159265358979 / 180;
        x = tailX;
        y = tailY;
        sinB = std::sin(radians);
        cosB = std::cos(radians);
        direction = bearing;
        length = len;
        return true;
    }

    // The pixel of local point (u, v), rounded and kept in the int range.
    int pixelX(double u, double v) const {
        return saturateToInt(std::floor(x + u * cosB + v * sinB + 0.5));
    }
    int pixelY(double u, double v) const {
        return saturateToInt(std::floor(y + u * sinB - v * cosB + 0.5));
    }
};

}  // namespace ulm
