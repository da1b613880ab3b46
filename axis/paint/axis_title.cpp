/*
 * Resolves the automatic angle and colour when they are read, so the stored settings keep their
 * automatic markers and a later angle from the painter still takes effect.
 */
#include "axis/paint/axis_title.h"

#include "axis/paint/axis_painter.h"

AxisTitle::AxisTitle(DrawArea* canvas) : TextBoxImpl2(canvas) {
    setFontStyle("bold", 0);
    setFontSize(8, 0);
    setAlignment(-1);
    setFontAngle(kAutoAngle, false);
}

double AxisTitle::getFontAngle() const {
    double a = TextBoxImpl2::getFontAngle();
    return a == kAutoAngle ? autoAngle : a;
}

int AxisTitle::paintedFontColor() const {
    const int color = getFontColor();
    return color == -1 ? int(0xffff0002u) : color;
}

void AxisTitle::setAutoAngle(double angle) {
    // Compared through the getter, so a title with an angle of its own keeps its layout.
    double before = getFontAngle();
    autoAngle = reduceAngle(angle);
    if (getFontAngle() != before) resetLayout();
}
