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

void AxisTitle::setAutoAngle(double angle) {
    double before = getFontAngle();
    autoAngle = reduceAngle(angle);
    if (getFontAngle() != before) resetLayout();
}
