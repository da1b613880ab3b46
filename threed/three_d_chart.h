// ThreeDChart: what the 3D chart types share. The content (a surface, groups
// of points) sits in a box placed on the canvas and seen from a view set by
// elevation, rotation, twist and perspective; three walls with grid lines
// and the x, y and z axes frame it, and a colour axis maps z to colours.
// The order of the operations is part of the interface (the script bridge
// registers them in this order); add nothing in the middle.
#pragma once

#include "chart/base_chart.h"

class Axis;
class ColorAxis;

class ThreeDChart : public virtual BaseChart {
public:
    // The canvas pixel of the box centre and the box's extents: xWidth along
    // the x axis, yDepth along the y axis (depth), zHeight upwards.
    virtual void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) = 0;
    // Degrees; NoValue (1.7e308) keeps an angle.
    virtual void setViewAngle(double elevation, double rotation, double twist) = 0;
    // 0 is a parallel projection; NoValue keeps the setting.
    virtual void setPerspective(double perspective) = 0;
    virtual Axis* xAxis() = 0;
    virtual Axis* yAxis() = 0;
    virtual Axis* zAxis() = 0;
    // Which upright box edge carries the z axis: 2 the far one, 4 the left
    // one, 6 the right one, anything else the near one.
    virtual void setZAxisPos(int pos) = 0;
    // Places the colour bar's box point (alignment 1-9) at (x, y), with the
    // given length and orientation (the axis position code).
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    virtual ColorAxis* colorAxis() = 0;
    // The floor (xy) and the two upright walls.
    virtual void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) = 0;
    // -1 for yz takes xy, -1 for zx takes yz; -1 keeps a colour.
    virtual void setWallColor(int xyColor, int yzColor, int zxColor, int borderColor) = 0;
    // -1 for yz takes xy, -1 for zx takes yz; a negative result keeps it.
    virtual void setWallThickness(int xyThickness, int yzThickness, int zxThickness) = 0;
    // Grid colours per axis; -1 takes the previous axis's major colour, or
    // for a minor colour its own axis's major colour.
    virtual void setWallGrid(int majorXGridColor, int majorYGridColor, int majorZGridColor, int minorXGridColor,
                             int minorYGridColor, int minorZGridColor) = 0;

protected:
    ThreeDChart() = default;
};
