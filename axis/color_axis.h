// ColorAxis: an axis that maps values to colours and shows the mapping as a
// colour bar with ticks and labels, optionally inside a box. Contour layers
// and 3D charts make one and colour their data through getColor; every Axis
// operation works on it too. The order of the operations is part of the
// interface (the script bridge registers them in this order); add nothing in
// the middle.
#pragma once

#include "axis/axis.h"

class ColorAxis : public virtual Axis {
public:
    // Colours take effect at the next setDataRange; -1 below / above means
    // the first / last gradient colour.
    virtual void setColorGradient(bool continuous, IntArray colors, int belowColor = -1, int aboveColor = -1) = 0;
    // The point of the colour box (keypad alignment 1-9) placed at (x, y).
    virtual void setAxisPos(int x, int y, int alignment) = 0;
    virtual void setLevels(int levels) = 0;
    virtual void setCompactAxis(bool compact) = 0;
    virtual void setAxisBorder(int edgeColor, int raisedEffect) = 0;
    virtual void setBoundingBox(int bgColor, int edgeColor, int raisedEffect) = 0;
    // 0xff000001 as a margin means automatic.
    virtual void setBoxMargin2(int left, int right, int top, int bottom) = 0;
    virtual void setBoxMargin(int margin) = 0;
    virtual void setRoundedCorners(int r1, int r2 = -1, int r3 = -1, int r4 = -1) = 0;
    virtual int getBoxWidth() = 0;
    virtual int getBoxHeight() = 0;
    // 0xff000000 before the first setDataRange.
    virtual int getColor(double value) const = 0;
    // Writes the colour of each value into out (at most out.len ints); with
    // columnMajor the values are rows of count columns and each column's
    // colours are written together. NoValue leaves its int unchanged; a
    // count below 1 writes nothing.
    virtual void getColors(IntArray out, DoubleArray values, int count, bool columnMajor) const = 0;
    // The boundary values of the scale (all ticks), owned by the axis.
    virtual DoubleArray getColorStops() const = 0;
    // True when the continuous scale cut its intervals into sub-levels.
    virtual bool hasExtraLevels() const = 0;
};

// A new colour axis on the owner's canvas; the owner destroys it.
ColorAxis* createColorAxis(BaseChart* owner, DrawArea* canvas, ulm::ValueFormatter* formatter);
