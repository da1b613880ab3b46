// The title of an axis. Until its own angle is set it takes the angle the
// painter chooses for the axis's orientation (upright beside a vertical
// axis, flat along a horizontal one).
#pragma once

#include "chart/text_box_impl2.h"

class AxisTitle : public TextBoxImpl2 {
public:
    // A set angle that stands for "as the painter chooses".
    static constexpr double kAutoAngle = 0.000135792468;

    explicit AxisTitle(DrawArea* canvas);
    double getFontAngle() const override;
    // A title colour of -1 is automatic: the palette's text colour.
    int paintedFontColor() const override;
    // The angle used while the title's angle is automatic, reduced into
    // [0, 360); a change of the reported angle drops the layout.
    void setAutoAngle(double angle);
    double getAutoAngle() const { return autoAngle; }

private:
    double autoAngle = 0;
};
