// Mark: a reference line at one value of an axis, drawn across the plot
// area, with a label (the text box operations act on it) and a tick on the
// axis. Axes make their marks and own them. The order of the operations is
// part of the interface; add nothing in the middle.
#pragma once

#include "chart/text_box.h"

class LineObj;

class Mark : public virtual TextBox {
public:
    virtual void setValue(double value) = 0;
    virtual double getValue() const = 0;
    // -1 as text or tick colour takes the line colour.
    virtual void setMarkColor(int lineColor, int textColor = -1, int tickColor = -1) = 0;
    virtual int getMarkColor() const = 0;
    // Also the width of the mark's tick.
    virtual void setLineWidth(int width) = 0;
    virtual int getLineWidth() const = 0;
    virtual void setDrawOnTop(bool onTop) = 0;
    // The mark as a line a fill between two lines can follow.
    virtual LineObj* getLine() = 0;
    virtual bool isVisible() const = 0;
    virtual bool isInAxisRange() const = 0;
    virtual bool isDrawOnTop() const = 0;

protected:
    Mark() = default;
};
