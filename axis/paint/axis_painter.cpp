#include "axis/paint/axis_painter.h"

#include <cmath>

AxisPainter::AxisPainter(DrawArea* canvas) : labelStyle(canvas), title(canvas) {
    // The painter anchors each label by the axis side and the label angle.
    labelStyle.setAlignment(-1);
}

void AxisPainter::setTickLength(int32_t major) {
    majorTickLength = major;
    // 64 bits: major + 1 must not overflow.
    int64_t m = major;
    minorTickLength = int32_t(m > 0 ? (m + 1) / 2 : (m - 1) / 2);
}

int32_t AxisPainter::defaultTickSpacing(double labelFontAngle) const {
    double a = std::isfinite(labelFontAngle) ? std::fmod(std::fabs(labelFontAngle), 180.0) : 0;
    // Labels across the axis need little room along it; labels along it
    // need their width.
    bool upright = a >= 75.1 && a <= 104.9;
    bool slanted = a >= 15 && a <= 165;
    bool verticalRule = isVertical();
    if (alignment == 5) {
        double t = angle;
        verticalRule = t >= 300 || t <= 60 || (t >= 120 && t <= 240);
    }
    if (verticalRule) return upright ? 50 : 20;
    return slanted ? 20 : 50;
}

double reduceAngle(double angle) {
    if (!std::isfinite(angle)) return 0;
    double r = std::fmod(angle, 360.0);
    if (r < 0) r += 360;
    return r >= 360 ? 0 : r;
}
